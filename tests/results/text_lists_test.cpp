/*
 * Checks the text lists of a race: start lists, results, lists by points, club or region, the day
 * summary, the penalty computation and the lists of a series. The fixture stores a race with its
 * delegate; a test adds entries, calls a Tisk procedure and looks at the WrittenList it returns,
 * whose text must equal the file on disk. Page breaks are compared as a short outline of line
 * kinds, and contents as exact lines. The last tests make writing fail and check what is left on
 * the disk and in the database.
 */
#include "library/skier_tables.h"
#include "platform/files.h"
#include "results/text_lists.h"
#include "support/full_disk.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto cannotWrite = "Chyba při tvorbě výstupního souboru";

/// The lines of the file, without the blanks at their ends.
QStringList linesOf(const WrittenList &list)
{
    const QString text = QString::fromUtf8(readFile(list.path));
    // The file and the text handed back must agree, so the other helpers need to look at just one
    // of them.
    EXPECT_EQ(text, list.text);
    QStringList lines = text.split("\r\n");
    // The text must end with a line break, which leaves an empty last part; it is taken off so
    // that it is not counted as a line.
    EXPECT_EQ(lines.takeLast(), "");
    std::ranges::transform(lines, lines.begin(), withoutTrailingBlanks);
    return lines;
}

/// `count` lines, from the first that holds `text`.
QStringList linesFrom(const WrittenList &list, const QString &text, int count)
{
    const QStringList lines = linesOf(list);
    const auto first = std::ranges::find_if(lines, [&](const QString &line) { return line.contains(text); });
    // If no line holds the text, the result is empty. It is also shorter than count when the list
    // ends earlier, which some tests use to check where a list ends.
    return lines.mid(first - lines.begin(), count);
}

/// For comparing with a raw string that begins and ends on lines of its own.
QString asBlock(const QStringList &lines)
{
    return u'\n' + lines.join(u'\n') + u'\n';
}

/// The list from its first page header on, in runs of like lines: "H" a page header with the empty line
/// under it, "F2" the footer of page 2, "r" rows, "_" empty lines, "S" the heading of a section, "T" the
/// signature, "g" any other heading. A list without a page header is told from its rule line on.
QString outline(const WrittenList &list)
{
    const QStringList lines = linesOf(list);
    const auto isHeader = [](const QString &line) { return line.contains("Příjmení"); };
    const auto isRule = [](const QString &line) { return line.startsWith(" ---"); };
    // A search that finds nothing gives the number of lines, so the smaller index wins. A first
    // page without rows has no header, and the telling then starts two lines from the rule, even
    // if a later page has one.
    qsizetype index = std::ranges::find_if(lines, isHeader) - lines.begin();
    index = std::min(index, std::ranges::find_if(lines, isRule) - lines.begin() + 2);

    QList<std::pair<QString, int>> runs;
    while (index < lines.size()) {
        const QString &line = lines[index];
        const auto [kind, length] = [&]() -> std::pair<QString, int> {
            // The footer is tested first because its lines also hold colons and would pass for
            // sections. It is four lines, the last ending in a form feed, and its second line ends
            // with the page number. Near the end of the list value() gives an empty string instead
            // of reading past it.
            if (lines.value(index + 3).endsWith(u'\f'))
                return {"F" + lines[index + 1].right(1), 4};
            // Two lines of headings and the empty one under them count as a single "H".
            if (isHeader(line))
                return {"H", 3};
            if (line.contains('#'))
                return {"T", 2};
            // The order matters: an empty line first, then a row by its surname, then a colon. A
            // row is therefore told as such even if it has a colon in a time.
            return {line.isEmpty() ? "_" : line.contains("Novák") ? "r" : line.contains(':') ? "S" : "g", 1};
        }();
        if (runs.isEmpty() || runs.last().first != kind)
            runs.append({kind, 0});
        ++runs.last().second;
        index += length;
    }
    QStringList words;
    // Fifteen rows in succession become "15r", and a single one just "r".
    for (const auto &[kind, count] : runs)
        words.append(count == 1 ? kind : QString::number(count) + kind);
    return words.join(' ');
}

QString nameOfFile(const WrittenList &list)
{
    return QFileInfo(list.path).fileName();
}

class TextLists : public OfficeTest
{
protected:
    TextLists()
    {
        // The footers join this codex and the delegate's number 871 into "CZE 0123.871".
        givenRace({.codex = "0123", .fvalue = 730, .maxvalue = 165});
        db().insert(Jury{1, 1, Jury::Delegate, "Jan", "Přísný", "CZE", "871"});
    }

