#pragma once

#include <QDateTime>
#include <QStringList>

#include <optional>

// A backup is a folder that holds ZALOHA.db, a copy of the eleven tables of race data and settings.

namespace quendo {

class Office;

inline constexpr auto automaticBackupFolder = "AUTOZALOHA";

/// Replaces the automatic backup, unless automatic backups are switched off. The old one goes to the
/// recycle bin only when the new one is whole.
void AutoZaloha(Office &office);

/// Makes a manual backup, in a new folder named after `moment`, and returns that name.
QString ZALOHA(Office &office, QDateTime moment = QDateTime::currentDateTime());

/// When the automatic backup was made, if there is one.
std::optional<QDateTime> automaticBackupTime(const Office &office);

/// The names of the manual backups, the oldest first.
QStringList manualBackups(const Office &office);

/// "__20110115093005" reads as "15.01.2011 - 09:30:05".
QString manualBackupText(const QString &name);

enum class BackupOutcome {
    Done,
    Incomplete, ///< a table or the file was missing or unreadable, or the folder would not go
    NotFound,
};

/// Refills the tables from a backup, in one transaction. A table that the backup lacks stays as it is,
/// and an unreadable backup changes nothing.
BackupOutcome restoreBackup(Office &office, const QString &name);

BackupOutcome deleteBackup(const Office &office, const QString &name);

} // namespace quendo
