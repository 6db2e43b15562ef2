/*
 * Finds form files on disk by name and hands the bytes to `readForm`, together with a finder for
 * the files that the form names in turn.
 */
#include "platform/report/form_file.h"

#include "platform/files.h"

namespace quendo {
namespace {

std::optional<FormFile> fileIn(const QDir &folder, const QString &name)
{
    const auto path = locate(folder, name);
    if (!path || !QFileInfo(*path).isFile()) // reading a pipe or a device would never end
        return std::nullopt;
    return FormFile{*path, readFile(*path)};
}

} // namespace

ReportForm loadForm(const QDir &folder, const QString &name)
{
    const auto file = fileIn(folder, name);
    if (!file)
        throw formFault({name}, "Soubor se sestavou neexistuje.");
    // A file beside the including one hides its namesake in `folder`.
    return readForm(*file, [&](const QString &included, const QString &namedIn) {
        const auto beside = fileIn(QFileInfo(namedIn).dir(), included);
        return beside ? beside : fileIn(folder, included);
    });
}

} // namespace quendo