    /// 33 rows on a later page.
    const ListRequest onShortPages{.race = race, .page = {.RepLines = 40}};

    /// Replaces the entries by so many finishers of run 1, non-starters and disqualified.
    void givenField(int finished, int absent = 0, int disqualified = 0)
    {
        db().transaction([&] {
            // The old entries go first, so a test can call this several times and the codes can
            // start from 1 again.
            db().removeAll<Zavodnik>(race);
            for (int bib = 1; bib <= finished + absent + disqualified; ++bib) {
                // The bibs follow each other by status: with 43 finished and 3 absent, bibs 44 to
                // 46 are the non-starters.
                const auto status1 = bib <= finished ? "QLF" : bib <= finished + absent ? "DNS" : "DSQ";
                db().insert(Zavodnik{.sz = 1,
                                     .zavod = 1,
                                     .kod = bib,
                                     .prijmeni = "Novák",
                                     .startnr = bib,
                                     .status1 = status1});
            }
        });
    }

    /// Two tie for the win, one is not eligible, one is disqualified in run 2 and one is not qualified.
    void givenSmallRace()
    {
        const auto add = [&](Zavodnik entry, Time run1, QLatin1String status2, Time run2) {
            entry.nat = "CZE";
            entry.rocnik = 2004;
            // This makes the start order of run 1 the reverse of the start numbers, so a list that
            // sorts by the wrong field shows.
            entry.bib = 10 - entry.startnr;
            givenEntry(entry);
            // An entry without a time in run 1 is stored as not qualified.
            givenRun(entry.kod, 1, run1 > Time() ? status::QLF : status::DNQ, run1);
            givenRun(entry.kod, 2, status2, run2);
        };
        // clang-format off
        add({.kod = 155001, .jmeno = "Aleš", .prijmeni = "Čáp", .tj = "Dukla Liberec", .zpr = 3,
             .body = 45.5_pts, .bodycz = 12_pts, .startnr = 1, .bib2 = 2}, 65.409_sec, status::QLF, 34.6_sec);
        add({.kod = 15500002, .jmeno = "Ivo", .prijmeni = "Zeman", .tj = "Aš", .zpr = 3,
             .body = 45.5_pts, .bodycz = noPoints, .startnr = 2, .bib2 = 1}, 5.4_sec, status::QLF, 94.6_sec);
        add({.kod = 250, .jmeno = "Jiří", .prijmeni = "Malý", .tj = "Aš",
             .body = noPoints, .startnr = 3}, 50_sec, status::QLF, 51_sec);
        add({.kod = 150, .jmeno = "Ota", .prijmeni = "Pech", .tj = "Aš",
             .body = 990_pts, .startnr = 4}, 51_sec, status::DSQ, {});
        // No start number is given, and 990.01 is just above the 990 of Pech: the list by points
        // prints his 990.00 but leaves this one blank.
        add({.kod = 155005, .jmeno = "Vít", .prijmeni = "Mimo", .tj = "Aš",
             .body = 990.01_pts}, {}, status::NQL, {});
        // clang-format on
        db().execute("UPDATE zavodnik SET branka = 12 WHERE kod = 150");
    }

    // The text is put into the statement as SQL, and without a WHERE it changes every series
    // stored so far.
    void changeSeries(const QString &assignments) { db().execute("UPDATE souborzavodu SET " + assignments); }
};

TEST_F(TextLists, AreNamedByListLanguageRaceAndSeries)
{
    const auto prefixes = [&](const ListRequest &request, const QString &rest) {
        // The common end of the names is cut off, so one with a wrong date, race or series keeps
        // its tail and fails the comparison.
        QStringList names;
        for (const auto procedure : {TiskSL1, TiskSL2, TiskV1, TiskV2, TiskSL0, TiskSLk, TiskSLo, TiskSLSUM})
            names << nameOfFile(procedure(office(), request));
        names << nameOfFile(TiskPrir(office(), request).list) << nameOfFile(*TiskSEZ(office(), request, {}))
              << nameOfFile(*TiskProhl(office(), request));
        return names.replaceInStrings(" - 01 - 16.01.2027 - M - SL - 001 - " + rest, "").join(' ');
    };
    constexpr auto czech = "SL1 SL2 VYS1 VYS SEZLB SLKR SLODD SUMSC PRIR SEZTJ SEZBP";
    EXPECT_EQ(prefixes({race}, "VEKA.txt"), czech);
    changeSeries("typzavodu = 'FIS'");
    EXPECT_EQ(prefixes({race}, "FIS.txt"), "SL1 SL2 RES1 RES LSTFP SLREG SLNAT SUMSN PEN LISTC LSTND");
    // The language asked for decides the prefix, but the end of the name still follows the type of
    // the series.
    EXPECT_EQ(prefixes({.race = race, .language = Language::Czech}, "FIS.txt"), czech);
}

