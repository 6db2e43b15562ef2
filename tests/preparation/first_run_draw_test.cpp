/*
 * Takes six entries through the preparation of the first run: forming draw groups, giving a start
 * order and then assigning bibs. The first tests call the functions that do this on plain vectors;
 * the later ones drive the form with keys and clicks and compare its list with the database. In
 * Zavodnik the field bib holds the place in the start order and startnr the number worn. The form
 * stores its changes when it closes, so order matters in those tests.
 */
#include "lists/grid.h"
#include "preparation/ui/priprava1.h"
#include "support/office_test.h"

#include <QLineEdit>
#include <QRandomGenerator>

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The rows stand in rising order of points, with the two without points last. Rows 1 and 3 share a
// criterion of 5 to make a tie, and row 5 has national points alone. Many expected values below
// depend on these numbers.
std::vector<Zavodnik> sixEntries()
{
    return {{.kod = 1, .prijmeni = "Jedlička", .body = 10.00_pts, .bodycz = 30_pts, .wcdraw = 5},
            {.kod = 2, .prijmeni = "Dvořák", .body = 20.50_pts, .bodycz = 10_pts},
            {.kod = 3, .prijmeni = "Křížek", .body = 35.00_pts, .bodycz = 20_pts, .wcdraw = 5},
            {.kod = 4, .prijmeni = "Vlček", .body = 999.50_pts, .bodycz = noPoints, .wcdraw = 2},
            {.kod = 5, .prijmeni = "Smrček", .body = noPoints, .bodycz = 15_pts},
            {.kod = 6, .prijmeni = "Bouček", .body = noPoints, .bodycz = noPoints}};
}

// Gives one character for each entry, with a dash for an entry in no group.
QString groupsOf(const std::vector<Zavodnik> &entries)
{
    QString letters;
    for (const Zavodnik &entry : entries)
        letters += entry.losskupina.leftJustified(1, u'-');
    return letters;
}

std::vector<int> numbersOf(const std::vector<Zavodnik> &entries, int Zavodnik::*field)
{
    std::vector<int> numbers;
    for (const Zavodnik &entry : entries)
        numbers.push_back(entry.*field);
    return numbers;
}

TEST(DrawGroups, EachOptionTakesItsEntriesAndProposesTheNext)
{
    using enum GroupChoice::Option;
    // Entry 3 starts in group X. Without overwriting, the first case gives A to entry 2 alone, yet
    // entry 3 still counts as one of the two, so the next range starts just above its 35.00, at
    // 35.01. A count of 0 takes nobody but still moves on to the next letter. A range includes
    // both its ends. Remaining spares X even when overwriting is on and proposes the same letter
    // again.
    const struct
    {
        GroupChoice choice;
        bool overwrite;
        const char *groups;
        const char *nextLetter;
        GroupChoice::Option nextOption;
        Points nextFrom;
    } cases[] = {
        {{"A", NextByPoints, 10.01_pts, 2}, false, "-AX---", "B", PointsRange, 35.01_pts},
        {{"A", NextByPoints, 10.01_pts, 2}, true, "-AA---", "B", PointsRange, 35.01_pts},
        {{"T", NextByPoints, 999_pts, 9}, false, "--XTTT", "U", WithoutPoints, 999.98_pts},
        {{"A", NextByPoints, 15_pts, 0}, false, "--X---", "B", PointsRange, 15_pts},
        {{"B", PointsRange, {}, 0, 10_pts, 20.50_pts}, false, "BBX---", "C", WithoutPoints, 10_pts},
        {{"C", WithoutPoints}, false, "--X-CC", "D", Remaining},
        {{"D", Remaining}, true, "DDXDDD", "D", Remaining},
        {{"E", OnlyNationalPoints}, false, "--X-E-", "F", OnlyNationalPoints},
        {{"F", WithCriterion}, true, "F-FF--", "G", WithCriterion},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.groups);
        auto entries = sixEntries();
        entries[2].losskupina = "X";
        const GroupChoice next = formGroup(entries, expected.choice, expected.overwrite);
        EXPECT_EQ(groupsOf(entries), expected.groups);
        EXPECT_EQ(next.letter, expected.nextLetter);
        EXPECT_EQ(next.option, expected.nextOption);
        EXPECT_EQ(next.o2od, expected.nextFrom);
    }

    const auto entries = sixEntries();
    // Fifteen are asked for, but just four entries have points, so the proposal is cut to 4. With
    // nobody to sort by points it turns to those without them.
    EXPECT_EQ(firstGroupChoice(entries, 15).o1dalsich, 4);
    const GroupChoice nobodyHasPoints = firstGroupChoice(std::span(entries).last(2), 15);
    EXPECT_EQ(std::pair(nobodyHasPoints.option, nobodyHasPoints.o1dalsich), std::pair(WithoutPoints, 2));
}

