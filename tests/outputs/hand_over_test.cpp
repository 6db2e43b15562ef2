/*
 * Presses the buttons that pass results on as XML, mail, text, spreadsheet or referee's document,
 * and checks the files, their contents and what the user is told. The fixture's races are not
 * rolled up, so points or a status in an output show that the press did that first. A file that
 * cannot be saved is staged by putting a folder in its place. An InstalledPrograms object decides
 * which other programs appear to be present, and a test may put its own in place of the fixture's.
 */
#include "outputs/ui/output_panel.h"
#include "platform/files.h"
#include "support/installed_programs.h"
#include "support/office_test.h"
#include "support/readers.h"

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto toFederation = "Odeslat výsledky do FIS";
constexpr auto toProcessor = "Odeslat výsledky zpracovateli";
constexpr auto daySet = "Sada sestav (jeden den)";

/// Two races on one day and a third on the next, each with two finishers who are not rolled up yet.
class HandOver : public OfficeTest
{
protected:
    HandOver()
    {
        for (const int zavod : {1, 2, 3}) {
            // The codex, 101 to 103, reappears in the names of the XML files, as in CZE101.xml.
            givenRace({.zavod = zavod,
                       .dateofrace = QDate(2027, 1, zavod < 3 ? 16 : 17),
                       .codex = QString::number(100 + zavod),
                       .pocetkol = 1,
                       .fvalue = 700});
            // Kod 2 is stored before kod 1, while the faster time goes to kod 1. The name carries
            // quotes, an ampersand, angle brackets and braces, and the first name a comma and a
            // trailing blank, to try the escaping of each format.
            for (const int kod : {2, 1}) {
                givenEntry({.zavod = zavod,
                            .kod = kod,
                            .jmeno = "Jan, ml. ",
                            .prijmeni = R"(O'Neil & "Žluť" <{x}>)",
                            .nat = "CZE",
                            .tj = "Lyže",
                            .p = true,
                            .zpr = 3,
                            .body = 12.5_pts,
                            .startnr = kod});
            }
        }
        // Kod 1 gets 50 seconds and kod 2 gets 55. With fvalue 700 the second earns 700 * (55 / 50
        // - 1) = 70.00 points.
        db().execute("UPDATE kolozavodnika SET status = 'QLF', timefinish = 45 + 5 * kod");
        panel.setRace(race);
        user.open(panel);
    }

    void click(const QString &caption, const QString &answer = {})
    {
        // The answer is queued first because the question comes up during the click.
        if (!answer.isEmpty())
            user.willAnswer(answer);
        user.click(panel, caption);
    }

    QStringList written(const QStringList &patterns = {"*.xml", "*.txt", "*.eml", "REPREF*"})
    {
        // QDir::Files leaves out the folders that tests create in place of files, so they are not
        // taken for output.
        return office().folder().entryList(patterns, QDir::Files, QDir::Name);
    }

    QString nationsAndPoints(const QString &file)
    {
        // A union comes back in document order, so nation and points alternate, competitor by
        // competitor.
        return xpath(path(file), "//Competitor/Nation/text() | //Racepoints/text()").join(u'|');
    }

    // Declared before the panel, so the programs are in place when the panel is built and outlive
    // it.
    InstalledPrograms programs{{InstalledPrograms::mailClient, InstalledPrograms::wordProcessor}};
    OutputPanel panel{office(), [] { return PrintOptions(); }};
};

