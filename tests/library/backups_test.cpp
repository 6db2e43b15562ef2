/*
 * Checks backup, restore and deletion against real files in a test folder, with a sample series of
 * 20 racers as the starting state. Each test takes a backup, changes the database or the backup
 * file, and then compares what is left on both sides. The contents of a backup are read with plain
 * SQL through sqlite(), so the checks do not lean on the restore code. Order matters throughout:
 * rows added after the backup are what tells an old state from a new one.
 */
#include "library/backups.h"
#include "library/series.h"
#include "platform/files.h"
#include "sample/sample.h"
#include "support/full_disk.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;

class BackupsTest : public OfficeTest
{
protected:
    BackupsTest() { addSampleSeries(office(), {{20}}); }

    // The numbers of the series held in the given database file; "1" alone means a state from
    // before addSeries, "1" and "2" one from after it.
    QStringList seriesIn(const QString &file) const { return sqlite(file, "SELECT sz FROM souborzavodu"); }
    QStringList filesIn(const QString &folder) const { return QDir(path(folder)).entryList(QDir::Files); }

    const QDateTime moment{{2011, 1, 15}, {9, 30, 5}};
    const QString automatic = path("AUTOZALOHA/ZALOHA.db");
};

TEST_F(BackupsTest, AutomaticBackupReplacesTheLastOnlyWhenItIsWhole)
{
    AutoZaloha(office());
    addSeries(office());
    {
        // The limit holds for this block, so the backup fails halfway through writing. The earlier
        // backup must still be readable afterwards, which is why it lists series 1 but not 2.
        const FullDisk full(8192);
        EXPECT_THROW(AutoZaloha(office()), Failure);
    }
    EXPECT_THAT(seriesIn(automatic), ElementsAre("1"));

    AutoZaloha(office());
    EXPECT_THAT(seriesIn(automatic), ElementsAre("1", "2"));
    EXPECT_THAT(filesIn("AUTOZALOHA"), ElementsAre("ZALOHA.db"));
    EXPECT_THAT(
        sqlite(automatic, "SELECT group_concat(name, ' ') FROM sqlite_master"),
        ElementsAre(
            "radkymereni souborzavodu kategorie lyzari zavody ids kolozavodu setters jury zavodnik kolozavodnika"));
    // The replaced backup goes to the trash. QDir::Time puts the newest file first, so first() is
    // the one just thrown away, and it must hold the state before series 2.
    const QFileInfoList binned =
        QDir(QDir::home().filePath(".local/share/Trash/files")).entryInfoList(QDir::Files, QDir::Time);
    ASSERT_FALSE(binned.isEmpty());
    EXPECT_THAT(seriesIn(binned.first().filePath()), ElementsAre("1"));
}

TEST_F(BackupsTest, ManualBackupsAreNeverSkippedOrOverwritten)
{
    office().backupOptions().llAutoOff = true;
    AutoZaloha(office());
    EXPECT_EQ(automaticBackupTime(office()), std::nullopt);

    ZALOHA(office(), moment);
    addSeries(office());
    // The same moment a second time: the folder name moves on by one second, from 093005 to
    // 093006, and the first backup keeps its single series.
    ZALOHA(office(), moment);
    EXPECT_THAT(manualBackups(office()), ElementsAre("__20110115093005", "__20110115093006"));
    EXPECT_THAT(seriesIn(path("__20110115093005/ZALOHA.db")), ElementsAre("1"));
    EXPECT_EQ(manualBackupText("__20110115093005"), "15.01.2011 - 09:30:05");
}

TEST_F(BackupsTest, RestoreBringsBackRowsAndCounterButNotTheCupPoints)
{
    // Noted before the backup. The NewID call below uses this number up, so getting it again after
    // the restore proves that the counter went back too.
    const auto nextLine = db().find<Ids>("RADKYMERENI")->nextid;
    const QString name = ZALOHA(office());
    settings().NewID("RADKYMERENI");
    deleteSeries(office(), 1);
    // Emptied after the backup was taken, yet still empty after the restore: this table is not
    // among those a backup holds.
    db().removeAll<Pohar>();

    EXPECT_EQ(restoreBackup(office(), name), BackupOutcome::Done);
    EXPECT_EQ(db().count<Kolozavodnika>(race), 40);
    EXPECT_EQ(settings().NewID("RADKYMERENI"), nextLine);
    EXPECT_EQ(db().count<Pohar>(), 0);
}

TEST_F(BackupsTest, RestoreLeavesATableThatTheBackupLacks)
{
    AutoZaloha(office());
    sqlite(automatic, "DROP TABLE jury");
    deleteRace(office(), race);

    // The name is accepted in small letters. The 20 entries come back although one table is
    // missing, and the outcome reports the gap.
    EXPECT_EQ(restoreBackup(office(), "autozaloha"), BackupOutcome::Incomplete);
    EXPECT_EQ(db().count<Zavodnik>(), 20);
    EXPECT_EQ(db().count<Jury>(), 0);
}

TEST_F(BackupsTest, RestoreFromAnUnusableBackupChangesNothing)
{
    AutoZaloha(office());
    const QByteArray whole = readFile(automatic);
    addSeries(office());

    // Four kinds of damage: plain text, an empty file, a file cut in half, and one of full length
    // whose last 4096 bytes are overwritten. The backup knows one series and the database two, so
    // a count of 2 shows that nothing was taken over.
    for (const QByteArray &content :
         {QByteArray("no database"), QByteArray(), whole.first(whole.size() / 2),
          QByteArray(whole).replace(whole.size() - 4096, 4096, QByteArray(4096, 'x'))}) {
        writeFile(automatic, content);
        EXPECT_EQ(restoreBackup(office(), "AUTOZALOHA"), BackupOutcome::Incomplete);
        EXPECT_EQ(db().count<Souborzavodu>(), 2);
    }

    writeFile(automatic, whole);
    // Doubling the rows makes the restore break after the earlier tables were already replaced.
    // The count stays at 2 only if those replacements are rolled back.
    sqlite(automatic, "INSERT INTO kolozavodnika SELECT * FROM kolozavodnika"); // fails in the last table
    EXPECT_THROW(restoreBackup(office(), "AUTOZALOHA"), Failure);
    EXPECT_EQ(db().count<Souborzavodu>(), 2);
    EXPECT_EQ(restoreBackup(office(), "__gone"), BackupOutcome::NotFound);
}

TEST_F(BackupsTest, DeletingSparesFilesThatAreNotOurs)
{
    const QString name = ZALOHA(office());
    // A file that the backup did not create keeps its folder alive, while the backup's own file is
    // gone.
    writeFile(path(name + "/poznamky.txt"), "x");
    EXPECT_EQ(deleteBackup(office(), name), BackupOutcome::Incomplete);
    EXPECT_THAT(filesIn(name), ElementsAre("poznamky.txt"));
}

} // namespace
} // namespace quendo
