/*
 * Fills a race with entries and runs, asks for an output by its name, and compares the rows of the
 * tables that the report would print. Expected rows are lines of chosen fields, made by shown(),
 * so a test names just the fields it is about. The options and the collation are members of the
 * fixture, read at the moment data() is called, so a test sets them before asking. The cup tests
 * build on the same fixture and add points per skier and discipline.
 */
#include "library/skier_tables.h"
#include "outputs/cup_standings.h"
#include "outputs/outputs.h"
#include "outputs/performance.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// These fields of every row, separated by blanks.
QStringList shown(const Records &records, const QString &fields)
{
    QStringList lines;
    // Keeps the order of the rows, so a comparison checks sorting as well as content. A header is
    // a set of records too and is read in the same way.
    for (const Record &row : records.rows) {
        QStringList cells;
        for (const QString &field : fields.split(u' '))
            cells.append(displayText(row.at(records.indexOf(field))));
        lines.append(cells.join(u' '));
    }
    return lines;
}

class DetailTables : public OfficeTest
{
protected:
    // Computed anew on each call, so a change in the database or in the options shows up in the
    // next one.
    ReportData data(const QString &output, RaceKey of = race)
    {
        return reportData({office(), of, options, collation}, output);
    }

    QStringList rows(const QString &output, const QString &table, const QString &fields, RaceKey of = race)
    {
        return shown(data(output, of).tables.at(table), fields);
    }

    /// His bib number is his code, and his list points are ten times that.
    void givenFinisher(int kod, Time run1, Time run2)
    {
        givenEntry({.kod = kod, .zpr = 3, .body = Points::fromWhole(10 * kod), .startnr = kod});
        givenRun(kod, 1, status::QLF, run1);
        givenRun(kod, 2, status::QLF, run2);
    }

    OutputOptions options;
    Collation collation = Collation::CharacterCode;
};

TEST_F(DetailTables, ListsOfARaceHaveTheirOwnRowsAndOrder)
{
    givenRace();
    givenEntry(
        {.kod = 1, .prijmeni = "Čáp", .nat = "CZE", .tj = "Žatec", .body = 20_pts, .bib = 2, .startnr = 7});
    givenEntry({.kod = 2,
                .prijmeni = "Zeman",
                .nat = "SVK",
                .tj = "Aš",
                .body = 20_pts,
                .bib = 1,
                .startnr = 9,
                .bib2 = 2});
    givenEntry({.kod = 3, .prijmeni = "Dub", .nat = "CZE", .tj = "Aš", .body = 5_pts, .bib = 3, .bib2 = 1});
    givenRun(1, 1, status::QLF, 40_sec);
    givenRun(2, 1, status::QLF, 41.5_sec);
    givenRun(3, 1, status::QLF, 42_sec);
    options = {.grouping = Grouping::Club, .nattj = 3};

    // Skier 3 has no start number and is missing here, while list 51B includes him with 0.
    EXPECT_THAT(rows("51A", "pomzav", "kod oddil"), ElementsAre("2 SVK / Aš", "1 CZE / Žatec"));
    EXPECT_THAT(rows("51B", "pomzav", "cur_nat startnr"), ElementsAre("Aš 0", "Aš 9", "Žatec 7"));
    // The second run follows bib2, and skier 1, who has none, is left out. misto1 is the place in
    // the first run: 42 seconds is third, 41.5 second.
    EXPECT_THAT(rows("52A", "pomzav", "kod misto1"), ElementsAre("3 3", "2 2"));
    // The best time is taken from the skiers on this list: skier 1 was faster with 40 seconds but
    // does not start.
    EXPECT_THAT(shown(data("52A").header, "besttime nattj"), ElementsAre("41.500 3"));
    // List points come first, so Dub with 5 leads under both collations. Zeman and Čáp are equal
    // with 20, and there the collation decides: by character code Č comes after Z, in Czech before
    // it.
    EXPECT_THAT(rows("45A", "pomzav", "prijmeni"), ElementsAre("Dub", "Zeman", "Čáp"));
    collation = Collation::Czech;
    EXPECT_THAT(rows("45B", "pomzav", "prijmeni"), ElementsAre("Dub", "Čáp", "Zeman"));
}

