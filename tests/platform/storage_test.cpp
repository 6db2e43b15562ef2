/*
 * Checks the ground that stored data stands on: decimal numbers, database rows, nested
 * transactions and files in the office folder. The database tests look at what is stored after a
 * conflict or a failure, not just at the error. The file tests cover how names are matched and
 * stripped, what a failed write leaves behind and how bytes become text.
 */
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using StorageTest = OfficeTest;

TEST(Decimals, OnlyAWholeNumberTextParses)
{
    EXPECT_EQ(Points::parse(u" 91.3 "), 91.3_pts);
    EXPECT_EQ(Points::parse(u"-.5"), -0.5_pts);
    for (const QString text : {"", "-", ".", "1,5", "1e3", "12 3", "99999999999999999999999"})
        EXPECT_EQ(Points::parse(text), std::nullopt) << qUtf8Printable(text);
    // The sign must survive although the whole part is zero.
    EXPECT_EQ((-0.05_pts).text(), "-0.05");
    // Exactly halfway between -1.00 and -1.01, so a half rounds away from zero.
    EXPECT_EQ((-1.005_sec).text(2), "-1.01");
}

TEST_F(StorageTest, AStaleRowOverwritesOnlyWhatItChanges)
{
    Zavody held = givenRace();
    db().execute("UPDATE zavody SET weather = 'mlha'");
    // held still carries the weather from before the update, so writing the whole row would undo
    // "mlha". The quote in the value must arrive as plain text and not end the statement.
    db().changeField(held, u"snow", "'; DROP TABLE zavody; --");
    const Zavody stored = db().find<Zavody>(race).value();
    EXPECT_EQ(stored.weather + stored.snow, "mlha'; DROP TABLE zavody; --");

    db().remove(held);
    EXPECT_THROW(db().changeField(held, u"snow", "prašan"), Failure);
}

TEST_F(StorageTest, AFailedInnerTransactionLeavesTheOuterOneWhole)
{
    db().transaction([&] {
        db().insert(Souborzavodu{.sz = 1});
        const auto inner = [&] {
            // This row succeeds and the next repeats the key 1 of the outer transaction. Undoing
            // the inner one must take 2 away and keep 1, which the restart then reads back from
            // storage.
            db().insert(Souborzavodu{.sz = 2});
            db().insert(Souborzavodu{.sz = 1});
        };
        EXPECT_THROW(db().transaction(inner), DatabaseFailure);
    });
    restart();
    EXPECT_EQ(db().count<Souborzavodu>(), 1);
}

TEST_F(StorageTest, FilesStayInTheFolderAndAreWholeOrOld)
{
    const QDir &folder = office().folder();
    writeFile(path("Listina.TXT"), "old");
    EXPECT_EQ(outputPath(folder, "listina.txt"), path("Listina.TXT"));
    // Slashes, the backslash, the colon and the line break are dropped and the dots stay, so the
    // name cannot lead out of the folder.
    EXPECT_EQ(outputPath(folder, "CZE../../a\\b:\n.xml"), path("CZE....ab.xml"));
    EXPECT_EQ(locate(folder, path("listina.txt").toLower()), path("Listina.TXT"));
    {
        // The shortage lasts until the end of this block. The failed write must leave the old
        // content, so the new text must not go straight over it.
        const FullDisk full(4);
        EXPECT_THROW(writeFile(path("Listina.TXT"), "newer text"), Failure);
    }
    EXPECT_EQ(readFile(path("Listina.TXT")), "old");
}

TEST(Files, TextIsUtf8WhenItCanBe)
{
    EXPECT_EQ(decodeText("\xEF\xBB\xBFŠťastný"), "Šťastný");
    // The literal is split because "\x9Da" would be read as one longer hex number, as "a" is a hex
    // digit too.
    EXPECT_EQ(decodeText("\x8A\x9D"
                         "astn\xFD"),
              "Šťastný");
    EXPECT_EQ(decodeText("Mal\xE1"), "Malá"); // would begin a UTF-8 sequence, if more followed
}

} // namespace
} // namespace quendo
