/*
 * Takes skiers from the two points lists through search, registration, editing and removal. A
 * registered skier is a row in lyzari, his races are rows in zavodnik and their runs are rows in
 * kolozavodnika, and the tests check that the three stay in step. Rows and settings are prepared
 * first, then the form is opened and worked through user, and the outcome is read from its grids,
 * its messages or the tables.
 */
#include "library/cup_tables.h"
#include "preparation/race_entries.h"
#include "preparation/registration.h"
#include "registration_fixture.h"
#include "support/full_disk.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Registration : public RegistrationTest
{
protected:
    void givenRegistered(std::initializer_list<int> codes)
    {
        // Taking the first hit needs every code to be in one of the lists; at(0) does not accept
        // an empty result. With the fixture's races a skier in MI gets two entries and three run
        // records, a count that several tests rely on.
        for (const int kod : codes)
            pridejho(db(), 1, searchByCode(db(), series(), kod).culyzfound.at(0));
        updatezavodniky(db(), 1);
    }

    Grid &registered() { return child<Grid>(*form, "PRELYZGRD"); }
    Grid &found() { return child<Grid>(*form, "PREFNDGRD"); }
    QLineEdit &field(const QString &name) { return child<QLineEdit>(*form, name); }
    // The text colour tells whose details are shown: dark green for a registered skier, dark red
    // for one in the found list.
    QColor detailColour() { return field("prijmeni").palette().color(QPalette::Active, QPalette::Text); }
    QStringList entries() { return stored("zavod, kod", "zavodnik ORDER BY sz, zavod, kod"); }

    QStringList raceBoxes()
    {
        // The box texts begin with a blank themselves, hence "x 1-..." in the expectations.
        QStringList boxes;
        for (const QCheckBox *box : child(*form, "conProZavod").findChildren<QCheckBox *>())
            boxes.append((box->isChecked() ? "x" : "o") + box->text());
        return boxes;
    }
};

