#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

namespace quendo {

/// Title of every message about a file that cannot be read or written.
inline constexpr auto fileFailureTitle = "Souborová chyba";

/// The databases that the program holds open in its working folder for as long as it runs.
inline constexpr auto raceDatabaseName = "zavod.db";
inline constexpr auto eventLogName = "zavodlog.db";

/// Whether `path` is one of the databases that the program holds in `folder`, or a file that SQLite keeps
/// beside one. It is told by the path alone, links followed and letter case ignored, as the program looks
/// up its names: reading such a file ends the program's hold on it, and writing over it destroys the race.
bool isHeldFile(const QDir &folder, const QString &path);

/// Throws a Refusal that says so if `path` is a file of the program's own, which it may not read.
void refuseHeldInput(const QDir &folder, const QString &path);
/// The same for a file that something would be written into.
void refuseHeldOutput(const QDir &folder, const QString &path);

/// The path of an existing file or folder: `name` exactly, else with its letter case ignored.
/// A relative name is looked for in `folder`.
std::optional<QString> locate(const QDir &folder, const QString &name);

/// Where to write the file `name` in `folder`: over the existing one, whatever its letter case.
/// Characters that no file name may hold are dropped, so the path cannot leave the folder.
QString outputPath(const QDir &folder, const QString &name);

/// The name without the characters that a file name may not hold on any system.
QString safeFileName(QString name);

/// Throws a Failure that names the file.
QByteArray readFile(const QString &path);

/// Writes beside the target and renames into place: after a Failure the earlier file is still whole.
void writeFile(const QString &path, const QByteArray &content);

/// Puts the finished file `source` in the place of `target` in one step, and waits for the disk.
void replaceFile(const QString &source, const QString &target);

/// As `replaceFile`, and the file that was replaced goes to the recycle bin.
void replaceFileRecyclingOld(const QString &source, const QString &target);

/// UTF-8 (with or without a byte-order mark) if the bytes are valid as that, else Windows-1250.
QString decodeText(const QByteArray &bytes);

QString fromWindows1250(const QByteArray &bytes);
QByteArray toWindows1250(const QString &text);

} // namespace quendo
