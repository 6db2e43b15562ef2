/*
 * Reads points lists from example files and short byte strings, with no form or database, and
 * compares what the readers return for the package with its descriptor and two data files, for the
 * single national file, and for the FIS pair of competitors and points. Rows become text with the
 * chosen fields joined by a bar, so one expected string covers several columns. Rows left out are
 * checked through the omissions of the returned list, refused files through the message of the
 * thrown Failure.
 */
#include "platform/files.h"
#include "preparation/list_formats.h"
#include "support/printers.h"
#include "support/programs.h"

#include <gmock/gmock.h>

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// JI and MI overlap from 2003 to 2006. The tests expect JI for a man born in 2005 and MI for one
// born in 1999, so JI has to win where both fit. ZY ends at 2003, which leaves a woman born in
// 2004 without a category.
const std::vector<Kategorie> categories{{.kat = "JI", .muz = true, .od = 2003, .do_ = 2006},
                                        {.kat = "MI", .muz = true, .od = 1950, .do_ = 2006},
                                        {.kat = "ZY", .od = 1950, .do_ = 2003}};

ListFile example(const QString &name)
{
    // The path is the bare name, so expected texts can say "AL622com.csv, řádek 8" without a
    // folder.
    return {name, readFile(sourcePath("examples/" + name))};
}

ListFile exampleWith(const QString &name, const QByteArray &moreLines)
{
    // The bytes follow the file directly, so the example has to end with a line break for them to
    // make a line of their own.
    return {name, example(name).bytes + moreLines};
}

template <Row R>
QString fieldsOf(const R &row, const QString &names)
{
    QStringList texts;
    // The position of a name in fieldNames picks the value from the record, so names must be
    // spelled as there. Exactly one space may separate them, because split keeps empty parts.
    for (const QString &name : names.split(u' '))
        texts.append(displayText(toRecord(row).at(fieldNames<R>().indexOf(name))));
    return texts.join(u'|');
}

QStringList skiersOf(const PointsList &list, const QString &names)
{
    QStringList rows;
    // The order of the list is kept, so comparisons with ElementsAre check the order of the skiers
    // as well.
    for (const Skier &skier : list.skiers)
        rows.append(fieldsOf(skier, names));
    return rows;
}

TEST(ListPackage, DescriptorGivesTheListAndTheFilesTheSkiers)
{
    const PackageDescriptor package = readPackageDescriptor(example("listina.xml"));
    EXPECT_EQ(fieldsOf(package.list, "nazev typ cislo kat od do uzaverka"),
              "Zimní listina 2027|C|3|DJ|01.12.2026|30.04.2027|15.11.2026");
    EXPECT_EQ(fieldsOf(package.list, "fsj fsl fos fso maxsj maxsl maxos maxso"),
              "1250|730|1010|1190|330|165|220|270");
    EXPECT_EQ(fieldsOf(package.list, "zsjm zslm zosm zsom zsjw zslw zosw zsow"),
              "1.10|1.20|1.30|1.40|2.10|2.20|2.30|2.40");

    // The added line is an end mark. It must give neither a skier nor an unreadable row, which the
    // zero at the end of this test confirms.
    const PointsList list = readListPackage(package.list, exampleWith(package.menFile, "9999999,\"konec\"\n"),
                                            example(package.womenFile));
    // The data files have no column for p: it is 1 for rows of the men's file and 0 for the
    // women's. Smrček has an empty nation in his row, so nat takes the name of his club.
    EXPECT_THAT(skiersOf(list, "kod prijmeni jmeno p rocnik kat nat tj kr prohlaseni"),
                ElementsAre("30031|Jedlička|Vojtěch|1|2002|MI|CZE|SK Šumava, z.s.|PL|1",
                            "30032|Smrček|Tomáš|1|1996|MI|TJ Ještěd|TJ Ještěd|LB|0",
                            "30033|Bouček|Přemysl|1|2006|MI|CZE|SK Beskydy|MS|1",
                            "35041|Borůvková|Anežka|0|2003|ZY|CZE|SK Šumava, z.s.|PL|1",
                            "35042|Kleinová|Běla|0|2000|ZY|SVK|LK Tatry|X|1"));
    EXPECT_EQ(fieldsOf(list.skiers.front(), "sj sjp sl slp os osp so sop"),
              "101.50|11|25.10|2|33.00|4|80.25|7");
    // The fields ending in cz repeat the code and the four points values read from the row, while
    // kc and zpr have no column of their own in the file.
    EXPECT_EQ(fieldsOf(list.skiers.front(), "kodcz sjcz slcz oscz socz kc zpr"),
              "30031|101.50|25.10|33.00|80.25|100|1");
    EXPECT_EQ(fieldsOf(*std::next(list.skiers.begin()), "os osp"), "999.99|9999"); // left empty
    EXPECT_EQ(list.omissions.unreadable, 0);
}