TEST_F(TextLists, BreakIntoPages)
{
    // The first element is a written-out pair because the type of the list is deduced from it; the
    // others can then be plain braces.
    for (const auto &[starters, expected] : {std::pair(0, "15_ F0"),
                                             {1, "H r 13_ F1"},
                                             {14, "H 14r F1"},
                                             {15, "H 15r F1"},
                                             {16, "H 15r F1 3_ H r 31_ F2"},
                                             {48, "H 15r F1 3_ H 33r F2"}}) {
        givenField(starters);
        EXPECT_EQ(outline(TiskSL1(office(), onShortPages)), expected);
    }
    // This fills ten pages exactly. The page number has room for one character, so the tenth page
    // shows an asterisk.
    givenField(15 + 9 * 33);
    EXPECT_TRUE(outline(TiskSL1(office(), onShortPages)).endsWith("33r F9 3_ H 33r F*"));
}

TEST_F(TextLists, ResultsMakeRoomForSectionsAndTheSignature)
{
    struct Case
    {
        int finished, absent, disqualified;
        const char *expected;
    };
    const Case cases[] = {
        {0, 0, 0, "3_ T 10_ F0"},
        {9, 0, 0, "H 9r 3_ T _ F1"},
        {10, 0, 0, "H 10r 5_ F1 3_ H 3_ T 27_ F2"},
        {15, 0, 0, "H 15r F1 3_ H 3_ T 27_ F2"},
        {0, 1, 0, "15_ F0 H _ S _ r 3_ T 23_ F1"},
        {14, 0, 1, "H 14r _ F1 3_ H _ S _ r 3_ T 23_ F2"},
        {15, 2, 1, "H 15r F1 3_ H _ S _ 2r _ S _ r 3_ T 18_ F2"},
        {43, 3, 0, "H 15r F1 3_ H 28r _ S _ 2r F2 3_ H _ S _ r 3_ T 23_ F3"},
        {44, 1, 0, "H 15r F1 3_ H 29r 4_ F2 3_ H _ S _ r 3_ T 23_ F3"},
        {48, 1, 0, "H 15r F1 3_ H 33r F2 3_ H _ S _ r 3_ T 23_ F3"},
    };
    for (const auto &[finished, absent, disqualified, expected] : cases) {
        givenField(finished, absent, disqualified);
        EXPECT_EQ(outline(TiskV1(office(), onShortPages)), expected);
    }

    givenField(43, 3);
    const QStringList lines = linesOf(TiskV1(office(), onShortPages));
    // The heading on the second page repeats the total of 3, not the number of rows that follow it
    // there.
    EXPECT_EQ(lines.count(" Nestartovali v 1. kole:   3"), 2);
    // The non-starters run from the highest bib down: 46 and 45 end page 2 and 44 stands on page
    // 3.
    EXPECT_THAT(lines.filter(QRegularExpression("^ {7}4[456]")),
                ElementsAre("       46  Novák", "       45  Novák", "       44  Novák"));
}

TEST_F(TextLists, FooterNamesTheRaceAndTheFirms)
{
    changeSeries("processing = 'SK', processingnat = 'CZE', timing = 'Stopky', timingnat = 'SVK'");
    // The date stands first in the footer, so the search leads there. The race has no entries,
    // hence page 0.
    EXPECT_THAT(linesFrom(TiskSL1(office(), {race}), "16.01.2027", 3),
                ElementsAre(" 16.01.2027/ Špičák (CZE)               CZE 0123.871                    SLM3/0",
                            " " + QString(78, '-'),
                            " Zpracování: SK (CZE)" + QString(35, ' ') + "Časomíra: Stopky (SVK)\f"));

    // Empty nations must not leave empty brackets behind, and without a codex the delegate's
    // number is left out too, although the delegate is still stored.
    changeSeries("nat = '', processingnat = '', timingnat = ''");
    db().execute("UPDATE zavody SET codex = ''");
    EXPECT_THAT(linesFrom(*TiskProhl(office(), {race}), "16.01.2027", 3),
                ElementsAre(" 16.01.2027/ Špičák" + QString(54, ' ') + "IMP/0", testing::_,
                            " Zpracování: SK" + QString(46, ' ') + "Časomíra: Stopky\f"));
}