TEST_F(DetailTables, RegisteredSkiersFollowTheOptions)
{
    givenRace();
    // Skier 3 has signed and drops out, because chProhl asks for those who have not.
    for (const auto &[kod, region, hasSigned] :
         {std::tuple(1, "PL", false), {2, "JC", false}, {3, "JC", true}}) {
        Lyzari skier;
        skier.sz = 1;
        skier.kod = kod;
        skier.kr = region;
        skier.prohlaseni = hasSigned;
        skier.sl = skier.os = 12.5_pts;
        db().insert(skier);
    }
    // Only slalom is chosen, so the giant slalom points show as 999.99 although the skier has 12.5
    // there too.
    options = {.chSL = true, .chProhl = true, .grouping = Grouping::Region};

    EXPECT_THAT(rows("32E", "pomzav", "nat kod sl os"),
                ElementsAre("JC 2 12.50 999.99", "PL 1 12.50 999.99"));
    EXPECT_THAT(shown(data("32E").header, "tit3 Razeni nattj"),
                ElementsAre("SEZNAM ZÁVODNÍKŮ- bez Prohlášení ! Kraj 0"));
}

TEST_F(DetailTables, SummariesSpanRacesOfTheSeriesOnly)
{
    givenRace({.zavod = 1, .kategorie = "ZY"});
    givenRace({.zavod = 2});
    givenRace({.zavod = 3, .dateofrace = QDate(2027, 1, 17), .kategorie = "ZY"});
    // A race with the same number in another series; skier 5 is there to show that he does not
    // slip into any summary.
    givenRace({.sz = 2});
    givenEntry({.zavod = 1, .kod = 1, .tj = "Cheb", .kat = "ZY", .bib = 2, .startnr = 5});
    givenEntry({.zavod = 1, .kod = 2, .tj = "Děčín", .kat = "ZY", .startnr = 4});
    givenEntry({.zavod = 2, .kod = 3, .tj = "Cheb", .kat = "MI", .bib = 1, .startnr = 6, .bib2 = 1});
    givenEntry({.zavod = 3, .kod = 4, .tj = "Cheb", .kat = "ZY", .bib = 1, .bib2 = 1});
    givenEntry({.sz = 2, .kod = 5, .tj = "Cheb", .kat = "MI", .bib = 1});
    // Without a range of races the list is empty.
    EXPECT_THAT(rows("51D", "pomzav", "kod"), IsEmpty());
    // SL1OD to SL1DO is the range of races for the first-run list, SL2OD to SL2DO the one for the
    // second run.
    options = {.grouping = Grouping::Club, .SL1OD = 1, .SL1DO = 3, .SL2OD = 2, .SL2DO = 2};

    EXPECT_THAT(rows("51C", "pomzav", "cur_nat kategsl kod"),
                ElementsAre("Děčín Ženy 2", "Cheb Muži 3", "Cheb Ženy 1"));
    // Races 1 to 3 are covered. Skier 2 has no bib and is missing.
    EXPECT_THAT(rows("51D", "pomzav", "zavod textc kod"), ElementsAre("1 Ženy 1", "2 Muži 3", "3 Ženy 4"));
    // Skier 4 has a bib for the second run as well, but his race 3 lies outside the range 2 to 2.
    EXPECT_THAT(rows("52D", "pomzav", "kod"), ElementsAre("3"));
}

