/*
 * Asks the desktop to open a file, or whether it has a program for an extension, using the
 * registry on Windows and xdg-mime elsewhere.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace quendo {

bool openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool hasProgramFor(const QString &extension)
{
#ifdef Q_OS_WIN
    return !QSettings("HKEY_CLASSES_ROOT\\" + extension, QSettings::NativeFormat).allKeys().isEmpty();
#else
    constexpr int patienceMs = 10'000;
    const QMimeType type = QMimeDatabase().mimeTypeForFile("file" + extension, QMimeDatabase::MatchExtension);
    QProcess query;
    query.start("xdg-mime", {"query", "default", type.name()});
    // False from waitForFinished covers both a timeout and an xdg-mime that did not start.
    return !query.waitForFinished(patienceMs) || !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

} // namespace quendo
