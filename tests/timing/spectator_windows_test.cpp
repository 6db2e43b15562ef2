/*
 * Tests the two windows that spectators see, the presentation (Koloprez) and the scoreboard
 * (Kolotab), on one race whose racers are in different states. A window is built for one run,
 * refreshed by updatujframy() with the result of updatujcursory() and the code of the racer
 * handled last, and turned to another run by switchTo(). The lists are compared as text, and a
 * bold bib marks the racer handled last. Widths and colours come from the settings, so some tests
 * change those before or after a window is opened.
 */
#include "lists/grid.h"
#include "support/office_test.h"
#include "timing/ui/koloprez.h"
#include "timing/ui/kolotab.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Ten racers, numbered as they start run 1, who start run 2 the other way round.
class SpectatorWindowsTest : public OfficeTest
{
protected:
    SpectatorWindowsTest()
    {
        db().transaction([this] {
            givenRace();
            for (int number = 1; const char *surname : {"Adam", "Beneš", "Cibulka", "Dvořáček", "Erben",
                                                        "Fiala", "Gregor", "Holub", "Chalupa", "Janda"}) {
                // Codes are 100 plus the number, so the 102 passed to a refresh means bib 2. In
                // run 2 racer 1 gets 11 - 1 = 10 and starts last.
                givenEntry({.kod = 100 + number,
                            .jmeno = "Ondřej",
                            .prijmeni = surname,
                            .nat = "CZE",
                            .tj = "SK Špindl",
                            .bib = number,
                            .startnr = number,
                            .bib2 = 11 - number});
                ++number;
            }
            givenFinish(1, 1, 61.3_sec, 2);
            givenFinish(2, 1, 58.31_sec, 1);
            // Racers 3 and 4 share third place, which the tests of the cut ranking rely on.
            givenFinish(3, 1, 62_sec, 3);
            givenFinish(4, 1, 62_sec, 3);
            givenRun(105, 1, status::DSQ);
            givenRun(106, 1, status::DNF);
            givenStart(7, 1, 36030_sec);
            givenStart(8, 1, 35990.5_sec);
            givenRun(109, 1, status::WFS);
            givenRun(110, 1, status::DNQ);
        });
    }

    // The place is given by the caller and not worked out from the times. It is stored with the
    // entry, not with the run, so a call for run 2 replaces the place from run 1.
    void givenFinish(int number, int kz, Time time, int pos)
    {
        givenRun(100 + number, kz, status::QLF, time);
        db().execute("UPDATE zavodnik SET pos = ? WHERE startnr = ?", pos, number);
    }

    // givenRun() is called without a start, so the start is written afterwards, into that run
    // alone.
    void givenStart(int number, int kz, Time start)
    {
        givenRun(100 + number, kz, status::OTC);
        db().execute("UPDATE kolozavodnika SET start = ? WHERE kod = ? AND kz = ?", start, 100 + number, kz);
    }

    // Returns the bibs drawn in bold, from top to bottom.
    static QStringList boldBibs(const Grid &list, int bibColumn)
    {
        QStringList bibs;
        for (int row = 0; row < list.rowCount(); ++row) {
            if (const QModelIndex bib = list.model()->index(row, bibColumn);
                bib.data(Qt::FontRole).value<QFont>().bold())
                bibs.append(bib.data().toString());
        }
        return bibs;
    }
};

TEST_F(SpectatorWindowsTest, PresentationShowsTheRunAndMarksWhoWasHandledLast)
{
    Koloprez window(office(), {race, 1});
    user.open(window);
    window.updatujframy({race, 1}, updatujcursory(db(), {race, 1}), 102);
    User::photograph(window, "koloprez-1");

    // The counts add up to nine of the ten racers, because the DNQ racer belongs to none of the
    // six labels.
    EXPECT_THAT(labelsOf(window), ElementsAre("Na startu :   1", "Nestartoval :   0", "Na trati :   2",
                                              "Nedokončil :   1", "V cíli :   4", "Diskvalifikován   1"));
    EXPECT_THAT(rowsOf(child<Grid>(window, "ZOTC1GRD1024"), {0, 5}),
                ElementsAre("8|9:59:50.50", "7|10:00:30.00"));
    auto &finished = child<Grid>(window, "ZQLF1GRD1024");
    EXPECT_THAT(rowsOf(finished, {0, 1, 4}),
                ElementsAre("4|3|1:02.00", "3|3|1:02.00", "2|1|0:58.31", "1|2|1:01.30"));
    // The racer handled last is both the current row and the one in bold, though not the first in
    // the list.
    EXPECT_EQ(finished.currentValue(u"startnr"), Value(2));
    EXPECT_THAT(boldBibs(finished, 0), ElementsAre("2"));
}

