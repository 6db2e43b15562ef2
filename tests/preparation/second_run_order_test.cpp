/*
 * Checks the start order of the second run, first in the plain function orderSecondRun and then
 * through the window that applies it to the qualified skiers of a race. In both, the best few
 * start in reverse, and the group grows to include everybody tied with its last member.
 */
#include "lists/grid.h"
#include "preparation/second_run_order.h"
#include "preparation/ui/priprava2.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;

TEST(SecondRunOrder, ReversesTheBestAndEverybodyTiedWithTheLastOfThem)
{
    // Reversing 3 ends on a time of 51, shared by the third to fifth, so five are reversed and 5
    // is returned. A number beyond the six entries reverses them all and comes back unchanged.
    const struct
    {
        int reversed;
        std::vector<int> order;
        int grown;
    } cases[] = {{0, {11, 12, 13, 14, 15, 16}, 0},
                 {1, {12, 11, 13, 14, 15, 16}, 2},
                 {2, {12, 11, 13, 14, 15, 16}, 2},
                 {3, {15, 14, 13, 12, 11, 16}, 5},
                 {30, {16, 15, 14, 13, 12, 11}, 30}};
    for (const auto &expected : cases) {
        std::vector<Zavodnik> entries;
        for (const Time time : {50_sec, 50_sec, 51_sec, 51_sec, 51_sec, 51.01_sec})
            entries.push_back({.timesofar = time});
        // Numbering starts at 11, so six entries leave 17 as the next number.
        EXPECT_EQ(orderSecondRun(entries, {11, expected.reversed}), (SecondRunStep{17, expected.grown}));
        EXPECT_TRUE(std::ranges::equal(entries, expected.order, {}, &Zavodnik::bib2)) << expected.reversed;
    }
}

using SecondRunOrderTest = OfficeTest;

TEST_F(SecondRunOrderTest, QualifiedAreOrderedAndTheOthersLoseTheirPlace)
{
    givenRace({.otacise = 2});
    for (int kod = 1; const Time time : {61.50_sec, 59.99_sec, 61.50_sec, 70_sec, 58_sec}) {
        // The old number 9 must disappear everywhere, also for skier 5, who is the fastest but
        // disqualified and ends with 0.
        givenEntry({.kod = kod, .jmeno = "Anežka", .prijmeni = "Borůvková", .startnr = kod, .bib2 = 9});
        givenRun(kod, 1, kod == 5 ? status::DSQ : status::QLF, time);
        ++kod;
    }
    Priprava2 form(office(), race, nullptr);
    user.open(form);
    auto &list = child<Grid>(form);
    EXPECT_EQ(form.windowTitle(), "Příprava druhého kola -   1  1. Počet závodníků do 2.kola          4");

    user.click(form, "Přiřadit automaticky");
    // The race reverses two, but the second time is shared, so the group grows to three.
    EXPECT_THAT(rowsOf(list, {5, 6, 7}),
                ElementsAre("0:59.99|2|3", "1:01.50|3|2", "1:01.50|1|1", "1:10.00|4|4"));
    EXPECT_EQ(child<QSpinBox>(form, "psOtocit").value(), 3);
    User::photograph(form, "priprava2");

    user.click(form, "Přepisovat");
    // The current row is skier 2, who gets the next free number, 5, in place of his 3.
    user.click(form, "Přiřadit ručně aktuální");
    user.click(form, "Zpět");
    EXPECT_THAT((std::array{entry(1).bib2, entry(2).bib2, entry(3).bib2, entry(4).bib2, entry(5).bib2}),
                ElementsAre(1, 5, 2, 4, 0));
    EXPECT_TRUE(settings().flag("LOS2PSPREP"));
}

TEST_F(SecondRunOrderTest, MissingRaceIsReportedAndTheWindowStillWorks)
{
    Priprava2 form(office(), {4, 12}, nullptr);
    // The message is taken before the window is opened, so it comes from the constructor.
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závod -  4 12- nenalezen"));
    user.open(form);
    user.click(form, "Přiřadit automaticky");
    user.click(form, "Přiřadit ručně aktuální");
    EXPECT_EQ(child<QSpinBox>(form, "psod").value(), 1);
}

} // namespace
} // namespace quendo
