/*
 * Prints report forms to PDF from sample data, reads the text back from the pages and compares it
 * with the text lists, the XML export, the database or fixed lines. In tests that use it,
 * `givenSeries` fills the database first, since report content is built from there. `contentOf`
 * then sets the mode and builds the content, `printedPages` prints it and reads it back, and
 * `printedLines` chains the two. Regular expressions pull the same figures from both sides, so
 * differences of layout don't count.
 */
#include "library/cup_tables.h"
#include "library/times.h"
#include "outputs/list_sheets.h"
#include "outputs/outputs.h"
#include "platform/files.h"
#include "platform/report/form_file.h"
#include "platform/report/ui/printing.h"
#include "results/xml_results.h"
#include "sample/sample.h"
#include "support/office_test.h"
#include "support/print_queue.h"

#include <QRegularExpression>

namespace quendo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// What the pattern captures in each line that it matches.
QList<QStringList> captured(const QStringList &lines, const QString &pattern)
{
    // Each TIME in a pattern becomes a capturing group of its own, for times such as 39.99 or
    // 1:00.01, and counts as a column of the result.
    const QRegularExpression expression(QString(pattern).replace("TIME", R"(((?:\d+:)?\d+\.\d\d))"));
    QList<QStringList> rows;
    for (const QString &line : lines) {
        // `simplified` lets patterns use single spaces between columns. `sliced(1)` drops the
        // whole match and keeps the groups; an optional group skipped at the front stays as an
        // empty string, so the later columns keep their index.
        if (const auto match = expression.match(line.simplified()); match.hasMatch())
            rows.append(match.capturedTexts().sliced(1));
    }
    return rows;
}

/// A text list leaves the place blank where it is that of the row above.
QList<QStringList> withSharedPlaces(QList<QStringList> rows)
{
    // Going downwards carries a place through a longer tie: 4, blank, blank becomes 4, 4, 4. The
    // first row has nothing above it and stays as it is.
    for (qsizetype row = 1; row < rows.size(); ++row) {
        if (rows[row][0].isEmpty())
            rows[row][0] = rows[row - 1][0];
    }
    return rows;
}

class StandardForms : public OfficeTest
{
protected:
    /// The last of five races, so that it has a partner for the combination.
    static constexpr RaceKey printed{1, 5};

    // Fills the first and the fifth race and leaves the three between them empty. Each skier also
    // gets points in five disciplines, and the table of races gets one row per entry.
    void givenSeries(int entries)
    {
        addSampleSeries(office(), {{entries}, {0}, {0}, {0}, {entries}});
        for (const RaceKey each : {race, printed})
            storePenalty(db(), each);
        // One transaction takes in 6 rows per entry, which makes 540 for a series of 90, so they
        // are committed together.
        db().transaction([&] {
            for (int number = 0; number < entries; ++number) {
                const Skier skier = sampleSkier(number);
                for (int spread = 7; const char *disc : {"DH", "SL", "GS", "SG", "KB"}) {
                    // The product is taken modulo 100 before 1 is added, so points lie between 1
                    // and 100. With 16 entries the first skier gets 16 * 8 % 100 + 1 = 29 in DH
                    // and 16 * 9 % 100 + 1 = 45 in SL.
                    const int points = 1 + (entries - number) * ++spread % 100;
                    db().insert(Racers{skier.kod, skier.prijmeni, skier.jmeno, skier.nat, "Jasan", disc,
                                       "WCSL", points, 20, points + 20, 50, "10", points + 60});
                }
                db().insert(Races{"SL", QDate(2027, 1, 2).addDays(number), "Horní Mísečky", "CZE"});
            }
        });
    }

    // Built anew at each call, so a changed `nattj` reaches the reports that follow. The fives are
    // the number of the `printed` race.
    OutputJob job()
    {
        return {office(),
                printed,
                {.chSL = true,
                 .chOS = true,
                 .grouping = Grouping::Club,
                 .nattj = nattj,
                 .AFTER1 = 30,
                 .AFTER2 = 30,
                 .SL1OD = 5,
                 .SL1DO = 5,
                 .SL2OD = 5,
                 .SL2DO = 5}};
    }

    ReportContent contentOf(const Output &output, OutputMode mode)
    {
        // Without a WHERE the mode goes to every template, and it must be there before
        // `chosenTemplate` reads the database. It stays in force until another mode is written.
        db().execute("UPDATE reporty SET status = ?", int(mode));
        return output.report(job(), output.chosenTemplate(db()));
    }

