/*
 * Lays out reports over small tables and checks what lands on the pages. Tests about content
 * compare the report's lines, which needs no PDF; tests about page breaks, widths and positions
 * print to a PDF and read it back with poppler's tools. Expected positions are in millimetres from
 * the top left corner of the page.
 */
#include "platform/report/ui/printing.h"
#include "report_test.h"
#include "support/programs.h"

#include <QRegularExpression>

namespace quendo {
namespace {

using testing::ElementsAre;

class ReportLayout : public ReportTest
{
protected:
    // Each call overwrites the same out.pdf, so read one result before asking for the next.
    QString pdfOf(const Report &report)
    {
        printToPdf(report, "test", folder.filePath("out.pdf"));
        return folder.filePath("out.pdf");
    }

    /// Where poppler finds each word, in millimetres.
    static QList<std::pair<QString, QRectF>> wordsOf(const QString &pdf)
    {
        // Matches one word element of pdftotext's output, with left, top, right and bottom as
        // groups 1 to 4 and the text as group 5. A dot does not match a line break, so the greedy
        // last group stays within its line.
        const QRegularExpression word(
            R"re(xMin="(.+?)" yMin="(.+?)" xMax="(.+?)" yMax="(.+?)">(.*)</word>)re");
        QList<std::pair<QString, QRectF>> words;
        for (const auto &match : word.globalMatch(outputOf("pdftotext", {"-bbox", pdf, "-"}))) {
            // PDF lengths are in points, 72 to an inch of 25.4 mm, so 36 points become 12.7 mm.
            const auto mm = [&](int group) { return match.captured(group).toDouble() * 25.4 / 72; };
            words.append({match.captured(5), QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4)))});
        }
        return words;
    }
};

