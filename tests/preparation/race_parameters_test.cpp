/*
 * Drives the race parameters form as a user would and checks the Jury, Kolozavodu and Setters rows
 * it keeps for a race. inParameters opens the form, runs the given steps and closes it. The
 * expectations on stored values mostly follow that call, because typed values reach the tables at
 * the close.
 */
#include "library/series.h"
#include "preparation/ui/parametry.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;

class RaceParametersTest : public OfficeTest
{
protected:
    // With no work given, opening and closing alone already brings the rows in line with the race.
    void inParameters(RaceKey key, const std::function<void(Parametry &)> &work = {})
    {
        Parametry form(office(), key, nullptr);
        user.open(form);
        if (work)
            work(form);
        form.close();
    }

    std::vector<int> rowCounts()
    {
        return {db().count<Jury>(), db().count<Kolozavodu>(), db().count<Setters>()};
    }
    Setters setter(RaceKey key, int kz, const QString &setid)
    {
        return db().find<Setters>(key, kz, setid).value();
    }
};

TEST_F(RaceParametersTest, RowsFollowTheRaceAndItsNumberOfRuns)
{
    inParameters(race);
    EXPECT_THAT(user.takeMessages(), ElementsAre("Toto je problém"));
    EXPECT_THAT(rowCounts(), ElementsAre(0, 0, 0));

    Zavody stored = givenRace();
    inParameters(race);
    // Seven jury rows belong to the race as a whole, while the setters come six to a run, so two
    // runs give 12.
    EXPECT_THAT(rowCounts(), ElementsAre(7, 2, 12));

    db().changeField(stored, u"pocetkol", 1);
    inParameters(race, [&](Parametry &form) {
        EXPECT_FALSE(child(form, "kolo2").isVisible());
        User::photograph(form, "parametry-1");
        user.willAnswer("Ano");
        user.click(form, "Druhé = První ");
    });
    EXPECT_THAT(rowCounts(), ElementsAre(7, 1, 6));

    // The race vanishes while its form is still open, and the close must not write its rows back.
    inParameters(race, [&](Parametry &) { deleteRace(office(), race); });
    EXPECT_THAT(rowCounts(), ElementsAre(0, 0, 0));
}

TEST_F(RaceParametersTest, TypedValuesAreCopiedToRunTwoAndStoredAtTheClose)
{
    givenRace();
    // The typing below fills only setters 0 and A, so this row shows that the copy to run 2 also
    // takes setters the user did not touch.
    db().insert(Setters{1, 1, 1, "E", "Skrytý"});
    inParameters(race, [&](Parametry &form) {
        user.type("123/26\nČerná\n1200\n1020\n180\n560\n58\n55\n9:30\nJan Stavěl\nCZE\nPetr První\nSVK");
        user.willAnswer("Ano");
        user.click(form, "Druhé = První ");
        // This comes after the copy, so only run 2 gets 12:30 and run 1 keeps 9:30.
        user.fill(child(child(form, "kolo2"), "starttime"), "12:30");
        user.fill(child(form, "first"), "Karel\nDelegát\nCZE\n0x42\nAlois");
        User::photograph(form, "parametry");
        // Run 1 already has its row while the form is open, but still without the typed number.
        EXPECT_EQ(db().find<Kolozavodu>(race, 1)->homolnr, "");
    });

    EXPECT_EQ(toRecord(db().find<Kolozavodu>(race, 2).value()),
              toRecord(Kolozavodu{1, 1, 2, "123/26", "Černá", 1200, 1020, 180, 560, 58, 55, "12:30"}));
    EXPECT_EQ(db().find<Kolozavodu>(race, 1)->starttime, "9:30");
    EXPECT_EQ(setter(race, 2, "0").name, "Jan Stavěl");
    EXPECT_EQ(setter(race, 2, "A").nat, "SVK");
    EXPECT_EQ(setter(race, 2, "E").name, "Skrytý");
    EXPECT_EQ(toRecord(db().find<Jury>(race, 1).value()),
              toRecord(Jury{1, 1, 1, "Karel", "Delegát", "CZE", "042"}));
    EXPECT_EQ(toRecord(db().find<Jury>(race, 2).value()), toRecord(Jury{1, 1, 2, "Alois"}));
}

TEST_F(RaceParametersTest, TakingOverChangesOnlyWhatTheSourceHas)
{
    givenRace();
    givenRace({.zavod = 2, .pocetkol = 1});
    // The source race has a single run, so run 1 here is overwritten and run 2 must keep its own
    // value.
    db().insert(Kolozavodu{1, 1, 2, "vlastní"});
    db().insert(Kolozavodu{1, 2, 1, "cizí"});
    db().insert(Jury{.sz = 1, .zavod = 2, .juryid = 7, .code = "77"});

    inParameters(race, [&](Parametry &form) {
        user.click(form, "Převzít z :"); // no race is chosen yet
        auto &races = child<QComboBox>(form);
        user.choose(races, races.itemText(1));
        user.willAnswer("Ano");
        user.click(form, "Převzít z :");
    });
    EXPECT_EQ(db().find<Kolozavodu>(race, 1)->homolnr, "cizí");
    EXPECT_EQ(db().find<Kolozavodu>(race, 2)->homolnr, "vlastní");
    EXPECT_EQ(db().find<Jury>(race, 7)->code, "77");
}

} // namespace
} // namespace quendo
