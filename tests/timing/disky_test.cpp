/*
 * Drives the disqualification form with simulated clicks and keys, then checks the rows it lists
 * and what reaches the racers' entries. The fixture stores three races, open() builds a form for
 * one run of `race`, add() starts a row and types into it, and list() gives the grid to read back.
 * Typed rows exist before they are confirmed, but an entry's status changes only with the confirm
 * button, so the tests look at entries on both sides of that click.
 */
#include "lists/grid.h"
#include "support/full_disk.h"
#include "support/office_test.h"
#include "timing/ui/disky_form.h"

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Men and women race on one day, and both have a number 7. The women have one run, in another series.
class DiskyTest : public OfficeTest
{
protected:
    static constexpr RaceKey women{2, 3};
    static constexpr RaceKey nextDay{1, 2};

    DiskyTest()
    {
        db().transaction([this] {
            givenRace();
            givenRace({.sz = women.sz, .zavod = women.zavod, .kategorie = "ZY", .pocetkol = 1});
            givenRace({.zavod = nextDay.zavod, .dateofrace = QDate(2027, 1, 17)});
            givenRacer(race, 101, 7, "Novák", status::QLF);
            givenRacer(race, 102, 8, "Šíma", status::QLF);
            givenRacer(race, 103, 9, "Král", status::DNF);
            givenRacer(women, 201, 7, "Malá", status::QLF);
            // Bib 8 is also worn on the day after, by somebody else, and bib 20 only then. A
            // lookup that ignored the date would find two wearers of 8, and one for 20 where the
            // tests expect none.
            givenRacer(nextDay, 104, 8, "Zítra", status::DSQ);
            givenRacer(nextDay, 105, 20, "Zítra", status::QLF);
        });
    }

    // The category follows from the race: ZY for the women, MI for the other two. Run 1 gets a
    // time of 60 s whatever the outcome, so a DNF racer has a time as well.
    void givenRacer(RaceKey inRace, int kod, int startnr, const QString &surname, QLatin1String outcome)
    {
        givenEntry({.sz = inRace.sz,
                    .zavod = inRace.zavod,
                    .kod = kod,
                    .jmeno = "Saša",
                    .prijmeni = surname,
                    .kat = inRace == women ? "ZY" : "MI",
                    .startnr = startnr});
        givenRun(kod, 1, outcome, 60_sec, inRace);
    }

    // emplace() destroys the form of an earlier call first, so a test may open again, but a
    // reference taken from list() before that no longer holds.
    void open(int kz = 1)
    {
        form.emplace(office(), RunKey{race, kz}, nullptr);
        user.open(*form);
    }

    // The keys go to whatever has the focus after the click. An empty string just adds the row.
    void add(const QString &keys)
    {
        user.click(*form, "Přidat diskvalifikaci");
        user.type(keys);
    }

    Grid &list() { return child<Grid>(*form); }

    std::optional<DiskyForm> form;
};

TEST_F(DiskyTest, ReportsAreTypedAndWrittenToTheirOwnRaces)
{
    open();
    // Only one finisher of the day wears 8, so the category is skipped with a bare Enter and the
    // row fills in MI itself. The rest is 14 for branka, Vrba for rozhodci and 629.3 for pravidlo.
    add("8\n\n14\nVrba\n629.3");
    user.press(Qt::Key_Down); // a new row, which carries the report on
    // Both races of the day have a 7, so the form asks for a category, and ZY then settles on
    // racer 201.
    user.type("7\n");
    EXPECT_THAT(labelsOf(*form), Contains("Je potřeba zadat kategorii"));
    User::photograph(*form, "disky");
    user.type("ZY\n");
    // This third row never gets a number. Confirming must pass over it without a message.
    add("");
    EXPECT_THAT(rowsOf(list()), ElementsAre("8|MI|102|1|Saša|Šíma|14|Vrba|629.3",
                                            "7|ZY|201|3|Saša|Malá|14|Vrba|629.3", "0||0|0|||14|Vrba|629.3"));
    EXPECT_EQ(entry(102).status, "QLF1");

    user.click(*form, "Potvrdit diskvalifikace ");
    EXPECT_FALSE(form->isVisible());
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    // The run number is appended to the status, DSQ and 1 giving DSQ1. Racer 201 is written in the
    // women's race although the form was opened for the men's.
    for (const Zavodnik &out : {entry(102), entry(201, women)})
        EXPECT_EQ(std::tie(out.status, out.branka, out.rozhodci, out.pravidlo),
                  std::tuple("DSQ1", 14, "Vrba", "629.3"));
    EXPECT_EQ(entry(101).status, "QLF1");
}

TEST_F(DiskyTest, OnlyOneFinisherOfTheDayIsTaken)
{
    // In turn: 9 did not finish, 20 races only on the next day, XX is no category of a 7, and 7
    // alone fits two racers. Only the last keeps its number, since a category can still complete
    // it.
    const struct
    {
        const char *keys;
        const char *notice;
        const char *bibAndCode;
    } cases[] = {
        {"9\n", "Závodník není v cíli, není možné disvalifikovat", "0|0"},
        {"20\n", "Závodník nenalezen ", "0|0"},
        {"7\nXX\n", "Závodník nenalezen ", "0|0"},
        {"7\n\n", "Je potřeba zadat kategorii", "7|0"},
    };
    // ElementsAre() with one element also requires that the row abandoned in the previous form is
    // gone.
    for (const auto &[keys, notice, bibAndCode] : cases) {
        open();
        add(keys);
        EXPECT_THAT(labelsOf(*form), ElementsAre(notice)) << keys;
        EXPECT_THAT(rowsOf(list(), {0, 2}), ElementsAre(bibAndCode)) << keys;
    }
}

