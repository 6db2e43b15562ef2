/*
 * Presses the buttons of an output panel and checks what each leads to: preview lines, opened
 * files, messages, print jobs or a spreadsheet. A test first arranges races, entries, forms and
 * options, then names an output to run(), directly or through opened() or previewed(), which turn
 * the outcome into short strings to compare. Messages and opened files gather in the user object
 * until they are taken, so several checks cover more than one press. Dialogs and previews have to
 * be announced before the press that brings them up.
 */
#include "outputs/panel_test.h"
#include "platform/files.h"
#include "platform/ui/fields.h"
#include "support/print_queue.h"
#include "support/readers.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto graphicOnly = "Změňte prosím nastavení sestavy";
constexpr auto missingForm = "Zkontrolujte nastavení sestav";

class Dispatching : public PanelTest
{
protected:
    /// A form of one line, and one more for each row of the table.
    void givenForm(const QString &name, const QString &title, const QString &table = {},
                   const QString &detail = {})
    {
        // The arguments are pasted in unescaped, so a caller must not pass an apostrophe in the
        // table or markup characters in the texts.
        QString xml = "<report><title height='5'><text>" + title + "</text></title>";
        // Without a table there is no section, so the detail is ignored and the form yields its
        // title line alone.
        if (!table.isEmpty())
            xml += "<section table='" + table + "'><detail height='5'><text>" + detail
                   + "</text></detail></section>";
        writeFile(path(name), QString(xml + "</report>").toUtf8());
    }

    /// The lines of that many previews.
    QStringList previewed(const QString &output, int previews = 1)
    {
        QStringList lines;
        // The handlers are queued before run() because the previews come up while it runs; they
        // fill lines by reference. The count must match what the output shows, such as 3 for a day
        // of three races.
        for (int count = 0; count < previews; ++count)
            user.willMeet<Preview>([&](Preview &preview) { lines += preview.report().lines(); });
        run(output);
        return lines;
    }

    /// The beginnings of the names of the lists that were opened.
    QStringList opened(const QString &output, int parts = 1)
    {
        run(output);
        QStringList names = user.takeOpenedFiles();
        // Keeps the first parts of the name: "SL1 - 01 - 16.01.2027 - M" becomes "SL1" for one
        // part and "SL1 - 01" for two.
        for (QString &name : names)
            name = name.section(" - ", 0, parts - 1);
        return names;
    }

    // Takes codes such as "51A" as well as names such as "Command16"; outputNamed() leads to the
    // control that is pressed.
    void run(const QString &output) { panel.button(outputNamed(output).control)->run(); }
    void group(Grouping grouping)
    {
        // The enum's value is used as the button's id, so the numbers of Grouping have to agree
        // with the ids in Optiongroup1.
        user.click(*child<QButtonGroup>(panel, "Optiongroup1").button(int(grouping)));
    }

    void givenDayOfThreeRaces()
    {
        // Race 2 falls on the next day and the last race belongs to sz 2, so neither is part of
        // the set. With the race that exists already, the day consists of races 1, 3 and 4.
        givenRace({.zavod = 2, .dateofrace = QDate(2027, 1, 17)});
        givenRace({.zavod = 3});
        givenRace({.zavod = 4});
        givenRace({.sz = 2});
        user.click(panel, "Sada sestav (jeden den)");
    }
};

