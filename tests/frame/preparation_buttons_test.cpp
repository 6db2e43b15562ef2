/*
 * Checks that the main window and the forms behind its buttons keep in step. What a form stores
 * has to turn up in the window's choices, and the form of race parameters has to open once, store
 * on exit and vanish when a restore or a deletion takes its data away.
 */
#include "library/backups.h"
#include "main_window_test.h"
#include "preparation/ui/parametry.h"

#include <QApplication>
#include <QPointer>

namespace quendo {
namespace {

using PreparationButtonsTest = MainWindowTest;

TEST_F(PreparationButtonsTest, WhatTheFormsStoreIsOfferedByTheEditors)
{
    givenRace();
    start();
    // Handlers and answers are queued before the click that needs them, because they act inside
    // the form which that click opens.
    user.willMeet([this](QWidget &lists) {
        user.willPickFile(sourcePath("examples/svaz.csv"));
        user.click(lists, "Načíst formát Svaz");
    });
    user.click(window(), "Správa listin");
    user.choose(inSeries<QComboBox>("listina"), "SVAZ");

    user.willMeet([this](QWidget &categories) {
        user.click(categories, "Přidat kategorii");
        user.type("ZY\t\tŽeny");
    });
    user.click(window(), "Správa kategorií");
    user.choose(inRace<QComboBox>("kategorie"), "Ženy");

    for (const auto &[button, caption] : {std::pair{"Správa bodů", "Správa pohárových bodů"},
                                          {"Příprava 1. kola", "Příprava prvního kola -   1  1."},
                                          {"Příprava 2. kola", "Příprava druhého kola -   1  1."}}) {
        user.willMeet(
            [start = caption](QWidget &form) { EXPECT_TRUE(form.windowTitle().startsWith(start)); });
        user.click(window(), button);
    }
}

TEST_F(PreparationButtonsTest, RaceParametersOpenOnceAndAreStoredWhenTheProgramEnds)
{
    givenRace();
    start();
    user.chooseFromMenu(window(), "Navigátor", "Parametry závodu");
    // Menu and button lead to the same form, so the second call must not make another.
    user.click(window(), "Parametry závodu");
    ASSERT_EQ(window().findChildren<Parametry *>().size(), 1);
    EXPECT_TRUE(window().findChild<Parametry *>()->isVisible());
    user.fill(child(window(), "homolnr"), "123/26");

    // The form is left open on purpose: the exit itself has to store the field.
    exitAndStart();
    EXPECT_EQ(db().find<Kolozavodu>(race, 1)->homolnr, "123/26");
}

TEST_F(PreparationButtonsTest, OpenRaceParametersOutliveNeitherARestoreNorTheirRace)
{
    givenRace();
    initdata(db(), race);
    // The backup holds one text and the live database another, so the value read later tells
    // whether the restore held or the open form wrote its old text over it.
    db().execute("UPDATE kolozavodu SET homolnr = 'ze zálohy'");
    const QString backup = ZALOHA(office());
    db().execute("UPDATE kolozavodu SET homolnr = 'chybné'");
    start();
    const auto openParameters = [this] {
        user.click(window(), "Parametry závodu");
        return QPointer(window().findChildren<Parametry *>().last());
    };

    auto form = openParameters();
    user.willMeet([&](QWidget &) { restoreBackup(office(), backup); });
    user.click(window(), "Obnovit");
    // A QPointer turns null when its form is deleted, so this accepts a form that is closed as
    // well as one that is gone.
    EXPECT_FALSE(form && form->isVisible());
    EXPECT_EQ(db().find<Kolozavodu>(race, 1)->homolnr, "ze zálohy");

    // Forms released with deleteLater() go now, so that last() in the next call finds the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = openParameters();
    EXPECT_EQ(child<QLineEdit>(*form, "homolnr").text(), "ze zálohy");
    user.willAnswer("Ano");
    user.click(window(), "Smaž závod");
    EXPECT_FALSE(form && form->isVisible());
}

} // namespace
} // namespace quendo
