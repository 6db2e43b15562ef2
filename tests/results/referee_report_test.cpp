/*
 * Checks the referee's report, a word processor form that TiskREP fills in for one run of a race
 * and then opens. The fixture stores a race and blocks of bibs with chosen statuses, prints the
 * report and reads the opened document back as lines, with table cells parted by bars. The tests
 * then compare stretches of lines counted from the first row of the disqualified, so they depend
 * on the layout of the template.
 */
#include "platform/files.h"
#include "results/referee_report.h"
#include "support/installed_programs.h"
#include "support/office_test.h"
#include "support/readers.h"

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RefereeReport : public OfficeTest
{
protected:
    static constexpr int firstDisqualifiedLine = 6;

    RefereeReport() { givenRace(); }

    void givenBibs(int first, int last, QLatin1String status1, QLatin1String status2 = status::NST)
    {
        db().transaction([&] {
            for (int bib = first; bib <= last; ++bib) {
                // The name holds quotes, a backslash and braces, which have a meaning of their own
                // in SQL or RTF and must come out unchanged. The gate is nine times the bib, so a
                // gate on the wrong row shows.
                givenEntry({.kod = bib,
                            .jmeno = "Jiří",
                            .prijmeni = R"(O'Neil "Žluť" \{x})",
                            .nat = "CZE",
                            .startnr = bib,
                            .status1 = status1,
                            .status2 = status2,
                            .branka = 9 * bib,
                            .rozhodci = "Šťastný"});
            }
        });
    }

    QStringList reportOfRun(int kz)
    {
        // EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value. If nothing was opened, value(0) gives an empty name and the next check fails.
        EXPECT_TRUE(TiskREP(office(), race, kz));
        const QString name = user.takeOpenedFiles().value(0);
        EXPECT_TRUE(name.startsWith(QString("REPREF %1 - 01 - ").arg(kz))) << name.toStdString();
        return documentLines(path(name));
    }

    InstalledPrograms programs{{InstalledPrograms::wordProcessor}};
};

TEST_F(RefereeReport, TheFormOfAFisRaceIsFilledInEnglishWithThatRunAlone)
{
    db().execute("UPDATE souborzavodu SET typzavodu = 'FIS'");
    db().insert(Jury{.sz = 1, .zavod = 1, .juryid = Jury::Referee, .first = "Čeněk", .last = "Říha"});
    givenBibs(1, 1, status::QLF, status::DSQ);
    givenBibs(2, 13, status::QLF, status::DNS);
    givenBibs(14, 15, status::QLF, status::DNF);
    givenBibs(16, 16, status::DSQ);

    const QStringList lines = reportOfRun(2);

    EXPECT_THAT(
        lines.mid(2, 2),
        ElementsAre(
            "Název závodu / Name of the event: Zimní pohár",
            "Kategorie / Category: Men|Disciplína / Discipline: Slalom 2. Run|Datum / Date: 16.01.2027"));
    // Bib 16 was disqualified in run 1, so the second row of the report on run 2 stays empty.
    EXPECT_THAT(lines.mid(firstDisqualifiedLine, 2),
                ElementsAre(R"(1|Jiří O'Neil "Žluť" \{x} (CZE)| 9|Šťastný)", ""));
    // The form has eleven rows for the disqualified, so the next section starts eleven lines on.
    // Its first line takes eleven bibs beside the heading, from the highest down, and the twelfth
    // goes to a line of its own.
    EXPECT_THAT(lines.mid(firstDisqualifiedLine + 11, 3),
                ElementsAre("Nestartovali: Did not start|13|12|11|10|9|8|7|6|5|4|3", "2",
                            "Nedokončili: Did not finish|15|14"));
    EXPECT_THAT(lines.filter("Datum / Date: " + dateText(QDate::currentDate()) + "|"), testing::SizeIs(1));
    EXPECT_THAT(lines.filter("Arbitr / Referee: Čeněk Říha|"), testing::SizeIs(1));
    // The filled form goes to a file with a name of its own; these two must hold the same bytes
    // afterwards.
    EXPECT_EQ(readFile(path("reportref1.doc")), readFile(path("reportref.doc")));
}

TEST_F(RefereeReport, NobodyIsLostFromFullSectionsEvenAfterLibreOfficeSavedTheTemplate)
{
    givenBibs(1, 13, status::DSQ);
    givenBibs(21, 44, status::DNS);
    givenBibs(51, 99, status::DNF);

    const QStringList lines = reportOfRun(1);

    EXPECT_THAT(
        lines,
        Contains(
            "Kategorie / Category: Muži|Disciplína / Discipline: Slalom 1. kolo|Datum / Date: 16.01.2027"));
    EXPECT_EQ(lines.value(firstDisqualifiedLine), R"(13|Jiří O'Neil "Žluť" \{x} (CZE)|117|Šťastný)");
    // Thirteen disqualified push the later sections down by two lines. Lines after the first of a
    // section take twelve bibs: 24 non-starters make 11 + 12 + 1, and 49 who did not finish make
    // 11 + 12 + 12 + 12 + 2.
    EXPECT_THAT(lines.mid(firstDisqualifiedLine + 12, 9),
                ElementsAre(R"(1|Jiří O'Neil "Žluť" \{x} (CZE)| 9|Šťastný)",
                            "Nestartovali: Did not start|44|43|42|41|40|39|38|37|36|35|34",
                            "33|32|31|30|29|28|27|26|25|24|23|22", "21",
                            "Nedokončili: Did not finish|99|98|97|96|95|94|93|92|91|90|89",
                            "88|87|86|85|84|83|82|81|80|79|78|77", "76|75|74|73|72|71|70|69|68|67|66|65",
                            "64|63|62|61|60|59|58|57|56|55|54|53", "52|51"));
    EXPECT_THAT(lines.filter("Arbitr / Referee: ....."), testing::SizeIs(1));

    // Saving the template again may write its text and marks differently, yet the report must come
    // out line for line the same.
    writeFile(path("reportref.doc"), savedByLibreOffice(path("reportref.doc"), "rtf"));
    EXPECT_EQ(reportOfRun(1), lines);
}

TEST_F(RefereeReport, MissingDataAreLoggedAndAMissingTemplateIsTold)
{
    givenRace({.zavod = 2, .kategorie = "ZY"});
    db().removeAll<Kategorie>(QString("ZY"));
    // The keys lack, in turn, the series, the race and the category. Each is logged and TiskREP
    // still returns true; for the missing series the race is logged as 0.
    for (const RaceKey key : {RaceKey{7, 1}, RaceKey{1, 7}, RaceKey{1, 2}})
        EXPECT_TRUE(TiskREP(office(), key));
    EXPECT_THAT(loggedEvents("sz, zavod, ID, popis, starah, severity"),
                ElementsAre("7|0|TISKSEZ|Data o souboru závodů nenalezena||9",
                            "1|7|TISKSEZ|Data o závodu nenalezena||9",
                            "1|2|TISKSEZ|Data o kategorii nenalezena|ZY|9"));

    QFile::remove(path("reportref.doc"));
    EXPECT_THAT([&] { return TiskREP(office(), race); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("reportref.doc v pracovní složce chybí")));
    // Neither the three calls above nor the failed one may leave a document behind or open one.
    EXPECT_THAT(office().folder().entryList({"*.doc"}), IsEmpty());
    EXPECT_THAT(user.takeOpenedFiles(), IsEmpty());
}

} // namespace
} // namespace quendo