TEST_F(Dispatching, EveryButtonWritesItsListInBothLanguages)
{
    const struct
    {
        const char *output;
        Grouping grouping;
        // Beginnings of the expected file names: czech while typzavodu is VEKA, english while it
        // is FIS.
        const char *czech, *english;
    } cases[] = {
        {"32E", Grouping::Nation, "SEZTJ", "LISTC"}, {"32E", Grouping::Region, "SLKR", "SLREG"},
        {"32E", Grouping::Club, "SEZTJ", "LISTC"},   {"45A", Grouping::Nation, "SEZLB", "LSTFP"},
        {"32S", Grouping::Nation, "SEZLB", "LSTFP"}, {"51A", Grouping::Nation, "SL1", "SL1"},
        {"52A", Grouping::Nation, "SL2", "SL2"},     {"51B", Grouping::Region, "SLKR", "SLREG"},
        {"51B", Grouping::Club, "SLODD", "SLNAT"},   {"51C", Grouping::Club, "SUMSC", "SUMSN"},
        {"71A", Grouping::Nation, "VYS1", "RES1"},   {"71B", Grouping::Nation, "VYS1", "RES1"},
        {"71C", Grouping::Nation, "VYS1", "RES1"},   {"72A", Grouping::Nation, "VYS", "RES"},
        {"72B", Grouping::Nation, "VYS", "RES"},     {"72C", Grouping::Nation, "VYS", "RES"},
        {"73D", Grouping::Nation, "PRIR", "PEN"},
    };
    // With this table empty the buttons open list files instead of previews, which is what
    // opened() reads.
    db().removeAll<Reporty>();
    for (const bool isFis : {false, true}) {
        db().execute("UPDATE souborzavodu SET typzavodu = ?", QString(isFis ? "FIS" : "VEKA"));
        for (const auto &each : cases) {
            // The choice outlasts a press, so it is made anew for each case: 51B writes SLKR by
            // Region but SLODD by Club.
            group(each.grouping);
            EXPECT_THAT(opened(each.output), ElementsAre(isFis ? each.english : each.czech)) << each.output;
        }
    }
    // The race type is still FIS from the last pass. The option decides over the grouping here:
    // LSTND comes out, not the SLREG that Region gave above.
    group(Grouping::Region);
    user.click(panel, "Jen bez prohlášení");
    EXPECT_THAT(opened("32E"), ElementsAre("LSTND"));
    // No messages were taken earlier in this test, so this covers all the presses above.
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(settings().getpar("MAINLASTZAV"), "  1  1");
}

