/*
 * Checks the two windows meant for the public, the presentation window and the scoreboard, as the
 * main window opens, switches and closes them. Timing a run shows that run in the ticked ones;
 * ending the program or deleting their race or series closes them. The state of both is read as a
 * short text such as "12", with one character for each window.
 */
#include "frame/main_window_test.h"
#include "lists/grid.h"
#include "timing/ui/disky_form.h"
#include "timing/ui/kolozavodu_form.h"
#include "timing/ui/paramtab.h"
#include "timing/ui/spectator_window.h"

#include <QApplication>

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpectatorsTest : public MainWindowTest
{
protected:
    SpectatorsTest()
    {
        givenRace();
        givenEntry({.kod = 1, .prijmeni = "Novák", .startnr = 7});
        givenRun(1, 1, status::DSQ);
        start();
    }

    // Looks for a visible top-level window by its class name, which needs the namespace in front.
    // A window that is hidden or does not exist gives null.
    static SpectatorWindow *shown(const QString &form)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->inherits(qPrintable("quendo::" + form)))
                return qobject_cast<SpectatorWindow *>(window);
        }
        return nullptr;
    }

    /// Returns the runs that the presentation window and the scoreboard show then; "-" for a closed one.
    QString timeRun(int kz)
    {
        user.willMeet<KolozavoduForm>(
            [kz](KolozavoduForm &form) { EXPECT_EQ(form.windowTitle().back().digitValue(), kz); });
        user.click(window(), QString("%1. kolo - měření ").arg(kz));
        return shownRuns();
    }

    static QString shownRuns()
    {
        // The last character of each title is the number of the run. "12" means that the
        // presentation window shows run 1 and the scoreboard run 2.
        QString runs;
        for (const SpectatorWindow *display : {shown("Koloprez"), shown("Kolotab")})
            runs += display ? display->windowTitle().back() : u'-';
        return runs;
    }

    void deleteAfterAsking(const QString &button)
    {
        user.willAnswer("Ano");
        user.click(window(), button);
    }
};

TEST_F(SpectatorsTest, TimingButtonsOpenOrSwitchTheTickedWindowsWhichCloseWithTheProgram)
{
    EXPECT_EQ(timeRun(1), "--");
    user.click(window(), "Prezentační okno");
    user.click(window(), "Tabule");
    EXPECT_EQ(timeRun(1), "11");
    user.click(window(), "Prezentační okno");
    // The presentation window is no longer ticked, so it stays open but keeps run 1 while the
    // scoreboard moves to run 2.
    EXPECT_EQ(timeRun(2), "12");
    shown("Kolotab")->close();
    // The scoreboard was closed by hand but is still ticked, so timing opens it again.
    EXPECT_EQ(timeRun(1), "11");

    child<Grid>(*shown("Koloprez"), "ZPOR1GRD1024").setColumnWidth(0, 71);
    user.click(window(), "Ukončit program");
    EXPECT_FALSE(shown("Koloprez") || shown("Kolotab"));
    // Closing with the program also stores the column widths of the presentation window.
    EXPECT_EQ(settings().number("ZPOR1GRD102401"), 71);
}

TEST_F(SpectatorsTest, TheWindowsCloseWhenTheirRaceOrSeriesIsDeleted)
{
    user.click(window(), "Prezentační okno");
    user.click(window(), "Tabule");
    EXPECT_EQ(timeRun(1), "11");
    // A new race or series becomes the selected one, so these two deletions hit the new ones and
    // the displays of the first race must stay.
    user.click(window(), "Přidej závod");
    deleteAfterAsking("Smaž závod");
    user.click(window(), "Přidej sérii");
    deleteAfterAsking("Smaž sérii");
    EXPECT_EQ(shownRuns(), "11") << "other races were deleted";

    deleteAfterAsking("Smaž závod");
    EXPECT_EQ(shownRuns(), "--");

    user.click(window(), "Přidej závod");
    // Both boxes are still ticked after the deletion, so timing opens the windows for the new
    // race.
    EXPECT_EQ(timeRun(1), "11");
    deleteAfterAsking("Smaž sérii");
    EXPECT_EQ(shownRuns(), "--");
}

TEST_F(SpectatorsTest, ButtonsOpenTheDisqualificationsOfTheirRunAndTheScoreboardsSettings)
{
    // Bib 7 was disqualified in run 1 only, so the form for run 2 has to be empty.
    user.willMeet<DiskyForm>(
        [](DiskyForm &form) { EXPECT_THAT(rowsOf(child<Grid>(form), {0}), ElementsAre("7")); });
    user.click(window(), "1. kolo - disky ");
    user.willMeet<DiskyForm>([](DiskyForm &form) { EXPECT_THAT(rowsOf(child<Grid>(form)), IsEmpty()); });
    user.click(window(), "2. kolo - disky ");
    user.willMeet<Paramtab>([](Paramtab &) {});
    user.click(window(), "Parametry tabule");
}

} // namespace
} // namespace quendo
