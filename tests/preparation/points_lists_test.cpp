/*
 * Drives the form for points lists as a user would, picking files and pressing buttons, then
 * checks the messages shown, the stored Listiny and Vlb rows and the logged events. Each test
 * writes the files it needs into the office folder, where the databases also lie, or takes them
 * from the examples. Messages pile up until takeMessages hands them over and clears them, so a
 * test that takes them in a loop sees those of one round. The last two tests call the import
 * directly, without the form.
 */
#include "platform/files.h"
#include "preparation/ui/listiny_form.h"
#include "support/full_disk.h"
#include "support/office_test.h"

#include <QFileDialog>
#include <QLineEdit>

namespace quendo {
namespace {

using testing::ElementsAre;

const QString loaded = "Listina bodů úspěšně načtena";
// Only the beginning of the message: the tests add " - Muži", " - Ženy", " - Závodníci" or " -
// Body" for the file concerned.
const QString cannotOpen = "Došlo k chybě při otevírání souboru s Listinou bodů";

class PointsListsTest : public OfficeTest
{
protected:
    PointsListsTest() { user.open(form); }

    static QString example(const QString &name) { return sourcePath("examples/" + name); }

    QString written(const QString &name, const QByteArray &content)
    {
        // The file goes into the office folder and its full path is returned, so a call can stand
        // directly as the file to import.
        writeFile(path(name), content);
        return path(name);
    }

    /// A package of this folder that names these data files.
    QString package(const QString &men, const QString &women)
    {
        // The file is p.xml each time, so a second call overwrites the first package, and an
        // import has to run before the next one is written. Names are inserted as they stand,
        // which lets tests pass paths or database names.
        return written("p.xml",
                       ("<Verze>2</Verze><Muzi>" + men + "</Muzi><Zeny>" + women + "</Zeny>").toUtf8());
    }

    /// Code, surname, nation, region, slalom points and position, super-G points and declaration.
    QStringList storedSkiers()
    {
        QStringList skiers;
        // The expected rows run by ascending code, not by file: 35041 from a women's file comes
        // before 10500003 from a men's file.
        for (const Vlb &entry : db().rows<Vlb>()) {
            skiers.append(QStringList{QString::number(entry.kod), entry.prijmeni, entry.nat, entry.kr,
                                      entry.sl.text(), QString::number(entry.slp), entry.so.text(),
                                      QString::number(int(entry.prohlaseni))}
                              .join(u'|'));
        }
        return skiers;
    }

    void importBy(const QString &button, const QString &file)
    {
        // The choice has to be arranged before the click, because the click itself brings up the
        // file dialog.
        user.willPickFile(file);
        user.click(form, button);
    }