TEST_F(SpectatorWindowsTest, PresentationTurnsToRunTwoWithARunningClockAndKeepsEachRunsWidths)
{
    Koloprez window(office(), {race, 1});
    user.open(window);
    // The width is saved when the window leaves run 1, under the list's name and the column number
    // 01. Run 2 has lists and keys of its own, and they are saved on closing.
    child<Grid>(window, "ZPOR1GRD1024").setColumnWidth(0, 71);
    givenFinish(4, 2, 60_sec, 1);
    givenStart(2, 2, 50000_sec);
    givenStart(3, 2, 50001_sec);
    givenRun(101, 2, status::WFS);

    window.switchTo({race, 2});
    EXPECT_EQ(window.windowTitle(), "Zobrazení - závod 1 - 16.01.2027 - Muži - Slalom - kolo 2");
    EXPECT_EQ(settings().number("ZPOR1GRD102401"), 71);
    auto &ranking = child<Grid>(window, "ZPOR2GRD1024");
    // Only racer 4 has a time in both runs: 62 s + 60 s = 2:02.00.
    EXPECT_THAT(rowsOf(ranking, {1, 5, 6, 7}), ElementsAre("4|1:02.00|1:00.00|2:02.00"));
    auto &onCourse = child<Grid>(window, "ZOTC2GRD1024");
    // Racer 3 stands above 2 though it started a second later, so this list does not begin with
    // the earliest start.
    EXPECT_THAT(rowsOf(onCourse, {0, 6}), ElementsAre("3|13:53:21.00", "2|13:53:20.00"));
    // Column 7 is the running time here, one further right than in run 1. It must change without
    // any refresh from the test.
    const QStringList runningTimes = rowsOf(onCourse, {7});
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(onCourse, {7}) != runningTimes; }));
    User::photograph(window, "koloprez-2");

    ranking.setColumnWidth(0, 72);
    window.close();
    EXPECT_EQ(settings().number("ZPOR2GRD102401"), 72);
}

TEST_F(SpectatorWindowsTest, PresentationShowsNoRunningTimeWithoutAStart)
{
    givenRun(109, 1, status::OTC); // timed by hand, without a start
    Koloprez window(office(), {race, 1});
    user.open(window);
    auto &onCourse = child<Grid>(window, "ZOTC1GRD1024");
    EXPECT_THAT(rowsOf(onCourse, {0}), ElementsAre("9", "8", "7"));
    const QStringList opened = rowsOf(onCourse, {6});
    EXPECT_THAT(opened, ElementsAre("", Not(""), Not("")));

    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(onCourse, {6}) != opened; }));
    // Checked again after the clock has moved on, since a tick could fill the empty cell of racer
    // 9.
    EXPECT_THAT(rowsOf(onCourse, {6}), ElementsAre("", Not(""), Not("")));
}

TEST_F(SpectatorWindowsTest, ShippedSettingsShowEveryColumnThatMattersWithinItsList)
{
    for (const int kz : {1, 2}) {
        Koloprez presentation(office(), {race, kz});
        Kolotab scoreboard(office(), {race, kz});
        for (QWidget *window : std::initializer_list<QWidget *>{&presentation, &scoreboard}) {
            user.open(*window);
            for (const Grid *list : window->findChildren<Grid *>()) {
                SCOPED_TRACE(qPrintable(list->objectName()));
                // The scoreboard hides one column in run 1, the total, and the presentation hides
                // none.
                const bool hidesTotal = window == &scoreboard && kz == 1;
                EXPECT_EQ(list->horizontalHeader()->hiddenSectionCount(), hidesTotal ? 1 : 0);
                // Together the columns must fit the visible width, so that no spectator's list
                // needs scrolling sideways.
                EXPECT_LE(list->horizontalHeader()->length(), list->viewport()->width());
                EXPECT_TRUE(window->rect().contains(list->geometry()));
            }
        }
    }
}

