/*
 * Runs the built programs as separate processes in the folder of a test office and checks when
 * they refuse to work. A refusal means exit code 1, advice on the error output and files left as
 * they were. Tests that touch the database file do so inside restart(), while this process has let
 * go of it; otherwise the lock would be the reason for the refusal.
 */
#include "library/backups.h"
#include "platform/files.h"
#include "sample/sample.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real programs in the working folder.
class StartTest : public OfficeTest
{
protected:
    StartTest()
    {
        addSampleSeries(office(), {{20}});
        // The backup is made while the 20 racers are in place; the test of damaged files restores
        // it at the end.
        AutoZaloha(office());
        office().log().write({.ID = "INSSZ"});
    }

    /// As another program sees them: closing the database file in this one would drop its lock.
    QString checksums() const
    {
        return outputOf("sh", {"-c", "find . -type f -exec md5sum {} + | sort"}, path("."));
    }

    void expectRefusal(const QString &program, const testing::Matcher<const std::string &> &advice)
    {
        // Checksums of the whole folder also reveal a file that the refused program added or
        // removed.
        const QString before = checksums();
        const ProgramResult result = runProgram(builtPath(program), {}, path("."));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors.toStdString(), advice);
        EXPECT_EQ(checksums(), before);
    }
};

TEST_F(StartTest, SecondCopyIsRefused)
{
    expectRefusal("quendo", HasSubstr("již QUENDO běží"));
    expectRefusal("indexuj", HasSubstr("Vyžaduje se výlučný přístup k souboru"));
    restart(); // a start that has had nothing to write holds the file too
    expectRefusal("quendo", HasSubstr("již QUENDO běží"));
}

TEST_F(StartTest, DamagedOrNewerDatabaseIsLeftAloneAndTheAdviceWorks)
{
    const QString file = path("zavod.db");
    restart([&] {
        const QByteArray whole = readFile(file);
        // Four kinds of damage: an empty file, a text, the first half of the database, and a
        // database with 4096 bytes overwritten from byte 40960 on. The last still begins like a
        // proper one, so looking at its header is not enough.
        for (const QByteArray &content :
             {QByteArray(), QByteArray("no database at all"), whole.first(whole.size() / 2),
              QByteArray(whole).replace(10 * 4096, 4096, QByteArray(4096, 'x'))}) {
            writeFile(file, content);
            expectRefusal("quendo",
                          AllOf(HasSubstr("Soubor zavod.db je poškozen.\n\nPřesuňte"),
                                HasSubstr("stranou, spusťte program znovu a tlačítkem \"Obnovit\"")));
        }
        // The sound content goes back first, so that the version number is the only reason left to
        // refuse.
        writeFile(file, whole);
        sqlite(file, "PRAGMA user_version = 2");
        expectRefusal("quendo", HasSubstr("z novější verze"));
        // Follows the advice from the message: with the file moved aside the program starts anew,
        // and the restore has to bring the 20 racers back.
        QFile::rename(file, path("stranou.db"));
    });
    EXPECT_EQ(restoreBackup(office(), automaticBackupFolder), BackupOutcome::Done);
    EXPECT_EQ(db().count<Zavodnik>(), 20);
}

TEST_F(StartTest, FolderThatCannotBeWrittenIsRefused)
{
    const ProgramResult result = runProgram(builtPath("quendo"), {}, "/proc"); // not even by root
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("nelze zapisovat"));
}

TEST_F(StartTest, IndexujBuildsTheIndexesAgain)
{
    // indexuj demands the file for itself, so it runs while this process does not hold it.
    restart([&] {
        // One index goes from each table, and the count of 8 over both tables has to include them
        // again.
        sqlite(path("zavod.db"), "DROP INDEX listiny_klic; DROP INDEX radkymereni_racetime");
        EXPECT_EQ(outputOf(builtPath("indexuj"), {}, path(".")), "Reindexuji soubory\n");
        EXPECT_THAT(
            sqlite(
                path("zavod.db"),
                "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name IN ('listiny', 'radkymereni')"),
            ElementsAre("8"));
    });
}

} // namespace
} // namespace quendo
