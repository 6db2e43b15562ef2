/*
 * Drives the main window as a user would, and checks both what it shows and what the tables then
 * hold. A test stores its rows first, because start() builds the window on what is there;
 * exitAndStart() shows what survives a restart. Answers and handlers for forms are given to the
 * user before the click that needs them, and messages collect until takeMessages() fetches them.
 */
#include "frame/main_window_test.h"

#include "frame/splash.h"
#include "library/backups.h"
#include "sample/sample.h"
#include "support/full_disk.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// An entry counts only if its menu is enabled too, since a QAction in a disabled menu still calls
// itself enabled. Each action of the bar must have a menu, because it is used without a check.
QStringList offeredBars(const QWidget &window)
{
    QStringList prompts;
    for (const QAction *pad : child<QMenuBar>(window).actions()) {
        for (const QAction *bar : pad->menu()->actions()) {
            if (pad->isEnabled() && bar->isEnabled() && !bar->isSeparator())
                prompts.append(bar->text());
        }
    }
    return prompts;
}

TEST_F(MainWindowTest, OffersOnlyWhatTheDataAllow)
{
    start();
    User::photograph(window(), "main-empty");
    EXPECT_FALSE(buttonOf(window(), "Smaž sérii").isVisible());
    EXPECT_FALSE(buttonOf(window(), "Přidej závod").isVisible());
    // These totals cover the whole menu bar, so an entry added to any menu changes the numbers
    // from the step at which it becomes enabled.
    EXPECT_EQ(offeredBars(window()).size(), 7); // "Nová série závodů" and "Servis"

    user.click(window(), "Přidej sérii");
    EXPECT_FALSE(buttonOf(window(), "Smaž závod").isVisible());
    EXPECT_FALSE(buttonOf(window(), "Příprava 1. kola").isEnabled());
    EXPECT_EQ(offeredBars(window()).size(), 10);

    user.chooseFromMenu(window(), "Závod", "Nový závod");
    EXPECT_TRUE(buttonOf(window(), "Příprava 1. kola").isEnabled());
    EXPECT_EQ(offeredBars(window()).size(), 27);
    EXPECT_THAT(loggedEvents("ID, sz, zavod"), ElementsAre("INSSZ|1|0", "INSZAV|1|1"));
}

TEST_F(MainWindowTest, ANewRaceHasTwoRunsUntilTheUserChoosesOne)
{
    start();
    user.click(window(), "Přidej sérii");
    user.click(window(), "Přidej závod");
    auto &runs = inRace<QComboBox>("pocetkol");
    EXPECT_EQ(db().find<Zavody>(race)->pocetkol, 2);
    EXPECT_EQ(runs.currentText(), "2");

    user.choose(runs, "1");
    EXPECT_EQ(db().find<Zavody>(race)->pocetkol, 1);

    db().execute("UPDATE zavody SET pocetkol = 0"); // as earlier versions added a race
    exitAndStart();
    // The form shows 2 for a stored 0 but does not write it back: the record still holds 0
    // afterwards.
    EXPECT_EQ(inRace<QComboBox>("pocetkol").currentText(), "2");
    EXPECT_EQ(db().find<Zavody>(race)->pocetkol, 0);
}

TEST_F(MainWindowTest, WhatWasTypedIsThereAfterARestart)
{
    db().insert(Kategorie{.poradi = 1, .kat = "ZY", .textc = "Ženy"});
    start();
    user.click(window(), "Přidej sérii");
    user.click(window(), "Přidej sérii");
    // Each line break ends a field, so the text fills five fields in turn and leaves the fourth
    // empty. The list joins the first, third and fifth of them.
    user.type("Říčky\nCZE\nSki Orlice\n\nCena hor\n");
    EXPECT_EQ(inSeries<QComboBox>("Combo1").currentText(), "Říčky - Ski Orlice - Cena hor");

    user.click(window(), "Přidej závod");
    user.click(window(), "Přidej závod");
    user.type("30.2.27\n");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Datum 30.2.27 není platné. Zadejte je ve tvaru den.měsíc.rok."));
    user.fill(inRace("dateofrace"), "6.2.27\n");
    user.choose(inRace<QComboBox>("kategorie"), "Ženy");
    user.choose(inRace<QComboBox>("disciplina"), "Obří slalom");
    user.fill(child(window(), "PocKop"), "3");
    user.fill(child(window(), "pocLines"), "60\t");
    // No Tab or Return follows, so the closing of the window has to store the value. The decimal
    // comma is accepted, and the field later shows -2.50.
    user.fill(inRace("adder"), "-2,5");
    inRace("adder").window()->close(); // with the field still being edited

    // The first start only replaces the closed window; the second goes through a full exit and
    // restart. The data must come through both.
    start();
    exitAndStart();
    EXPECT_EQ(inRace<QComboBox>("Combo2").currentText(), "2 - 06.02.2027 - Ženy - Obří slalom");
    EXPECT_EQ(inRace<QLineEdit>("adder").text(), "-2.50");
    EXPECT_EQ(child<QSpinBox>(window(), "PocKop").value(), 3);
    EXPECT_EQ(child<QSpinBox>(window(), "pocLines").value(), 60);
    // Series 2 and race 2, the ones selected last, each padded to three characters.
    EXPECT_EQ(settings().getpar("MAINLASTZAV"), "  2  2");
}

