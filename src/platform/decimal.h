#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace quendo {

constexpr qint64 powerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

/// The nearest whole quotient, halves away from zero.
constexpr qint64 roundedQuotient(qint64 dividend, qint64 divisor)
{
    const qint64 half = qAbs(divisor) / 2;
    return (dividend < 0 ? dividend - half : dividend + half) / divisor;
}

namespace detail {

struct ScannedNumber
{
    qint64 units = 0;
    bool isWholeText = false; ///< nothing but the number and blanks stood in the text
};

ScannedNumber scanNumber(QStringView text, int places);
QString decimalText(qint64 units, int places);
qint64 unitsOf(double value, int places);

} // namespace detail

/// A number with a fixed count of decimal places, held exactly as a count of its smallest units.
template <int Places>
class Decimal
{
public:
    static constexpr int places = Places;
    static constexpr qint64 scale = powerOfTen(Places);

    constexpr Decimal() = default;

    static constexpr Decimal fromUnits(qint64 units) { return Decimal(units); }
    static constexpr Decimal fromWhole(qint64 whole) { return Decimal(whole * scale); }
    static Decimal fromDouble(double value) { return Decimal(detail::unitsOf(value, Places)); }

    /// The number that the text starts with, 0 if none. Further decimal places are dropped.
    static Decimal leading(QStringView text) { return Decimal(detail::scanNumber(text, Places).units); }

    /// The number, if the text is one and nothing else. Blanks may surround it.
    static std::optional<Decimal> parse(QStringView text)
    {
        const auto scanned = detail::scanNumber(text, Places);
        return scanned.isWholeText ? std::optional(Decimal(scanned.units)) : std::nullopt;
    }

    /// For literal operators: "61.23" at compile time.
    static consteval Decimal fromLiteral(const char *digits)
    {
        qint64 units = 0;
        int missingPlaces = Places;
        for (bool inFraction = false; *digits; ++digits) {
            if (*digits == '.') {
                inFraction = true;
                continue;
            }
            units = units * 10 + (*digits - '0');
            missingPlaces -= inFraction ? 1 : 0;
        }
        return Decimal(units * powerOfTen(missingPlaces));
    }

    constexpr qint64 units() const { return m_units; }
    constexpr qint64 wholePart() const { return m_units / scale; }
    constexpr double toDouble() const { return double(m_units) / double(scale); }

    constexpr Decimal truncated(int kept) const { return Decimal(m_units / step(kept) * step(kept)); }
    constexpr Decimal rounded(int kept) const
    {
        return Decimal(roundedQuotient(m_units, step(kept)) * step(kept));
    }

    /// With a decimal point, rounded to `shown` places (at most `Places`).
    QString text(int shown = Places) const
    {
        return detail::decimalText(roundedQuotient(m_units, step(shown)), shown);
    }

    constexpr Decimal operator-() const { return Decimal(-m_units); }
    constexpr Decimal operator+(Decimal other) const { return Decimal(m_units + other.m_units); }
    constexpr Decimal operator-(Decimal other) const { return Decimal(m_units - other.m_units); }
    constexpr Decimal &operator+=(Decimal other) { return *this = *this + other; }
    constexpr Decimal &operator-=(Decimal other) { return *this = *this - other; }
    constexpr auto
    operator<=>(const Decimal &) const = default; // NOLINT(modernize-use-nullptr): a false alarm

private:
    explicit constexpr Decimal(qint64 units)
        : m_units(units)
    {}

    static constexpr qint64 step(int kept) { return powerOfTen(Places - kept); }

    qint64 m_units = 0;
};

/// The whole number that the text starts with, 0 if none.
int leadingNumber(QStringView text);

} // namespace quendo