    /// The PDF stays for a human to look at if QUENDO_PICTURES names a folder.
    QList<QStringList> printedPages(const QString &form, const ReportData &data, const QString &name)
    {
        const QDir folder(qEnvironmentVariable("QUENDO_PICTURES", office().folder().path()));
        folder.mkpath(".");
        // The name joins the caller's word and the form, so printing the same pair again replaces
        // the earlier PDF. Tests that want to keep both pass different words.
        const QString pdf = folder.filePath(name + '-' + form + ".pdf");
        printToPdf(Report::load(office().folder(), form, data), {}, pdf);
        return pagesOf(pdf);
    }

    QList<QStringList> printedPages(const ReportContent &content, const QString &name)
    {
        // `data()` is called for each print, so values changed in `content` between two prints
        // show up in the second.
        return printedPages(content.form, content.data(), name);
    }

    QStringList printedLines(const QString &id, OutputMode mode, const QString &name = "lines")
    {
        // Pages are joined into one list, so a pattern finds its rows on whichever page they fall.
        QStringList lines;
        for (const QStringList &page : printedPages(contentOf(outputNamed(id), mode), name))
            lines += page;
        return lines;
    }

    int nattj = 3;
};

class EveryStandardForm : public StandardForms, public testing::WithParamInterface<int>
{};

// Prints the outputs in both languages and looks for three things: the title on each page, the
// page number in its last line, and every name of the report's tables somewhere in the text.
TEST_P(EveryStandardForm, PrintsItsTitleItsPageNumbersAndEveryCompetitor)
{
    givenSeries(GetParam());
    for (const Output &output : outputs()) {
        for (const OutputMode mode : {StandardCz, StandardGb}) {
            // An output that exports instead is passed over, and one without an id is printed in
            // the Czech mode alone.
            if (output.exportInstead || (output.id.isEmpty() && mode == StandardGb))
                continue;
            const ReportContent content = contentOf(output, mode);
            SCOPED_TRACE(content.form.toStdString());
            const auto pages = printedPages(content, QString::number(GetParam()));

            QString text;
            for (int number = 0; const QStringList &page : pages) {
                EXPECT_THAT(page.join(u' ').toStdString(),
                            HasSubstr(content.header.tit3.trimmed().toStdString()));
                // The last line must hold the page's number and the page count, such as 2/3.
                // Blanks are removed first, so spacing around the slash doesn't matter.
                EXPECT_TRUE(QString(page.last())
                                .remove(u' ')
                                .contains(QString("%1/%2").arg(++number).arg(pages.size())));
                text += page.join(u'\n');
            }
            for (const auto &[name, table] : content.tables) {
                // A missing column has a negative index, so the larger of the two belongs to
                // whichever name column the table has. With neither, the loop below runs over an
                // empty list.
                const int column = std::max(table.indexOf(u"celejm"), table.indexOf(u"lastname"));
                for (const Record &row : column < 0 ? std::vector<Record>() : table.rows)
                    EXPECT_TRUE(text.contains(displayText(row[column]))) << qPrintable(name);
            }
        }
    }
}

// With 0 entries there are no competitors to look for, but the titles and page numbers are still
// checked on the pages that come out.
INSTANTIATE_TEST_SUITE_P(Entries, EveryStandardForm, testing::Values(0, 16, 90));

TEST_F(StandardForms, EachIsWrittenAsOneFileThatReadsBackTheSame)
{
    const QStringList names = office().folder().entryList({"*.frx"});
    // The exact count, 43, catches a form that is missing or left over, and keeps an empty folder
    // from passing the loop unchecked.
    EXPECT_EQ(names.size(), 18 * 2 + 7);
    for (const QString &name : names) {
        const ReportForm form = loadForm(office().folder(), name);
        EXPECT_TRUE(readForm({name, writeForm(form)}) == form) << qPrintable(name);
    }
}

