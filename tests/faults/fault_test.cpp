/*
 * Keeps a copy of a prepared race day and compares what trials leave behind. The constructor sets
 * the day up and copies its folder aside; startAfresh() puts that copy back for each trial.
 * stateOf() reduces the database and its backups to short digests that can be compared as lists,
 * while checkTiming() compares the timed run with the device's lines one by one.
 */
#include "faults/fault_test.h"

#include "library/backups.h"
#include "timing/raw_lines.h"

#include <QCryptographicHash>

#include <filesystem>

namespace quendo {
namespace {

struct Text
{
    QUENDO_FIELDS((QString, text))
};

template <class... Arguments>
QStringList texts(Database &db, const QString &sql, const Arguments &...arguments)
{
    QStringList result;
    for (const Text &row : db.query<Text>(sql, arguments...))
        result.append(row.text);
    return result;
}

/// Without the main window's selection, which is stored apart from any action.
QString digestOf(Database &db)
{
    EXPECT_EQ(db.scalar<QString>("PRAGMA main.integrity_check"), "ok");
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString &table : texts(db, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
        // Builds one SQL expression for the whole row: columns sz and kz give
        // quote("sz")||','||quote("kz"). quote() keeps NULL apart from an empty text, and the
        // number 1 from the text '1'.
        const QString fields =
            texts(db, R"(SELECT 'quote("' || name || '")' FROM pragma_table_info(?))", table).join("||','||");
        // Sorted by content, so the order in which rows lie in the file does not change the
        // digest.
        const QString rows = "SELECT %1 AS text FROM %2 WHERE text NOT LIKE '%MAINLAST%' ORDER BY text";
        // The table's name goes in too, so the same rows in another table give another digest.
        digest.addData((table + texts(db, rows.arg(fields, table)).join(u'\n')).toUtf8());
    }
    return digest.result().toHex().left(12);
}

} // namespace

FaultTest::FaultTest()
{
    setUpRaceDay(office());
    // Comes after the set-up, as this copy is what every startAfresh() returns to.
    restart([this] { copyFolder(folder(), m_original.path()); });
}

void FaultTest::startAfresh(const std::function<void()> &meanwhile)
{
    restart([&] {
        copyFolder(m_original.path(), folder());
        // Runs after the copying, which empties the folder first and would wipe out whatever this
        // did.
        if (meanwhile)
            meanwhile();
    });
}

QStringList FaultTest::stateOf(Office &office)
{
    QStringList state{digestOf(office.db())};
    for (const QString &name : QStringList{automaticBackupFolder} + manualBackups(office)) {
        // Checked before opening. A missing backup gets a text of its own, so the list keeps one
        // entry for each name and a lost backup shows as a difference.
        if (const QString file = office.folder().filePath(name + "/ZALOHA.db"); QFile::exists(file)) {
            Database backup(file);
            state.append(digestOf(backup));
        } else {
            state.append("no backup in " + name);
        }
    }
    return state;
}

FaultTest::TimedLines FaultTest::checkTiming(Database &db)
{
    EXPECT_EQ(db.scalar<QString>("PRAGMA main.integrity_check"), "ok");
    TimedLines lines{};
    for (const Radkymereni &line : db.rows<Radkymereni>(timedRun.race)) {
        // `stored` is also the index of the line expected here, so a gap or a swap fails at once.
        EXPECT_EQ(line.line, deviceLines().value(lines.stored));
        if (line.zpracovano == UsedLine) {
            EXPECT_EQ(lines.used++, lines.stored) << "a line has overtaken an earlier one";
        }
        ++lines.stored;
    }

    // Status, start and time of the run record; status, time and place of the entry.
    const QStringList afterLine[] = {
        {},
        {"OTC 100 0, OTC 0 0"},
        {"QLF 100 59, QLF 59 1"},
        {"QLF 100 59, QLF 59 1", "OTC 200 0, OTC 0 0"},
        {"QLF 100 59, QLF 59 2", "QLF 200 58, QLF 58 1"},
        {"QLF 100 59, QLF 59 2", "QLF 200 58, QLF 58 1", "OTC 300 0, OTC 0 0"},
        {"QLF 100 59, QLF 59 3", "QLF 200 58, QLF 58 2", "QLF 300 57, QLF 57 1"}};
    // The row is picked by the number of used lines, 0 to 6. After four, the second racer's 58
    // takes place 1 and the first one's 59 drops to 2.
    EXPECT_EQ(
        texts(db,
              "SELECT printf('%s %g %g, %s %g %d', run.status, start, timefinish, status1, timesofar, pos) "
              "FROM kolozavodnika run JOIN zavodnik USING (sz, zavod, kod) WHERE sz = ? AND kz = 1 "
              "AND (run.status <> 'WFS' OR status1 <> 'WFS') ORDER BY bib",
              timedRun.race.sz),
        afterLine[lines.used]);
    return lines;
}

void copyFolder(const QDir &from, const QDir &to)
{
    using namespace std::filesystem;
    // Removed whole, so that no later file, such as a database's -wal, stays beside the restored
    // ones.
    remove_all(to.filesystemPath());
    copy(from.filesystemPath(), to.filesystemPath(), copy_options::recursive | copy_options::skip_symlinks);
}

} // namespace quendo