TEST_F(DetailTables, ResultsSharePlacesAndSortOutTheRest)
{
    Zavody stored = givenRace({.fvalue = 730, .pohar = true});
    // Totals are 100, 100 and 101 seconds. Skiers 1 and 2 reach the same total in different ways,
    // so their places in the single runs differ.
    givenFinisher(1, 50_sec, 50_sec);
    givenFinisher(2, 49_sec, 51_sec);
    givenFinisher(3, 50_sec, 51_sec);
    // Start numbers run against the codes: 16, 15 and 14 for 4, 5 and 6. This shows below that
    // those who did not finish are listed by start number, 5 before 4.
    for (const int kod : {4, 5, 6})
        givenEntry({.kod = kod, .startnr = 20 - kod});
    givenRun(4, 1, status::DNF);
    givenRun(5, 1, status::DNF);
    givenRun(6, 1, status::QLF, 48_sec);
    givenRun(6, 2, status::DSQ, 40_sec);

    // After the first run skier 6 still leads with 48 seconds. Skiers 1 and 3 share place 3, the
    // higher number first.
    EXPECT_THAT(rows("71A", "pomqlf", "misto kod ztrata"),
                ElementsAre("1 6 0.000", "2 2 1.000", "3 3 2.000", "3 1 2.000"));
    EXPECT_THAT(rows("71A", "pomdnf", "kod"), ElementsAre("5", "4"));

    const ReportData results = data("72A");
    // Two share place 1, each with 100 cup points, and the next is third with 60. His race points
    // are (101 / 100 - 1) * 730 = 7.30. In misto2 the 40 seconds of the disqualified skier 6 do
    // not count, so 50 seconds is first.
    EXPECT_THAT(shown(results.tables.at("pomqlf"), "pos kod misto1 misto2 ztrata racepoints pohar"),
                ElementsAre("1 2 2 2 0.000 0.00 100", "1 1 3 1 0.000 0.00 100", "3 3 3 2 1.000 7.30 60"));
    EXPECT_THAT(shown(results.tables.at("pomdsq2"), "kod misto"), ElementsAre("6 0"));
    EXPECT_THAT(shown(results.header, "soucPohar appen"), ElementsAre("260 -999.00"));

    // With the cup switched off the report shows 0 for everyone, but the points stored in the
    // entries stay, as the last check confirms.
    db().changeField(stored, u"pohar", false);
    EXPECT_THAT(rows("72A", "pomqlf", "pohar"), ElementsAre("0", "0", "0"));
    EXPECT_THAT(shown(data("72A").header, "soucPohar"), ElementsAre("0"));
    EXPECT_EQ(entry(1).pohar, 100);
}

TEST_F(DetailTables, PenaltyCodeShowsNoRowsOfAnEarlierComputation)
{
    givenRace({.fvalue = 1000, .maxvalue = 200});
    // Totals run from 100 to 104 seconds, so with a factor of 1000 the race points are 0, 10, 20,
    // 30 and 40.
    for (int kod = 1; kod <= 5; ++kod)
        givenFinisher(kod, 50_sec, Time::fromWhole(49 + kod));

    // A = B = 10 + ... + 50, and C = 0 + 10 + ... + 40.
    const ReportData computed = data("73D");
    EXPECT_EQ(computed.tables.at("Best5Cil").rows.size(), 5);
    // A + B - C = 150 + 150 - 100 = 200, and a tenth of it is the penalty, 20.00.
    EXPECT_EQ(computed.values.at("lnsum"), Value(200_pts));
    EXPECT_THAT(shown(computed.header, "tit3 appen foot1r"), ElementsAre("VÝPOČET PŘIRÁŽKY 20.00 "));

    // Four finishers are left, too few for a penalty. The result is the code -999, and both tables
    // of five must be empty instead of showing the rows of the first call.
    givenRun(5, 2, status::DNF);
    const ReportData code = data("73D");
    EXPECT_THAT(shown(code.header, "tit3"), ElementsAre("PŘIRÁŽKU NELZE VYPOČÍTAT"));
    EXPECT_EQ(code.values.at("vypprir"), Value(-999));
    EXPECT_THAT(code.tables.at("Best5Cil").rows, IsEmpty());
    EXPECT_THAT(code.tables.at("Best5Start").rows, IsEmpty());
}

