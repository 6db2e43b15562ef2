/*
 * Checks the database as a whole: the stored form of its columns, what a program start repairs or
 * leaves alone, the event log, settings and counters, and the adding and deleting of series and
 * races. The tests use the shared OfficeTest fixture directly and build their own rows. Several of
 * them call restart(), since their subject is what survives it or what the files hold for another
 * program. Numbers given by one call are often the input of the next, so the statements inside a
 * test cannot be reordered.
 */
#include "library/series.h"
#include "library/skier_tables.h"
#include "sample/sample.h"
#include "support/fixed_folder.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(OfficeTest, DatabaseKeepsItsPromiseToOtherTools)
{
    givenRace({.adder = -2.5_pts, .pohar = true});
    restart([&] {
        const QString file = path("zavod.db");
        // The date is ISO text, the flag is 1, zvalue is real even though no value was given, and
        // an unset text is an empty string, not null.
        EXPECT_THAT(sqlite(file, "SELECT dateofrace, adder, typeof(zvalue), pohar, quote(codex) FROM zavody"),
                    ElementsAre("2027-01-16|-2.5|real|1|''"));
        EXPECT_THAT(sqlite(file, "SELECT place, typmereni, formatcasu FROM souborzavodu"),
                    ElementsAre("Špičák|Ruční|m:ss.d2"));
        // Lists any column in any table that permits null or has a default other than 0 and the
        // empty text. No rows means that other tools can read without meeting nulls.
        EXPECT_THAT(
            sqlite(file,
                   "SELECT t.name FROM sqlite_master t, pragma_table_info(t.name) c "
                   "WHERE t.type = 'table' AND (NOT c.\"notnull\" OR c.dflt_value NOT IN ('0', \"''\"))"),
            IsEmpty());
        // The default cup table reaches to place 30, and its points add up to 718.
        EXPECT_THAT(
            sqlite(file, "PRAGMA journal_mode; PRAGMA user_version; SELECT sum(body), max(misto) FROM pohar"),
            ElementsAre("wal", "1", "718|30"));
        // The key of the race above once more: the table itself has to refuse it, because this
        // insert comes from outside and passes none of the program's own checks.
        EXPECT_NE(runProgram("sqlite3", {file, "INSERT INTO zavody (sz, zavod) VALUES (1, 1)"}).exitCode, 0);
    });
}

TEST_F(OfficeTest, AStartAddsWhatIsMissingAndOverwritesNothing)
{
    // A skier under series 0. This row is the exception to the test's name: the count below shows
    // that it is gone after the start.
    db().insert(Lyzari{{{0}, {.kod = 5}, {}}});
    db().execute("UPDATE discipliny SET textc = 'Obřák' WHERE id = 'OS'");
    db().execute("DELETE FROM discipliny WHERE id = 'SL'");
    db().removeAll<Pohar>();
    db().execute("DROP TABLE typymereni");
    addSeries(office());
    restart();

    // The reworded text survives, while the deleted SL row is put back, which makes four
    // disciplines again.
    EXPECT_EQ(db().find<Discipliny>("OS")->textc, "Obřák");
    EXPECT_EQ(db().count<Discipliny>(), 4);
    // A dropped table is created anew with its six rows. The cup table is different: it still
    // exists, so being empty is respected and it is not refilled.
    EXPECT_EQ(db().count<Typymereni>(), 6);
    EXPECT_EQ(db().count<Pohar>(), 0);
    EXPECT_EQ(db().count<Lyzari>(), 0);
    EXPECT_THAT(loggedEvents(), IsEmpty());
}

TEST_F(OfficeTest, NoOtherProgramWritesIntoTheEventLog)
{
    // A separate process tries to write while this program has the log open, and runs into its
    // lock. The write that follows shows that the owner itself is not hindered.
    const ProgramResult other =
        runProgram("sqlite3", {path("zavodlog.db"), "INSERT INTO zavodlog (ID) VALUES ('CIZI')"});
    EXPECT_NE(other.exitCode, 0);
    EXPECT_THAT(other.errors.toStdString(), HasSubstr("database is locked"));
    office().log().write({.ID = "INSSZ"});
    EXPECT_THAT(loggedEvents("ID"), ElementsAre("INSSZ"));
}