TEST(StartOrder, SortsByTheChosenValueWithTiesInRowOrder)
{
    QRandomGenerator random;
    auto entries = sixEntries();
    const auto ordered = [&](GroupOrder order) {
        // The empty letter takes all six, as none is in a group. They get the places 11 to 16, and
        // the returned step continues at 17.
        EXPECT_EQ(orderGroup(entries, {"", 11}, order, random), (StartOrderStep{"", 17}));
        return numbersOf(entries, &Zavodnik::bib);
    };
    EXPECT_THAT(ordered(GroupOrder::ByPoints), ElementsAre(11, 12, 13, 14, 15, 16));
    EXPECT_THAT(ordered(GroupOrder::ByNationalPoints), ElementsAre(14, 11, 13, 15, 12, 16));
    EXPECT_THAT(ordered(GroupOrder::CriterionUp), ElementsAre(15, 11, 16, 14, 12, 13));
    // The exact mirror of CriterionUp, ties included: entries 1 and 3 share a criterion, and here
    // the later one goes first.
    EXPECT_THAT(ordered(GroupOrder::CriterionDown), ElementsAre(12, 16, 11, 13, 15, 14));
    // Nobody is in group Q, so the step comes back unchanged.
    EXPECT_EQ(orderGroup(entries, {"Q", 7}, GroupOrder::Drawn, random), (StartOrderStep{"Q", 7}));
}

TEST(StartOrder, DrawGivesEveryOrderTheSameChance)
{
    // The fixed seed makes the counts the same in every run, so the tolerance below cannot fail by
    // chance.
    QRandomGenerator random(2027);
    std::vector<Zavodnik> entries(3);
    std::map<std::vector<int>, int> seen;
    for (int draw = 0; draw < 12000; ++draw) {
        orderGroup(entries, {"", 1}, GroupOrder::Drawn, random);
        ++seen[numbersOf(entries, &Zavodnik::bib)];
    }
    EXPECT_EQ(seen.size(), 6U);
    // Three entries have six orders, so 12000 draws give 2000 of each on average. The deviation is
    // the root of 12000 × 1/6 × 5/6, about 41.
    for (const auto &[order, times] : seen)
        EXPECT_NEAR(times, 2000, 160); // four standard deviations
}

TEST(Bibs, FollowTheStartOrderSkipTheMissingAndEndAt999)
{
    std::vector<Zavodnik> entries{{.bib = 4}, {.bib = 2}, {.bib = 0}, {.bib = 9}};
    // Places 0, 2, 4 and 9 are served in that order: 12, then 15 because 13 and 14 are missing,
    // 16, and 18 because 17 is missing. The next free number is 19. Spaces, "x" and the empty item
    // in the list do no harm.
    EXPECT_EQ(assignBibs(entries, 12, "13, 14 ,x,,17"), 19);
    EXPECT_THAT(numbersOf(entries, &Zavodnik::startnr), ElementsAre(16, 15, 12, 18));

    // Skipping 998 would push the fourth entry to 1000, so the call is refused before any number
    // changes. With nothing missing, 999 is the last one given, and 1000 comes back as the next.
    EXPECT_THROW(assignBibs(entries, 996, "998"), Refusal);
    EXPECT_THAT(numbersOf(entries, &Zavodnik::startnr), ElementsAre(16, 15, 12, 18));
    EXPECT_EQ(assignBibs(entries, 996, ""), 1000);
}

class FirstRunDrawTest : public OfficeTest
{
protected:
    FirstRunDrawTest()
    {
        givenRace({.losujese = 2});
        for (Zavodnik entry : sixEntries()) {
            entry.jmeno = "Přemysl";
            entry.tj = "Lyžaři Krkonoše, z.s.";
            entry.nat = "CZE";
            givenEntry(entry);
        }
        open();
    }

    // Replaces the form of an earlier call, so a test can close the form and open it again over
    // the stored data.
    void open() { user.open(form.emplace(office(), race, nullptr)); }
    Grid &list() { return child<Grid>(*form); }
    void click(const QString &panel, const QString &caption) { user.click(child(*form, panel), caption); }
    // Reads the database, not the form's list, so it shows what has really been saved.
    std::vector<int> stored(int Zavodnik::*field) { return numbersOf(db().rows<Zavodnik>(race), field); }

    std::optional<Priprava1> form;
};