    ListinyForm form{office(), nullptr};
    // Must stay below form: members are built in order of declaration, and the grid is looked up
    // inside the finished form.
    Grid &lists = child<Grid>(form);
};

TEST_F(PointsListsTest, ListsAreImportedCorrectedAndDeleted)
{
    importBy("Načíst listinu bodů", example("listina.xml"));
    importBy("Načíst formát Svaz", example("svaz.csv"));
    importBy("Načíst formát FIS", example("AL622pts.csv"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(loaded, loaded, loaded));
    EXPECT_THAT(rowsOf(lists), ElementsAre("Zimní listina 2027|01.12.2026|30.04.2027|5",
                                           "SVAZ|01.12.2010|31.05.2011|6", "FIS|01.12.2010|31.05.2011|6"));
    User::photograph(form, "listiny");

    // Grid rows count from 0 while lists are numbered from 1, so row 1 is SVAZ, list 2. Its edits
    // are stored when another row is clicked; the year 27 is read as 2027 and "1,5" as 1.50.
    user.clickCell(lists, 1);
    user.fill(child(form, "do"), "30.4.27");
    user.fill(child(form, "zosw"), "1,5");
    user.clickCell(lists, 2);
    EXPECT_EQ(db().find<Listiny>(2)->do_, QDate(2027, 4, 30));
    EXPECT_EQ(db().find<Listiny>(2)->zosw, 1.50_pts);
    // The field now shows the FIS list, so the 1.50 typed for SVAZ must not have been carried
    // over.
    EXPECT_EQ(child<QLineEdit>(form, "zosw").text(), "0.00");

    user.willAnswer("Ano");
    user.click(form, "Smazat listinu bodů");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Bude smazána listina bodů FIS. Pokračovat ?", "Listina bodů úspěšně smazána"));
    // The FIS list takes its six skiers with it; 5 from the package and 6 from SVAZ remain.
    EXPECT_EQ(db().count<Vlb>(), 11);
    // The first two imports logged a start and an addition each, so the third begins at index 4.
    // The logged path is cut to 100 characters, and the number of the deleted list is padded with
    // blanks on the left.
    EXPECT_THAT(loggedEvents("ID, starah").mid(4),
                ElementsAre("LB+START|" + example("AL622pts.csv").left(100), "LBADD|", "LBREM|         3"));

    // With lists 1 and 2 left, the next import gets number 3 again and meets this stray skier. The
    // count must be the 6 just imported and not 7.
    db().insert(Vlb{{{3}, {.kod = 1}}}); // left without its list by another program
    importBy("Načíst formát Svaz", example("svaz.csv"));
    EXPECT_EQ(db().find<Listiny>(3)->pocet, 6);
}

TEST_F(PointsListsTest, ImportFromTheWorkingFolderLeavesItsDatabasesToTheProgramAlone)
{
    // Both files of the pair are needed, though only the points file is picked; the other is found
    // by its name.
    written("AL622com.csv", readFile(example("AL622com.csv")));
    written("AL622pts.csv", readFile(example("AL622pts.csv")));
    // The handler is set up before the click that opens the dialog. Showing all files makes the
    // dialog list the open databases too, and it fills its list in the background, so the test
    // waits for their names before going on.
    user.willMeet<QFileDialog>([&](QFileDialog &dialog) {
        user.choose(child<QComboBox>(dialog, "fileTypeCombo"), "Všechny soubory (*)");
        User::awaitListed(dialog, {"AL622pts.csv", "zavod.db", "zavod.db-wal", "zavodlog.db"});
        User::photograph(dialog, "listiny_soubor");
        child<QLineEdit>(dialog, "fileNameEdit").setText("AL622pts.csv");
        user.press(Qt::Key_Return);
    });
    user.click(form, "Načíst formát FIS");
    EXPECT_THAT(user.takeMessages(), ElementsAre(loaded));

    // With POSIX locks, a process that closes any second handle on a file gives up its own locks
    // on that file. Merely looking into a database from the dialog could thus open it to other
    // programs.
    for (const QString database : {"zavod.db", "zavodlog.db"})
        EXPECT_TRUE(isRefusedToOthers(database)) << qUtf8Printable(database);
    EXPECT_TRUE(QFile::exists(path("zavod.db-wal")));
}

TEST_F(PointsListsTest, APackageThatNamesTheProgramsDatabaseIsRefusedWithoutReadingIt)
{
    // Plain names are looked up beside the package, so these point at the databases in use. The
    // men's name is refused first, and the second is not reported.
    importBy("Načíst listinu bodů", package("zavod.db", "zavodlog.db"));
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre(
            "Soubor „zavod.db“ patří k databázi, kterou program právě používá. Vyberte jiný soubor."));
    EXPECT_TRUE(isRefusedToOthers("zavod.db"));
    EXPECT_THAT(db().rows<Listiny>(), testing::IsEmpty());
}

TEST_F(PointsListsTest, PackageOfAStoredNameIsAskedAbout)
{
    // The stored name is longer than the imported one and only begins with it, so the question
    // cannot depend on equal names. Number 7 makes the new list number 8.
    db().insert(Listiny{.listina = 7, .nazev = "Zimní listina 2027 - oprava"});
    for (const char *answer : {"Ne", "Ano"}) {
        user.willAnswer(answer);
        importBy("Načíst listinu bodů", example("listina.xml"));
    }
    const QString question =
        "Listina bodů : Zimní listina 2027 pravděpodobně v systému již existuje. Přesto nahrát  ?";
    EXPECT_THAT(user.takeMessages(), ElementsAre(question, question, loaded));
    EXPECT_EQ(db().count<Vlb>(8), 5);
    // There is one start for two attempts: the question comes before the start is logged, and the
    // answer "Ne" leaves no trace.
    EXPECT_THAT(loggedEvents("ID"), ElementsAre("LB+START", "LBADD"));
}

TEST_F(PointsListsTest, SkippedRowsAreReportedBeforeTheSuccess)
{
    importBy("Načíst formát Svaz", written("a.csv", "\n11;Malý;Jan;M;99\n11;Velký;Petr;M;99\nx;y;z;M;99\n"));
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre("V listině existuje duplicitní kódové číslo - závodník :PetrVelký11 nebude načten.",
                    "Počet řádků, které nelze přečíst a byly vynechány: 1\n"
                    "První z nich: a.csv, řádek 4: x;y;z;M;99",
                    loaded));
}

TEST_F(PointsListsTest, EightDigitCodesAreReadAndOnlyTheEndMarkIsPassedOverUntold)
{
    // Eight digits are accepted and nine are not, so 105000004 is the one row counted. The end
    // mark is the exact code 9999999, with or without text after it; 19999999 in the women's file
    // is larger and still an ordinary skier.
    written("m.txt",
            "10500003,\"Bergmoser\",\"Lukas\",\"1999\",\"MI\",\"AUT\",\"SC Tal\",\"X\",,,52.40,3,,,,,\"1\"\n"
            "105000004,\"Dlouhý\",\"Kód\",\"1999\",\"MI\",\"CZE\",\"\",\"X\",,,,,,,,,\"1\"\n"
            "9999999,\"konec\"\n");
    written("z.txt",
            "35041,\"Borůvková\",\"Anežka\",\"2003\",\"ZY\",\"CZE\",\"\",\"PL\",,,31.45,3,,,,,\"0\"\n"
            "19999999,\"Nová\",\"Iva\",\"2004\",\"ZY\",\"CZE\",\"\",\"PL\",,,,,,,12.5,1,\"1\"\n"
            "9999999\n");
    importBy("Načíst listinu bodů", package("m.txt", "z.txt"));
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Počet řádků, které nelze přečíst a byly vynechány: 1\n"
                            "První z nich: m.txt, řádek 2: "
                            "105000004,\"Dlouhý\",\"Kód\",\"1999\",\"MI\",\"CZE\",\"\",\"X\",,,,,,,,,\"1\"",
                            loaded));
    EXPECT_THAT(storedSkiers(), ElementsAre("35041|Borůvková|CZE|PL|31.45|3|999.99|0",
                                            "10500003|Bergmoser|AUT|X|52.40|3|999.99|1",
                                            "19999999|Nová|CZE|PL|999.99|9999|12.50|1"));
}

