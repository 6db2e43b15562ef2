/*
 * Drives the main window by clicks and menu choices and checks what comes out: the report bars by
 * the names of the files they open, the hidden import by the points it leaves on the racer.
 */
#include "frame/main_window_test.h"
#include "library/cup_tables.h"
#include "platform/ui/form.h"

#include <QLineEdit>

namespace quendo {
namespace {

using testing::ElementsAre;

using OutputsMenu = MainWindowTest;

TEST_F(OutputsMenu, BarsRunTheirOutputsForTheSelectedRace)
{
    givenRace();
    givenRace({.zavod = 2});
    // Race 2 is stored as the selection before the start, so a bar that ran for race 1 would show:
    // the expected names end in 02.
    storeSelection(office(), {1, RaceKey{1, 2}});
    db().execute("UPDATE reporty SET status = 1");
    start();

    // Without a points list the button "Přirážka" is disabled, but its bar is not.
    for (const char *bar :
         {"Seznam dle států", "Seznam dle bodů", "Startovní listina 1.kolo", "Startovní listina dle oddílů",
          "Výsledky po 1. kole", "Startovní listina 2.kolo", "Výsledky", "Přirážka"})
        user.chooseFromMenu(window(), "Výstupy", bar);

    QStringList lists = user.takeOpenedFiles();
    for (QString &name : lists)
        name = name.section(" - ", 0, 1);
    EXPECT_THAT(lists, ElementsAre("SEZTJ - 02", "SEZLB - 02", "SL1 - 02", "SEZLB - 02", "VYS1 - 02",
                                   "SL2 - 02", "VYS - 02", "PRIR - 02"));
    EXPECT_EQ(inRace<QLineEdit>("calcpenalty").text(), "-999.00");

    user.click(window(), "Sada sestav (jeden den)");
    EXPECT_TRUE(buttonOf(exitAndStart(), "Sada sestav (jeden den)").isChecked());
}

TEST_F(OutputsMenu, HiddenImportTakesTheCupPointsOfTheSelectedRace)
{
    givenRace();
    givenEntry({.kod = 7, .pohar = 80});
    // A hidden button cannot be clicked, so run() is called on it; the cast throws if it is of
    // another class.
    auto &import = dynamic_cast<Button &>(buttonOf(start(), "Import body"));
    EXPECT_FALSE(import.isVisible());
    import.run();
    EXPECT_EQ(db().find<Racers>().value().wcpoints, 80);
}

} // namespace
} // namespace quendo