TEST_F(StandardForms, ResultsShowThePlacesTimesAndPointsOfTheTextListAndTheXml)
{
    givenSeries(70);
    // The thousandths must be cut before adding: 39.999 and 60.011 show as 39.99 and 1:00.01,
    // which make 1:40.00. Adding first would give 100.010 seconds, or 1:40.01. Two equal winners
    // also put a shared place at the top.
    for (const int kod : {150'020, 150'021}) { // two winners
        givenRun(kod, 1, status::QLF, 39.999_sec, printed);
        givenRun(kod, 2, status::QLF, 60.011_sec, printed);
    }
    const auto linesOf = [&](auto write) { return write(office(), job().listRequest()).text.split(u'\n'); };
    // The text list may leave the place blank, hence the optional first group and the filling in
    // afterwards. The sheets are expected to print the place in each row.
    const auto run1 = withSharedPlaces(captured(linesOf(TiskV1), R"(^(?:(\d+) )?(\d+) \D+ TIME$)"));
    const auto totals =
        withSharedPlaces(captured(linesOf(TiskV2), R"(^(?:(\d+) )?(\d+) 015\d{4}.* TIME TIME TIME (\S+)$)"));
    // Without this, patterns that match nothing would let two empty lists pass as equal.
    ASSERT_GT(totals.size(), 50);

    // Captures place and bib, then passes over the code, the name, the year and the texts up to
    // the first time, so the groups line up with those of the text lists.
    const QString competitor = R"(^(\d+) (\d+) 15\d{4} \D+ \d{4} \D+ )";
    for (const OutputMode mode : {StandardCz, StandardGb}) {
        for (const char *id : {"71A", "71B", "71C"})
            EXPECT_EQ(captured(printedLines(id, mode), competitor + "TIME"), run1) << id;
        // The difference to the winner is matched but not captured: the winners' rows have none,
        // and the rows of `totals` don't hold it either.
        for (const char *id : {"72A", "72B", "72C"})
            EXPECT_EQ(captured(printedLines(id, mode), competitor + R"(TIME TIME TIME (?:\+\S+ )?(\S+))"),
                      totals)
                << id;
    }

    const QString xml = SaveXML(office(), printed, NationText::Nation);
    // Counts from 1 because column 0 of `totals` is the place, which is not looked up in the XML.
    // Bib thus meets column 1 and Racepoints column 5.
    for (int column = 1; const char *element : {"Bib", "Timerun1", "Timerun2", "Totaltime", "Racepoints"}) {
        const QStringList values =
            outputOf("xmllint", {"--xpath", QString("//AL_ranked//%1/text()").arg(element), xml})
                .split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(values.size(), totals.size());
        // Both sides pass through `Dosec`, so the values are compared and not their spelling. The
        // equal sizes asserted above keep the index within `totals`.
        for (qsizetype row = 0; row < values.size(); ++row)
            EXPECT_EQ(Dosec(values[row]), Dosec(totals[row][column])) << element << row;
        ++column;
    }

    EXPECT_THAT(totals.first(2), ElementsAre(ElementsAre("1", "21", "39.99", "1:00.01", "1:40.00", "0.00"),
                                             ElementsAre("1", "20", "39.99", "1:00.01", "1:40.00", "0.00")));
    // The sheet for the second run is compared by start position, bib and first-run time, the
    // three groups of both patterns.
    EXPECT_EQ(captured(printedLines("52A", StandardCz), competitor + "TIME"),
              captured(linesOf(TiskSL2), R"(^(\d+) (\d+) \D+ TIME \.)"));
}

TEST_F(StandardForms, ListsShowTheBibsCodesAndPointsOfTheirTextLists)
{
    givenSeries(70);
    struct Case
    {
        const char *id;
        WrittenList (*write)(Office &, const ListRequest &);
        const char *inList;
        const char *onSheet;
    };
    // Both patterns of a case capture the same two figures in the same order: bib and code for
    // 51A, code and points for 45A. Leading zeros of the code and the extra numbers on the sheet
    // stay outside the groups.
    const Case cases[] = {
        {"51A", TiskSL1, R"(^(\d+) 0*(1\d{5}) \D)", R"(^\d+ (\d+) (1\d{5}) \D)"},
        {"45A", TiskSL0, R"(^0*(1\d{5}) \D+ (\d+\.\d\d)$)",
         R"(^\d+ \d+ (1\d{5}) \D+ \d{4} \D+ (\d+\.\d\d)$)"},
    };
    for (const Case &list : cases) {
        const auto expected =
            captured(list.write(office(), job().listRequest()).text.split(u'\n'), list.inList);
        ASSERT_GT(expected.size(), 60) << list.id;
        for (const OutputMode mode : {StandardCz, StandardGb})
            EXPECT_EQ(captured(printedLines(list.id, mode), list.onSheet), expected) << list.id;
    }
}