TEST_F(PointsListsTest, RowsWithoutTheirLastColumnsAreReadWithThemEmpty)
{
    // The first row lacks only the last of 17 columns, the second stops after the club. Both end
    // with a line break, so they count as short and not as cut. A missing declaration is stored as
    // 1, a missing region as empty, and the empty nation again takes the club.
    written("m.txt", "30031,\"Jedlička\",\"Vojtěch\",\"2002\",\"MI\",\"CZE\",\"SK Šumava\",\"PL\","
                     "101.50,11,25.10,2,33.00,4,80.25,7\n"
                     "30032,\"Smrček\",\"Tomáš\",\"1996\",\"MI\",\"\",\"TJ Ještěd\"\n");
    written("z.txt", readFile(example("listina_zeny.txt")));
    importBy("Načíst listinu bodů", package("m.txt", "z.txt"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(loaded));
    EXPECT_THAT(storedSkiers(), ElementsAre("30031|Jedlička|CZE|PL|25.10|2|80.25|1",
                                            "30032|Smrček|TJ Ještěd||999.99|9999|999.99|1",
                                            "35041|Borůvková|CZE|PL|31.45|3|999.99|1",
                                            "35042|Kleinová|SVK|X|47.20|9|96.80|1"));
}

TEST_F(PointsListsTest, AMemberFileCutInItsLastLineLeavesThatLineOut)
{
    const QByteArray men = readFile(example("listina_muzi.txt"));
    const QByteArray women = readFile(example("listina_zeny.txt"));
    const auto cutAfter = [](const QByteArray &text, const char *end) {
        // The cut falls right after the first occurrence of the text, which must be present in the
        // file in the same encoding as this source.
        return text.left(text.indexOf(end) + qstrlen(end));
    };
    const struct
    {
        QByteArray men, women;
        QString cutLine;
        QString stored;
    } cases[] = {
        {cutAfter(men, "58.7"), women,
         R"(m.txt, řádek 2: 30032,"Smrček","Tomáš","1996","MI","","TJ Ještěd","LB",999.99,9999,58.7)",
         "30031 35041 35042"},
        {cutAfter(men, "\"TJ Ješ"), women, R"(m.txt, řádek 2: 30032,"Smrček","Tomáš","1996","MI","","TJ Ješ)",
         "30031 35041 35042"},
        {men, cutAfter(women, "LK Ta"), R"(z.txt, řádek 2: 35042,"Kleinová","Běla","2000","ZY","SVK","LK Ta)",
         "30031 30032 30033 35041"},
    };
    for (const auto &[menFile, womenFile, cutLine, stored] : cases) {
        written("m.txt", menFile);
        written("z.txt", womenFile);
        importBy("Načíst listinu bodů", package("m.txt", "z.txt"));
        EXPECT_THAT(
            user.takeMessages(),
            ElementsAre("Počet řádků, které nelze přečíst a byly vynechány: 1\nPrvní z nich: " + cutLine,
                        loaded));
        // The inner query sorts the codes before they are joined, so the text can be compared
        // whatever order they were stored in.
        EXPECT_EQ(
            db().scalar<QString>("SELECT group_concat(kod, ' ') FROM (SELECT kod FROM vlb ORDER BY kod)"),
            stored);
        // Both tables are emptied so that the next round finds only its own skiers and no earlier
        // list.
        db().removeAll<Vlb>();
        db().removeAll<Listiny>();
    }
}