TEST(ListPackage, OnlyVersionTwoIsRead)
{
    // The version is compared as a number, so "2.0" and a 2 after blanks both pass. A descriptor
    // with nothing but its version is accepted by this reader.
    for (const char *accepted : {"<Verze>2.0</Verze>", "<Verze>  2</Verze>"})
        EXPECT_NO_THROW(readPackageDescriptor({"a.xml", accepted}));
    // The second text has the right number but no closing tag, and is refused with the same
    // message as a wrong version.
    for (const char *refused : {"<Verze>2.5</Verze>", "<a></a><Verze>2"}) {
        EXPECT_THAT(
            [&] {
                readPackageDescriptor({"a.xml", refused});
            },
            ThrowsMessage<Failure>(testing::StrEq("Soubor neobsahuje listinu správné verze")));
    }
}

TEST(NationalList, ReadsWindows1250WithEitherDecimalMarkAndFindsTheCategories)
{
    const PointsList list = readNationalList(example("svaz.csv"), categories);
    EXPECT_EQ(fieldsOf(list.list, "nazev typ kat od do fsl maxso"),
              "SVAZ|S|ZM|01.12.2010|31.05.2011|600|250");
    // Categories follow from sex and year: Horský, 1999, fits only MI, Dvořák, 2005, gets JI, and
    // Růžičková, 2004, gets an empty one. Missing points read as 999.99 and missing positions as
    // 9999.
    EXPECT_THAT(skiersOf(list, "kod prijmeni p rocnik kat nat tj sl slp os so sop"),
                ElementsAre("150002|Horský|1|1999|MI|CZE|SK Šumava|22.15|3|30.80|75.00|9",
                            "20011|Dvořák|1|2005|JI|CZE|Lyžaři Krkonoše, z.s.|48.60|14|55.20|999.99|9999",
                            "20012|Křížek|1|2003|JI|CZE|TJ Ještěd|71.33|29|999.99|999.99|9999",
                            "20013|Vlček|1|1987|MI|CZE|SK Beskydy|999.99|9999|999.99|999.99|9999",
                            "25021|Růžičková|0|2004||CZE|SK Šumava|39.90|6|44.12|93.07|4",
                            "25022|Šťastná|0|2001|ZY|CZE|TJ Ještěd|84.00|21|79.45|999.99|9999"));
    EXPECT_THAT(
        [] {
            // The first line is passed over as a header, so this file holds no skier and the
            // reader throws instead of returning an empty list.
            readNationalList({"a.csv", "jen záhlaví\r\n"}, {});
        },
        ThrowsMessage<Failure>(testing::StrEq("Ze souboru a.csv nebyl načten žádný závodník.")));
}