TEST(PerformanceAnalysis, PlacesEverySegmentByItself)
{
    // Bib 3 drops out in the second run, bib 2 in the first. The last entry has no bib but a
    // first-run time of 49 seconds.
    const std::vector<Zavodnik> entries{
        {.startnr = 4,
         .timesofar = 50_sec,
         .time2k = 52_sec,
         .totaltime = 102_sec,
         .timeim11 = 21_sec,
         .timeim12 = 22_sec,
         .status1 = "QLF",
         .status2 = "QLF",
         .pos = 1},
        {.startnr = 3,
         .timesofar = 50_sec,
         .time2k = 60_sec,
         .timeim12 = 20_sec,
         .status1 = "QLF",
         .status2 = "DNF"},
        {.startnr = 2, .timeim11 = 20_sec, .status1 = "DNF", .status2 = "NST"},
        {.startnr = 0, .timesofar = 49_sec, .status1 = "QLF"},
    };
    const auto analysis = [&](int run, PerformanceOrder order, const QString &fields) {
        return shown(toRecords(prepperf(entries, run, order)), fields);
    };
    // The entry without a bib is not listed but does count: 49 is the best time, so both others
    // are 1.000 behind with ranks 2 and 3. From the intermediate point to the finish bib 4 needs
    // 50 - 21 = 29. Bib 3 has no intermediate time, so he gets place 0 there and his whole 50
    // seconds as the second segment.
    EXPECT_THAT(
        analysis(1, PerformanceOrder::FinishersByPosition, "rank1 startnr r1stfidif r1sti1p r1i1fi r1i1fip"),
        ElementsAre("2 4 1.000 2 29.000 1", "3 3 1.000 0 50.000 3"));
    // The total at the second intermediate point is 50 + 22 = 72. Bib 3 keeps his place at that
    // point, but as he did not finish, his time2k of 60 is not shown.
    EXPECT_THAT(analysis(1, PerformanceOrder::AllByBib, "startnr r2st r2sti1p r2stfi toti1"),
                ElementsAre("2 DNF 0 0.000 0.000", "3 DNF 1 0.000 0.000", "4 QLF 2 52.000 72.000"));
    // In the second run bib 4 is the only finisher.
    EXPECT_THAT(analysis(2, PerformanceOrder::FinishersByPosition, "startnr totfip"), ElementsAre("4 1"));
}

class CupStandings : public DetailTables
{
protected:
    /// Of the World Cup, and one more on the WCSL list.
    void givenPoints(int code, const char *nation, const char *ski, const std::map<QString, int> &points)
    {
        for (const auto &[disc, value] : points)
            db().insert(Racers{.fiscode = code,
                               .nation = nation,
                               .ski = ski,
                               .disc = disc,
                               .wcpoints = value,
                               .points = value + 1});
    }
};

TEST_F(CupStandings, DisciplineSharesRanksAndOrdersTiesByTheTotal)
{
    // Discipline OS of the race corresponds to GS in the points.
    givenRace({.disciplina = "OS"});
    givenPoints(1, "", "", {{"GS", 80}, {"KB", 50}});
    givenPoints(2, "", "", {{"GS", 80}, {"SL", 5}});
    givenPoints(3, "", "", {{"GS", 100}});
    givenPoints(4, "", "", {{"GS", 0}});
    givenPoints(5, "", "", {{"KB", 9}});
    db().insert(Races{"SL", QDate(2026, 11, 1), "Jinde", "FIN"});
    for (int day = 1; day <= 13; ++day)
        db().insert(Races{"GS", QDate(2026, 12, day), " Špičák ", "CZE"});

    // Skiers 1 and 2 share rank 2 with 80, and the total orders them: 80 + 5 = 85 against 80, as
    // KB does not count in the World Cup. Skier 4 with 0 points is left out.
    EXPECT_THAT(rows("Command26", "racersdisc", "rank fiscode over"),
                ElementsAre("1 3 100", "2 2 85", "2 1 80"));
    // On the WCSL list every value is one higher and KB counts: skier 1 has 81 + 51 = 132 and now
    // goes before skier 2 with 81 + 6 = 87. Skier 4 appears with his 1 point.
    EXPECT_THAT(rows("Command28", "racersdisc", "rank fiscode over"),
                ElementsAre("1 3 101", "2 1 132", "2 2 87", "4 4 1"));
    // The slalom in November is not counted, so the first GS race has number 1 and sits in race2.
    // The fields are shifted by one, and race13 holds the twelfth race.
    EXPECT_THAT(rows("Command26", "headraces", "race2no race2pl race13dat"),
                ElementsAre("1 Špičák (CZE) 12.12.2026"));
    // Skier 5 has points in KB alone, so he is missing from the World Cup standing and appears
    // with 10 in the WCSL one below.
    EXPECT_THAT(rows("Command27", "racersall", "rank fiscode"), ElementsAre("1 3", "2 2", "3 1"));
    EXPECT_THAT(rows("Command29", "racersall", "fiscode over"),
                ElementsAre("1 132", "3 101", "2 87", "5 10", "4 1"));
}