TEST_F(Registration, ASearchCompletesItsHitsFromTheSecondaryList)
{
    givenListed(secondaryList, 20020, "Petr", "Horský");
    const auto describe = [](const Hits &hits) {
        QStringList lines;
        for (const Vlb &hit : hits.culyzfound) {
            lines.append(QStringList{hit.prijmeni, hit.nat, hit.tj, hit.kr, hit.sl.text(), hit.slcz.text(),
                                     QString::number(hit.slczp)}
                             .join(u'|'));
        }
        return lines.join(u';');
    };
    // A single hit in the main list keeps its own kr, and without a secondary record its second
    // points are 999.99 and 9999. With several hits kr comes from the secondary list where there
    // is a record, and the missing values are 0.00 and 0. The club is filled in only where the
    // main list has none, so SC Tal stays. Case, accents and outer blanks do not matter, first
    // names are searched too, a full name matches nothing, and the percent sign is no wildcard.
    const std::pair<const char *, const char *> cases[]{
        {"HORSKY", "Horský|CZE|SK Šumava|X|35.27|22.15|7"}, // though he has a namesake in the secondary list
        {"horá", "Horák|CZE||X|61.00|999.99|9999"},
        {"hor", "Horský|CZE|SK Šumava|PL|35.27|22.15|7;Horák|CZE||X|61.00|0.00|0"},
        {"Lukas", "Bergmoser|AUT|SC Tal|X|52.40|999.99|9999"},
        {" simon ", "Dvořák|CZE|TJ Ještěd|PL|999.99|48.60|7"},
        {"Adam Horský", ""},
        {"%", ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(describe(searchByName(office(), series(), text)), expected) << text;
}

TEST_F(Registration, CodeEnterNextCode)
{
    // With this setting a code found in the main list is registered at once, without a stop in the
    // found list.
    settings().setpar("PREHLEAUT", 1);
    openForm();
    // Nothing is clicked between the codes: Enter must leave the focus where the next code can be
    // typed.
    user.type("150002\n10500003\n");
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(field("kod").text(), "10500003");
    EXPECT_EQ(detailColour(), QColor(0, 64, 0));
    EXPECT_THAT(raceBoxes(), ElementsAre("x 1-16.01.2027-SL-MI", "x 2-16.01.2027-SJ-MI"));

    // The first code is already registered and the second is in no list, so each gives a message.
    // After 150004 the Tab moves to the search button and Enter presses it.
    user.type("150002\n99999\n150004\t\n");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník již je pro závod prezentován",
                                                 "Závodník s kódovým číslem   99999 nenalezen"));

    user.type("20011\n");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník :   20011 -  nalezen jen ve vedlejší listině"));
    // A skier known only to the secondary list waits in the found list, so there are still three
    // rows. Alt+P then registers him as the fourth.
    EXPECT_THAT(rowsOf(registered(), {0}), ElementsAre("150002", "10500003", "150004"));
    user.press(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(registered().hasFocus());
    EXPECT_THAT(labelsOf(*form), Contains("Prezentovaní závodníci pro závod :      4"));
    User::photograph(*form, "prezentace");

    user.press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(field("hlkod").hasFocus());
    user.press(Qt::Key_J, Qt::ControlModifier);
    user.type("Žádný\n");
    // The message shows the name without accents, but the field keeps it as typed.
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník se jménem Zadny nenalezen"));
    EXPECT_FALSE(found().isVisible());
    user.press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(field("hlkod").hasFocus());
    EXPECT_EQ(field("hljmeno").text(), "Žádný");
}

TEST_F(Registration, ATypedCodeIsLeftForTheSearchWhicheverWayTheUserLeavesIt)
{
    openForm();
    QWidget &search = buttonOf(*form, "Hledat");
    const struct
    {
        const char *way;
        const char *code;
        std::function<void()> leave;
        QWidget &focused;
        const char *codeLeft;
    } cases[]{
        {"Tab", "", [&] { user.press(Qt::Key_Tab); }, field("hljmeno"), ""},
        {"a click", "0", [&] { user.clickIn(field("hljmeno")); }, field("hljmeno"), ""},
        {"Tab", "150002", [&] { user.press(Qt::Key_Tab); }, search, "150002"},
        {"Shift+Tab", "150002", [&] { user.press(Qt::Key_Backtab, Qt::ShiftModifier); }, search, "150002"},
        {"a click", "150002", [&] { user.clickIn(field("hljmeno")); }, search, "150002"},
    };
    for (const auto &[way, code, leave, focused, codeLeft] : cases) {
        user.fill(field("hlkod"), code);
        leave();
        EXPECT_EQ(QApplication::focusWidget(), &focused) << way << " from " << code;
        EXPECT_EQ(field("hlkod").text(), codeLeft) << way << " from " << code;
    }
    // Relies on the last case, which left the focus on the search button with 150002 still in the
    // field.
    user.press(Qt::Key_Space);
    EXPECT_THAT(rowsOf(found(), {0}), ElementsAre("150002"));
}

TEST_F(Registration, AHitIsRegisteredAsItWasEdited)
{
    givenRegistered({10500003});
    openForm();
    // This box turns on the message that confirms a registration, which is read further down.
    user.click(child<QCheckBox>(*form, "PREFOUNDOZNAM"));
    user.fill(field("hljmeno"), "hor\n");
    user.press(Qt::Key_Down);
    EXPECT_THAT(labelsOf(*form), Contains("Nalezení závodníci v listině bodů :       2"));
    EXPECT_EQ(detailColour(), QColor(128, 0, 0));
    // A skier who is only found has no races yet, so no boxes are offered.
    EXPECT_THAT(raceBoxes(), IsEmpty());
    User::photograph(*form, "prezentace-nalezeni");

    // Row 1 is Horák, after Horský. The click in this column sets his prohlaseni, stored as 1
    // below.
    user.clickCell(found(), 1, 13);
    user.fill(field("tj"), "Slavia\t");
    QContextMenuEvent rightButton(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
    QCoreApplication::sendEvent(found().viewport(), &rightButton);
    auto &menu = child<QMenu>(*form);
    ASSERT_TRUE(menu.isVisible());
    // The menu is closed before its first action is triggered, so that the registration and its
    // message do not run under an open popup.
    menu.close();
    menu.actions().at(0)->trigger();

    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník  150004 - Jan Horák prezentován"));
    EXPECT_THAT(stored("kod, tj, prohlaseni", "lyzari"), ElementsAre("10500003|SC Tal|0", "150004|Slavia|1"));
    // The edited club goes to the registered skier only, and the points list keeps its own value.
    EXPECT_EQ(db().find<Vlb>(mainList, 150004)->tj, "");
}

TEST_F(Registration, OnlyANewCategoryEntersASkierAnewAndHeKeepsTheRacesThatHeStillRides)
{
    givenRegistered({150002});
    // The number marks the existing entries: one that is kept still has 12, one made anew has 0.
    db().execute("UPDATE zavodnik SET startnr = 12");
    openForm();
    auto &category = child<QComboBox>(*form, "kat");
    user.click(child<QCheckBox>(*form, "chk02"));
    // Choosing the category he already has must not bring back race 2, which was just unticked.
    user.choose(category, "MI - Muži");
    user.type("\t");
    EXPECT_THAT(stored("zavod, startnr", "zavodnik"), ElementsAre("1|12"));
    // Two records of race 1 and one of race 2, which outlives its entry for now; unticking a race
    // leaves the run records alone.
    EXPECT_EQ(db().count<Kolozavodnika>(), 3);

    // Juniors ride the same races as MI, so the entry in race 1 survives with its number and only
    // race 2 is entered again.
    user.choose(category, "JI - Junioři");
    EXPECT_THAT(stored("zavod, startnr", "zavodnik"), ElementsAre("1|12", "2|0"));
    user.choose(category, "ZY - Ženy");
    EXPECT_THAT(entries(), ElementsAre("3|150002"));
    EXPECT_THAT(raceBoxes(), ElementsAre("x 3-16.01.2027-SL-ZY"));

    // A category that no race is held for leaves the entries as they are.
    changeSkier(db(), db().find<Lyzari>(1, 150002).value(), "kat", QString("QQ"));
    EXPECT_THAT(entries(), ElementsAre("3|150002"));
}

TEST_F(Registration, KeysInTheCategoryListChooseNothingOnTheirWay)
{
    givenRegistered({150002});
    db().execute("UPDATE zavodnik SET startnr = 12");
    openForm();
    child(*form, "kat").setFocus();
    user.type("Z");
    // Escape takes back the typed letter and must not close the form, since the keys below still
    // need it.
    user.press(Qt::Key_Escape);
    user.press(Qt::Key_Down); // from "MI" over "ZY", whose races are others, to "JI"
    user.press(Qt::Key_Down);
    user.press(Qt::Key_Return);
    EXPECT_THAT(stored("kat", "lyzari"), ElementsAre("JI"));
    // Had ZY taken effect on the way, both entries would have been dropped and entered again with
    // 0.
    EXPECT_THAT(stored("zavod, startnr", "zavodnik"), ElementsAre("1|12", "2|12"));
}

TEST_F(Registration, ClosingFillsTheEntriesAndMatchesTheirRunRecords)
{
    givenRace({.zavod = 4, .disciplina = "KB"});
    givenRegistered({150002});
    // The skier was registered while race 4 had two runs, so he has one run record too many, which
    // the close must remove.
    db().execute("UPDATE zavody SET pocetkol = 1 WHERE zavod = 4");
    givenEntry({.kod = 77}); // of nobody
    // Race 9 does not exist. This entry and the one of nobody above must both be gone after the
    // close.
    db().insert(Zavodnik{.sz = 1, .zavod = 9, .kod = 150002});
    openForm();
    user.click(*form, "Do přirážky");
    user.click(*form, "Automaticky přidávat");
    // The decimal comma is accepted, and the value counts although the field is not left before
    // Escape.
    user.fill(field("sjcz"), "80,5");
    user.press(Qt::Key_Escape);

    EXPECT_FALSE(form->isVisible());
    // Each entry takes the points of its race's discipline: 35.27 for the slalom, 120.55 for the
    // downhill, and 999.99 with 9999 in race 4, where he has none.
    EXPECT_THAT(stored("zavod, prijmeni, tj, zpr, body, bodycz, bodyp, wc", "zavodnik"),
                ElementsAre("1|Horský|SK Šumava|0|35.27|22.15|7|0", "2|Horský|SK Šumava|0|120.55|80.5|0|0",
                            "4|Horský|SK Šumava|0|999.99|999.99|9999|9999"));
    EXPECT_THAT(stored("zavod, kz", "kolozavodnika ORDER BY zavod, kz"),
                ElementsAre("1|1", "1|2", "2|1", "4|1"));
    EXPECT_TRUE(settings().flag("PREHLEAUT"));
    EXPECT_EQ(settings().getpar("PREHLEKAT"), "MI");
}

TEST_F(Registration, ASkierDeletedAtClosingTakesHisRunRecordsAlong)
{
    givenRegistered({150002, 150004});
    // Only the entries go, while the skiers and their run records stay, so the close has to ask
    // about each skier in turn.
    db().removeAll<Zavodnik>();
    openForm();
    // The answers are used in order: 150002 is deleted and 150004 stays, together with his run
    // records.
    user.willAnswer("Ano");
    user.willAnswer("Ne");
    form->close();
    EXPECT_THAT(user.takeMessages(), ElementsAre("Lyžař : 150002 - Horský Adam nejede žádný závod!",
                                                 "Lyžař : 150004 - Horák Jan nejede žádný závod!"));
    EXPECT_THAT(stored("kod", "lyzari"), ElementsAre("150004"));
    EXPECT_THAT(stored("kod", "kolozavodnika GROUP BY kod"), ElementsAre("150004"));
}

TEST_F(Registration, AnUnlistedSkierTakesTheNextOwnCodeAndHisNeighboursClub)
{
    openForm();
    // The shortcut already adds a skier in MI with code 1, and the typing then replaces his preset
    // names, club and nation. The button below adds the second one, who starts with the club and
    // nation of the first.
    user.press(Qt::Key_B, Qt::AltModifier);
    user.type("Malý\nPetr\nSlavia\nSVK");
    user.choose(child<QComboBox>(*form, "hlkat"), "ZY - Ženy");
    user.click(*form, "Přidat bezbodového závodníka");
    EXPECT_THAT(stored("kod, prijmeni, jmeno, kat, p, rocnik, nat, tj, kr, sl, osczp", "lyzari"),
                ElementsAre("1|Malý|Petr|MI|1|1900|SVK|Slavia|X|999.99|9999",
                            "2|Závodník|Nový|ZY|0|1900|SVK|Slavia|X|999.99|9999"));
    EXPECT_THAT(entries(), ElementsAre("1|1", "2|1", "3|2"));

    EXPECT_THROW(addUnlistedSkier(db(), series(), "QQ", {}), Refusal);
    // Own codes end at 9999, so once that one is taken there is no next code and the call refuses
    // without adding a row.
    db().execute("UPDATE lyzari SET kod = 9999 WHERE kod = 2");
    EXPECT_THROW(addUnlistedSkier(db(), series(), "MI", {}), Refusal);
    EXPECT_EQ(db().count<Lyzari>(), 2);
}

TEST_F(Registration, ANewCodeCarriesTheEntriesAndTimesOfThisSeriesOnly)
{
    givenRegistered({150002, 150004});
    givenRun(150002, 1, status::QLF, 61.23_sec);
    givenRace({.sz = 2});
    givenEntry({.sz = 2, .kod = 150002});
    // Holds the very key that the first run record of 150002 needs under his new code, so it has
    // to give way to his time of 61.23.
    db().insert(Kolozavodnika{.sz = 1, .zavod = 1, .kod = 12345678, .kz = 1}); // left by somebody long gone
    openForm();

    // A code that is taken is refused and keeps the focus in the field, while 0 is refused and the
    // old code put back.
    user.fill(field("kod"), "150004\t");
    EXPECT_TRUE(field("kod").hasFocus());
    user.fill(field("kod"), "0\n");
    EXPECT_EQ(field("kod").text(), "150002");
    user.fill(field("kod"), "12345678\n");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník s kódovým číslem již existuje",
                                                 "Kód závodníka nelze změnit na 0.", "3"));
    EXPECT_EQ(runRecord(12345678, 1).timefinish, 61.23_sec);
    // Ordered by series first, so the last entry is the one in series 2, which keeps the old code.
    EXPECT_THAT(entries(), ElementsAre("1|150004", "1|12345678", "2|150004", "2|12345678", "1|150002"));
}