TEST(NationalList, RowsThatCannotBeStoredAsTheyStandAreCounted)
{
    const PointsList list = readNationalList({"a.csv", "\xEF\xBB\xBF"
                                                       "záhlaví\n"
                                                       "1001;Malý;Jan;M;51\n"
                                                       "\n"
                                                       ";;;;\n"
                                                       "1O02;Překlep;Jan;M;00\n"
                                                       "1003;Slovem;Jan;M;00;;;;hodně;1\n"
                                                       "123456789;Dlouhý;Jan;M;00\n"
                                                       "1004;Useknutý\n"
                                                       " 1001;Druhý;Petr;M;00\n"
                                                       "1005;Mladá;Eva;;50\n"
                                                       "1006;Bezletá;Eva;Z;"},
                                             {});
    // Two-digit years turn between 50 and 51: 51 becomes 1951 and 50 becomes 2050. An empty year
    // is stored as 0, and an empty sex as p 0.
    EXPECT_THAT(skiersOf(list, "kod prijmeni p rocnik"),
                ElementsAre("1001|Malý|1|1951", "1005|Mladá|0|2050", "1006|Bezletá|0|0"));
    // Codes are compared without surrounding blanks, so " 1001" repeats 1001 and the first holder
    // stays. The report joins first name, surname and the code as written, hence the blank.
    EXPECT_THAT(list.omissions.duplicates, ElementsAre("PetrDruhý 1001"));
    EXPECT_EQ(list.omissions.unreadable, 4);
    EXPECT_EQ(list.omissions.firstUnreadable, "a.csv, řádek 5: 1O02;Překlep;Jan;M;00");
}

TEST(FisPair, JoinsEveryCompetitorWithHisFirstPointsMenFirst)
{
    // The added competitor has a new id but the code 155001 that D'ARCO already holds, so he is
    // reported as a duplicate. The added points row is a second SL row for 900002; its 1.00 must
    // not replace the first value.
    const PointsList list = readFisPair(
        exampleWith("AL622com.csv", "900007\tAL\t155001\t\"DRUHA\"\tJana\tW\t2000-01-01\tCZE\r\n"),
        exampleWith("AL622pts.csv", "70000012\t331\t900002\tSL\t1.00\t1\r\n"), categories);
    EXPECT_EQ(fieldsOf(list.list, "nazev typ kat"), "FIS|F|DJ");
    EXPECT_THAT(skiersOf(list, "kod prijmeni p rocnik kat nat tj sj sl slp os osp so"),
                ElementsAre("150002|HORSKY|1|1999|MI|CZE||120.55|35.27|402|41.08|655|88.90",
                            "10500003|BERGMOSER|1|2004|JI|AUT||999.99|52.40|990|999.99|9999|999.99",
                            "50005|TALHOFER|1|0||GER||999.99|999.99|9999|999.99|9999|999.99",
                            "155001|D'ARCO|0|2001|ZY|CZE||999.99|64.00|812|91.30|1786|999.99",
                            "705004|LAVINOVA|0|1998|ZY|SVK||999.99|28.75|215|999.99|9999|999.99",
                            "435006|SNIEZKA|0|2003|ZY|POL||999.99|999.99|9999|999.99|9999|999.99"));
    EXPECT_THAT(list.omissions.duplicates, ElementsAre("JanaDRUHA155001"));
    EXPECT_EQ(list.omissions.unreadable, 0);
}