TEST_F(SpectatorWindowsTest, ScoreboardCutsItsListsButNotASharedPlace)
{
    settings().setpar("TABPORCOUNT", 3);
    Kolotab window(office(), {race, 1});
    user.open(window);
    window.updatujframy({race, 1}, updatujcursory(db(), {race, 1}), 104);
    User::photograph(window, "kolotab-1");

    auto &finishers = child<Grid>(window, "TABQLF1");
    auto &ranking = child<Grid>(window, "TABPOR1");
    EXPECT_THAT(
        rowsOf(finishers, {0, 1, 2, 4}),
        ElementsAre("3|4|Dvořáček Ondřej|1:02.00", "3|3|Cibulka Ondřej|1:02.00", "1|2|Beneš Ondřej|0:58.31"));
    // The limit is three, but racers 3 and 4 share third place, so a fourth row stays. The list of
    // finishers has no such exception and drops racer 1.
    EXPECT_THAT(rowsOf(ranking, {0, 1}), ElementsAre("1|2", "2|1", "3|3", "3|4"));
    EXPECT_THAT(boldBibs(ranking, 1), ElementsAre("4"));

    const QSignalSpy touches(&window, &SpectatorWindow::rankingTouched);
    user.clickCell(finishers, 0);
    user.clickCell(ranking, 0);
    // One click went to each list, and only the one in the ranking may send the signal.
    EXPECT_EQ(touches.size(), 1);

    // There is no such race. The title leaves its details blank and the ranking empties instead of
    // keeping the old rows.
    window.switchTo({{5, 5}, 1});
    EXPECT_EQ(window.windowTitle(), "Zobrazení - závod  - kolo 1");
    EXPECT_THAT(rowsOf(ranking), IsEmpty());
}

TEST_F(SpectatorWindowsTest, ScoreboardKeepsItsLookAndReadsOnlyTheWidthsOfANewRun)
{
    settings().setpar("TABQLFBACK", "       255");
    settings().setpar("TABPORBACK", -1);
    Kolotab window(office(), {race, 1});
    user.open(window);
    // Changed after the window was opened. The colour and the row limit must have no effect on it,
    // so both finishers still show on red, but the widths of run 2 are read when the run changes.
    settings().setpar("TABQLFBACK", 0);
    settings().setpar("TABQLFCOUNT", 1);
    settings().setpar("TABQLF201", -1);
    settings().setpar("TABQLF204", 0);
    givenFinish(1, 2, 59_sec, 1);
    givenFinish(4, 2, 60_sec, 2);

    window.switchTo({race, 2});
    User::photograph(window, "kolotab-2");
    auto &finishers = child<Grid>(window, "TABQLF2");
    EXPECT_THAT(rowsOf(finishers, {1, 4, 5}), ElementsAre("1|0:59.00|2:00.30", "4|1:00.00|2:02.00"));
    // A stored -1 gives the fallback width of 60, and a stored 0 hides the column. The keys count
    // columns from 01, so 04 is index 3.
    EXPECT_EQ(finishers.columnWidth(0), 60);
    EXPECT_TRUE(finishers.isColumnHidden(3));
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.pixelColor(finishers.geometry().bottomRight()).name(), "#ff0000");
    EXPECT_EQ(picture.pixelColor(child<Grid>(window, "TABPOR2").geometry().bottomRight()).name(), "#000000");
}

TEST_F(SpectatorWindowsTest, AMinimisedWindowReadsItsListsWhenItIsRestored)
{
    settings().setpar("TABPORCOUNT", 3);
    Kolotab window(office(), {race, 1});
    user.open(window);
    auto &ranking = child<Grid>(window, "TABPOR1");
    window.showMinimized();
    givenFinish(9, 1, 58_sec, 1);
    // The refresh comes while the window is minimised, so the lists are not read yet, but the
    // racer handled last must be remembered for the bold bib later.
    window.updatujframy({race, 1}, updatujcursory(db(), {race, 1}), 109);
    EXPECT_THAT(rowsOf(ranking, {0, 1}), ElementsAre("1|2", "2|1", "3|3", "3|4")) << "while nobody sees it";

    window.showNormal();
    // Racer 9 was given place 1 while racer 2 still has it, so both show 1. The third row ends the
    // list, as nobody shares place 2.
    EXPECT_THAT(rowsOf(ranking, {0, 1}), ElementsAre("1|2", "1|9", "2|1"));
    EXPECT_THAT(boldBibs(ranking, 1), ElementsAre("9"));
}

} // namespace
} // namespace quendo