TEST_F(MainWindowTest, DeletingAsksAndThenStandsOnTheFirstThatIsLeft)
{
    // One series with two races of 60 and 12 entries. The label with the count therefore tells
    // which race the window stands on: 60 before the deletion, 12 after it.
    addSampleSeries(office(), {{60}, {12}});
    givenRace({.sz = 2, .zavod = 1});
    start();
    User::photograph(window(), "main");
    EXPECT_THAT(labelsOf(child(window(), "conZav")), Contains("Prezentovaných závodníků :  60"));

    user.willAnswer("Ne");
    user.click(window(), "Smaž závod");
    EXPECT_EQ(user.lastMessage().defaultButton, "Ne");
    EXPECT_EQ(window().selection(), (Selection{1, race}));

    user.willAnswer("Ano");
    user.click(window(), "Smaž závod");
    EXPECT_EQ(user.lastMessage().text, "Vymazání závodu bylo dokončeno");
    EXPECT_THAT(labelsOf(child(window(), "conZav")), Contains("Prezentovaných závodníků :  12"));

    user.willAnswer("Ano");
    user.click(window(), "Smaž sérii");
    EXPECT_EQ(window().selection(), (Selection{2, RaceKey{2, 1}}));
}

TEST_F(MainWindowTest, AChangeThatCannotBeStoredIsReportedAndTakenBack)
{
    givenRace();
    start();
    {
        // The disk is full only within this block. The same edit is repeated after it, to show
        // that a failed write does not spoil later ones.
        const FullDisk full;
        user.fill(inSeries("place"), "Jinde\t");
        EXPECT_EQ(user.lastMessage().title, "Chyba databáze");
        EXPECT_EQ(inSeries<QLineEdit>("place").text(), "Špičák");

        user.takeMessages();
        user.click(window(), "Zálohovat");
        // Exactly one message must come, and it must not report success. The empty list of backups
        // then shows that no half-made one is offered.
        EXPECT_THAT(user.takeMessages(), ElementsAre(testing::Not("Záloha byla vytvořena")));
        EXPECT_THAT(manualBackups(office()), IsEmpty());
    }
    user.fill(inSeries("place"), "Jinde\t");
    EXPECT_EQ(db().find<Souborzavodu>(1)->place, "Jinde");
}

TEST_F(MainWindowTest, ARefusedDateKeepsTheFocusAndSpendsTheClick)
{
    givenRace();
    start();
    auto &date = inRace<QLineEdit>("dateofrace");

    user.fill(date, "31.2.27\t");
    EXPECT_EQ(window().focusWidget(), &date);

    user.fill(date, "31.4.27");
    user.click(window(), "Přidej závod");
    // One message is from the Tab above and one from the click. The click only made the field
    // check its date, so no second race was added.
    EXPECT_EQ(user.takeMessages().size(), 2);
    EXPECT_EQ(db().count<Zavody>(), 1);
    EXPECT_EQ(window().focusWidget(), &date);

    for (const char *typed : {"6,2,27", "060227", "06022027"}) {
        // Another date goes in first; otherwise the result of the previous round would satisfy the
        // check even if this spelling were not understood.
        user.fill(date, "1.1.27\n");
        user.fill(date, typed + QString("\n"));
        EXPECT_EQ(date.text(), "06.02.2027") << typed;
    }
    user.type("\n\n"); // through both drop-down lists
    EXPECT_TRUE(inRace("codex").hasFocus());
}

TEST_F(MainWindowTest, TypingGoesOnAfterALookAtAnotherWindow)
{
    givenRace();
    start();
    QWidget other;
    const auto lookAway = [&] {
        user.open(other);
        user.open(window());
    };

    // Looking away stores "Ski" without its trailing blank, but the field must keep the blank. If
    // it were refilled from the record, the typing would go on to "SkiAš".
    user.fill(inSeries("organizer"), "Ski ");
    lookAway();
    EXPECT_EQ(db().find<Souborzavodu>(1)->organizer, "Ski");
    user.type("Aš\t");
    EXPECT_EQ(db().find<Souborzavodu>(1)->organizer, "Ski Aš");

    // "6.2." is not yet a date and "6.2.20" already is one. Neither may be refused or rewritten on
    // the way: were the latter turned into 06.02.2020, the last "28" would no longer make the year
    // 2028.
    user.fill(inRace("dateofrace"), "6.2.");
    lookAway();
    user.type("20");
    lookAway();
    user.type("28\t");
    EXPECT_EQ(db().find<Zavody>(race)->dateofrace, QDate(2028, 2, 6));
}