TEST_F(TextLists, RaceHeaderSetsTheJuryBesideTheCourse)
{
    changeSeries("listina = 1");
    db().execute("UPDATE zavody SET weather = 'jasno', snow = 'tvrdý', finishtemp = '-2', snowtemp = '-8'");
    // The roles run from 2 to 7, and the surname carries the number, so a name set beside the
    // wrong role shows.
    for (int role = Jury::Referee; role <= Jury::FinishReferee; ++role)
        db().insert(Jury{1, 1, role, "Petr", "Člen" + QString::number(role)});
    db().insert(Kolozavodu{1, 1, 1, "12/03", "Slalomák", 1202, 998, 204, 650, 58, 56, "9:30"});
    // Run 2 has no name, heights or length of its own. The technical data come from run 1, while
    // gates and start times have a column for each run.
    db().insert(Kolozavodu{.sz = 1, .zavod = 1, .kz = 2, .gates = 9, .starttime = "12:30"});
    db().insert(Setters{1, 1, 1, "0", "Tyčka Jan", "CZE"});
    // A forerunner in one run only must leave the column of the other run blank.
    db().insert(Setters{1, 1, 2, "B", "Rychlá Eva", "SVK"});

    // The race has no finishers, so the penalty shown is the code -999.00. The blanks at the ends
    // of lines are gone by now, so the raw string can be written without them.
    EXPECT_EQ(asBlock(linesOf(TiskV2(office(), {race})).first(35)), R"(



                                 Zimní pohár




                                 Slalom Muži

                              VÝSLEDKOVÁ LISTINA

 JURY                                         TECHNICKÉ ÚDAJE

 Technický delegát Přísný Jan          (CZE)  Název tratě   Slalomák
 Arbitr            Člen2 Petr                 Číslo homologace     12/03
 Arbitr asistent   Člen3 Petr                 Výška startu (m)     1202
                                              Výška cíle (m)        998
 Ředitel závodu    Člen4 Petr                 Výškový rozdíl (m)    204
 Velitel tratě     Člen5 Petr                 Délka tratě (m)       650
 Rozhodčí startu   Člen6 Petr
 Rozhodčí cíle     Člen7 Petr

                     1. KOLO                  2. KOLO
 Stavitel tratě      Tyčka Jan         (CZE)
              -B-                             Rychlá Eva           (SVK)

 Branky (změny sm.)  58(56)                    9
 Čas startu          9:30                     12:30
 Počasí:   jasno                    Teplota                     Cíl:    -2
 Sníh:     tvrdý                    Teplota   Sníh:   -8
 Použitá přirážka: -999.00

 ------------------------------------------------------------------------------
                                                                       F= 730
)");

    db().execute("DELETE FROM jury WHERE juryid > 1");
    // A length of zero takes its whole line away instead of printing a 0.
    db().execute("UPDATE kolozavodu SET length = 0");
    // With one run the single column moves to the middle, and the stored data of run 2 must not
    // show.
    db().execute("UPDATE zavody SET pocetkol = 1");
    db().insert(Setters{1, 1, 1, "A", "Eva", "SVK"});
    EXPECT_EQ(asBlock(linesFrom(TiskSL1(office(), {race}), "Výškový", 15)), R"(
                                              Výškový rozdíl (m)    204



                                  1. KOLO
 Stavitel tratě                   Tyčka Jan(CZE)
 Předjezdci   -A-                 Eva  (SVK)

 Branky (změny sm.)               58(56)
 Čas startu                       9:30



 ------------------------------------------------------------------------------

)");
}

