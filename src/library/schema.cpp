/*
 * Declares the tables and indexes of the database in one list, from which it is checked, completed
 * and reindexed. claimDatabase puts the checks before the changes: an empty file, a wrong version
 * or damage is refused before the journal mode is set and missing tables and shipped rows are
 * added. Later, indexuj and indexujuvnitr rebuild indexes and collect the error texts instead of
 * stopping. Large changes go through bulkTransaction, which enlarges the cache, or insertInBulk,
 * which may drop indexes meanwhile.
 */
#include "library/schema.h"

#include "library/cup_tables.h"
#include "library/entry_tables.h"
#include "library/race_tables.h"
#include "library/reference_tables.h"
#include "library/shipped.h"
#include "library/skier_tables.h"

#include <QFileInfo>

#include <algorithm>

namespace quendo {
namespace {

constexpr int schemaVersion = 1;
constexpr int usualCacheMegabytes = 16;
constexpr int bulkCacheMegabytes = 64;

/// An index. Without an expression it is on the field of its own name.
struct Tag
{
    // Not explicit, so that a bare "kod" in the list of tables becomes a Tag.
    Tag(const char *name, const char *expression = nullptr, bool unique = false)
        : name(name)
        , expression(expression ? expression : sqlName(name))
        , unique(unique)
    {}

