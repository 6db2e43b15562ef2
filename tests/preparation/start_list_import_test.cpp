/*
 * Follows a start list from an Excel sheet to registered skiers. The rows are loaded into impzav,
 * and compareWithList gives each a state: 1 for differences, 2 for similar, 3 for confirmed, with
 * 0 for rows not yet processed. The user settles the rest in the import window, and pridejimport
 * then registers the rows in state 3.
 */
#include "platform/files.h"
#include "platform/spreadsheet_writer.h"
#include "preparation/soundex.h"
#include "preparation/start_list_import.h"
#include "preparation/ui/impzav_form.h"
#include "registration_fixture.h"

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartListImport : public RegistrationTest
{
protected:
    // Replaces the rows of an earlier call, so a loop can load one case after another.
    void givenRows(const std::vector<Impzav> &rows) { loadImportRows(db(), rows, false); }

    void openImport()
    {
        import.emplace(office(), mainList);
        user.open(*import);
    }

    /// The first line is the sheet's first row; cells are separated by "|".
    QString givenSheet(const QStringList &lines)
    {
        Records sheet{lines.first().split(u'|'), {}};
        for (const QString &line : lines.sliced(1)) {
            // Empty cells are kept, so the values after them stay in their columns.
            const QStringList cells = line.split(u'|');
            sheet.rows.emplace_back(cells.begin(), cells.end());
        }
        writeSpreadsheet(path("list.xls"), sheet);
        return path("list.xls");
    }

    void load(QWidget &window, const QString &file, const QString &answer = {})
    {
        // File and answer must be lined up before the click, which runs the whole loading. Without
        // an answer, no question is expected.
        user.willPickFile(file);
        if (!answer.isEmpty())
            user.willAnswer(answer);
        user.click(window, "Načíst z Excelu");
    }

    void agreeTo(QWidget &window, const QString &button)
    {
        user.willAnswer("Ano");
        user.click(window, button);
    }

    Grid &list() { return child<Grid>(*import, "GRDIMPZAV"); }
    Grid &matches() { return child<Grid>(*import, "GRDFND2"); }

    std::optional<ImpzavForm> import;
};

TEST(Soundex, GivesTheStandardCodes)
{
    const std::pair<const char *, const char *> cases[]{
        {"Robert", "R163"},  {"rupert", "R163"}, {"Ashcraft", "A261"}, {"Tymczak", "T522"},
        {"Pfister", "P236"}, {"D'Arco", "D620"}, {"", "0000"}};
    for (const auto &[name, code] : cases)
        EXPECT_EQ(soundex(name), code) << name;
    // R163 and R150 agree in their first two places.
    EXPECT_EQ(soundexCloseness("Robert", "Rubin"), 2);
}

TEST_F(StartListImport, TheComparisonGivesEachUnprocessedRowItsState)
{
    givenListed(mainList, 150005, "Janek", "Horáček");
    givenListed(mainList, 150006, "Čeněk", "Šťastný");
    // An equal name gives state 3 and fills in the year; a name that differs only in accents gives
    // 2. Otherwise the soundex closeness of both names is added up, and 6 of 8 is enough for state
    // 2. A code of 1000 or less counts as none, so the row is looked up by name, where the
    // beginning of a name will do but exactly one skier must fit. Code 1001 is taken at its word
    // and not found.
    const std::pair<Impzav, const char *> cases[]{
        {{150002, "Adam", "Horský"}, "3|150002|1999"},
        {{150002, "Adam", "HORSKY"}, "2|150002|0"},
        {{150004, "Jan Maria", "Horáková"}, "2|150004|0"},
        {{150006, "Cenek", "Stasny"}, "2|150006|0"}, // C520 twice, and S325 against S323: 7
        {{150006, "Cyril", "Stasny"}, "1|150006|0"}, // C640 against C520: 5
        {{150006, "Ceda", "Šťastný"}, "2|150006|0"}, // C300 against C520: 6
        {{20011, "Šimon", "Dvořák"}, "1|20011|0"},   // in the secondary list only
        {{1001, "Adam", "Horský"}, "1|1001|0"},
        {{1000, "ada", "horsky"}, "3|150002|1999"},
        {{0, "Jan", "Hora"}, "1|0|0"}, // two of them
        {{0, "", "Bergmoser"}, "1|0|0"},
    };
    for (const auto &[row, expected] : cases) {
        givenRows({row});
        compareWithList(office(), mainList);
        EXPECT_THAT(stored("zpr, kod, rocnik", "impzav"), ElementsAre(expected)) << qUtf8Printable(row.jmeno);
    }

    // The last row would now fit Bergmoser alone, but it is already in state 1, and only rows in
    // state 0 are compared.
    db().execute("UPDATE impzav SET jmeno = 'Lukas'");
    compareWithList(office(), mainList);
    EXPECT_THAT(stored("zpr", "impzav"), ElementsAre("1"));
}