TEST_F(TextLists, StartListsGoByStartOrder)
{
    givenSmallRace();
    // The order goes by bib, which is 6 for Pech and 9 for Čáp, while the number printed is
    // startnr. Mimo, with bib 10, would come next, but he has no start number and is left out.
    EXPECT_THAT(linesFrom(TiskSL1(office(), {race}), "Pech", 5),
                ElementsAre("      4  000000  Pech Ota              Aš             ........       ........",
                            "      3  000000  Malý Jiří             Aš             ........       ........",
                            "      2  15500002Zeman Ivo             Aš             ........       ........",
                            "      1  0155001 Čáp Aleš              Dukla Liberec  ........       ........",
                            ""));
    // Run 2 goes by bib2, printed in front of the start number. Malý has a time in run 1 but no
    // bib2, so the list ends after two rows.
    EXPECT_THAT(linesFrom(TiskSL2(office(), {race}), "Zeman", 3),
                ElementsAre("   1    2  Zeman Ivo              Aš                  05.40   .......   .......",
                            "   2    1  Čáp Aleš               Dukla Liberec     1:05.40   .......   .......",
                            ""));
}

TEST_F(TextLists, ResultsShowTimesPlacesAndPoints)
{
    givenSmallRace();
    EXPECT_THAT(linesFrom(TiskV1(office(), {race}), "Zeman", 1),
                ElementsAre("   1    2  Zeman Ivo                Aš                     5.40"));

    changeSeries("listina = 1");
    const WrittenList national = TiskV2(office(), {race});
    // The two tie at 1:40.00, and the place is printed just once, on the row of the higher start
    // number. Malý is placed third but is not eligible, so his race points are 999.99. The club is
    // cut to ten characters here.
    EXPECT_THAT(
        linesFrom(national, "Příjmení", 6),
        ElementsAre(" Poř St. Čís.   Příjmení           RN Oddíl         Čas     Čas     Čas    Body",
                    "      č.        a jméno                          1. kolo 2. kolo  celkem závodu", "",
                    "   1   2 15500002Zeman Ivo         04 Aš            5.40 1:34.60 1:40.00   0.00",
                    "       1 0155001Čáp Aleš           04 Dukla Libe 1:05.40   34.60 1:40.00   0.00",
                    "   3   3 000000 Malý Jiří          04 Aš           50.00   51.00 1:41.00 999.99"));
    EXPECT_THAT(linesFrom(national, "Diskvalifikováni", 6),
                ElementsAre(" Diskvalifikováni ve 2. kole:   1", "",
                            "       4 000000 Pech Ota           04 Aš                  Branka č. 12", "",
                            QString(49, ' ') + "Přísný Jan(CZE) # 871",
                            QString(49, ' ') + "Technický delegát"));
    // He was not qualified for the race and belongs neither among the placed nor in a section.
    EXPECT_FALSE(national.text.contains("Mimo"));

    // A FIS list shows the nation in place of birth year and club. With no main list the points
    // column goes, and with one run the total is the time of run 1, so the race is decided anew.
    changeSeries("listina = 0, typzavodu = 'FIS'");
    db().execute("UPDATE zavody SET pocetkol = 1");
    EXPECT_THAT(linesFrom(TiskV2(office(), {race}), "Surname", 4),
                ElementsAre(" Pos Bib  No.   Surname                  Nation        Time      Time",
                            "                and name                             1st run     total", "",
                            "   1   2 15500002Zeman Ivo               CZE          5.40      5.40"));
}

TEST_F(TextLists, ListByPointsOrdersEqualPointsInTheCollationAskedFor)
{
    givenSmallRace();
    changeSeries("list2 = 2");
    // Both have 45.50. By default Zeman stands before Čáp, because Č comes after the plain letters
    // when characters are compared by their codes. Points above 990 print as blanks, and so do the
    // second-column points of Zeman, who has none. Code 250 is printed here, though the start list
    // shows zeros for it, while 150 is zeros in both.
    EXPECT_THAT(linesFrom(TiskSL0(office(), {race}), "Zeman", 5),
                ElementsAre("        15500002Zeman Ivo                   Aš              45.50",
                            "        0155001 Čáp Aleš                    Dukla Liberec   45.50     12.00",
                            "        000000  Pech Ota                    Aš             990.00      0.00",
                            "        0155005 Mimo Vít                    Aš                         0.00",
                            "        0000250 Malý Jiří                   Aš                         0.00"));

    // Language and collation are asked for separately: Czech order puts Čáp first even in an
    // English list. That list leaves out the second points column although list2 is still set.
    const ListRequest english{.race = race, .collation = Collation::Czech, .language = Language::English};
    EXPECT_THAT(linesFrom(TiskSL0(office(), english), "Čáp", 2),
                ElementsAre("        0155001 Čáp Aleš                    Dukla Liberec   45.50",
                            "        15500002Zeman Ivo                   Aš              45.50"));
}