TEST_F(PointsListsTest, AFileWithoutSkiersStoresNoList)
{
    const QByteArray competitors = readFile(example("AL622com.csv"));
    // Keeps the header up to and including its line break, so the competitors file is of the right
    // kind but has no rows, while the points file is full.
    written("AL700com.csv", competitors.left(competitors.indexOf('\n') + 1));
    written("AL700pts.csv", readFile(example("AL622pts.csv")));
    written("m.txt", "9999999,\"konec\"\r\n");
    // An empty data file is not refused as such; the package fails because the two files together
    // give no skier.
    written("z.txt", "");
    const struct
    {
        const char *button;
        QString file;
        const char *message;
    } cases[] = {
        {"Načíst formát Svaz", written("a.csv", "Kód;Příjmení;Jméno;Pohlaví;Ročník\r\n"),
         "Ze souboru a.csv nebyl načten žádný závodník."},
        {"Načíst formát FIS", path("AL700pts.csv"), "Ze souboru AL700com.csv nebyl načten žádný závodník."},
        {"Načíst listinu bodů", package("m.txt", "z.txt"),
         "Ze souborů m.txt a z.txt nebyl načten žádný závodník."},
    };
    for (const auto &[button, file, message] : cases) {
        importBy(button, file);
        EXPECT_THAT(user.takeMessages(), ElementsAre(message));
        EXPECT_EQ(user.lastMessage().title, "Souborová chyba");
    }
    EXPECT_EQ(db().count<Vlb>() + db().count<Listiny>(), 0);
    EXPECT_FALSE(loggedEvents("ID").contains("LBADD"));
}

TEST_F(PointsListsTest, ACutDescriptorIsNamedAndNotItsDataFiles)
{
    // The data files are whole and lie beside the descriptor, so only the cut can cause the
    // failure.
    written("listina_muzi.txt", readFile(example("listina_muzi.txt")));
    written("listina_zeny.txt", readFile(example("listina_zeny.txt")));
    const QByteArray descriptor = readFile(example("listina.xml"));
    // The cuts fall inside a number, between elements, after an opening tag, inside a file name
    // and inside the last closing tag. Without a check for the end, "listina_mu" would be looked
    // for as a data file and wrongly reported as missing.
    for (const char *end : {"<FSJ>12", "</MAXSO>", "<Muzi>", "<Muzi>listina_mu", "listina_zeny.txt</Ze"}) {
        written("listina.xml", descriptor.left(descriptor.indexOf(end) + qstrlen(end)));
        importBy("Načíst listinu bodů", path("listina.xml"));
        EXPECT_THAT(user.takeMessages(), ElementsAre("Soubor listina.xml je neúplný, chybí jeho konec."))
            << end;
    }
    EXPECT_EQ(db().count<Vlb>() + db().count<Listiny>(), 0);
    // Not even a start is logged, as the descriptor is judged before the import begins.
    EXPECT_THAT(loggedEvents("ID"), testing::IsEmpty());
}