TEST_F(StandardForms, ThePenaltyShowsTheSumsOfItsTextList)
{
    givenSeries(30);
    const QStringList list = TiskPrir(office(), job().listRequest()).list.text.split(u'\n');
    // One line of the text list yields A, B, C and the result of the division by 10; the undivided
    // sum is matched but not captured. `value(0)` gives an empty list if no line matches, where an
    // index would run out of range.
    const QStringList sums =
        captured(list, R"(\(A\) (\S+) \+ \(B\) (\S+) - \(C\) (\S+) = \S+ : 10 = (\S+))").value(0);
    const QString sheet = printedLines("73D", StandardCz).join(u'\n');
    QStringList shown;
    // On the sheet a step is known by how its line begins, and its figure is the last word. The
    // first four answer to the text list, the fifth to the penalty stored with the race.
    for (const char *step : {"A Body", "B Body", "C Body", R"(\(A \+ B)", "Použitá"})
        shown += captured(sheet.split(u'\n'), QString(R"(^%1.* (\S+)$)").arg(step)).value(0);
    EXPECT_EQ(shown, sums + QStringList{db().find<Zavody>(printed)->applpenalty.text()});
}

TEST_F(StandardForms, APrintedTextListHasAllItsCharacters)
{
    givenSeries(70);
    const QString text = TiskV2(office(), job().listRequest()).text;
    QString onPaper;
    // Each sheet cut from the text must fit on one page. The running number in the name keeps the
    // PDFs apart, as they share one form.
    for (int number = 0; const ReportData &sheet : sheetsOf(text)) {
        const auto pages = printedPages(sheetForm, sheet, QString("sheet%1").arg(++number));
        ASSERT_EQ(pages.size(), 1);
        onPaper += pages.first().join("");
    }
    // With blanks removed on both sides, the comparison covers the characters and their order but
    // not their position on the paper.
    EXPECT_EQ(onPaper.remove(u' '), text.simplified().remove(u' '));
}

TEST_F(StandardForms, ColumnsFollowTheRaceAndTheOptions)
{
    givenSeries(16);
    EXPECT_THAT(printedLines("72A", StandardCz),
                Contains("Poř. St. č. Kód Jméno Roč. Stát Oddíl 1. kolo 2. kolo Celkem Ztráta Body Pohár"));
    // The option and the race both change before the second print, which must then lose the
    // columns for the nation, the two runs, the points and the cup.
    nattj = 2;
    db().execute("UPDATE zavody SET pocetkol = 1, pohar = 0, prirazka = 0");
    const QStringList plain = printedLines("72A", StandardGb, "plain");
    EXPECT_THAT(plain, Contains("Rank Bib Code Name Year Club Total Diff."));
    EXPECT_THAT(plain.filter(QRegularExpression("2ND RUN|PENALTY|Cup points")), testing::IsEmpty());
}

TEST_F(StandardForms, SummaryStartListsHeadTheRowsOfEachRace)
{
    givenRace({.zavod = 1});
    givenRace({.zavod = 2, .dateofrace = QDate(2027, 1, 17), .disciplina = "OS"});
    givenRace({.zavod = 3, .kategorie = "ZY"});
    // The two bibs run against each other and swap between races, so the order shows which one a
    // list is sorted by. Novák has 1 and then 2 in race 1, but 2 and then 1 in race 2. The start
    // numbers stay 7 and 8, so sorting by them would show as well.
    for (const int zavod : {1, 2, 3}) {
        givenEntry({.zavod = zavod,
                    .kod = 150001,
                    .jmeno = "Jan",
                    .prijmeni = "Novák",
                    .kat = "MI",
                    .bib = zavod,
                    .startnr = 7,
                    .bib2 = 3 - zavod});
        givenEntry({.zavod = zavod,
                    .kod = 150002,
                    .jmeno = "Petr",
                    .prijmeni = "Dvořák",
                    .kat = "MI",
                    .bib = 3 - zavod,
                    .startnr = 8,
                    .bib2 = zavod});
    }
    givenEntry({.zavod = 2,
                .kod = 150003,
                .jmeno = "Eva",
                .prijmeni = "Malá",
                .kat = "ZY",
                .bib = 3,
                .startnr = 9,
                .bib2 = 3});
    // Asks for races 1 to 2. Race 3 has entries too, but none of its headings or rows may appear.
    const OutputJob job{office(), race, {.SL1OD = 1, .SL1DO = 2, .SL2OD = 1, .SL2DO = 2}};

    const QStringList names{"Novák", "Dvořák", "Malá"};
    const QRegularExpression heading("^(Závod|Race|Muži|Men|Ženy|Ladies) ");
    // Reduces a report to its outline: a row becomes the surname found in it, a heading stays
    // whole, and other lines are dropped. The lines come straight from the report, without a PDF.
    const auto outline = [&](const char *id, OutputMode mode) {
        db().execute("UPDATE reporty SET status = ?", int(mode));
        const Output &output = outputNamed(id);
        const ReportContent content = output.report(job, output.chosenTemplate(db()));
        QStringList shown;
        for (const QString &line : Report::load(office().folder(), content.form, content.data()).lines()) {
            const auto name =
                std::ranges::find_if(names, [&](const QString &each) { return line.contains(each); });
            if (name != names.end())
                shown << *name;
            else if (heading.match(line).hasMatch())
                shown << line;
        }
        return shown;
    };
    EXPECT_THAT(outline("51D", StandardCz),
                ElementsAre("Závod 1 - 16.01.2027 - Muži - Slalom  (2)", "Muži  (2)", "Novák", "Dvořák",
                            "Závod 2 - 17.01.2027 - Muži - Obří slalom  (3)", "Muži  (2)", "Dvořák", "Novák",
                            "Ženy  (1)", "Malá"));
    EXPECT_THAT(outline("52D", StandardGb),
                ElementsAre("Race 1 - 16.01.2027 - Men - Slalom  (2)", "Men  (2)", "Dvořák", "Novák",
                            "Race 2 - 17.01.2027 - Men - Giant Slalom  (3)", "Men  (2)", "Novák", "Dvořák",
                            "Ladies  (1)", "Malá"));
}