TEST_F(TextLists, ListByPointsNamesTheListOfEachPointsColumn)
{
    givenSmallRace();
    changeSeries("list2 = 2");
    // With list2 set there are two columns headed "Body", and the second line of the heading tells
    // them apart as main and national list.
    EXPECT_THAT(linesFrom(TiskSL0(office(), {race}), "Příjmení", 5),
                ElementsAre("        Čís.    Příjmení                    Oddíl            Body      Body",
                            "        záv.    a jméno                                    hl.list.  nár.list.",
                            "", "        15500002Zeman Ivo                   Aš              45.50",
                            "        0155001 Čáp Aleš                    Dukla Liberec   45.50     12.00"));
}

TEST_F(TextLists, SkiersOfTheSeriesAreGroupedAndTheGroupNamedAgainOnANewPage)
{
    for (int kod = 1; kod <= 30; ++kod) {
        // The limits are tried from both sides: 999.89 is printed and 999.9 is left blank. Skier
        // 30 has p unset and must be missing from the list, and skier 3 alone has no prohlaseni.
        db().insert(Lyzari{{{1},
                            {.kod = 10000 + kod,
                             .p = kod != 30,
                             .prijmeni = "Novák",
                             .tj = kod == 1 ? "Aš" : "Brno",
                             .sj = 1_pts,
                             .sl = 999.89_pts,
                             .os = 999.9_pts,
                             .so = 4_pts,
                             .prohlaseni = kod != 3},
                            {}}});
    }
    // The sj column is not asked for, so its 1 point must not appear.
    const WrittenList all = *TiskSEZ(office(), onShortPages, {.sl = true, .os = true, .so = true});
    const QString rest = "Novák                          999.89              4.00";
    // 29 rows remain without skier 30: 27 on the first page and 2 on the next.
    EXPECT_EQ(outline(all), "H 27r F1 3_ H 2r 30_ F2");
    EXPECT_THAT(linesFrom(all, "Aš", 3),
                ElementsAre(" Aš           0010001 " + rest, " Brno         0010002 " + rest,
                            "              0010003 " + rest));
    // Brno is named on its first row, 10002, and again here, because 10028 opens the second page.
    EXPECT_THAT(linesOf(all), Contains(" Brno         0010028 " + rest));
    // This list takes those without a prohlaseni, so skier 3 is alone in it and the club is named
    // on that row.
    EXPECT_THAT(linesOf(*TiskProhl(office(), {race})).filter("Novák"),
                ElementsAre(" Brno         0010003 Novák"));
}

TEST_F(TextLists, SkiersOfTheSeriesLogWhatStopsThem)
{
    const QString taken = TiskProhl(office(), {race})->path;
    // A directory in place of the file makes writing fail while everything before it still works.
    QFile::remove(taken);
    QDir().mkdir(taken);
    EXPECT_THROW(TiskProhl(office(), {race}), Failure);
    db().removeAll<Kategorie>();
    // The keys lack, in turn, the series, the race and the category. Nothing is printed and the
    // result is empty, but no exception is thrown.
    for (const RaceKey key : {RaceKey{7, 3}, RaceKey{1, 3}, race})
        EXPECT_FALSE(TiskSEZ(office(), {key}, {}));

    // TiskProhl logs its failure under TISKSEZ as well, with severity 5 instead of 9. For a
    // missing series the race is logged as 0, although 3 was asked for.
    EXPECT_THAT(loggedEvents("ID, sz, zavod, popis, starah, severity"),
                ElementsAre("TISKSEZ|1|1|Chyba při tvorbě výstupního souboru||5",
                            "TISKSEZ|7|0|Data o souboru závodů nenalezena||9",
                            "TISKSEZ|1|3|Data o závodu nenalezena||9",
                            "TISKSEZ|1|1|Data o kategorii nenalezena|MI|9"));
}

