/*
 * Checks the race penalty twice: computePenalty on entries built in memory, then storePenalty,
 * which reads a stored race and writes the result back. The computation places the finishers,
 * gives race and cup points, picks five of the top group and the five best at the start, and
 * combines their sums into the penalty or gives a code instead. The expected sums are worked out
 * in the tests, so a change of rounding, ties or caps shows up as a wrong number.
 */
#include "library/skier_tables.h"
#include "results/penalty.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;

constexpr int eligible = 3;

Zavodnik finisher(int startnr, Time totaltime, Points body, int zpr = eligible)
{
    return {.sz = 1,
            .zavod = 1,
            .kod = startnr,
            .zpr = zpr,
            .body = body,
            .startnr = startnr,
            .totaltime = totaltime,
            .status1 = "QLF",
            .status2 = "QLF"};
}

Zavodnik retired(int startnr, const QString &status1, Points body)
{
    return {.zpr = eligible, .body = body, .startnr = startnr, .status1 = status1, .status2 = "NST"};
}

/// Eligible finishers a second apart, the first in 100 seconds.
std::vector<Zavodnik> finishersWith(const std::vector<Points> &listPoints)
{
    // Bib n finishes in 99 + n seconds, so with an F value of 730 its race points are 7.3 x (n -
    // 1).
    std::vector<Zavodnik> entries;
    for (int startnr = 1; const Points body : listPoints) {
        entries.push_back(finisher(startnr, Time::fromWhole(99 + startnr), body));
        ++startnr;
    }
    return entries;
}

template <class R, class T>
std::vector<T> column(const std::vector<R> &rows, T Zavodnik::*field)
{
    // The field is named through Zavodnik, yet the rows may be of a type derived from it, as those
    // of Best5Cil are.
    std::vector<T> values;
    for (const R &row : rows)
        values.push_back(row.*field);
    return values;
}

std::vector<int> countedBibs(const Penalty &penalty)
{
    auto rows = penalty.Best5Cil;
    // Best5Cil holds the whole top group; proprir marks the five rows whose points enter the sums.
    std::erase_if(rows, [](const Best5CilRow &row) { return !row.proprir; });
    return column(rows, &Zavodnik::startnr);
}

const PenaltyValues slalom{.fvalue = 730, .maxvalue = 165_pts};

TEST(Penalty, TiesSharePlacesAndOnlyTheEligibleTakeCupPlaces)
{
    // He did not finish, so the old place and cup points must be cleared, while the race points he
    // came with are kept.
    Zavodnik fallen = retired(6, "DNF", 5_pts);
    fallen.pos = 2;
    fallen.pohar = 80;
    fallen.racepoints = 1.5_pts;
    const std::vector<Pohar> cup{{1, 100}, {2, 80}, {3, 60}};

    // Bib 1 is fastest but not eligible: it takes place 1 without cup or race points, and the 100
    // seconds of bib 2 become the base of the formula. Bibs 2 and 3 share the first cup place, so
    // bib 4 is third among the eligible and gets 60, not 80.
    const auto entries = computePenalty({finisher(1, 99_sec, 1_pts, 0), finisher(2, 100_sec, 1_pts),
                                         finisher(3, 100_sec, 1_pts), finisher(4, 100.05_sec, 1_pts),
                                         finisher(5, 101_sec, 1_pts), fallen},
                                        slalom, cup)
                             .entries;

    EXPECT_THAT(column(entries, &Zavodnik::pos), ElementsAre(1, 2, 2, 4, 5, 0));
    EXPECT_THAT(column(entries, &Zavodnik::pohar), ElementsAre(0, 100, 100, 60, 0, 0));
    // 0.05 / 100 x 730 is 0.365 exactly.
    EXPECT_THAT(column(entries, &Zavodnik::racepoints),
                ElementsAre(noPoints, 0_pts, 0_pts, 0.37_pts, 7.3_pts, 1.5_pts));
}