TEST_F(StandardForms, ThePerformanceAnalysisShowsTheSegmentsOfItsRun)
{
    givenSeries(16);
    ReportContent content = contentOf(outputNamed("Command22"), StandardGb);
    // Refers to `content` and prints anew at each call, so the second call shows the run set in
    // between. Until `lnrun` is set, the first run is expected.
    const auto heads = [&] {
        return printedPages(content, "run").first().filter("Rank Bib").join(u' ').toStdString();
    };
    EXPECT_THAT(heads(), AllOf(HasSubstr("Run 1"), Not(HasSubstr("Run 2"))));
    content.values["lnrun"] = 2;
    EXPECT_THAT(heads(), AllOf(HasSubstr("Run 2"), Not(HasSubstr("Run 1"))));
}

TEST_F(StandardForms, ThePerformanceAnalysisHeadsTheStatusOfARunThatEndedWithoutATime)
{
    givenSeries(16);
    const Skier fallen = sampleSkier(3);
    // The status is stored with an empty time. It must appear under the headings of both runs,
    // although it was given in the first.
    givenRun(fallen.kod, 1, status::DNF, {}, printed);
    ReportContent content = contentOf(outputNamed("Command22"), StandardGb);
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        content.values["lnrun"] = run;
        const QStringList page = printedPages(content, QString("status%1").arg(run)).first();
        EXPECT_THAT(page.filter("Rank Bib").join(u' ').toStdString(),
                    HasSubstr(QString("Run %1 Rk Diff. Status").arg(run).toStdString()));
        EXPECT_THAT(page.filter(fallen.prijmeni).join(u' ').toStdString(), HasSubstr(" DNF"));
    }
}

TEST_F(StandardForms, ThePerformanceAnalysisLeavesBlankASegmentThatWasNotSkied)
{
    givenSeries(16);
    const Skier fallen = sampleSkier(3);
    Kolozavodnika record = runRecord(fallen.kod, 1, printed);
    // The skier gets an intermediate time but no finish, so the segment between the two was never
    // completed.
    db().change(record, [](Kolozavodnika &run) { run.timeim1 = 30.12_sec; });
    givenRun(fallen.kod, 1, status::DNF, {}, printed);

    const ReportContent content = contentOf(outputNamed("Command22"), StandardGb);
    const Records &table = content.tables.at("performance");
    const auto row = std::ranges::find_if(table.rows, [&](const Record &each) {
        return each[size_t(table.indexOf(u"prijmeni"))] == Value(fallen.prijmeni);
    });
    ASSERT_NE(row, table.rows.end());
    // The table does hold a figure for the segment, 0 - 30.12 = -30.12. The check below is
    // therefore a real one: the negative time exists in the data and must not reach the paper.
    EXPECT_EQ(valueAs<Time>((*row)[size_t(table.indexOf(u"r1i1fi"))]), -30.12_sec);

    const QStringList line = printedPages(content, "segments").first().filter(fallen.prijmeni);
    // One line exactly, as the checks below read the first and would tell nothing about a second.
    ASSERT_THAT(line, testing::SizeIs(1));
    EXPECT_THAT(line.first().simplified().toStdString(),
                AllOf(HasSubstr(" 30.12 "), HasSubstr(" DNF"), Not(HasSubstr("-30.12"))));
}

} // namespace
} // namespace quendo