TEST_F(PointsListsTest, MissingOrForeignFileStoresNothing)
{
    const QString men = written("m.txt", readFile(example("listina_muzi.txt")));
    // The men's name is a full path and fails although the file exists. In the next package M.TXT
    // is found despite its capitals, so the women's name fails for leading through a folder.
    importBy("Načíst listinu bodů", package(men, "m.txt"));
    importBy("Načíst listinu bodů", package("M.TXT", "../" + office().folder().dirName() + "/m.txt"));
    // Each of these two pairs lacks its other half: AL100 has no competitors, AL200 has no points.
    importBy("Načíst formát FIS", written("AL100pts.csv", readFile(example("AL622pts.csv"))));
    importBy("Načíst formát FIS", written("AL200com.csv", readFile(example("AL622com.csv"))));
    importBy("Načíst formát FIS", example("svaz.csv"));
    written("prihlasky.xls", readFile(example("startovni_listina.xls")));
    importBy("Načíst listinu bodů", package("prihlasky.xls", "m.txt"));

    EXPECT_THAT(user.takeMessages(),
                ElementsAre(cannotOpen + " - Muži", cannotOpen + " - Ženy", cannotOpen + " - Závodníci",
                            cannotOpen + " - Body",
                            "Soubor svaz.csv neobsahuje listinu bodů ve zvoleném formátu.",
                            "Soubor prihlasky.xls neobsahuje listinu bodů ve zvoleném formátu."));
    EXPECT_EQ(user.lastMessage().title, "Souborová chyba");
    // Only a file that cannot be opened makes the import a failed one, and the log names that file.
    EXPECT_THAT(loggedEvents("ID, novah, severity"),
                ElementsAre("LB+START||0", "LB+ERR|Muži|5", "LB+START||0", "LB+ERR|Ženy|5", "LB+START||0",
                            "LB+ERR|Závodníci|5", "LB+START||0", "LB+ERR|Body|5", "LB+START||0",
                            "LB+START||0"));
    // The old value of the first error is the package that was picked, while the new value tells
    // which of its files failed.
    EXPECT_EQ(loggedEvents("starah").at(1), path("p.xml"));
    EXPECT_EQ(db().count<Vlb>() + db().count<Listiny>(), 0);
}

TEST_F(PointsListsTest, ImportsLeaveEveryIndexInPlace)
{
    const auto indexes = [this] { return db().scalar<int>("SELECT count(*) FROM pragma_index_list('vlb')"); };
    // The table grows from 0 to 6, 12 and 18 rows, so the third import adds only half as much as
    // is there. The indexes must survive both large and small additions.
    for (int list = 1; list <= 3; ++list) { // the first two at least double the table
        importNationalList(office(), openListFile(example("svaz.csv")));
        EXPECT_EQ(indexes(), 15);
    }
    // SQLite also compares index entries with the table rows here, which the count of indexes
    // alone would not show.
    EXPECT_EQ(db().scalar<QString>("PRAGMA integrity_check"), "ok");
}

TEST_F(PointsListsTest, ImportThatCannotBeStoredLeavesNothing)
{
    // The file is read before the disk is full, so the failure can come only from storing. The
    // inner block ends that state before the next step writes to the database.
    const ListFile file = openListFile(example("svaz.csv"));
    {
        const FullDisk full;
        EXPECT_THROW(importNationalList(office(), file), DatabaseFailure);
    }
    // With 999 taken as a list number the import finds no number for a new list and is refused,
    // again without storing a skier.
    db().insert(Listiny{.listina = 999});
    EXPECT_THROW(importNationalList(office(), file), Refusal);
    EXPECT_EQ(db().count<Vlb>(), 0);
    EXPECT_FALSE(loggedEvents("ID").contains("LBADD"));
    EXPECT_FALSE(loggedEvents("ID").contains("LB+ERR")); // every file could be read
}

} // namespace
} // namespace quendo
