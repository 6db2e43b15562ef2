/*
 * Checks how fillheader gathers what the headings and footers of a race's lists need into one
 * Header. The tests store a race and, where wanted, its officials, then call fillheader and
 * compare the texts it returns in groups. The officials are stored for both runs whatever the race
 * says, so a race of one run also shows which stored rows must be left out.
 */
#include "results/header_record.h"
#include "support/office_test.h"

namespace quendo {
namespace {

class HeaderRecord : public OfficeTest
{
protected:
    void givenOfficials(int zavod)
    {
        // The blanks at the ends must not reach the header: the delegate is expected as "Novák
        // Jan".
        db().insert(Jury{1, zavod, Jury::Delegate, "Jan ", "Novák ", "SVK", "123"});
        db().insert(Jury{1, zavod, Jury::ChiefOfRace, "Eva", "Malá", "CZE"});
        for (const int kz : {1, 2}) {
            const QString run = QString::number(kz);
            // The values carry the number of the run, so one taken from the wrong run shows: run 2
            // has 52 and 42 gates and starts at "12:00 ".
            db().insert(Kolozavodu{1, zavod, kz, "H" + run, "Šance " + run, 1200, 1000, 200 * kz, 800,
                                   50 + kz, 40 + kz, "1" + run + ":00 "});
            db().insert(Setters{1, zavod, kz, "0", "Stavitel " + run, "AUT"});
            // A forerunner with a blank name is left out together with the nation: fa1nt is
            // expected empty, not "CZE".
            db().insert(Setters{1, zavod, kz, "A", " ", "CZE"});
            db().insert(Setters{1, zavod, kz, "D", "Předjezdec " + run, "POL "});
        }
    }
};

TEST_F(HeaderRecord, HoldsTheRaceItsJuryAndBothRuns)
{
    givenRace({.disciplina = "OS", .codex = "0042", .applpenalty = 35.5_pts, .snow = "tvrdý"});
    givenOfficials(1);

    const Header header = fillheader(db(), race, TdLine::With, "VÝSLEDKY");
    EXPECT_EQ(QStringList({header.key, header.tit1, header.tit3, header.disce, header.discc, header.katege,
                           header.kategc, header.snow, header.appen.text(), header.typzavodu}),
              QStringList({"  1  1", "Zimní pohár", "VÝSLEDKY", "GIANT SLALOM", "OBŘÍ SLALOM", "Men", "Muži",
                           "tvrdý", "35.50", ""}));
    EXPECT_EQ(QStringList({header.tdnm, header.tdnt, header.refnm, header.cornm}),
              QStringList({"Novák Jan", "SVK", "", "Malá Eva"}));
    EXPECT_EQ(QStringList({header.cname, header.cs1nm, header.cs2nm, header.fa1nt, header.fd2nm, header.fd2nt,
                           header.sttm2}),
              QStringList({"Šance 1", "Stavitel 1", "Stavitel 2", "", "Předjezdec 2", "POL", "12:00"}));
    EXPECT_EQ(QList({header.vdrop, header.ngat1, header.ngat2, header.tngt2}), QList({200, 51, 52, 42}));
}

TEST_F(HeaderRecord, DelegatesCodeStandsInOneFooterOnly)
{
    givenRace({.codex = "0042"});
    const auto footer = [&](TdLine tdLine) {
        const Header header = fillheader(db(), race, tdLine, {});
        return QString(header.foot1l + u'|' + header.foot1r);
    };
    EXPECT_EQ(footer(TdLine::With), "16.01.2027 / Špičák(CZE) / 0042|CZE0042");
    givenOfficials(1);
    EXPECT_EQ(footer(TdLine::With), "16.01.2027 / Špičák(CZE) / 0042|CZE0042.123 _____________");
    // Without the delegate's line the number 123 moves to the left footer and the right one stays
    // empty.
    EXPECT_EQ(footer(TdLine::Without), "16.01.2027 / Špičák(CZE) / 0042.123|");
}

TEST_F(HeaderRecord, RaceOfOneRunOrNoneHasNoSecondRun)
{
    givenRace({.disciplina = "SJ", .pocetkol = 1});
    givenOfficials(1);
    // Rows of run 2 are stored, but pocetkol is 1, so its setter and start time stay blank.
    const Header downhill = fillheader(db(), race, TdLine::With, {});
    EXPECT_EQ(QStringList({downhill.discc, downhill.cs1nm, downhill.cs2nm, downhill.sttm2}),
              QStringList({"Běh", "Stavitel 1", "", ""}));

    // Series 1 exists but has no race 2: the title is filled in and the texts that depend on the
    // race stay empty.
    const Header missing = fillheader(db(), {1, 2}, TdLine::With, {});
    EXPECT_EQ(QStringList({missing.tit1, missing.foot1l, missing.discc}),
              QStringList({"Zimní pohár", "", ""}));
}

} // namespace
} // namespace quendo