TEST_F(Dispatching, RefusesOnceWhatHasNoListOrNoForm)
{
    // Three races are selected, yet each refusal below must come as one message, not one for each
    // race.
    givenDayOfThreeRaces();
    givenMode(TextMode);
    for (const char *output : {"45B", "51D", "52D", "51B", "51C"}) {
        EXPECT_THAT(opened(output), IsEmpty());
        EXPECT_THAT(user.takeMessages(), ElementsAre(graphicOnly)) << output;
    }
    // lastMessage() still answers after takeMessages() has emptied the list, so the title can be
    // checked afterwards.
    EXPECT_EQ(user.lastMessage().title, "Tato sestava je k dispozici pouze v novém (grafickém) formátu");

    givenMode(UserGb);
    QFile::remove(path("c25a.frx"));
    for (const char *output : {"51A", "73D", "Command16", "Command26"}) {
        run(output);
        EXPECT_THAT(user.takeMessages(), ElementsAre(missingForm)) << output;
    }
    EXPECT_EQ(user.lastMessage().title, "Soubor se sestavou neexistuje");

    // The same button, with the form still absent, raises no message once this box is cleared.
    child<QCheckBox>(panel, "CheckWC").setChecked(false);
    run("Command26");
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

TEST_F(Dispatching, ModeChoosesTheFormTheTitleAndTheLanguageOfAdditions)
{
    // The path is stored as UG.FRX while the file written below is ug.frx, so the form has to be
    // found regardless of case.
    db().execute(
        "UPDATE reporty SET nazevcz = 'C ', nazevgb = 'E ', pathdefgb = 'dg.frx', pathdefcz = 'dc.frx', "
        "pathuprgb = 'UG.FRX', pathuprcz = 'uc.frx'");
    // Each form prints its own name first, so a previewed line tells which path was chosen, then
    // which title and which grouping word.
    for (const QString form : {"dg", "dc", "ug", "uc"})
        givenForm(form + ".frx", form + ":{tit3}:{Razeni}");
    user.click(panel, "Jen bez prohlášení");
    user.fill(child(panel, "AFTER2"), "30");

    // Mode, line of 72C, line of 32E. Mode 6 is the mixed one: both lines use the form dg and the
    // title E, but the addition is English in 72C and Czech in 32E.
    const std::tuple<int, const char *, const char *> cases[] = {
        {2, "dg:E - after 30 Competitors:", "dg:E- without Declaration !:Nation"},
        {3, "dc:C - po 30 závodnících :", "dc:C- bez Prohlášení !:Stát"},
        {4, "ug:E - after 30 Competitors:", "ug:E- without Declaration !:Nation"},
        {5, "uc:C - po 30 závodnících :", "uc:C- bez Prohlášení !:Stát"},
        {6, "dg:E - after 30 Competitors:", "dg:E- bez Prohlášení !:Stát"},
    };
    for (const auto &[mode, interim, registered] : cases) {
        givenMode(mode);
        EXPECT_THAT(previewed("72C"), ElementsAre(interim));
        EXPECT_THAT(previewed("32E"), ElementsAre(registered));
    }
    EXPECT_THAT(user.takeOpenedFiles(), IsEmpty());
}

TEST_F(Dispatching, DaySetRollsUpAndPrintsEachRaceAndOutlivesAFailure)
{
    givenDayOfThreeRaces();
    givenEntry({.zavod = 4, .kod = 1});
    db().execute("UPDATE kolozavodnika SET status = 'QLF', timefinish = 64.629 WHERE kz = 1");
    givenForm("71a_cz.frx", "{zavod}", "pomqlf", "{timesofar:time}");
    // Races 1 and 3 have no row to show, race 4 has one. Its 64.629 seconds appear as 1:04.62, so
    // hundredths are cut off; rounding would give 1:04.63.
    EXPECT_THAT(previewed("71A", 3), ElementsAre("1", "3", "4", "1:04.62"));

    givenMode(TextMode);
    // One list serves the whole day here, unlike 51A below, which writes one for each race.
    EXPECT_THAT(opened("32E"), ElementsAre("SEZTJ"));
    // A folder bearing the name of race 3's list makes that file impossible to create. Race 4
    // comes after it and must still get its list.
    QDir().mkdir(path("SL1 - 03 - 16.01.2027 - M - SL - 001 - VEKA.txt"));
    EXPECT_THAT(opened("51A", 2), ElementsAre("SL1 - 01", "SL1 - 04"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Chyba při tvorbě výstupního souboru"));
}

TEST_F(Dispatching, RacesPastNinetyNineOfOneDayWriteAListEach)
{
    givenRace({.zavod = 99});
    givenRace({.zavod = 100});
    givenRace({.zavod = 101});
    user.click(panel, "Sada sestav (jeden den)");
    givenMode(TextMode);
    // The number has at least two digits and grows to three. The order is numeric; sorted as text,
    // 100 would come before 99.
    EXPECT_THAT(opened("51A", 3), ElementsAre("SL1 - 01 - 16.01.2027", "SL1 - 99 - 16.01.2027",
                                              "SL1 - 100 - 16.01.2027", "SL1 - 101 - 16.01.2027"));
    // Counts the files themselves, since a number cut to two digits would let race 101 overwrite
    // the list of race 01.
    EXPECT_EQ(QDir(office().folder()).entryList({"SL1 - *.txt"}).size(), 4);
}

TEST_F(Dispatching, CzechCollationLastsFromTheDaySummaryToTheFinalResults)
{
    givenEntry({.kod = 1, .prijmeni = "Čáp"});
    givenEntry({.kod = 2, .prijmeni = "Zeman"});
    givenForm("45a_cz.frx", "Jména", "pomzav", "{prijmeni}");
    givenForm("51c_cz.frx", "Sumář");
    givenForm("72a_cz.frx", "Výsledky");

    // By character code Č comes after Z, so Zeman is first until Czech collation is switched on.
    EXPECT_THAT(previewed("45A"), ElementsAre("Jména", "Zeman", "Čáp"));
    // Pressed for its side effect: from here on Č sorts right after C, which puts Čáp first. 72A
    // below ends that again.
    previewed("51C");
    EXPECT_THAT(previewed("45A"), ElementsAre("Jména", "Čáp", "Zeman"));
    previewed("72A");
    EXPECT_THAT(previewed("45A"), ElementsAre("Jména", "Zeman", "Čáp"));
}

TEST_F(Dispatching, PenaltyCodeHasItsOwnFormAndAnUnwrittenListStopsOnlyThePenalty)
{
    EXPECT_FALSE(buttonOf(panel, "Přirážka").isEnabled());
    db().execute("UPDATE souborzavodu SET listina = 1");
    // The button's state is settled when a race is set, so the changed listina shows only after
    // setting the same race again.
    panel.setRace(race);
    EXPECT_TRUE(buttonOf(panel, "Přirážka").isEnabled());

    givenForm("73d_cz.frx", "Výpočet");
    givenForm("73e_gb.frx", "{tit3} {vypprir}");
    db().execute("UPDATE reporty SET status = 1 WHERE id = '73E'");
    // 73D prints the form of 73E here, although its own form exists.
    EXPECT_THAT(previewed("73D"), ElementsAre("PENALTY CANNOT BE CALCULATED -999"));
    // With the row of 73E gone the press is refused; it does not fall back on 73d_cz.frx, which is
    // still in the folder.
    db().execute("DELETE FROM reporty WHERE id = '73E'");
    run("73D");
    EXPECT_THAT(user.takeMessages(), ElementsAre(missingForm));

    givenForm("72a_cz.frx", "{appen}");
    db().execute("UPDATE souborzavodu SET typzavodu = 'FIS'");
    QDir().mkdir(path("PEN - 01 - 16.01.2027 - M - SL - 001 - FIS.txt"));
    run("73D");
    EXPECT_THAT(previewed("72A"), ElementsAre("-999.00"));
    // The two presses leave two failures between them, and yet 72A showed its results above.
    EXPECT_EQ(user.takeMessages(), QStringList(2, "Chyba při tvorbě výstupního souboru"));
}

TEST_F(Dispatching, DirectPrintAsksForThePrinterExceptWhereAnOutputOnlyPreviews)
{
    const PrintQueue queue;
    for (const char *form : {"51a_cz.frx", "51b_cz.frx", "51c_cz.frx", "32s_cz.frx", "77a1.frx"})
        givenForm(form, "Závod {zavod}");
    print = {.PrimyTisk = true, .PocKop = 5};
    const auto willPrint = [&](bool isAccepted) {
        // The inner handler copies isAccepted because it runs only after willPrint() has returned.
        user.willMeet<QPrintDialog>(
            [=](QPrintDialog &dialog) { isAccepted ? dialog.accept() : dialog.reject(); });
    };

    // These three show a preview even with direct print switched on.
    for (const char *output : {"51C", "32S", "Command21"})
        EXPECT_THAT(previewed(output), ElementsAre("Závod 1"));
    willPrint(false);
    run("51B");

    givenDayOfThreeRaces();
    // 51B asked for a printer for a single race just above; for a day set it previews each race
    // instead.
    EXPECT_THAT(previewed("51B", 3), ElementsAre("Závod 1", "Závod 3", "Závod 4"));
    // One answer for each race in order: race 1 is refused, race 3 printed, race 4 refused. A
    // refusal therefore must not end the set.
    for (const bool isAccepted : {false, true, false})
        willPrint(isAccepted);
    run("51A");
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_THAT(pagesOf(queue.jobs().first()), ElementsAre(ElementsAre("Závod 3")));
}

TEST_F(Dispatching, APreviewPrintsItsPdfIntoTheWorkingFolder)
{
    const PrintQueue queue;
    const QString pdf = path("OFICIÁLNÍ VÝSLEDKY.pdf");
    user.willMeet<Preview>([&](Preview &preview) {
        // Registered inside the preview's handler, before the click, because that click opens the
        // print dialog and returns only when it is closed.
        user.willMeet<QPrintDialog>([&](QPrintDialog &dialog) {
            // "printers" and "filename" are object names inside Qt's own print dialog, so this
            // lookup depends on the dialog Qt builds itself.
            auto &printers = child<QComboBox>(dialog, "printers");
            EXPECT_EQ(printers.currentText(), "kancelar"); // the printer is still what it offers first
            EXPECT_EQ(child<QLineEdit>(dialog, "filename").text(), pdf);
            User::photograph(dialog, "tisk-do-pdf");
            user.choose(printers, "Tisk do souboru (PDF)");
            dialog.accept();
        });
        user.click(preview, "Tisk...");
    });
    run("72A");
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_THAT(queue.jobs(), IsEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_THAT(pagesOf(pdf).value(0), testing::Contains("OFICIÁLNÍ VÝSLEDKY Špičák"));
}

/// Choosing the PDF's file shows the working folder, and leaves its database to the program.
TEST_F(Dispatching, ThePrintDialogsChoiceOfAFileLeavesTheDatabaseHeld)
{
    const PrintQueue queue;
    user.willMeet<Preview>([&](Preview &preview) {
        user.willMeet<QPrintDialog>([&](QPrintDialog &dialog) {
            user.choose(child<QComboBox>(dialog, "printers"), "Tisk do souboru (PDF)");
            user.willMeet<QFileDialog>([&](QFileDialog &files) {
                // Waiting for the names makes sure the dialog has really read the folder. Where
                // locks follow POSIX rules, closing any descriptor of a file drops the process's
                // locks on it, so such reading could release the database.
                User::awaitListed(files, {"zavod.db", "zavod.db-wal", "zavodlog.db"});
            });
            user.click(child<QAbstractButton>(dialog, "fileBrowser"));
        });
        user.click(preview, "Tisk...");
    });
    run("72A");
    for (const QString database : {"zavod.db", "zavodlog.db"})
        EXPECT_TRUE(isRefusedToOthers(database)) << qUtf8Printable(database);
    EXPECT_THAT(queue.jobs(), IsEmpty());
}

TEST_F(Dispatching, CopiesOfAListArePrintedSheetBySheetWithNothingCutOff)
{
    givenMode(TextMode);
    db().transaction([&] {
        for (int bib = 1; bib <= 140; ++bib)
            givenEntry({.kod = bib, .prijmeni = QString("Žák%1x").arg(bib), .bib = bib, .startnr = bib});
    });
    print = {.PrimyTisk = true, .PocKop = 2, .page = {.RepLines = 150}};
    // No printer exists yet: the user is told so, and the list is opened all the same.
    EXPECT_THAT(opened("51A"), ElementsAre("SL1"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("V počítači není nastavena žádná tiskárna."));

    const PrintQueue queue;
    run("51A");
    QList<int> namesPerSheet;
    for (const QString &job : queue.jobs()) {
        for (const QStringList &sheet : pagesOf(job)) {
            namesPerSheet.append(int(sheet.join(u' ').count("Žák")));
            EXPECT_THAT(sheet.join(u' ').toStdString(), HasSubstr("Špičák (CZE)")); // the footer
        }
    }
    // Each copy holds 15 + 125 = 140 names, so none is lost, and the second copy starts after the
    // first is complete.
    EXPECT_THAT(namesPerSheet, ElementsAre(15, 125, 15, 125));

    run("73D"); // the list of a penalty code ends without a form feed
    // Four jobs came from the sheets above and two from the copies of this list. Its last page
    // must count even though nothing marks its end.
    EXPECT_EQ(queue.jobs().size(), 6);
}

TEST_F(Dispatching, ClubCombinationCountsTheBestSixOfEachClub)
{
    givenForm("32s_cz.frx", "Kombinace");
    givenRace({.zavod = 5});
    for (int kod = 1; kod <= 8; ++kod) {
        // Sums are kod + 10. Aš has one entry with 11; Brno has seven, from 12 to 18.
        givenEntry({.kod = kod, .tj = kod == 1 ? "Aš" : "Brno", .pohar = kod});
        givenEntry({.zavod = 5, .kod = kod, .pohar = 10});
    }
    run("Command16");

    const QStringList rows = spreadsheetRows(path("kombinace.xls"));
    EXPECT_EQ(
        rows.first(),
        "'KEY'|'tj'|'startnr'|'prijmeni'|'jmeno'|'rocnik'|'nat'|'zapocteno'|'poharc'|'pohar1'|'pohar2'");
    QStringList counted;
    for (const QString &row : rows.mid(1))
        counted.append(row.section(u'|', 7, 8));
    // Columns zapocteno and poharc. Brno's six best, 18 down to 13, count in full; the seventh
    // keeps its 12 but counts 0.
    EXPECT_THAT(counted, ElementsAre("11|11", "18|18", "17|17", "16|16", "15|15", "14|14", "13|13", "0|12"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

TEST_F(Dispatching, OptionsAreKeptAndTheCupButtonsStayHidden)
{
    User::photograph(panel, "conVystup");
    QStringList hidden;
    for (const Button *button : panel.findChildren<Button *>()) {
        // isVisible() is also false for every child of a panel that is not shown, so the panel has
        // to be on screen here.
        if (!button->isVisible())
            hidden.append(button->text());
    }
    EXPECT_EQ(hidden.join(u','), "Kombinace,Kombinace Vše,Performance 1,Performance 2,Stnd Disc,Stnd Over,"
                                 "WCSL Disc,WCSL O,NAT L,NAT O,MAN O,MAN L");

    user.click(panel, "OS");
    user.click(panel, "Jen bez prohlášení");
    user.click(panel, "Kraj");
    user.click(panel, "Stát / Oddíl");
    // The field keeps two characters, so 123 is stored as 12.
    user.fill(child(panel, "SL2DO"), "123\t");
    panel.storeOptions();
    EXPECT_EQ(QList({settings().number("REPSEZOS"), settings().number("REPRAZENI"),
                     settings().number("STATTJ"), settings().number("REPSL2DO")}),
              QList({1, 2, 3, 12}));

    // A second panel on the same office shows what was really stored. "Jen bez prohlášení" was
    // clicked too but is missing from the checked buttons below, so that option is not carried
    // over.
    const OutputPanel next(office(), {});
    QStringList checked;
    for (const QAbstractButton *button : next.findChildren<QAbstractButton *>()) {
        if (button->isChecked())
            checked.append(button->text());
    }
    EXPECT_THAT(checked, testing::UnorderedElementsAre("Nové vzhledy sestav", "OS", "Kraj", "Stát / Oddíl"));
    EXPECT_EQ(child<TextField>(next, "SL2DO").text(), "12");
}

} // namespace
} // namespace quendo