TEST_F(MainWindowTest, RestoreBringsBackTheDataAndTheSelection)
{
    givenRace();
    givenRace({.zavod = 2});
    start();
    user.choose(inRace<QComboBox>("Combo2"), "2 - 16.01.2027 - Muži - Slalom");
    user.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Záloha byla vytvořena"));
    user.click(window(), "Přidej sérii");

    user.willMeet([&](QWidget &form) {
        EXPECT_THAT(labelsOf(form), Contains("Automatická záloha nebyla nalezena"));
        EXPECT_FALSE(buttonOf(form, "Obnovit z automatické zálohy ").isEnabled());
        // This click must leave the form open and the data alone, as the steps after it still use
        // the form and only one message is expected in the end.
        user.click(form, "Obnovit z vybrané zálohy "); // nothing is chosen yet
        user.clickCell(child<QListWidget>(form), 0);
        User::photograph(form, "obnova");
        user.click(form, "Obnovit z vybrané zálohy ");
    });
    user.click(window(), "Obnovit");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Obnova dat byla úspěšně provedena."));
    // Race 2 was selected when the backup was made, and the series added since is gone, so both
    // the selection and the data come from the backup.
    EXPECT_EQ(window().selection(), (Selection{1, RaceKey{1, 2}}));
    EXPECT_EQ(inSeries<QComboBox>("Combo1").count(), 1);

    user.willMeet([&](QWidget &form) {
        user.clickCell(child<QListWidget>(form), 0);
        user.click(form, "Smazat vybranou zálohu");
        EXPECT_FALSE(buttonOf(form, "Smazat vybranou zálohu").isEnabled());
    });
    user.chooseFromMenu(window(), "Servis", "Obnovit ze zálohy");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Záloha úspěšně vymazána."));
}

TEST_F(MainWindowTest, PeriodicBackupFollowsItsSettingsAndIsNotPutOffByActivation)
{
    start();
    auto &timer = *window().findChild<QTimer *>("Zal");
    EXPECT_EQ(timer.interval(), 600'000);
    const int running = timer.timerId();
    const int remaining = timer.remainingTime();
    // The wait makes the remaining time fall measurably. If Activate() restarted the timer, the
    // time would jump back to the full interval, and a user who often switches windows might never
    // get a backup.
    QTest::qWait(20);
    window().Activate();
    EXPECT_TRUE(timer.timerId() == running && timer.remainingTime() < remaining);

    // An interval of 0 makes the backup due as soon as events are processed, instead of after ten
    // minutes.
    timer.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return automaticBackupTime(office()).has_value(); }));

    user.willMeet([&](QWidget &form) {
        User::photograph(form, "sprava");
        user.fill(child<QLineEdit>(form), "3");
        user.press(Qt::Key_Escape);
    });
    user.click(window(), "Nastavení záloh");
    EXPECT_FALSE(timer.isActive()); // its box was left unticked

    // The unticked box stops the timer only until the program ends. After the restart it runs
    // again, at the stored 3 minutes: 3 * 60,000 = 180,000 ms.
    exitAndStart();
    EXPECT_TRUE(window().findChild<QTimer *>("Zal")->isActive());
    EXPECT_EQ(window().findChild<QTimer *>("Zal")->interval(), 180'000);
}

TEST_F(MainWindowTest, RestoreHoldsThePeriodicBackupOnlyWhileItsScreenIsOpen)
{
    start();
    auto &timer = *window().findChild<QTimer *>("Zal");
    QTest::qWait(20);
    const int remaining = timer.remainingTime();
    user.willMeet([&](QWidget &form) {
        EXPECT_TRUE(timer.isActive());
        user.click(form, "Zpět");
    });
    user.click(window(), "Obnovit");
    EXPECT_TRUE(timer.isActive() && timer.remainingTime() < remaining); // the same interval runs on

    user.willMeet([&](QWidget &form) {
        // A backup that comes due while the screen is open is held back, not dropped. None exists
        // after 50 ms, but one does once the screen is closed, and the interval is then back from
        // 0 to ten minutes.
        timer.start(0); // the backup comes due
        QTest::qWait(50);
        EXPECT_EQ(automaticBackupTime(office()), std::nullopt);
        user.click(form, "Zpět");
    });
    user.click(window(), "Obnovit");
    EXPECT_TRUE(automaticBackupTime(office()).has_value());
    EXPECT_EQ(timer.interval(), 600'000);
}

TEST_F(MainWindowTest, AKeyRebuildsTheIndexes)
{
    // The index is dropped before the window opens, and the key must bring it back.
    db().execute("DROP INDEX zavodnik_tlt");
    start();
    user.press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(db().scalar<bool>("SELECT 1 FROM sqlite_master WHERE name = 'zavodnik_tlt'"));
}

TEST(Splash, OnlyOkClosesIt)
{
    User user;
    QCoreApplication::setApplicationVersion("3.1.4");
    Splash splash;
    user.open(splash);
    User::photograph(splash, "splash");
    EXPECT_THAT(labelsOf(splash), Contains("Verze programu :     3.1.4"));

    // Neither Escape nor a request to close the window may hide the splash; Return, which presses
    // OK, does.
    user.press(Qt::Key_Escape);
    splash.close();
    EXPECT_TRUE(splash.isVisible());
    user.press(Qt::Key_Return);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
} // namespace quendo