TEST_F(TextLists, BibNumbersCountTheEmptyLineOfAGroupButNotItsHeading)
{
    givenField(25);
    // The first page ends after 23 lines not counting group headings: 1 + 20 + 1 + 1 for the first
    // case, 1 + 21 + 1 for the second and 1 + 22 for the third. In the second case the empty line
    // of the new group still falls on page 1, so its heading opens page 2 without one.
    for (const auto &[firstOfSecondGroup, expected] : {std::pair(21, "H _ g 20r _ g r F1 3_ H g 4r 28_ F2"),
                                                       {22, "H _ g 21r _ F1 3_ H g 4r 28_ F2"},
                                                       {23, "H _ g 22r F1 3_ H _ g 3r 28_ F2"}}) {
        db().execute("UPDATE zavodnik SET kr = iif(kod < ?, 'JČ', 'ZČ')", firstOfSecondGroup);
        EXPECT_EQ(outline(TiskSLk(office(), onShortPages)), expected);
    }

    db().execute("UPDATE zavodnik SET tj = 'Aš', nat = 'CZE'");
    EXPECT_THAT(linesFrom(TiskSLo(office(), {race}), "Aš", 2),
                ElementsAre(" Aš", "              000000  Novák                        1"));
    changeSeries("typzavodu = 'FIS'");
    // A FIS series is grouped by nation instead of club. The nation is printed on the first row of
    // a page, so 22 rows on page 1 make bib 23 the next to carry it.
    EXPECT_THAT(linesOf(TiskSLo(office(), onShortPages)).filter(QRegularExpression("^ CZE")),
                ElementsAre(" CZE          000000  Novák                        1",
                            " CZE          000000  Novák                       23"));
}

TEST_F(TextLists, DaySummaryTakesTheRacesOfThatDayInThatSeries)
{
    givenField(21);
    givenRace({.zavod = 2, .kategorie = "ZY"});
    givenRace({.zavod = 3, .dateofrace = QDate(2027, 1, 17)});
    givenRace({.sz = 2});
    // One skier in each further race: the first shares day and series with the main race, the
    // second differs in the day and the third in the series.
    for (const RaceKey key : {RaceKey{1, 2}, RaceKey{1, 3}, RaceKey{2, 1}})
        givenEntry({.sz = key.sz, .zavod = key.zavod, .kod = 1, .prijmeni = "Nováková"});
    db().execute("UPDATE zavodnik SET tj = 'Aš', kat = iif(zavod = 2, 'ZY', 'MI')");

    const WrittenList list = TiskSLSUM(office(), onShortPages);
    // 21 + 1 rows: only race 2 has joined. The club stays the same on page 2, so just the heading
    // of the new category is printed, after an empty line.
    EXPECT_EQ(outline(list), "H 2_ 2g 21r F1 3_ H _ g r 30_ F2");
    EXPECT_THAT(linesOf(list), Contains(QString(30, ' ') + "Slalom 16.01.2027"));
    EXPECT_THAT(linesFrom(list, "Aš", 2), ElementsAre(" Aš", " Muži"));

    db().execute("UPDATE zavodnik SET kat = 'MI'");
    // With one category the last row continues the group, so club and category are both named
    // again at the top of the page.
    EXPECT_EQ(outline(TiskSLSUM(office(), onShortPages)), "H 2_ 2g 21r F1 3_ H 2g r 31_ F2");
}