TEST_F(StartListImport, TheExampleIsLoadedSettledAndRegistered)
{
    givenListed(mainList, 20012, "Ondřej", "Křížek");
    givenListed(mainList, 25022, "Žofie", "Šťastná");
    openForm();
    // Set up before the button further down is clicked, because that click returns only after the
    // import window is done.
    user.willMeet<ImpzavForm>([&](ImpzavForm &window) {
        auto &rows = child<Grid>(window, "GRDIMPZAV");
        load(window, sourcePath("examples/startovni_listina.xls"), "Ano");
        user.click(window, "Porovnat s LB (0->1,2,3)");
        EXPECT_THAT(rowsOf(rows, {0, 3}),
                    ElementsAre("1|Růžičková", "1|Nováček", "1|Dvořák", "2|Křížek", "1|Šťastná", "3|Horský"));

        user.clickCell(rows, 3);
        User::photograph(window, "impzav");
        user.press(Qt::Key_P, Qt::AltModifier);
        user.click(window, "Jméno");
        user.clickCell(rows, 4);
        EXPECT_EQ(child<QLineEdit>(window, "hljmeno").text(), "Stastna");
        user.click(window, "Potvrdit (z LB)");
        // Settles the three rows that still have no match, who then receive the own codes 1 to 3.
        agreeTo(window, "Zbytek bez kódu -> 3");
        agreeTo(window, "Odprezentovat potvrzené (3)");
    });
    user.click(*form, "Načíst ze souboru");

    EXPECT_THAT(stored("kod, jmeno, kat, p, nat, tj, kr, slcz, \"over\"", "lyzari"),
                ElementsAre("1|Šimon|MI|1|CZE|Lyžaři Krkonoše|HK|999.99|2",
                            "2|Tereza|ZY|0|CZE|SK Šumava|PL|999.99|4",
                            "3|Vojtěch|MI|1|CZE|SK Beskydy|X|999.99|0", "20012|Ondřej|MI|1|CZE||X|999.99|3",
                            "25022|Žofie|MI|1|CZE||X|999.99|5", "150002|Adam|MI|1|CZE|SK Šumava|X|22.15|1"));
    // Five skiers in MI with two races each and one in ZY with a single race.
    EXPECT_EQ(db().count<Zavodnik>(), 11);
    EXPECT_THAT(labelsOf(*form), Contains("Prezentovaní závodníci pro závod :      6"));
}

TEST_F(StartListImport, RegisteringSkipsCodesOutsideTheMainListAndIsAllOrNothing)
{
    const auto registerRows = [this](const std::vector<Impzav> &rows) {
        givenRows(rows);
        // The row with z1 set stays in state 0, so 150004 must not be registered.
        db().execute("UPDATE impzav SET zpr = 3 WHERE z1 = 0");
        pridejimport(db(), series(), [](int, int) {});
    };
    // The repeated code is registered once, and 20011 is passed over because only the secondary
    // list has him.
    registerRows({{150002}, {150002}, {20011}, {.kod = 150004, .z1 = 1}});
    EXPECT_THAT(stored("kod", "lyzari"), ElementsAre("150002"));

    givenRows({{20011}});
    db().execute("UPDATE impzav SET zpr = 3");
    const auto found = pridejimport(db(), series(), [](int, int) {});
    ASSERT_TRUE(found); // the found list shows him as a search for his code would
    ASSERT_THAT(*found, testing::SizeIs(1));
    EXPECT_EQ(std::tie(found->front().listina, found->front().kod, found->front().slcz),
              std::tuple(mainList, 20011, 48.60_pts));
    EXPECT_THAT(stored("kod", "lyzari"), ElementsAre("150002"));

    // Leaves 9999 as the last own code. The first new skier would get it and the second none, so
    // the refusal must take the first one back as well.
    db().execute("UPDATE lyzari SET kod = 9998");
    EXPECT_THROW(registerRows({{0, "A", "B"}, {0, "C", "D"}}), Refusal);
    EXPECT_THAT(stored("kod", "lyzari"), ElementsAre("9998"));
}

TEST_F(StartListImport, UnreadableRowsArePassedOverAloud)
{
    givenRows({{150004, "Jan", "Horák"}});
    compareWithList(office(), mainList);
    openImport();
    // Refused are the code with letters O, the full date in place of a year and the code of nine
    // digits. The blank row is not counted, and the blank before 2001 does no harm. The answer No
    // keeps the rows already there.
    load(*import,
         givenSheet({"15OOO2|Adam|Horský||1999", "||||", "12345678|Eva|Malá|007| 2001",
                     "5|Petr|Velký||1.1.2001", "123456789|Iva|Dlouhá||"}),
         "Ne");
    EXPECT_EQ(user.lastMessage().text, "Počet řádků, které nelze přečíst a byly vynechány: 3\n"
                                       "První z nich: list.xls, řádek 1: 15OOO2 Adam Horský 1999");
    // The club 007 keeps its zeros. The earlier row goes back to state 0 but keeps the year that
    // the comparison gave it.
    EXPECT_THAT(stored("id, zpr, kod, tj, rocnik", "impzav"),
                ElementsAre("1|0|150004||1999", "2|0|12345678|007|2001"));
}

