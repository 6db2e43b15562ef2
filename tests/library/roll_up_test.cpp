/*
 * Checks how the records of two runs are combined into one entry, and how entries are then ranked
 * and given points. The first tests call rolledUp directly with hand-made runs; the database test
 * sends rows through rollUpRace and reads the stored columns back with SQL. The last one covers
 * finishers and racePoints, which work on plain values and need no database.
 */
#include "library/ranking.h"
#include "library/roll_up.h"
#include "support/office_test.h"

namespace quendo {
namespace {

TEST(RollUp, StatusesFollowBothRuns)
{
    // A first run of WFS, DSQ or DNQ settles everything: the second becomes NST and the digit 1
    // names the deciding run. After QLF the second run decides, and its NQL is turned into DNQ. A
    // second run without a status, or without a record, leaves QLF1. An NQL in the first run
    // changes nothing, and a missing first record gives ERR1.
    const struct
    {
        const char *run1; ///< null: no record
        const char *run2;
        const char *expected;
    } cases[] = {
        {"WFS", "", "WFS|NST|WFS1"},    {"DSQ", "QLF", "DSQ|NST|DSQ1"}, {"DNQ", "NQL", "DNQ|NST|DNQ1"},
        {"QLF", "OTC", "QLF|OTC|OTC2"}, {"QLF", "QLF", "QLF|QLF|QLF2"}, {"QLF", "NQL", "QLF|DNQ|DNQ2"},
        {"QLF", "DNQ", "QLF|DNQ|DNQ2"}, {"QLF", "", "QLF||QLF1"},       {"QLF", nullptr, "QLF|old|QLF1"},
        {"", "QLF", "|old|"},           {"NQL", "QLF", "old|old|old"},  {nullptr, "QLF", "old|old|ERR1"},
    };
    for (const auto &[status1, status2, expected] : cases) {
        const Kolozavodnika run1{.status = status1};
        const Kolozavodnika run2{.status = status2};
        // The entry starts with "old" in all three fields, so a field left alone can be told from
        // one that was cleared: "|old|" means first and last emptied, the middle one untouched.
        const Zavodnik entry = rolledUp({.status1 = "old", .status2 = "old", .status = "old"},
                                        status1 ? &run1 : nullptr, status2 ? &run2 : nullptr);
        EXPECT_EQ(QStringList({entry.status1, entry.status2, entry.status}).join(u'|'), expected);
    }
}

TEST(RollUp, DisqualificationComesFromTheRunThatHadIt)
{
    const Kolozavodnika run1{.status = "QLF", .branka = 3, .rozhodci = "První"};
    Kolozavodnika run2{.status = "QLF", .branka = 12, .rozhodci = "Druhý", .pravidlo = "629.3"};
    // Captures the runs by reference, so the second call sees the status changed in between.
    const auto details = [&] {
        const Zavodnik entry = rolledUp({}, &run1, &run2);
        return QString("%1|%2|%3").arg(entry.branka).arg(entry.rozhodci, entry.pravidlo);
    };
    // With no disqualification the gate is 0. The referee comes from the first run, while the
    // rule, which the first run lacks, is filled from the second.
    EXPECT_EQ(details(), "0|První|629.3");
    run2.status = "DSQ";
    // Now the second run is the one with DSQ, so its gate and referee take over.
    EXPECT_EQ(details(), "12|Druhý|629.3");
}

using RollUpTest = OfficeTest;

TEST_F(RollUpTest, EachRunIsCutToHundredthsBeforeTheyAreAdded)
{
    givenRace();
    givenEntry({.kod = 12345678});
    givenEntry({.kod = 7});
    // Run 1 is 61.239 and run 2 is 60.369. Cut one by one they give 61.23 + 60.36 = 121.59; adding
    // first and cutting afterwards would give 121.60.
    db().execute(
        "UPDATE kolozavodnika SET status = 'QLF', timefinish = iif(kz = 1, 61.239, 4.35 + 56.019) WHERE kod > 7");
    // Without a first run the entry must end as ERR1 with all times at zero, although its second
    // run is still there.
    db().execute("DELETE FROM kolozavodnika WHERE kod = 7 AND kz = 1");

    rollUpRace(db(), race);
    restart([&] {
        EXPECT_THAT(sqlite(path("zavod.db"),
                           "SELECT kod, timesofar, time2k, totaltime, status FROM zavodnik ORDER BY kod"),
                    testing::ElementsAre("7|0.0|0.0|0.0|ERR1", "12345678|61.23|60.36|121.59|QLF2"));
    });
}

TEST(Ranking, TiesGoToTheHigherBibAndHalvesRoundUp)
{
    // Bib 2 is the fastest but disqualified, so three are left. Bibs 1 and 4 tie at 50 seconds and
    // the higher bib goes first.
    const auto order = finishers({{.startnr = 1, .timesofar = 50_sec, .status1 = "QLF"},
                                  {.startnr = 2, .timesofar = 40_sec, .status1 = "DSQ"},
                                  {.startnr = 3, .timesofar = 50.01_sec, .status1 = "QLF"},
                                  {.startnr = 4, .timesofar = 50_sec, .status1 = "QLF"}},
                                 1);
    ASSERT_EQ(order.size(), 3U);
    EXPECT_EQ(std::tuple(order[0].startnr, order[1].startnr, order[2].startnr), std::tuple(4, 1, 3));
    // Points are (time / best - 1) * factor: 55 / 50 - 1 = 0.1, times 720 is 72.
    EXPECT_EQ(racePoints(55_sec, 50_sec, 720), 72_pts);
    // 0.01 / 80 * 600 is exactly 0.075, a value that binary fractions cannot hold; a result just
    // below it would round down to 0.07.
    EXPECT_EQ(racePoints(80.01_sec, 80_sec, 600), 0.08_pts); // exactly 0.075
}

} // namespace
} // namespace quendo