TEST(Penalty, MatchesOneWorkedOutByHand)
{
    const std::vector<Zavodnik> entries{finisher(1, 100_sec, 40.11_pts), finisher(2, 101_sec, 200_pts),
                                        finisher(3, 102_sec, 55.55_pts), finisher(4, 103_sec, 70_pts),
                                        finisher(5, 104_sec, 70_pts),    finisher(6, 105_sec, 90_pts),
                                        finisher(7, 106_sec, noPoints),  finisher(8, 107_sec, 60.05_pts),
                                        finisher(9, 108_sec, 170_pts),   finisher(10, 130_sec, 30.04_pts),
                                        finisher(11, 130_sec, 120_pts),  finisher(12, 131_sec, 20_pts),
                                        finisher(13, 99_sec, 1_pts, 0),  retired(14, "DNF", 25.5_pts),
                                        retired(15, "DNS", 2_pts),       retired(16, "", 3_pts)};
    PenaltyValues values = slalom;
    values.adder = 8_pts;
    values.zvalue = 1.25_pts;
    values.zvprirazce = true;

    const Penalty penalty = computePenalty(entries, values, {});

    // Bibs 10 and 11 tie for tenth place, so the top group has eleven rows. Bib 12 comes after
    // them and bib 13 is not eligible.
    EXPECT_THAT(column(penalty.Best5Cil, &Zavodnik::startnr), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10));
    EXPECT_THAT(countedBibs(penalty), ElementsAre(1, 3, 5, 8, 10)); // of the two with 70, the slower
    EXPECT_EQ(penalty.lnbest5lb, 255.75_pts);                       // 40.11 + 55.55 + 70 + 60.05 + 30.04
    // Bib 10 is 30 seconds behind, which makes 30 / 100 x 730 = 219. The cap of 165 applies in
    // this sum, while the entry itself keeps 219.
    EXPECT_EQ(penalty.lnbest5race, 259.9_pts);                      // 0 + 14.6 + 29.2 + 51.1 + 165
    EXPECT_EQ(penalty.entries[9].racepoints, 219_pts);
    // Bib 14 started and fell, so he counts here. Bibs 13, 15 and 16 have fewer points but are
    // left out: one is not eligible, one did not start and one has no status.
    EXPECT_THAT(column(penalty.Best5Start, &Zavodnik::startnr), ElementsAre(12, 14, 10, 1, 3));
    EXPECT_EQ(penalty.lnbest5start, 171.2_pts); // 20 + 25.5 + 30.04 + 40.11 + 55.55
    // The exact value is 23.455, and the half is rounded up.
    EXPECT_EQ(penalty.calcpenalty, 23.46_pts);  // 16.705 + 8 - 1.25
    EXPECT_EQ(penalty.applpenalty, 23.46_pts);
    EXPECT_EQ(penalty.Best5Cil.front().key, "  1  1");

    // The Z value is still 1.25 but is no longer subtracted, which gives 24.705. The minimum then
    // raises the applied penalty and leaves the computed one as it is.
    values.zvprirazce = false;
    values.minprir = 25_pts;
    const Penalty raised = computePenalty(entries, values, {});
    EXPECT_EQ(raised.calcpenalty, 24.71_pts);
    EXPECT_EQ(raised.applpenalty, 25_pts);
}

TEST(Penalty, TheSlowestOfTheTopGroupMakeUpTheFiveAtTheMaxValue)
{
    const Penalty penalty = computePenalty(
        finishersWith({10_pts, 166_pts, 165_pts, 300_pts, noPoints, 400_pts, 20_pts}), slalom, {});

    // Bibs 1, 3 and 7 have list points within the maximum of 165. Two more are needed, and of bibs
    // 2, 4, 5 and 6 the two slowest are taken, each at 165. Bibs 2 and 4 keep their own points in
    // the list, as they do not count.
    EXPECT_THAT(countedBibs(penalty), ElementsAre(1, 3, 5, 6, 7));
    EXPECT_THAT(column(penalty.Best5Cil, &Zavodnik::body),
                ElementsAre(10_pts, 166_pts, 165_pts, 300_pts, 165_pts, 165_pts, 20_pts));
    // The five lowest are 10, 20, 165, 166 and 300; the last two count as 165 each.
    EXPECT_EQ(penalty.lnbest5start, 525_pts);
    EXPECT_EQ(penalty.calcpenalty, 92.59_pts); // (525 + 525 - 7.3 x (0 + 2 + 4 + 5 + 6)) / 10
}