TEST_F(Registration, RemovingAsksWhenToldToAndLogsItsCounts)
{
    givenRegistered({150002, 150004, 10500003});
    openForm();
    user.click(*form, "Odebrat ");
    EXPECT_EQ(field("prijmeni").text(), "Horák");
    // One skier, his two entries and his three run records: two for race 1 and one for race 2.
    EXPECT_THAT(loggedEvents(),
                ElementsAre("DELPRELYZ|Vymazán prezentovaný závodník : LYZARI -          1",
                            "DELPRELYZ|Vymazán prezentovaný závodník : ZAVODNIK -          2",
                            "DELPRELYZ|Vymazán prezentovaný závodník : KOLOZAVODNIKA-          3"));

    user.click(*form, "Potvrzovat");
    // Turns on the closing message of a removal, which is why the third text below appears.
    user.click(child<QCheckBox>(*form, "PRESELOZNAM"));
    // The No keeps Horák, so he is still among those whom the next button removes.
    user.willAnswer("Ne");
    user.click(*form, "Odebrat ");
    user.willAnswer("Ano");
    user.click(*form, "Odebrat všechny");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Chystáte se vyřadit ze závodu závodníka  150004 - Jan Horák. Pokračovat ?",
                            "Chystáte se vyřadit ze závodu všechny závodníky. Pokračovat ?",
                            "Všichni závodníci byli vyřazeni ze závodu"));
    EXPECT_EQ(db().count<Lyzari>() + db().count<Zavodnik>() + db().count<Kolozavodnika>(), 0);
    EXPECT_FALSE(field("prijmeni").isEnabled());
}