TEST_F(HandOver, TheXmlExportOpensTheFileOfTheRaceOrOfEachRaceOfItsDay)
{
    click("Stát / Oddíl");
    click("Export do XML");
    EXPECT_THAT(user.takeOpenedFiles(), ElementsAre("CZE101.xml"));
    EXPECT_EQ(nationsAndPoints("CZE101.xml"), "CZE/Lyže|  0.00|CZE/Lyže| 70.00");
    // The export also leaves the result list and the penalty list in the folder.
    EXPECT_EQ(written({"VYS - *", "PRIR - *"}).size(), 2);

    click(daySet);
    click("Export do XML");
    // Race 3 is on the next day and stays out.
    EXPECT_THAT(user.takeOpenedFiles(), ElementsAre("CZE101.xml", "CZE102.xml"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    // A file that cannot be saved is told of, and is not opened.
    QFile::remove(path("CZE101.xml"));
    office().folder().mkdir("CZE101.xml");
    click("Export do XML");
    EXPECT_THAT(user.takeOpenedFiles(), ElementsAre("CZE102.xml"));
    EXPECT_TRUE(user.lastMessage().text.contains("CZE101.xml nelze uložit"));
    EXPECT_EQ(user.takeMessages().size(), 1);
}

TEST_F(HandOver, TheXmlHasFreshPointsEvenIfTheFinalListCannotBeCreated)
{
    click("Export do XML");
    const QString list = written({"VYS - *"}).value(0);
    QFile::remove(path(list));
    // The folder takes the exact name of the first export's list, so the second export cannot
    // write it.
    office().folder().mkdir(list);
    db().execute("UPDATE kolozavodnika SET timefinish = 60 WHERE kod = 2");

    click("Export do XML");

    EXPECT_EQ(user.takeMessages().size(), 1);
    // 700 * (60 / 50 - 1) = 140.00, so the new time reached the XML although the list failed.
    EXPECT_EQ(nationsAndPoints("CZE101.xml"), "CZE|  0.00|CZE|140.00");
}

TEST_F(HandOver, EachMailCarriesEveryRaceOfTheSeriesToItsOwnRecipients)
{
    // Three MAIL settings start out empty; this test fills in one recipient for each.
    EXPECT_EQ(db().scalar<int>("SELECT count(*) FROM ids WHERE \"table\" LIKE 'MAIL%' AND param = ''"), 3);
    settings().setpar("MAILFIS", "fis@example.org");
    settings().setpar("MAILCOPY", "copy@example.org");
    const QString subject = "Subject: Výsledky lyžařských závodů: " + GetSZSlovy(office(), 1, 50);

    click(toFederation, "Ano");
    // "Ne" is the default, so sending takes a deliberate choice.
    EXPECT_EQ(user.lastMessage().defaultButton, "Ne");
    EXPECT_THAT(user.takeOpenedFiles(), ElementsAre("MAIL FIS - 001 - VEKA.eml"));
    // All three races are attached, including the one on the next day. The copy goes as Bcc here
    // and as Cc in the mail to the processor.
    EXPECT_THAT(mailLines(path("MAIL FIS - 001 - VEKA.eml")),
                ElementsAre("X-Unsent: 1", "To: fis@example.org", "Bcc: copy@example.org", subject, "text ''",
                            "CZE101.xml intact", "CZE102.xml intact", "CZE103.xml intact"));
    EXPECT_EQ(nationsAndPoints("CZE103.xml"), "CZE|  0.00|CZE| 70.00");

    // A file that cannot be saved is told of, and stays out.
    settings().setpar("MAILMAKER", "maker@example.org");
    // The first mail left this file behind, and a folder cannot be made while it is there.
    QFile::remove(path("CZE102.xml"));
    office().folder().mkdir("CZE102.xml");
    click(toProcessor, "Ano");
    EXPECT_TRUE(user.lastMessage().text.contains("CZE102.xml nelze uložit"));
    EXPECT_THAT(mailLines(path(user.takeOpenedFiles().value(0))),
                ElementsAre("X-Unsent: 1", "To: maker@example.org", "Cc: copy@example.org", subject,
                            "text ''", "CZE101.xml intact", "CZE103.xml intact"));
    // The processor's file has the club where the federation's has the nation, so the same file
    // name is written anew for each recipient.
    EXPECT_EQ(nationsAndPoints("CZE103.xml"), "Lyže|  0.00|Lyže| 70.00");
}

TEST_F(HandOver, WithoutTheOtherProgramNothingIsWrittenUnlessTheUserAsksForTheFilesAlone)
{
    // Takes the place of the fixture's programs until the end of the test.
    const InstalledPrograms none({});
    click(toFederation, "Zrušit");
    click(toFederation, "Ano");
    EXPECT_EQ(user.lastMessage().text,
              "Tato funkce vyžaduje MS Outlook, který pravděpodobně není na tomto počítači "
              "nainstalován. Odešlete prosím výsledky zpracovateli ručně.");
    click("Protokol arbitra 1.kolo");
    EXPECT_EQ(user.lastMessage().text,
              "Tato funkce vyžaduje MS Word, který pravděpodobně není na tomto počítači nainstalován. ");
    EXPECT_THAT(written(), IsEmpty());

    // "Ne" still writes the XML files, but no mail is made and nothing is opened.
    click(toProcessor, "Ne");
    EXPECT_THAT(written({"*.xml", "*.eml"}), ElementsAre("CZE101.xml", "CZE102.xml", "CZE103.xml"));
    EXPECT_THAT(user.takeOpenedFiles(), IsEmpty());
}

TEST_F(HandOver, ANoticeSaysWhereAFileIsThatTheDesktopCannotOpen)
{
    // A notice is recognised by the folder's path in a label; the labels are read afresh at each
    // call.
    const auto notices = [&] { return labelsOf(panel).filter(office().folder().absolutePath()); };
    // Plain text can be opened but XML cannot, so the list below brings no notice and the export
    // does.
    const InstalledPrograms editor({"text/plain"});
    db().removeAll<Reporty>();
    click("Seznam dle bodů");
    EXPECT_THAT(notices(), IsEmpty());

    click(daySet);
    click("Export do XML");
    // Two files are written, but a single notice stands, naming the second.
    EXPECT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices().value(0).contains("CZE102.xml"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

TEST_F(HandOver, RacesWithoutACodexOfTheirOwnAreNamedBeforeAnythingIsWritten)
{
    // Races 1 and 3 are both reported below, so a1 and A/1 count as the same codex despite case
    // and slash. Race 2 keeps its own 102 and is not named.
    db().execute("UPDATE zavody SET codex = CASE zavod WHEN 1 THEN 'a1' WHEN 3 THEN 'A/1' ELSE codex END");
    givenRace({.zavod = 4});

    click(toFederation, "Ano");
    EXPECT_THAT(
        user.lastMessage().text.split(u'\n').mid(2).replaceInStrings(QRegularExpression(" - .*:"), ":"),
        ElementsAre("1: codex a1", "3: codex A/1", "4: bez codexu"));
    click(daySet);
    click("Export do XML");
    EXPECT_TRUE(user.lastMessage().text.endsWith("bez codexu"));
    EXPECT_THAT(written(), IsEmpty());

    // A second click switches the day set off. A race exported alone may lack a codex, and its
    // file is then plain CZE.xml.
    click(daySet);
    panel.setRace(RaceKey{1, 4});
    click("Export do XML");
    EXPECT_THAT(user.takeOpenedFiles(), ElementsAre("CZE.xml"));
}

TEST_F(HandOver, TheRefereeButtonsRollUpTheSelectedRaceAloneAndStoreNoSelection)
{
    click(daySet);
    click("Protokol arbitra 1.kolo");
    click("Protokol arbitra 2.kolo");

    const QString parts = GetZavSlovyShort(office(), race) + " - 001 - VEKA.doc";
    // One document for each press, although the day set is on.
    EXPECT_THAT(user.takeOpenedFiles(), ElementsAre("REPREF 1 - " + parts, "REPREF 2 - " + parts));
    EXPECT_EQ(entry(1).status1, "QLF");
    EXPECT_EQ(settings().getpar("MAINLASTZAV"), "");
}

TEST_F(HandOver, TheTextExportTakesTheEntriesAsStoredAndTheSpreadsheetRollsThemUp)
{
    click("Export do CSV");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Údaje o závodnících byly uloženy do souboru zavodnik.txt"));
    const QStringList lines = QString(readFile(path("zavodnik.txt"))).split("\r\n");
    // Two entries and the empty piece after the last line break.
    ASSERT_EQ(lines.size(), 3);
    // Quotes are doubled and the trailing blank of the first name is dropped; the spreadsheet
    // below keeps that blank.
    EXPECT_EQ(lines[0],
              R"(1,1,2,"Jan, ml.","O'Neil & ""Žluť"" <{x}>","CZE","Lyže",0,T,"","",0,0,"",3,12.50,0.00,)"
              R"(0,0,0,"",0,2,0,0,0.000,0.000,0.000,0.000,0.000,"","","",0,"","",0,0.00,0)");

    click(daySet);
    click("Export do XLS");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Údaje o závodnících byly uloženy do souboru zavodnik.xls"));
    const QStringList rows = spreadsheetRows(path("zavodnik.xls"));
    // A heading and two entries for each of the three races.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0], u'\'' + fieldNames<Zavodnik>().join("'|'") + u'\'');
    EXPECT_TRUE(rows[1].startsWith(R"(1|1|2|'Jan, ml. '|'O'Neil & "Žluť" <{x}>'|'CZE'|'Lyže'|0|TRUE|)"));
    // Only one race's pair of entries has been rolled up, even with the day set on.
    EXPECT_EQ(rows.filter("'QLF'").size(), 2);
}

TEST_F(HandOver, AnExportThatFailedIsNotAnnounced)
{
    for (const auto &[caption, file] :
         {std::pair("Export do XLS", "zavodnik.xls"), {"Export do CSV", "zavodnik.txt"}}) {
        office().folder().mkdir(file);
        click(caption);
        // A single message means that the failure was not followed by the usual notice of success.
        EXPECT_EQ(user.takeMessages().size(), 1);
        EXPECT_EQ(user.lastMessage().title, fileFailureTitle);
    }
}

} // namespace
} // namespace quendo