TEST_F(FirstRunDrawTest, ProposedStepsMakeAStartListThatIsStoredAtTheClose)
{
    EXPECT_EQ(form->windowTitle(),
              "Příprava prvního kola -   1  1. Počet závodníků:          6 - Závodníci s body:          4");
    // The four proposals, taken as they come, make A of entries 1 and 2, B of entry 3, C of 5 and
    // 6, who have no points, and D of entry 4, who is left over.
    for (int group = 0; group < 4; ++group)
        click("conLos", "Vytvořit");
    // Group A is drawn, so its two places come in either order. The other three groups then go by
    // points, which gives entry 3 place 3, entries 5 and 6 places 4 and 5, and entry 4 place 6.
    click("conPS", "Provést");
    click("conPS", "Přiřadit dle bodů:");
    for (int group = 0; group < 3; ++group)
        click("conPS", "Provést");
    click("conSC", "Vynechávat chybějící čísla:");
    user.fill(child(*form, "misCisla"), "3,4");
    click("conSC", "Přiřadit ");
    User::photograph(*form, "priprava1");
    EXPECT_THAT(stored(&Zavodnik::startnr), testing::Each(0));
    user.press(Qt::Key_Escape);

    EXPECT_EQ(groupsOf(db().rows<Zavodnik>(race)), "AABDCC");
    EXPECT_THAT((std::array{entry(1).bib, entry(2).bib}), UnorderedElementsAre(1, 2));
    // With 3 and 4 skipped, places 3 to 6 get the bibs 5 to 8. Entry 4 starts last and so has 8.
    EXPECT_THAT(stored(&Zavodnik::startnr), ElementsAre(entry(1).bib, entry(2).bib, 5, 8, 6, 7));
    EXPECT_EQ(settings().getpar("LOSMISCISLA"), "3,4");
    EXPECT_TRUE(settings().flag("LOSSCVYNECH"));
}

TEST_F(FirstRunDrawTest, ByHandAsksBeforeOverwritingAndNeverGivesABibTwice)
{
    user.clickCell(list(), 1);
    user.type("c\n"); // the group, and then the start order
    user.type("7\n");
    // The answer must be queued before the key that raises the question. This No keeps group C;
    // the Yes below lets the start order 7 be replaced.
    user.willAnswer("Ne");
    user.press(Qt::Key_P, Qt::AltModifier);
    user.willAnswer("Ano");
    user.press(Qt::Key_R, Qt::AltModifier);
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Chystáte se přepsat losovací skupinu u závodníka. Pokračovat ?",
                            "Chystáte se přepsat pořadí startu u závodníka. Pokračovat ?"));

    // The first Alt+S uses up 999. The next entry gets a start order but no bib, and the refusal
    // appears as a message.
    user.fill(child(*form, "curSC"), "999");
    user.press(Qt::Key_S, Qt::AltModifier);
    user.press(Qt::Key_Down);
    user.press(Qt::Key_R, Qt::AltModifier);
    user.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Startovní čísla nelze přiřadit: nejvyšší možné startovní číslo je 999."));

    user.willAnswer("Ano");
    click("conPS", "Rozestupy");
    // The columns are group, start order and bib. Spacing leaves the orders at 2 and 4 with room
    // between them, and the bib 999 does not move.
    EXPECT_THAT(rowsOf(list(), {0, 8, 9}).first(3), ElementsAre("|0|0", "C|2|999", "|4|0"));

    // The group is stored as C, so the letter typed here must match in either case.
    user.fill(child(child(*form, "conPS"), "combo1"), "c");
    user.willAnswer("Ano");
    click("conPS", "Vymazat u LS");
    EXPECT_THAT(rowsOf(list(), {8}).first(3), ElementsAre("0", "0", "4"));

    for (const char *panel : {"conLos", "conPS", "conSC"}) {
        user.willAnswer("Ano");
        click(panel, "Vše smazat");
    }
    EXPECT_THAT(rowsOf(list(), {0, 8, 9}), testing::Each("|0|0"));
    // Clearing the bibs also takes the next number, which was past its limit, back to 1.
    EXPECT_EQ(child<QSpinBox>(*form, "curSC").value(), 1);
}

TEST_F(FirstRunDrawTest, ThoseWithoutABibLeaveOnlyAfterEveryQuestionIsAnsweredYes)
{
    const auto giveBibTo = [&](int row) {
        user.clickCell(list(), row, 9);
        user.type(QString::number(row + 1));
    };
    giveBibTo(0);
    giveBibTo(1);
    // Two of six have a bib, less than half, so a second warning follows the first question. The
    // No there removes nobody, yet the two bibs are stored.
    user.willAnswer("Ano");
    user.willAnswer("Ne");
    form->close();
    EXPECT_EQ(user.lastMessage().title, "!!! Ještě jedno varování !!!");
    EXPECT_THAT(stored(&Zavodnik::startnr), ElementsAre(1, 2, 0, 0, 0, 0));

    open();
    giveBibTo(2); // exactly half
    // With three of six one question is enough, and the three entries without a bib are removed.
    user.willAnswer("Ano");
    user.click(*form, "Zpět");
    EXPECT_THAT(stored(&Zavodnik::kod), ElementsAre(1, 2, 3));
    EXPECT_EQ(db().count<Kolozavodnika>(), 6);
}

} // namespace
} // namespace quendo
