/*
 * Checks the results file that SaveXML writes by filling the tables of a fresh folder, saving the
 * race and reading the file back. The first test compares the whole document as text; the others
 * pick single values out with XPath. Each test stores its race before its entries, because
 * givenEntry asks the race how many runs it has. The last test also recomputes the race before
 * saving, since it changes the number of runs afterwards.
 */
#include "library/roll_up.h"
#include "library/skier_tables.h"
#include "results/penalty.h"
#include "results/xml_results.h"
#include "support/office_test.h"
#include "support/readers.h"

namespace quendo {
namespace {

using testing::ElementsAre;

class XmlResults : public OfficeTest
{
protected:
    // Takes the fixture's constant `race`, so a test that stored its race under another key would
    // not get it here. The result is the path of the written file.
    QString saved(NationText nationText = NationText::Nation) { return SaveXML(office(), race, nationText); }
};

TEST_F(XmlResults, EveryElementStandsInItsPlace)
{
    // The series points to this row through listina 3, and Usedfislist shows the row's cislo, 622,
    // not the 3.
    db().insert(Listiny{.listina = 3, .cislo = 622});
    // The spaces after the place must be trimmed, and the &, < and > of the title must come back
    // as entities. The type FIS gives way to the race's own NJR, which becomes the Category.
    db().insert(Souborzavodu{.sz = 1,
                             .place = "Špičák  ",
                             .titleofrace1 = "A & B <x>",
                             .nat = "CZE",
                             .timing = "Časy",
                             .processing = "Data",
                             .typzavodu = "FIS",
                             .listina = 3});
    // 3 October 2026 already belongs to season 2027, while the 30 September of a later test still
    // gives 2026. The number of runs stays blank, so givenRace makes it two.
    givenRace({.dateofrace = QDate(2026, 10, 3),
               .kategorie = "ZY",
               .disciplina = "OS",
               .codex = "0123",
               .typzavodu = "NJR",
               .fvalue = 980,
               .calcpenalty = 8.5_pts,
               .applpenalty = 15_pts,
               .weather = "jasno",
               .snow = "tvrdý",
               .starttemp = "-5",
               .finishtemp = "-2"});
    // The delegate goes into Raceheader as TD, the chief of race into AL_race. No referee is
    // stored, yet the Referee element is expected with empty children.
    db().insert(Jury{1, 1, Jury::Delegate, "Jan", "Král", "SVK", "815"});
    db().insert(Jury{1, 1, Jury::ChiefOfRace, "Petr", "Malý", "CZE"});
    // Only run 1 gets a course row. The second Course must appear all the same, with empty texts
    // and with zeros padded to three characters.
    db().insert(Kolozavodu{.sz = 1,
                           .zavod = 1,
                           .kz = 1,
                           .homolnr = "1/2",
                           .gates = 45,
                           .gateswithchange = 7,
                           .starttime = "9:30"});
    // XML 1.0 allows neither U+0001 nor U+FFFF, so the first name must come out as plain "Eva".
    // The time 59.999 s must give 0:59.99: the thousandths are cut off, as rounding would make it
    // 1:00.00.
    givenEntry({.kod = 12345678,
                .jmeno = "Eva\x01\uFFFF",
                .prijmeni = R"(O'Neil & "Žluť")",
                .nat = "AUT",
                .tj = "Wien",
                .rocnik = 2001,
                .startnr = 4,
                .timesofar = 59.999_sec,
                .time2k = 61.2_sec,
                .totaltime = 121.19_sec,
                .status2 = status::QLF});
    // Disqualified in the first run, hence Run 1 and Gate 104. She has no club, and NationAndClub
    // then leaves the slash standing: "CZE/".
    givenEntry({.kod = 7,
                .jmeno = "Iva",
                .prijmeni = "Nová",
                .nat = "CZE",
                .rocnik = 1999,
                .startnr = 9,
                .status1 = status::DSQ,
                .branka = 104});

    const QString file = saved(NationText::NationAndClub);

    EXPECT_EQ(file, path("CZE0123.xml"));
    // Line breaks are removed on both sides, so the expected text can be wrapped freely between
    // elements. Spaces inside elements are kept, which is how the padding in " 45" and "  8.50"
    // gets compared.
    EXPECT_EQ(outputOf("xmllint", {"--noblanks", file}).remove(u'\n'), QString(R"(
<?xml version="1.0" encoding="UTF-8"?>
<Fisresults><Raceheader Sector="AL" Sex="L"><Season>2027</Season><Codex>0123</Codex><Nation>CZE</Nation>
<Discipline>GS</Discipline><Category>NJR</Category><Racedate><Day>3</Day><Month>10</Month><Year>2026</Year></Racedate>
<Eventname>A &amp; B &lt;x&gt;</Eventname><Place>Špičák</Place><TD Function="Delegate"><Tdnumber>815</Tdnumber>
<Tdlastname>Král</Tdlastname><Tdfirstname>Jan</Tdfirstname><Tdnation>SVK</Tdnation></TD></Raceheader>
<AL_race><Jury Function="Chiefrace"><Jurylastname>Malý</Jurylastname><Juryfirstname>Petr</Juryfirstname>
<Jurynation>CZE</Jurynation></Jury><Jury Function="Referee"><Jurylastname/><Juryfirstname/><Jurynation/></Jury>
<Course Run="1"><Homologation>1/2</Homologation><Starttime>9:30</Starttime><Gates> 45</Gates>
<Turninggates>  7</Turninggates></Course>
<Course Run="2"><Homologation/><Starttime/><Gates>  0</Gates><Turninggates>  0</Turninggates></Course>
<AL_raceinfo><Snow>tvrdý</Snow><Weather>jasno</Weather><Temperatureatstart>-5</Temperatureatstart>
<Temperatureatfinish>-2</Temperatureatfinish><Timingby>Časy</Timingby><Dataprocessingby>Data</Dataprocessingby>
<Usedfislist>622</Usedfislist><Appliedpenalty> 15.00</Appliedpenalty><Calculatedpenalty>  8.50</Calculatedpenalty>
<Fvalue> 980</Fvalue></AL_raceinfo>
<AL_classified><AL_ranked Status="QLF"><Rank>1</Rank><Bib>4</Bib><Competitor><Fiscode>12345678</Fiscode>
<Lastname>O'Neil &amp; "Žluť"</Lastname><Firstname>Eva</Firstname><Sex Sex="L"/><Nation>AUT/Wien</Nation>
<Yearofbirth>2001</Yearofbirth></Competitor><AL_result><Timerun1>0:59.99</Timerun1><Timerun2>1:01.20</Timerun2>
<Totaltime>2:01.19</Totaltime><Racepoints>  0.00</Racepoints></AL_result></AL_ranked></AL_classified>
<AL_notclassified><AL_notranked Status="DSQ"><Run>1</Run><Bib>9</Bib><Competitor><Fiscode>7</Fiscode>
<Lastname>Nová</Lastname><Firstname>Iva</Firstname><Sex Sex="L"/><Nation>CZE/</Nation>
<Yearofbirth>1999</Yearofbirth></Competitor><Gate>104</Gate></AL_notranked></AL_notclassified></AL_race></Fisresults>
)")
                                                                           .remove(u'\n'));
}

TEST_F(XmlResults, RanksCountThroughTiesAndTheOthersFollowGroupByGroup)
{
    givenRace();
    using namespace status;
    // Status of run 1, status of run 2 and total time; the position in the array gives the bib, 1
    // to 12. The values go straight into the entries without a roll-up, so they need not agree
    // with the run records.
    const std::tuple<QLatin1String, QLatin1String, Time> outcomes[] = {
        {QLF, QLF, 600_sec}, {QLF, QLF, 100_sec}, {QLF, QLF, 100_sec}, {QLF, DSQ, {}},
        {DSQ, NST, {}},      {QLF, DNF, {}},      {QLF, DNQ, {}},      {DNF, NST, {}},
        {QLF, DNS, {}},      {DNS, NST, {}},      {DNS, NST, {}},      {QLF, WFS, {}}};
    for (int bib = 1; const auto &[first, second, total] : outcomes) {
        // Every entry gets a gate, 30 + bib, to show that only a disqualification prints it: 35
        // for bib 5 and 34 for bib 4, none for the others.
        givenEntry({.kod = bib,
                    .startnr = bib,
                    .totaltime = total,
                    .status1 = first,
                    .status2 = second,
                    .branka = 30 + bib});
        ++bib;
    }

    const QString file = saved();

    // Bibs 2 and 3 tie at 100 s but get ranks 1 and 2, the higher bib first; the 600 s of bib 1
    // follow as rank 3.
    EXPECT_EQ(xpath(file, "//AL_ranked/*[self::Rank or self::Bib]/text() | //Totaltime/text()").join(u' '),
              "1 3 1:40.00 2 2 1:40.00 3 1 10:00.00");
    // `*[not(*)]` takes the children without children of their own, which leaves Competitor out.
    // The groups come as DNS, then DNF together with DNQ, then DSQ, with higher bibs first in
    // each. Bib 12, whose second run is WFS, appears in neither list.
    EXPECT_EQ(
        xpath(file, "//AL_notranked/@Status | //AL_notranked/*[not(*)]/text()").join(u' ').remove(" Status="),
        R"("DNS" 1 11 "DNS" 1 10 "DNS" 2 9 "DNF" 1 8 "DNQ" 2 7 "DNF" 2 6 "DSQ" 1 5 35 "DSQ" 2 4 34)");
}

TEST_F(XmlResults, ANationalRaceOfOneRunWithAHostileCodexStaysInTheFolder)
{
    // The slashes and the colon must vanish from the file name while the dots stay: "/../a:b"
    // after CZE gives "CZE..ab.xml".
    givenRace({.dateofrace = QDate(2026, 9, 30), .codex = "/../a:b", .pocetkol = 1, .applpenalty = -999_pts});
    givenEntry({.kod = 1, .nat = "CZE", .tj = "Lyže", .status2 = status::QLF});

    const QString file = saved(NationText::Club);

    EXPECT_EQ(file, path("CZE..ab.xml"));
    // concat() yields one string, so a single element is expected. In this race the header's Sex
    // holds the category MI, while the competitor's holds M. The series names no list, hence 0,
    // and Timerun2 is written even though there is just one Course.
    EXPECT_THAT(
        xpath(file, "concat(//Raceheader/@Sex, '|', //Season, '|', count(//Course), '|', //Usedfislist, '|', "
                    "//Appliedpenalty, '|', //Sex/@Sex, '|', //Competitor/Nation, '|', //Timerun2)"),
        ElementsAre("MI|2026|1|0|-999.00|M|Lyže|0:00.00"));
}

TEST_F(XmlResults, ARaceCutToOneRunShowsNoTimeOfTheRunThatNoLongerCounts)
{
    givenRace();
    for (const int kod : {1, 2}) {
        givenEntry({.kod = kod, .startnr = kod});
        givenRun(kod, 1, status::QLF, Time::fromWhole(49 + kod));
    }
    // Competitor 1 finishes the second run and competitor 2 does not, so both a time and a failure
    // have to lose their effect.
    givenRun(1, 2, status::QLF, 52_sec);
    givenRun(2, 2, status::DNF);
    // Changes only the race row; the records of run 2 remain in their table, and the roll-up has
    // to pass over them.
    db().execute("UPDATE zavody SET pocetkol = 1");

    rollUpRace(db(), race);
    storePenalty(db(), race);
    const QString file = saved();

    // The totals equal the first run, 0:50.00 and 0:51.00, without the 52 s of run 2. Competitor 2
    // is ranked again despite the DNF.
    EXPECT_EQ(xpath(file, "//AL_ranked/Bib/text() | //AL_result/*/text()").join(u' '),
              "1 0:50.00 0:00.00 0:50.00 999.99 2 0:51.00 0:00.00 0:51.00 999.99");
    EXPECT_EQ(xpath(file, "count(//AL_notranked)"), QStringList{"0"});
}

} // namespace
} // namespace quendo