TEST_F(Registration, ARepeatedNameSearchWalksTheListInItsOrder)
{
    givenRegistered({150002, 10500003, 150004});
    openForm();
    // Sorted by surname, the list runs Bergmoser, Horák, Horský.
    user.clickHeader(registered(), 2);
    QStringList visited;
    // Each search goes on from the last hit. The third finds nothing further, reports that and
    // stays on Adam, and the fourth starts again from the top. Text that begins with digits is
    // searched as a code, with the trailing x ignored.
    for (const char *text : {"hor\n", "hor\n", "hor\n", "hor\n", "10500003x\n", "5\n"}) {
        user.fill(field("hlvzavode"), text);
        visited.append(field("jmeno").text());
    }
    EXPECT_THAT(visited, ElementsAre("Jan", "Adam", "Adam", "Jan", "Lukas", "Lukas")); // Horák, then Horský
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník se jménem hor neprezentován",
                                                 "Závodník s kódovým číslem 5 neprezentován"));
}

TEST_F(Registration, NamesAreRewrittenAndRefreshedFromTheLists)
{
    givenRegistered({150002, 20011});
    addUnlistedSkier(db(), series(), "MI", {});
    // Marks to see what a refresh touches: it clears over for skiers in a list and leaves wckb
    // alone.
    db().execute("UPDATE lyzari SET wckb = 5, \"over\" = 9");
    openForm();
    user.willAnswer("Ano");
    user.click(*form, "Zrušit diakritiku");
    EXPECT_THAT(rowsOf(registered(), {1, 2}), ElementsAre("Adam|HORSKY", "Simon|DVORAK", "Novy|ZAVODNIK"));

    // Points now equal the number of their list, so 1.0 must come from the main list and 2.0 from
    // the secondary one. The unlisted skier is in neither and keeps his rewritten name and his 9.
    db().execute("UPDATE vlb SET sl = listina");
    user.willAnswer("Ano");
    user.click(*form, "Aktualizovat z LB");
    EXPECT_THAT(stored("prijmeni, sl, slcz, \"over\", wckb", "lyzari"),
                ElementsAre("Horský|1.0|2.0|0|5", "Dvořák|999.99|2.0|0|5", "ZAVODNIK|999.99|999.99|9|5"));
}