TEST_F(StartListImport, AFileOfAnotherKindIsNamedAndDeletesNothing)
{
    givenRows({{150004, "Jan", "Horák"}});
    // Two kinds of wrong file: a real workbook cut short, and a complete one with other contents.
    writeFile(path("cut.xls"), readFile(sourcePath("examples/startovni_listina.xls")).left(3000));
    openImport();
    for (const QString &file : {path("cut.xls"), givenSheet({"Místo|Datum", "Špičák|16.1."})}) {
        load(*import, file);
        EXPECT_EQ(user.lastMessage().title, "Souborová chyba");
        EXPECT_THAT(user.lastMessage().text.toStdString(),
                    HasSubstr(QFileInfo(file).fileName().toStdString()));
        EXPECT_EQ(db().count<Impzav>(), 1);
    }
}

TEST_F(StartListImport, TheStateBoxesFilterUntilAButtonForAllRowsIsPressed)
{
    givenRows({{150002, "Adam", "Horský"}, {7, "Eva", "Malá", "", 0, "ZY"}, {5, "Iva", "", "", 0, "ZY"}});
    compareWithList(office(), mainList);
    openImport();
    user.click(*import, " 3 - Potvrzeno :   1");
    // State 3 is hidden now, and the rest is ordered by code, 5 before 7.
    EXPECT_THAT(rowsOf(list(), {2}), ElementsAre("Iva", "Eva"));

    // Iva is the current row: her code is not in the list, and without a surname she cannot be
    // confirmed without a code either.
    user.click(*import, "Potvrdit (z LB)");
    user.click(*import, "Potvrdit bez kódu");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník nebyl nalezen v listině bodů",
                                                 "Zkontrolujte/doplňte jméno, příjmení a kategorii"));

    agreeTo(*import, "Zbytek bez kódu -> 3");
    EXPECT_EQ(user.lastMessage().text,
              "Počet závodníků, který nevyhověl kontrole :   1 - zkontrolujte jméno, příjmení a kategorii");
    // The filter is lifted, so Horský shows again. Malá was confirmed and lost her code 7, which
    // puts her first.
    EXPECT_THAT(rowsOf(list(), {0, 1}), ElementsAre("3|0", "1|5", "3|150002"));

    user.fill(child(*import, "prijmeni"), "Dlouhá");
    user.click(*import, "Potvrdit bez kódu");
    // Box 3 is still off from before, so the filter returns and hides all three rows, which are
    // now in state 3. With boxes 1 and 2 off as well none is left on, and every row shows.
    user.click(*import, " 0 - Nezpracováno:   0");
    EXPECT_THAT(rowsOf(list()), IsEmpty());
    user.click(*import, " 1 - Rozdíly:   0");
    user.click(*import, " 2 - Podobné :   0");
    EXPECT_THAT(rowsOf(list(), {3}), ElementsAre("Malá", "Dlouhá", "Horský"));

    agreeTo(*import, "Zpět na začátek (vše -> 0)");
    EXPECT_THAT(rowsOf(list(), {0}), ElementsAre("0", "0", "0"));
    agreeTo(*import, "Vymazat vše");
    EXPECT_THAT(labelsOf(*import), Contains(" Celkem :   0"));
}

TEST_F(StartListImport, DeletingARowStandsOnTheOneAboveAndSearchesForIt)
{
    givenRows({{150004, "Jan", "Horák"}, {10500003, "Lukas", "Bergmoser"}, {150002, "Adam", "Horský"}});
    openImport();
    EXPECT_THAT(rowsOf(matches()), IsEmpty());
    // Ordered by code, the rows are Horský, Horák and Bergmoser, so this is Horák and the one
    // above him is Horský.
    user.clickCell(list(), 1);
    agreeTo(*import, "Vymazat");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Vymazat vybraného závodníka ? - Horák Jan"));
    EXPECT_THAT(rowsOf(matches(), {2}), ElementsAre("Horský"));
    // The remaining rows are numbered again from 1, without a gap.
    EXPECT_THAT(stored("id, jmeno", "impzav"), ElementsAre("1|Lukas", "2|Adam"));

    list().setColumnWidth(1, 99);
    user.press(Qt::Key_Escape);
    // The width is saved when the window closes, under a column number that counts from 1.
    EXPECT_EQ(settings().number("GRDIMPZAV02"), 99);
}

} // namespace
} // namespace quendo