TEST_F(CupStandings, TeamsCountAllRoundersAndTheLastCupCanBePrintedAgain)
{
    givenRace();
    // Command31 prints the last standing again, and so far there is none.
    EXPECT_THAT(rows("Command31", "racersall", "nation"), IsEmpty());
    givenPoints(1, "CZE", "Jasan", {{"DH", 1}, {"SL", 2}, {"GS", 3}, {"SG", 4}, {"KB", 50}});
    // A row with 0 points is enough to count as having the discipline. Skier 3 has no DH row at
    // all, so his 300 points go to no team.
    givenPoints(2, "AUT", "Jasan", {{"DH", 10}, {"SL", 0}, {"GS", 0}, {"SG", 0}});
    givenPoints(3, "CZE", "Buk", {{"SL", 100}, {"GS", 100}, {"SG", 100}});

    // CZE has 1 + 2 + 3 + 4 = 10, without the 50 from KB. Teams with equal totals get separate
    // ranks.
    EXPECT_THAT(rows("Command30", "racersall", "rank nation over"), ElementsAre("1 AUT 10", "2 CZE 10"));
    EXPECT_THAT(rows("Command33", "racersall", "nation dh sl os so"), ElementsAre("Jasan 11 2 3 4"));
    restart();
    // The last computed standing was the one by ski, 11 + 2 + 3 + 4 = 20, and it is still there
    // after a restart.
    EXPECT_THAT(rows("Command31", "racersall", "nation over"), ElementsAre("Jasan 20"));
}

TEST_F(CupStandings, CombinationPairsRacesFourApart)
{
    givenRace({.zavod = 3});
    givenRace({.zavod = 7});
    // Skiers 1 and 2 both reach 80, by 40 + 40 and by 20 + 60. Skier 3 belongs to another category
    // than they do.
    for (const auto &[kod, kat, first, second] :
         {std::tuple(1, "MI", 40, 40), {2, "MI", 20, 60}, {3, "ZY", 50, 50}}) {
        givenEntry({.zavod = 3, .kod = kod, .kat = kat, .pohar = first});
        givenEntry({.zavod = 7, .kod = kod, .kat = kat, .body = Points::fromWhole(9 - kod), .pohar = second});
    }
    // Skier 4 takes part in race 7 alone and has no counterpart in race 3.
    givenEntry({.zavod = 7, .kod = 4, .kat = "MI", .pohar = 100});

    // The list starts with place 2: places are given before the skiers who are not printed are
    // left out. The two with 80 points do not share a place.
    EXPECT_THAT(rows("32S", "pomzav", "pos kod pohar1 pohar2 poharc", {1, 7}),
                ElementsAre("2 2 20 60 80", "3 1 40 40 80"));
    EXPECT_THAT(shown(data("32S", {1, 7}).header, "discc"), ElementsAre("Kombinace"));
    // Race 3 would need a race four numbers earlier, and there is none.
    EXPECT_THAT(rows("32S", "pomzav", "kod", {1, 3}), IsEmpty());
    // With this option all four skiers of race 7 are listed, including the one without a pair and
    // the one of the other category.
    options.chkSada = true;
    EXPECT_THAT(rows("32S", "pomzav", "kod", {1, 7}), ElementsAre("4", "3", "2", "1"));
}

TEST_F(CupStandings, ImportWritesSlalomRowsOnly)
{
    // The race is a giant slalom, yet its points go into the SL rows; the GS row of skier 1 stays
    // as it was, with cancelled still empty.
    givenRace({.disciplina = "OS"});
    givenEntry({.kod = 1, .pohar = 80});
    givenEntry({.kod = 2, .prijmeni = "Nová", .pohar = 60});
    givenEntry({.kod = 3});
    db().insert(Racers{.fiscode = 1, .disc = "GS", .base = 50});
    db().insert(Racers{.fiscode = 1, .disc = "SL", .race1 = 10, .race2 = 5});
    db().insert(Racers{.fiscode = 3, .disc = "SL", .race2 = 7, .base = 123});

    importCupPoints(db(), race);
    // For skier 1 the old 5 in race2 is replaced by 80, and 10 + 80 = 90. Skier 3 won nothing, so
    // his 7 stays, and his points are 123 - 25 + 7 = 105. Skier 2 had no row and gets a new one,
    // marked WCSL.
    EXPECT_THAT(shown(toRecords(db().rows<Racers>()), "fiscode disc race2 wcpoints cancelled points stdcat"),
                ElementsAre("1 GS 0 0  0 ", "1 SL 80 90 0 90 ", "3 SL 7 0 25 105 ", "2 SL 60 60 0 60 WCSL"));
}

} // namespace
} // namespace quendo