TEST(Penalty, GivesACodeWhenItCannotBeComputed)
{
    const auto outcome = [](const std::vector<Zavodnik> &entries) {
        // The minimum of 20 must not replace a code, or the failure would look like a penalty.
        const Penalty penalty = computePenalty(entries, {.fvalue = 730, .minprir = 20_pts}, {});
        return penalty.isCode ? penalty.applpenalty.text() : "computed";
    };
    EXPECT_EQ(outcome({}), "-999.00");
    EXPECT_EQ(outcome(finishersWith({1_pts, 2_pts, 3_pts, 4_pts})), "-999.00");

    // Five finish, but 999.98 does not count as having points, so just two of them have any. The
    // entry with 999.97 added below is the third and is enough, even though that skier did not
    // start.
    auto entries = finishersWith({1_pts, 2_pts, 999.98_pts, noPoints, noPoints});
    EXPECT_EQ(outcome(entries), "-998.00");
    entries.push_back(retired(6, "DNS", 999.97_pts));
    EXPECT_EQ(outcome(entries), "computed");

    // The best time is the divisor of the race points, so with zero there the finishers get none
    // and the penalty is a code. The non-starter keeps the initial 0.
    entries.front().totaltime = 0_sec;
    EXPECT_EQ(outcome(entries), "-999.00");
    EXPECT_THAT(column(computePenalty(entries, slalom, {}).entries, &Zavodnik::racepoints),
                ElementsAre(noPoints, noPoints, noPoints, noPoints, noPoints, 0_pts));
}

using StoredPenalty = OfficeTest;

TEST_F(StoredPenalty, TakesTheValuesOfTheMainListIfThereIsOne)
{
    // The values of the race itself differ from those of the list, so the result tells where they
    // came from.
    givenRace({.kategorie = "ZY", .disciplina = "OS", .zvalue = 9_pts, .fvalue = 1, .maxvalue = 2});
    db().insert(Listiny{.listina = 4, .fsl = 730, .fos = 1010, .maxos = 220, .zosm = 1_pts, .zosw = 2_pts});
    const auto values = [&] {
        storePenalty(db(), race);
        const Zavody stored = db().find<Zavody>(race).value();
        return std::tuple(stored.fvalue, stored.maxvalue, stored.zvalue, stored.calcpenalty);
    };

    EXPECT_EQ(values(), std::tuple(1, 2, 9_pts, tooFewFinishers));
    // The list was stored before, but it counts only once the series refers to it. The race is a
    // women's OS, hence fos, maxos and zosw.
    db().execute("UPDATE souborzavodu SET listina = 4");
    EXPECT_EQ(values(), std::tuple(1010, 220, 2_pts, tooFewFinishers));
}

TEST_F(StoredPenalty, ARaceOfOneRunIsDecidedByThatRunEvenAfterACorrection)
{
    constexpr RaceKey other{2, 1};
    givenRace({.pocetkol = 1, .fvalue = 730});
    givenRace({.sz = other.sz, .pocetkol = 1});
    // The same code and race number in another series: its status must stay "QLF1" when the first
    // race is stored.
    givenEntry({.sz = other.sz, .kod = 1});
    givenRun(1, 1, status::QLF, 40_sec, other);
    for (const int kod : {1, 2}) {
        givenEntry({.kod = kod, .zpr = eligible});
        givenRun(kod, 1, status::QLF, Time::fromWhole(49 + kod));
    }

    storePenalty(db(), race);
    const Zavodnik second = entry(2);
    // No second run was given, so status2 comes from run 1. One second behind 50 gives 1 / 50 x
    // 730 = 14.6 points.
    EXPECT_EQ(std::tuple(second.status, second.status2, second.pos, second.racepoints, second.pohar),
              std::tuple("QLF", "QLF", 2, 14.6_pts, 80));
    EXPECT_EQ(entry(1, other).status, "QLF1");

    // Blanking the run must also undo what the first call stored, or skier 1 would keep the first
    // place.
    givenRun(1, 1, QLatin1String(""));
    storePenalty(db(), race);
    EXPECT_THAT(column(db().rows<Zavodnik>(race), &Zavodnik::pos), ElementsAre(0, 1));
}

} // namespace
} // namespace quendo
