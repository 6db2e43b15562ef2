/*
 * Copies a fixed list of tables into one database file in a backup folder, and refills the tables
 * from such a file. Both directions attach that file to the office's open connection and move the
 * rows by SQL. The automatic backup reuses one folder, while each manual one gets a folder named
 * after its time. Making a backup reports trouble by throwing; restoring and deleting also have an
 * outcome to return.
 */
#include "library/backups.h"

#include "library/entry_tables.h"
#include "library/office.h"
#include "library/race_tables.h"
#include "library/reference_tables.h"
#include "library/schema.h"
#include "library/skier_tables.h"
#include "platform/files.h"

#include <QScopeGuard>

namespace quendo {
namespace {

constexpr auto backupFileName = "ZALOHA.db";
constexpr auto draftName = "ZALOHA.tmp";
// The SQL texts below spell this name out, so a change here must be made there too.
constexpr auto schema = "zaloha";

template <StoredRow... Rows>
std::vector<const TableLayout *> layoutsOf()
{
    return {&TableLayout::of<Rows>()...};
}

// Serves both copying and restoring. After a table is added here, an older backup still refills
// the tables it has, but the result is Incomplete.
std::vector<const TableLayout *> backedUpTables()
{
    return layoutsOf<Radkymereni, Souborzavodu, Kategorie, Lyzari, Zavody, Ids, Kolozavodu, Setters, Jury,
                     Zavodnik, Kolozavodnika>();
}

void copyTables(Database &db, const QString &path)
{
    const Database::Attachment attached(db, path, schema);
    db.execute("PRAGMA zaloha.journal_mode = MEMORY"); // an unfinished copy is thrown away, not recovered
    // SQLite does not change the journal mode or this setting inside a transaction, so both come
    // before it.
    db.execute("PRAGMA zaloha.synchronous = FULL");
    db.transaction([&] {
        for (const TableLayout *table : backedUpTables()) {
            db.execute(table->createSql(schema));
            // Rows get new rowids as they are inserted, so sorting by the old ones keeps the order
            // that categoriesInStoredOrder() relies on.
            db.execute(QString("INSERT INTO zaloha.%1 SELECT %2 FROM main.%1 ORDER BY rowid")
                           .arg(table->name(), table->columns()));
        }
    });
}

void backUpInto(Office &office, const QDir &folder)
{
    const QString draft = folder.filePath(draftName);
    // Set up before anything is created, so it also runs on failure. After success the draft has
    // moved away and the folder holds the backup, so neither removal has an effect.
    const auto tidyUp = qScopeGuard([&] {
        QFile::remove(draft);
        office.folder().rmdir(folder.dirName()); // goes only if it is empty
    });
    if (!folder.mkpath(".")) {
        throw Failure(QString("Složku %1 nelze vytvořit. Zkontrolujte disk a volné místo na něm.")
                          .arg(QDir::toNativeSeparators(folder.path())));
    }
    // A draft left by an interrupted run would otherwise be attached with its old tables in it.
    QFile::remove(draft);
    copyTables(office.db(), draft);
    replaceFileRecyclingOld(draft, outputPath(folder, backupFileName));
}

Failure failedBackup(const Failure &reason)
{
    return Failure("Zálohu se nepodařilo vytvořit.\n\n" + reason.text(), "Akce nezdařena");
}

/// The tables that the attached backup holds; none if any of them cannot be read.
std::vector<const TableLayout *> readableTables(Database &db)
{
    // The check stops at the first problem and gives "ok" only if it finds none.
    if (db.scalar<QString>("PRAGMA zaloha.quick_check(1)") != u"ok")
        return {};
    auto tables = backedUpTables();
    std::erase_if(tables, [&](const TableLayout *table) { return !db.hasTable(table->name(), schema); });
    // Reading from each table makes a missing column fail here, before restoreBackup() empties
    // anything.
    for (const TableLayout *table : tables)
        db.execute(QString("SELECT %2 FROM zaloha.%1 LIMIT 1").arg(table->name(), table->columns()));
    return tables;
}

} // namespace

void AutoZaloha(Office &office)
{
    try {
        if (!office.backupOptions().llAutoOff)
            backUpInto(office, outputPath(office.folder(), automaticBackupFolder));
    } catch (const Failure &failure) {
        throw failedBackup(failure);
    }
}

QString ZALOHA(Office &office, QDateTime moment)
{
    // Captures `moment` by reference, so the name follows it: if __20110115093005 is taken, the
    // next try is __20110115093006.
    const auto name = [&] { return "__" + moment.toString(u"yyyyMMddhhmmss"); };
    while (office.folder().exists(name()))
        moment = moment.addSecs(1);

    // The folder gets its name last: the restore screen offers whatever is named like a backup.
    QDir draft(office.folder().filePath(draftName));
    try {
        backUpInto(office, draft);
        replaceFile(draft.path(), office.folder().filePath(name()));
    } catch (const Failure &failure) {
        // Needed when the renaming fails: the draft folder then holds a finished file, which the
        // rmdir in backUpInto() leaves alone.
        draft.removeRecursively();
        throw failedBackup(failure);
    }
    return name();
}

std::optional<QDateTime> automaticBackupTime(const Office &office)
{
    const auto file = locate(office.folder(), QDir(automaticBackupFolder).filePath(backupFileName));
    return file ? std::optional(QFileInfo(*file).lastModified()) : std::nullopt;
}

QStringList manualBackups(const Office &office)
{
    // The time in the names has a fixed width and runs from year to second, so order by name is
    // order by time.
    return office.folder().entryList({"__*"}, QDir::AllEntries, QDir::Name);
}

QString manualBackupText(const QString &name)
{
    // Positions include the two underscores: in "__20110115093005" the year starts at 2, the month
    // at 6 and the day at 8.
    return QString("%1.%2.%3 - %4:%5:%6")
        .arg(name.mid(8, 2), name.mid(6, 2), name.mid(2, 4), name.mid(10, 2), name.mid(12, 2),
             name.mid(14, 2));
}

BackupOutcome restoreBackup(Office &office, const QString &name)
{
    const auto folder = locate(office.folder(), name);
    if (!folder)
        return BackupOutcome::NotFound;
    const auto file = locate(*folder, backupFileName);
    if (!file)
        return BackupOutcome::Incomplete;

    Database &db = office.db();
    // Optional, so that it can be filled inside the try block and still be attached during the
    // transaction below.
    std::optional<Database::Attachment> attached;
    std::vector<const TableLayout *> tables;
    try {
        attached.emplace(db, *file, schema);
        tables = readableTables(db);
    } catch (const DatabaseFailure &) {
        return BackupOutcome::Incomplete;
    }

    bulkTransaction(db, [&] {
        for (const TableLayout *table : tables) {
            db.removeAll(*table, {});
            db.execute(QString("INSERT INTO main.%1 (%2) SELECT %2 FROM zaloha.%1 ORDER BY rowid")
                           .arg(table->name(), table->columns()));
        }
    });
    // Compares pointers, which relies on TableLayout::of giving the same object for a row type
    // each time. Both lists have the same order, so they differ only if a table was dropped.
    return tables == backedUpTables() ? BackupOutcome::Done : BackupOutcome::Incomplete;
}

BackupOutcome deleteBackup(const Office &office, const QString &name)
{
    const auto folder = locate(office.folder(), name);
    if (!folder)
        return BackupOutcome::NotFound;
    const auto file = locate(*folder, backupFileName);
    // rmdir takes only an empty folder: if other files are in it, the backup file is gone, the
    // folder stays and the outcome is Incomplete.
    return file && QFile::remove(*file) && QDir().rmdir(*folder) ? BackupOutcome::Done
                                                                 : BackupOutcome::Incomplete;
}

} // namespace quendo