TEST_F(OfficeTest, EventLogThatCannotBeRemovedIsEmptiedAndTheStartGoesOn)
{
    office().log().write({.ID = "INSSZ"});
    restart([&] {
        using enum QFileDevice::Permission;
        // Everybody may write the file, so emptying it is possible; what is prevented below is its
        // removal, which depends on the folder.
        QFile::setPermissions(path("zavodlog.db"),
                              ReadOwner | WriteOwner | ReadGroup | WriteGroup | ReadOther | WriteOther);
        // Declared outside the block so that it can be built while the folder is fixed and stay
        // open once the folder is released.
        std::optional<EventLog> log;
        {
            const FixedFolder fixed(path("."));
            ASSERT_NO_THROW(log.emplace(QDir(path("."))));
            log->write({.ID = "INSZAV"});
            // Proves that the condition was real: the file is there and truly cannot be removed.
            // Without this the test could pass on a log that was simply deleted and created again.
            EXPECT_TRUE(QFile::exists(path("zavodlog.db")) && !QFile::remove(path("zavodlog.db")));
        }
        // INSSZ was written before the restart, so its absence shows that the old log was emptied.
        EXPECT_THAT(loggedEvents("ID"), ElementsAre("INSZAV"));
    });
}

TEST_F(OfficeTest, RegisteredSkierGetsAYearAndTheFirstCategoryThatCoversIt)
{
    // ZI is inserted first and lies within the wider AI. For the year 2005 both fit and ZI wins,
    // although AI comes first in the alphabet.
    db().insert(Kategorie{.kat = "ZI", .muz = true, .od = 2000, .do_ = 2005});
    db().insert(Kategorie{.kat = "AI", .muz = true, .od = 1990, .do_ = 2010});
    // Returns the year and category as they were stored, run together, such as "2005ZI".
    const auto stored = [&](const Skier &skier) {
        const Lyzari row = db().insert(Lyzari{{{1}, skier, {}}});
        return QString::number(row.rocnik) + row.kat;
    };
    EXPECT_EQ(stored({.kod = 1, .p = true, .rocnik = 2005}), "2005ZI");
    // Both limits belong to the range: 1990 is the first year of AI, as 2005 above is the last of
    // ZI.
    EXPECT_EQ(stored({.kod = 2, .p = true, .rocnik = 1990}), "1990AI");
    // Both categories are for muz = true, so this skier finds none and the category stays empty.
    EXPECT_EQ(stored({.kod = 3, .p = false, .rocnik = 2005}), "2005");
    // A missing year becomes 1900, and a category that was given is kept, even an unknown one.
    EXPECT_EQ(stored({.kod = 4, .p = true, .kat = "XX"}), "1900XX");
}

TEST_F(OfficeTest, SettingsKeepTheirStoredForm)
{
    // The text is six characters wide and drops decimals as the number grows: 600.00, 1920.0, then
    // 12345 with a blank in front. A longer number takes the room it needs instead of being cut,
    // so that reading it back gives the same value.
    const std::pair<int, const char *> cases[] = {{1, "  1.00"},     {-1, " -1.00"},
                                                  {600, "600.00"},   {1920, "1920.0"},
                                                  {12345, " 12345"}, {16777215, "16777215"}};
    for (const auto &[number, text] : cases) {
        settings().setpar("CISLO", number);
        EXPECT_EQ(settings().getpar("CISLO"), text);
        EXPECT_EQ(settings().number("CISLO"), number);
    }
    // A setting that does not exist yields the given fallback.
    EXPECT_EQ(settings().number("CHYBI", 57), 57);

    // Counter names ignore case, so the second call continues the same counter. An unknown name
    // gives no number and creates no counter.
    EXPECT_EQ(settings().NewID("radkymereni"), 1);
    EXPECT_EQ(settings().NewID("RADKYMERENI"), 2);
    EXPECT_EQ(settings().NewID("CHYBI"), std::nullopt);
}

TEST_F(OfficeTest, NumbersAreHighestPlusOneUpTo999)
{
    givenRace({.sz = 7, .zavod = 4});
    // The highest number counts, not the first gap: with 7 as the sole series the next is 8.
    EXPECT_EQ(addSeries(office()), 8);
    EXPECT_EQ(addRace(office(), 7), (RaceKey{7, 5}));
    EXPECT_EQ(addRace(office(), 8), (RaceKey{8, 1}));
    deleteSeries(office(), 8);
    // Number 8 was the highest and is free again after its deletion, so it is given out once more.
    EXPECT_EQ(addSeries(office()), 8);

    // With 999 taken there is no higher number, and both calls refuse, even though many lower ones
    // are free.
    givenRace({.sz = 999, .zavod = 999});
    EXPECT_THROW(addSeries(office()), Refusal);
    EXPECT_THROW(addRace(office(), 999), Refusal);
}