TEST_F(DiskyTest, ACategoryIsTheSameInLowerCaseAndStaysAsTyped)
{
    open();
    add("7\nzy\n");
    add("7\nmI\n");
    EXPECT_THAT(labelsOf(*form), IsEmpty());
    EXPECT_THAT(rowsOf(list(), {0, 1, 2, 3}), ElementsAre("7|zy|201|3", "7|mI|101|1"));
    // The rows are stored before they are confirmed, with the category as typed. The lookup
    // ignores case, but nothing is rewritten to capitals.
    const auto rows = db().rows<Disky>();
    EXPECT_THAT(std::vector({rows.at(0).kat, rows.at(1).kat}), ElementsAre("zy", "mI"));

    user.click(*form, "Potvrdit diskvalifikace ");
    EXPECT_EQ(entry(201, women).status, "DSQ1");
    EXPECT_EQ(entry(101).status, "DSQ1");
}

TEST_F(DiskyTest, EscPutsAMessageAwayAndKeepsWhatWasTyped)
{
    open();
    add("8\n\n14\n");
    add("9\n");
    EXPECT_THAT(labelsOf(*form), ElementsAre("Závodník není v cíli, není možné disvalifikovat"));
    // With a message showing, Esc removes the message and leaves the form open. The refused 9 must
    // not keep the finished row for 8 from being confirmed.
    user.press(Qt::Key_Escape);
    ASSERT_TRUE(form->isVisible());
    EXPECT_THAT(labelsOf(*form), IsEmpty());

    user.click(*form, "Potvrdit diskvalifikace ");
    const Zavodnik out = entry(102);
    EXPECT_EQ(std::tie(out.status, out.branka), std::tuple("DSQ1", 14));
}

TEST_F(DiskyTest, ARowAlwaysNamesTheWearerOfItsNumber)
{
    open();
    add("8\n");
    // The row already holds MI from bib 8, so 7 is no longer ambiguous and gives 101. The refused
    // 9 then empties the row, and confirming disqualifies neither racer.
    for (const auto &[bib, shown] : {std::pair("7\n", "7|101|Novák"), std::pair("9\n", "0|0|")}) {
        user.clickCell(list(), 0);
        user.type(bib);
        EXPECT_THAT(rowsOf(list(), {0, 2, 5}), ElementsAre(shown));
    }
    user.click(*form, "Potvrdit diskvalifikace ");
    EXPECT_THAT((std::array{entry(101).status, entry(102).status}), testing::Each("QLF1"));
}

TEST_F(DiskyTest, AConfirmedRowChangesOnlyItsReport)
{
    // A racer already disqualified in this run is listed when the form opens. In that row the new
    // bib and category have no effect, and 21 lands in the report.
    givenRun(102, 1, status::DSQ);
    open();
    user.clickCell(list(), 0);
    user.type("7\nZY\n21\n");
    user.click(*form, "Vymazat diskvalifikaci");
    EXPECT_EQ(user.lastMessage().title, "Tento postup není možný");

    // An unconfirmed row can be deleted, unlike the one above it.
    add("7\nMI\n");
    user.click(*form, "Vymazat diskvalifikaci");
    EXPECT_THAT(rowsOf(list(), {0, 1, 2, 6}), ElementsAre("8|MI|102|21"));
    user.click(*form, "Potvrdit diskvalifikace ");
    EXPECT_EQ(entry(102).branka, 21);
}

TEST_F(DiskyTest, GoingBackWritesNothingButTheWidths)
{
    open();
    add("8\n");
    list().setColumnWidth(0, 77);
    user.press(Qt::Key_Escape);
    EXPECT_EQ(entry(102).status, "QLF1");

    open();
    EXPECT_THAT(rowsOf(list()), IsEmpty());
    EXPECT_EQ(list().columnWidth(0), 77);
}

TEST_F(DiskyTest, WhatCouldNotBeWrittenIsSaid)
{
    // Racer 102 gets a second run, while 201 has only the first. So one of the two rows can be
    // written for run 2 and the other cannot.
    givenRun(102, 2, status::QLF, 61_sec);
    open(2);
    add("7\nZY\n");
    add("8\n");
    {
        // The write fails while `full` lives, so the block must end before the second click. One
        // message appears, no status changes, and the form keeps its rows for another try.
        const FullDisk full;
        user.click(*form, "Potvrdit diskvalifikace ");
    }
    EXPECT_THAT(user.takeMessages(), SizeIs(1));
    EXPECT_EQ(entry(102).status, "QLF2");

    user.click(*form, "Potvrdit diskvalifikace ");
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre(
            "Tito závodníci nemají záznam 2. kola, a proto nebyli diskvalifikováni:\n7 Malá Saša (ZY)"));
    EXPECT_EQ(entry(102).status, "DSQ2");
    EXPECT_EQ(entry(201, women).status, "QLF1");
}

} // namespace
} // namespace quendo