TEST_F(ReportLayout, FillsFieldsFromTheRowTheHeaderAndTheValuesAndLeavesOutEmptySections)
{
    givenRacers("AB");
    data.values["Sum"] = qint64(0);
    // Cuts instead of rounding: 61.239 prints as 61.2.
    data.formats["short"] = [](const Value &time) { return valueAs<Decimal<3>>(time).truncated(1).text(1); };
    // A doubled opening brace prints one brace, so "{{{racers.#count}}" is a brace, the field, and
    // a closing brace that stands for itself, giving "{2}". Names match in any case, as Sum and
    // RACERS show. Two texts in one band come out joined by a bar, the empty table out loses even
    // its title, and racers.club outside the section takes the first row.
    EXPECT_THAT(reportOf(R"(
        <title><text>{title} {{{racers.#count}} {SUM}</text></title>
        <section table="out"><title><text>Out</text></title></section>
        <section table="RACERS"><detail><text>{#row}. {club}</text><text>{time:short} {runs}</text></detail></section>
        <summary><text>{racers.club}</text></summary>)")
                    .lines(),
                ElementsAre("Pohár {2} 0", "1. A|61.2 2", "2. B|61.2 2", "A"));
}

TEST_F(ReportLayout, ConditionsChooseItems)
{
    givenRacers("ABC");
    // Beside each condition stand the bibs it lets through, joined together. A bare field holds
    // when it is not zero, so runs, which is 2, lets all three through. In the ninth case "not"
    // covers the whole comparison "club = C", which leaves bib 2. A field or count of the empty
    // table out does not hold.
    const std::pair<const char *, const char *> cases[] = {
        {"runs", "123"},          {"not runs", ""},  {"bib != 2", "13"},
        {"bib &lt;= 2", "12"},    {"bib>2", "3"},    {"club = B or bib = 3", "23"},
        {"time > 61.238", "123"}, {"#even", "2"},    {"bib >= 2 and not club = C", "2"},
        {"out.bib", ""},          {"out.#count", ""}};
    for (const auto &[condition, bibs] : cases) {
        // The title has a line and no text, so it adds nothing to the joined bibs.
        const Report report = reportOf(QString(R"(<title><line/></title>
                       <section table="racers"><detail><text if="%1">{bib}</text></detail></section>)")
                                           .arg(condition));
        EXPECT_EQ(report.lines().join(""), bibs) << condition;
    }
}

TEST_F(ReportLayout, HeadsRepeatAndNeitherAHeadingNorASummaryStandsAlone)
{
    // Five bands to a page. Club B's heading would be the last of page 2, the summary the first of page 4.
    givenRacers("AAAABBB");
    // The footer leaves 267 mm on page 1 and the page header 257 mm on later ones, so five bands
    // of 50 fit and a sixth does not. On page 2 the heading of club B would fit as the fifth band,
    // but without a row below it, so it moves on. On page 3 bib 7 would fit too, but it is held
    // back to go with the summary.
    const Report report = reportOf(R"(
        <title height="50"><text>title</text></title>
        <pageHeader height="10" if="#page > 1"><text>more</text></pageHeader>
        <section table="racers">
          <columnHeads height="50"><text>heads</text></columnHeads>
          <groupHeader height="50" by="club"><text>{club}: {#count}</text></groupHeader>
          <detail height="50"><text>{bib}</text></detail>
        </section>
        <summary height="50"><text>signed</text></summary>
        <pageFooter height="10"><text>{#page}/{#pages}</text></pageFooter>)");
    // The repeated heading still says "A: 4" on page 2, so #count covers the whole group and not
    // the rows on that page.
    EXPECT_THAT(pagesOf(pdfOf(report)),
                ElementsAre(ElementsAre("title", "heads", "A: 4", "1", "2", "1/4"),
                            ElementsAre("more", "heads", "A: 4", "3", "4", "2/4"),
                            ElementsAre("more", "heads", "B: 3", "5", "6", "3/4"),
                            ElementsAre("more", "heads", "B: 3", "7", "signed", "4/4")));
}

TEST_F(ReportLayout, GroupsNest)
{
    givenRacers("AAB");
    // All three times are equal, yet the time heading prints again under B, because a change of
    // the outer group starts the inner one anew. The footer prints once its group has ended and
    // still has to show that group's club and count, "2 of A".
    EXPECT_THAT(reportOf(R"(<section table="racers">
          <groupHeader by="club"><text>{club}</text></groupHeader>
          <groupHeader by="time"><text>{time}</text></groupHeader>
          <detail><text>{bib}</text></detail>
          <groupFooter by="club"><text>{#count} of {club}</text></groupFooter>
          <summary><text>{#count} in all</text></summary></section>)")
                    .lines(),
                ElementsAre("A", "61.239", "1", "2", "2 of A", "B", "61.239", "3", "1 of B", "3 in all"));
}

TEST_F(ReportLayout, AColumnThatIsNotPrintedLeavesItsWidthToTheOthers)
{
    givenRacers("A");
    // runs is 2, so the Time column drops out. Its neighbours have equal widths of 10 and share
    // the 190 mm between the margins, 95 mm each, so they begin at 10 and 105 mm. The expected
    // positions add 0.8 mm for the text within its cell.
    const auto words = wordsOf(pdfOf(reportOf(R"(<section table="racers">
          <column width="10" head="Bib">{bib}</column>
          <column width="20" head="Time" if="runs = 1" optional="yes">{time}</column>
          <column width="10" head="Club">{club}</column>
          <columnHeads><heads/></columnHeads><detail><cells/></detail></section>)")));
    ASSERT_EQ(words.size(), 4);
    for (const auto &[word, rect] : words)
        EXPECT_NEAR(rect.left(), word == u"Bib" || word == u"1" ? 10.8 : 105.8, 0.3) << qPrintable(word);
}

TEST_F(ReportLayout, ALongTextShrinksAndIsThenElidedWithinItsWidth)
{
    // Both texts start at the 10 mm margin and are 20 mm wide, so they must end before 30 mm. The
    // first fits whole once shrunk; the second is still too long and ends in an ellipsis.
    const auto words = wordsOf(pdfOf(reportOf(R"(
        <title><text width="20">Nejezchlebová</text></title>
        <title><text width="20">Nejezchlebová-Skočdopolová</text></title>)")));
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].first, "Nejezchlebová");
    EXPECT_THAT(words[1].first.toStdString(), testing::MatchesRegex("Nejezchlebová.*…"));
    for (const auto &word : words)
        EXPECT_LT(word.second.right(), 30);
}

TEST_F(ReportLayout, APageOfATextListTakesOneSheetWithNothingCutOff)
{
    for (const auto &[count, length] : {std::pair(40, 80), {57, 99}, {70, 160}, {999, 40}}) {
        // Without a space poppler reports each line as one word, so words can be counted as lines.
        // The last letter differs from the rest, so a cut-off end cannot pass unnoticed.
        const QString line = QString(length - 1, u'x') + u'Ž';
        // Every row ends in a form feed, yet even 999 of them must stay on one page.
        data.tables["sestava"] = {{"radek"}, std::vector<Record>(size_t(count), {line + u'\f'})};
        const QString pdf = pdfOf(Report::load(sourcePath("data/folder"), "sestava.frx", data));
        EXPECT_EQ(pagesOf(pdf).size(), 1);
        const auto words = wordsOf(pdf);
        ASSERT_EQ(words.size(), count);
        EXPECT_EQ(words.last().first, line);
        // This is an A4 page less margins of 10 mm. All lines are alike, so the last one is the
        // lowest and stands for the rest.
        EXPECT_TRUE(QRectF(10, 10, 190, 277).contains(words.last().second)) << count;
    }
}

} // namespace
} // namespace quendo