TEST_F(Registration, TheHiddenButtonGivesTopPointsToThoseInTheCup)
{
    givenRegistered({150002, 150004});
    db().execute("UPDATE lyzari SET \"over\" = 9");
    db().insert(Racers{.fiscode = 1, .disc = "SL", .points = 100});
    db().insert(Racers{.fiscode = 150002, .disc = "SL", .points = 80});
    db().insert(Racers{.fiscode = 150002, .disc = "KB", .points = 30});
    openForm();
    QAbstractButton &button = buttonOf(*form, "Aktualizovat Top body");
    EXPECT_FALSE(button.isVisible());
    user.willAnswer("Ano");
    // Clicked directly, because a hidden button cannot be reached by the mouse.
    button.click();
    // In the slalom his 80 points stand behind 100, so he is second. The total is 80 + 30 = 110,
    // which beats 100 and makes him first. Where nobody has points the place is 1 as well. Horák
    // is not in the cup and keeps his 9.
    EXPECT_THAT(stored("wcsl, wcslp, wcsjp, wckb, wckbp, \"over\", overp", "lyzari"),
                ElementsAre("80|2|1|30|1|110|1", "0|0|0|0|0|9|0"));
}

TEST_F(Registration, AFullDiskRegistersNobodyAndAnnouncesNoSuccess)
{
    // Automatic registration and its confirming message are both on, so a wrongly announced
    // success would show up as a second message.
    for (const char *key : {"PREHLEAUT", "PREFOUNDOZNAM"})
        settings().setpar(key, 1);
    openForm();
    {
        // Lasts only for this block, so the checks below run with the disk usable again.
        const FullDisk full;
        user.type("150002\n");
    }
    EXPECT_EQ(user.takeMessages().size(), 1);
    EXPECT_EQ(user.lastMessage().icon, QMessageBox::Critical);
    EXPECT_EQ(db().count<Lyzari>() + db().count<Zavodnik>(), 0);
}

TEST_F(Registration, WithoutASeriesItOnlyLogsThat)
{
    form.emplace(office(), Selection());
    user.open(*form);
    user.press(Qt::Key_Escape);
    EXPECT_THAT(loggedEvents("ID, severity"), ElementsAre("PREZ-ERR|6"));
}

} // namespace
} // namespace quendo