    QString name;
    QString expression;
    bool unique;
};

// The order counts: rebuildIndexes takes the tables whose value is not above its limit, so
// OnlyStandalone includes Always.
enum class Rebuilt { Always, OnlyStandalone, Never };

struct Declared
{
    // insertInBulk finds a table by the address of this layout.
    const TableLayout &layout;
    std::vector<Tag> tags; ///< besides the unique one on the key
    Rebuilt rebuilt = Rebuilt::Always;
    const char *keyTag = "klic";
};

template <StoredRow R>
const TableLayout &of()
{
    return TableLayout::of<R>();
}

/// Every table of `zavod.db`.
const std::vector<Declared> &declaredTables()
{
    static const std::vector<Declared> tables{
        {of<Typymereni>(), {"port", "nazev"}},
        {of<Radkymereni>(), {"kz", "zavod", "sz", "radek", {"racetime", "substr(line, 5, 100)"}}},
        {of<Discipliny>()},
        {of<Kategorie>(), {"poradi"}},
        {of<Lyzari>(),
         {"wcos", "wcsl", "wcsj", "wcso", "os", "sl", "sj", "so", "tj", "over", "nat", "rocnik", "prijmeni",
          "jmeno", "kat", "kod", "kodcz", "sz"}},
        {of<Souborzavodu>(), {"typzavodu", "sz"}},
        {of<Vlb>(),
         {"so", "os", "sl", "sj", "nat", "over", "wcos", "wcsl", "wcsj", "wcso", "prijmeni", "kat", "kod",
          "listina"}},
        {of<Zavody>(), {"zavod", "sz"}},
        {of<Listiny>(), {"listina"}, Rebuilt::OnlyStandalone},
        {of<Ids>(), {{"table", nullptr, true}}},
        {of<Kolozavodu>(), {"kz", "zavod", "sz"}},
        {of<Zavodnik>(),
         {"losskupina",
          "bib2",
          "startnr",
          "bib",
          "tj",
          "nat",
          "body",
          "status",
          "timesofar",
          "totaltime",
          "kat",
          "prijmeni",
          "jmeno",
          "sz",
          "zavod",
          "kod",
          "wc",
          "wcdraw",
          "status2",
          "status1",
          {"chkkod", "sz, kod"},
          {"tlt", "totaltime, startnr DESC"},
          {"tsf", "timesofar, startnr DESC"},
          {"startcz", "sz, zavod, startnr"},
          {"startsz", "sz, zavod, startnr"}}},
        {of<Kolozavodnika>(), {"status", "kz", "kod", "zavod", "sz"}},
        {of<Setters>()},
        {of<Jury>(), {"juryid", "zavod", "sz"}},
        {of<Resource>(), {}, Rebuilt::Always, "id"},
        {of<Juryid>(), {}, Rebuilt::OnlyStandalone, "id"},
        {of<Reporty>(), {"id"}, Rebuilt::Never},
        {of<Pohar>(), {"misto"}, Rebuilt::Never},
        {of<Impzav>(), {"kod", "id"}, Rebuilt::Never},
        {of<Kody>(), {}, Rebuilt::Never},
        {of<Disky>(), {}, Rebuilt::Never},
        {of<Racers>(), {}, Rebuilt::Never},
        {of<Racersall>(), {}, Rebuilt::Never},
        {of<Pomrac>(), {}, Rebuilt::Never},
        {of<Races>(), {}, Rebuilt::Never},
        {of<Headraces>(), {}, Rebuilt::Never},
    };
    return tables;
}

void dropIndex(Database &db, const TableLayout &table, const Tag &tag)
{
    // Index names are shared by the whole database, hence the table in front: zavody_sz beside
    // kolozavodu_sz.
    db.execute(QString("DROP INDEX IF EXISTS %1_%2").arg(table.name(), tag.name));
}

void buildIndex(Database &db, const TableLayout &table, const Tag &tag)
{
    dropIndex(db, table, tag);
    db.execute(QString("CREATE %1 INDEX %2_%3 ON %2 (%4)")
                   .arg(tag.unique ? "UNIQUE" : "", table.name(), tag.name, tag.expression));
}

void buildIndexes(Database &db, const Declared &table)
{
    // A table without a key, such as typymereni, gets only its tags. The temporary column text
    // lives until the statement ends, and Tag copies it.
    if (!table.layout.key().isEmpty())
        buildIndex(db, table.layout, {table.keyTag, qUtf8Printable(table.layout.keyColumns()), true});
    for (const Tag &tag : table.tags)
        buildIndex(db, table.layout, tag);
}

QStringList rebuildIndexes(Database &db, Rebuilt upTo)
{
    QStringList problems;
    // Each action has its own transaction, so a table that fails keeps its old indexes and the
    // next one is still tried.
    const auto step = [&](const auto &action) {
        try {
            db.transaction(action);
        } catch (const DatabaseFailure &failure) {
            problems.append("Error message: " + failure.text());
        }
    };
    for (const Declared &table : declaredTables()) {
        if (table.rebuilt <= upTo)
            step([&] { buildIndexes(db, table); });
    }
    // Runs after the rebuilding, and throws inside the step so that a bad verdict joins the other
    // problems.
    step([&] {
        if (const auto verdict = db.scalar<QString>("PRAGMA main.integrity_check(1)"); verdict != u"ok")
            throw DatabaseFailure(DatabaseFailure::Cause::Damaged, databaseFileName, verdict);
    });
    return problems;
}

/// Reading a whole archive would hold up every start, so a large file that was closed in good order is
/// only sampled at both ends of each table. Damage elsewhere is reported by the action that meets it.
void checkForDamage(Database &db, const QString &path, bool wasLeftOpen)
{
    constexpr qint64 largestReadWhole = qint64(8) << 20;
    const auto damaged = [](const QString &detail) {
        return DatabaseFailure(DatabaseFailure::Cause::Damaged, databaseFileName, detail);
    };

    if (wasLeftOpen || QFileInfo(path).size() <= largestReadWhole) {
        // Unlike integrity_check, quick_check does not compare the indexes with their tables,
        // which makes it faster.
        if (const auto verdict = db.scalar<QString>("PRAGMA main.quick_check(1)"); verdict != u"ok")
            throw damaged(verdict.simplified());
    }
    for (const Declared &table : declaredTables()) {
        // A missing table is no damage; addWhatIsMissing creates it.
        if (!db.hasTable(table.layout.name()))
            continue;
        const auto stored =
            db.scalar<QString>("SELECT group_concat(name) FROM pragma_table_info(?)", table.layout.name())
                .split(u',');
        // Additional columns are accepted; a missing one is reported in the form zavody.codex.
        for (const QString &field : table.layout.fields()) {
            if (!stored.contains(field))
                throw damaged(table.layout.name() + u'.' + field);
        }
        // The result is not needed: looking up both ends makes SQLite read the pages there. Two
        // subqueries are used because min and max in one SELECT would scan the whole table.
        db.execute(QString("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)")
                       .arg(table.layout.name()));
    }
}

void checkVersion(Database &db)
{
    const int version = db.scalar<int>("PRAGMA main.user_version");
    if (version > schemaVersion) {
        throw Failure(
            QString("Soubor %1 pochází z novější verze programu QUENDO. Otevřete jej v novější verzi.")
                .arg(databaseFileName));
    }
    // A new file has version 0 and an empty sqlite_master and passes; version 0 with tables in it
    // does not.
    if (version < schemaVersion && db.scalar<int>("SELECT count(*) FROM sqlite_master") > 0)
        throw DatabaseFailure(DatabaseFailure::Cause::Damaged, databaseFileName, "user_version");
}

void limitCache(Database &db, int megabytes)
{
    // SQLite takes a negative size as KiB and a positive one as pages; 16 megabytes become -16384.
    db.execute(QString("PRAGMA main.cache_size = -%1").arg(megabytes * 1024));
}

void addWhatIsMissing(Database &db)
{
    for (const Declared &table : declaredTables()) {
        const bool isNew = !db.hasTable(table.layout.name());
        if (isNew) {
            db.execute(table.layout.createSql());
            buildIndexes(db, table);
            // Set in the same transaction as the table, so an interrupted first start leaves no
            // tables with version 0.
            db.execute(QString("PRAGMA main.user_version = %1").arg(schemaVersion));
        }
        // Without a key nothing tells a missing row from one that the user changed or deleted.
        if (isNew || !table.layout.key().isEmpty())
            addShippedRows(db, table.layout);
    }
    addShippedWidths(db);
}

} // namespace

std::unique_ptr<Database> claimDatabase(const QString &path)
{
    // SQLite would take an empty file for a new database, and the next backup would then replace a good
    // one with nothing. The program writes the header as soon as it makes the file, so what emptied it is
    // a failed copy, a full disk or the like.
    if (const QFileInfo file(path); file.exists() && file.size() == 0)
        throw DatabaseFailure(DatabaseFailure::Cause::Damaged, databaseFileName, "soubor je prázdný");

    auto opened = std::make_unique<Database>(path);
    Database &db = *opened;
    // SQLite removes this file at an orderly close. It is looked for before WAL mode is set below,
    // which makes one itself.
    const bool wasLeftOpen = QFileInfo::exists(path + "-wal");
    // If a check throws, the database is closed without merging the left-over -wal file into it.
    db.setCheckpointOnClose(!wasLeftOpen);
    db.execute("PRAGMA main.locking_mode = EXCLUSIVE");
    checkVersion(db);
    checkForDamage(db, path, wasLeftOpen);
    if (!db.isWritable())
        throw DatabaseFailure(DatabaseFailure::Cause::NotWritable, databaseFileName, path);

    db.setCheckpointOnClose(true);
    // SQLite cannot switch to WAL inside a transaction, so this comes before the one below.
    db.execute("PRAGMA main.journal_mode = WAL");
    db.execute("PRAGMA main.synchronous = FULL");
    limitCache(db, usualCacheMegabytes);
    db.transaction([&] { addWhatIsMissing(db); });
    return opened;
}

void bulkTransaction(Database &db, const std::function<void()> &action)
{
    // With more room, fewer changed pages have to be written out before the commit.
    limitCache(db, bulkCacheMegabytes);
    db.transaction([&] {
        action();
        limitCache(db, usualCacheMegabytes); // the changed pages stay until the commit has written them
    });
}

void insertInBulk(Database &db, const TableLayout &table, qsizetype rows, const std::function<void()> &insert)
{
    // 200 rows into a table of 5000 keep the indexes; 5000 rows into one of 200 drop them and
    // build them once at the end. An empty table takes the second way.
    if (rows < db.count(table, {}))
        return bulkTransaction(db, insert);
    // The table must be one of declaredTables, whose entry names the indexes to drop.
    const auto declared =
        std::ranges::find(declaredTables(), &table, [](const Declared &one) { return &one.layout; });
    db.transaction([&] {
        // The unique index on the key stays, so duplicate keys are still refused during the
        // insert. If anything throws, the rollback brings the dropped indexes back.
        for (const Tag &tag : declared->tags)
            dropIndex(db, table, tag);
        insert();
        for (const Tag &tag : declared->tags)
            buildIndex(db, table, tag);
    });
}

QStringList indexuj(Database &db)
{
    // Covers listiny and juryid too, which indexujuvnitr leaves out.
    return rebuildIndexes(db, Rebuilt::OnlyStandalone);
}

QStringList indexujuvnitr(Database &db)
{
    return rebuildIndexes(db, Rebuilt::Always);
}

} // namespace quendo
