# shellcheck shell=bash
# The Debian 12 packages that QUENDO needs. Sourced by ./run and ./test.

program_packages=(
    g++ cmake ninja-build ccache pkgconf
    qt6-base-dev qt6-serialport-dev qt6-5compat-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libsqlitecpp-dev libsqlite3-dev libfreexl-dev libgsf-1-dev
    fonts-liberation xdg-utils
)

test_packages=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev
    sqlite3 libxml2-utils python3 python3-xlrd libreoffice-calc libreoffice-writer poppler-utils
    cups-daemon cups-client xvfb xauth xdotool desktop-file-utils qt6-gtk-platformtheme
)

fuzz_packages=(clang libclang-rt-dev llvm libgsf-bin)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