TEST_F(TextLists, PenaltyListShowsTheComputation)
{
    // Nine lines are asked for and three come back, so the list ends right after the message,
    // without a footer.
    EXPECT_THAT(linesFrom(TiskPrir(office(), {race}).list, "nelze vypočítat", 9),
                ElementsAre(testing::_, " " + QString(78, '-'), ""));

    db().execute("UPDATE zavody SET adder = 3, zvalue = 1.5, maxvalue = 330, minprir = 250");
    db().execute("UPDATE kategorie SET zvprirazce = 1");
    for (int bib = 0; const Points body : {200_pts, noPoints, 210_pts, 220_pts, 230_pts, 240_pts, 100_pts}) {
        // The initialisers in braces are evaluated in order, so ++bib for the code is done before
        // startnr reads it.
        givenEntry({.kod = ++bib, .prijmeni = "Novák", .tj = "Aš", .zpr = 3, .body = body, .startnr = bib});
        givenRun(bib, 1, bib == 7 ? status::DNF : status::QLF, 50_sec);
        // The totals are 100 to 105 seconds for bibs 1 to 6, which makes 7.3 race points for each
        // second behind. Bib 7 fell in run 1 but counts among the best at the start with his 100
        // points.
        givenRun(bib, 2, status::QLF, Time::fromWhole(49 + bib));
    }

    // Bib 2 is placed but has no list points, so his columns stay blank and bibs 1, 3, 4, 5 and 6
    // count. 195.78 + 3 - 1.50 gives 197.28, which the minimum raises to 250.
    EXPECT_EQ(asBlock(linesFrom(TiskPrir(office(), {race}).list, "Novák", 42)), R"(
     1    1   Novák               Aš                 200.00    200.00      0.00
     2    2   Novák               Aš
     3    3   Novák               Aš                 210.00    210.00     14.60
     4    4   Novák               Aš                 220.00    220.00     21.90
     5    5   Novák               Aš                 230.00    230.00     29.20
     6    6   Novák               Aš                 240.00    240.00     36.50
 ------------------------------------------------------------------------------
              Součet                                           1100.00   102.20


                           PĚT NEJLEPŠÍCH NA STARTU

  Poř   St.   Příjmení            Oddíl                Body
         č.   a jméno                                listiny
 ------------------------------------------------------------------------------
  DNF1    7   Novák               Aš                 100.00
     1    1   Novák               Aš                 200.00
     3    3   Novák               Aš                 210.00
     4    4   Novák               Aš                 220.00
     5    5   Novák               Aš                 230.00
 ------------------------------------------------------------------------------
              Součet                                 960.00


         (B) Body 5 nejlepších na startu             960.00
         (A) Body 5 nejlepších z první desítky                 1100.00
         (C) Body ze závodu týchž 5 jako v (A)                           102.20

         Výpočet
         (A) 1100.00 + (B) 960.00 - (C) 102.20 = 1957.80    : 10 =       195.78
         Doplněk kategorie                                                 3.00
         Hodnota Z                                                 -       1.50
 --------------------------------------------------------------------------------------------------
         Vypočtená přirážka           =                                  197.28

         Minimální přirážka           =                                  250.00

         Použitá přirážka             =                                  250.00


                                                 Přísný Jan(CZE) # 871
                                                 Technický delegát
)");

    // Without a minimum and without the Z value their lines disappear, and with them the line of
    // the computed penalty. 195.78 + 3 is then applied directly.
    db().execute("UPDATE zavody SET minprir = 0");
    db().execute("UPDATE kategorie SET zvprirazce = 0");
    const QStringList end = linesFrom(TiskPrir(office(), {race}).list, "Doplněk", 99);
    // Counted from the category supplement, 12 lines must remain. The size is asserted first
    // because the indexes below would otherwise reach outside the list.
    ASSERT_EQ(end.size(), 12);
    EXPECT_EQ(end[2], "         Použitá přirážka             =                                  198.78");
    EXPECT_TRUE(end[9].endsWith("SLM9/1"));
}

TEST_F(TextLists, AListThatDoesNotFitOnTheDiskLeavesTheEarlierOneWhole)
{
    const WrittenList earlier = TiskSL1(office(), {race});
    givenField(100);
    // The room is enough for a list as long as the earlier one but not for one with 100 rows. The
    // disk stays full as long as this object lives.
    const FullDisk disk(earlier.text.size() + 100);
    EXPECT_THAT([&] { TiskSL1(office(), {race}); }, testing::ThrowsMessage<Failure>(cannotWrite));
    // Both lists have the same name, so the old file must not be emptied before the new text has
    // been written in full.
    EXPECT_EQ(readFile(earlier.path), earlier.text.toUtf8());
}

TEST_F(TextLists, FinalResultsNeedTheirOwnFileButNotThatOfThePenalty)
{
    givenSmallRace();
    const QString rest = " - 01 - 16.01.2027 - M - SL - 001 - VEKA.txt";
    // A directory under the name of the result list keeps that file from being written.
    QDir().mkdir(path("VYS" + rest));
    EXPECT_THAT([&] { TiskV2(office(), {race}); }, testing::ThrowsMessage<Failure>(cannotWrite));
    // The failure must come before the places are stored; otherwise the database would hold
    // results that no list shows.
    EXPECT_EQ(entry(250).pos, 0);
    // The pattern also catches names with something after .txt, and the filter for files passes
    // over the directory made above. Not even a penalty list may remain.
    EXPECT_THAT(office().folder().entryList({"*.txt*"}, QDir::Files), IsEmpty());

    // Now the penalty list is the one that cannot be written. That is reported as a warning, while
    // the results are printed and the places stored.
    QDir().rename(path("VYS" + rest), path("PRIR" + rest));
    EXPECT_EQ(TiskV2(office(), {race}).warning.value().text(), cannotWrite);
    EXPECT_EQ(entry(250).pos, 3);

    // A race that does not exist gives a warning too, not an exception.
    EXPECT_EQ(TiskV2(office(), {{1, 9}}).warning.value().text(), "Informace o závodu nenalezeny");
}

} // namespace
} // namespace quendo