TEST_F(OfficeTest, DeletionTakesWhatBelongsToItAndLogsEachTable)
{
    // Two races, with 3 and 2 racers. Adding them twice makes series 1 and 2 alike, so series 1
    // can show that deleting in series 2 did not reach it.
    const std::vector<SampleRace> races{{3, Progress::Drawn}, {2, Progress::Drawn}};
    addSampleSeries(office(), races);
    addSampleSeries(office(), races);
    db().insert(Radkymereni{2, 1, 1, 1, "x"});

    // The race goes first, so the series deletion counts what is left: 2 entries with 4 runs from
    // the second race. The single measured line went with the race, hence the 0 in the last event.
    deleteRace(office(), {2, 1});
    deleteSeries(office(), 2);

    EXPECT_THAT(loggedEvents("ID, sz, zavod, severity, popis"),
                ElementsAre("DELZav|2|1|1|Vymazán závod: ZAVODY -          1",
                            "DELZav|2|1|1|Vymazán závod: KOLOZAVODU -          2",
                            "DELZav|2|1|1|Vymazán závod: ZAVODNIK -          3",
                            "DELZav|2|1|1|Vymazán závod: KOLOZAVODNIKA-          6",
                            "DELZav|2|1|1|Vymazán závod: SETTERS -         12",
                            "DELZav|2|1|1|Vymazán závod: JURY-          7",
                            "DELZav|2|1|1|Vymazán závod: RADKYMERENI-          1",
                            "DELSZ|2|0|1|Vymazána série závodů: SZ -          1",
                            "DELSZ|2|0|1|Vymazána série závodů: ZAVODY -          1",
                            "DELSZ|2|0|1|Vymazána série závodů: LYZARI -          3",
                            "DELSZ|2|0|1|Vymazána série závodů: KOLOZAVODU -          2",
                            "DELSZ|2|0|1|Vymazána série závodů: ZAVODNIK -          2",
                            "DELSZ|2|0|1|Vymazána série závodů: KOLOZAVODNIKA-          4",
                            "DELSZ|2|0|1|Vymazána série závodů: SETTERS -         12",
                            "DELSZ|2|0|1|Vymazána série závodů: JURY-          7",
                            "DELSZ|2|0|1|Vymazána série závodů: RADKYMERENI-          0"));
    // Series 1 is complete: 3 + 2 racers with two runs each.
    EXPECT_EQ(db().count<Kolozavodnika>(), 10);
}

TEST_F(OfficeTest, DeletionThatFailsHalfwayDeletesNothing)
{
    addSampleSeries(office(), {{3}});
    // By the order of events in the test above, jury comes late, after entries and runs. Finding
    // all 3 entries again therefore means that the earlier deletions were rolled back, and the
    // events with them.
    db().execute("CREATE TRIGGER refuse BEFORE DELETE ON jury BEGIN SELECT raise(ABORT, 'no'); END");
    EXPECT_THROW(deleteSeries(office(), 1), Failure);
    EXPECT_EQ(db().count<Zavodnik>(race), 3);
    EXPECT_THAT(loggedEvents(), IsEmpty());
}

TEST_F(OfficeTest, StoredSelectionFallsBackToTheFirst)
{
    // With no race and nothing stored, the selection is empty.
    EXPECT_EQ(storedSelection(office()), Selection());
    givenRace({.sz = 10, .zavod = 1});
    givenRace({.sz = 2, .zavod = 3});
    givenRace({.sz = 2, .zavod = 5});

    // A valid selection returns as it was. Series 4 does not exist, so the first series by number,
    // 2 and not 10, is taken with its first race, 3. In the last case the series is kept and just
    // the race is replaced.
    const std::pair<Selection, Selection> cases[] = {
        {{2, RaceKey{2, 5}}, {2, RaceKey{2, 5}}},
        {{4, RaceKey{4, 1}}, {2, RaceKey{2, 3}}},
        {{2, RaceKey{10, 1}}, {2, RaceKey{2, 3}}}, // a race of another series
    };
    for (const auto &[stored, selected] : cases) {
        storeSelection(office(), stored);
        EXPECT_EQ(storedSelection(office()), selected);
    }
}

} // namespace
} // namespace quendo