TEST(ListFormats, ALastLineCutShortIsCountedAndNotRead)
{
    const struct
    {
        std::function<PointsList()> read;
        const char *cutLine;
    } cases[] = {
        {[] {
             return readNationalList({"a.csv", "Kód\n1001;Malý;Jan;M;51;D;TJ;PL;1;1;2;2;3;3;4;4;-;-\n"
                                               "1002;Velký;Petr;M;51;D;Lyžaři Krk"},
                                     {});
         },
         "a.csv, řádek 3: 1002;Velký;Petr;M;51;D;Lyžaři Krk"},
        {[] {
             // Nothing in the fields betrays the cut here or in the next case: both rows have as
             // many fields as the complete ones added in the test above. The absent line break
             // alone marks them as cut. Tabs are shown as blanks in the report.
             return readFisPair(
                 exampleWith("AL622com.csv", "900007\tAL\t155007\tNOVA\tJana\tW\t2000-01-01\tCZ"),
                 example("AL622pts.csv"), {});
         },
         "AL622com.csv, řádek 8: 900007 AL 155007 NOVA Jana W 2000-01-01 CZ"},
        {[] {
             return readFisPair(example("AL622com.csv"),
                                exampleWith("AL622pts.csv", "70000099\t331\t900003\tGS\t12.5\t17"), {});
         },
         "AL622pts.csv, řádek 13: 70000099 331 900003 GS 12.5 17"},
    };
    for (const auto &[read, cutLine] : cases) {
        const PointsList list = read();
        EXPECT_EQ(list.omissions.unreadable, 1);
        EXPECT_EQ(list.omissions.firstUnreadable, cutLine);
        // GS points go to os and osp, so reading the cut points row would show up as 12.50 and 17
        // with this skier.
        EXPECT_THAT(skiersOf(list, "kod os osp"), testing::Not(Contains("10500003|12.50|17")));
    }
}

TEST(FisPair, NamesFollowFromEitherFile)
{
    // The folder is dropped and pts is exchanged for com, while a name with neither ending gets
    // com added. AL22com.csv is not recognised as carrying the ending, so com is added to it
    // again.
    for (const auto &[chosen, competitors] : {std::pair{"/a/AL622pts.csv", "AL622com.csv"},
                                              {"AL1022com.csv", "AL1022com.csv"},
                                              {"AL622.csv", "AL622com.csv"},
                                              {"AL22com.csv", "AL22comcom.csv"}})
        EXPECT_EQ(fisPairNames(chosen).competitors, competitors);
}

TEST(ListFormats, FileOfAnotherKindIsRefusedByName)
{
    const ListFile com = example("AL622com.csv");
    const ListFile pts = example("AL622pts.csv");
    const ListFile men = example("listina_muzi.txt");
    const ListFile national = example("svaz.csv");
    const ListFile descriptor = example("listina.xml");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The second line has the form of a national row, so the refusal cannot rest on missing
    // separators.
    const ListFile binary{"sesit.xlsx", QByteArray("PK\3\4\0\0</1;a;b;M;99\n1;a;b;M;99", 29)};
    const ListFile empty{"prazdny.csv", ""};
    const ListFile results{"CZE5021.xml",
                           "<?xml version=\"1.0\"?><Fisresults><Version>2</Version></Fisresults>"};
    const ListFile otherLetters{"velka.xml", "<VERZE>2</VERZE>"};
    // The header begins like that of a points file but has no columns for discipline, points and
    // position.
    const ListFile withoutColumns{"uzky.csv", "Recid\tListid\tCompetitorid\n1\t331\t900001\n"};

    // Readers that take two files must name the one at fault, so the message has to contain the
    // path of the file under test.
    const auto refuses = [](const auto &read, const std::vector<ListFile> &files) {
        for (const ListFile &file : files)
            EXPECT_THAT([&] { read(file); }, ThrowsMessage<Failure>(HasSubstr(file.path.toStdString())));
    };
    refuses(readPackageDescriptor, {binary, empty, national, results, otherLetters});
    refuses([&](const ListFile &file) { readListPackage({}, men, file); },
            {binary, com, national, descriptor});
    refuses([](const ListFile &file) { readNationalList(file, {}); }, {binary, empty, com, men, descriptor});
    // One file of the pair is kept valid while the other is exchanged, here the competitors and
    // then the points. This ties each refusal to its own argument.
    refuses([&](const ListFile &file) { readFisPair(file, pts, {}); }, {binary, empty, pts, national, men});
    refuses([&](const ListFile &file) { readFisPair(com, file, {}); }, {binary, empty, com, withoutColumns});
}

} // namespace
} // namespace quendo
