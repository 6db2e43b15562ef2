/*
 * Registers skiers for a series, edits and removes them, and refreshes their data from the stored
 * lists and standings. Lyzari holds the registered skier, while Zavodnik and Kolozavodnika repeat
 * the code in entries and run records, so changes of code and removals have to reach those tables
 * too. New skiers go through pridejho(), which also enters them into the races of their category,
 * and a changed category runs the same step again. Work on several rows is wrapped in a
 * transaction.
 */
#include "preparation/registration.h"

#include "library/cup_ranking.h"
#include "library/entry_tables.h"
#include "library/office.h"
#include "library/reference_tables.h"
#include "preparation/race_entries.h"
#include "preparation/skier_search.h"

namespace quendo {
namespace {

int nextOwnCode(Database &db, int sz)
{
    // Looks only at codes below the listed ones, so skiers from a list do not push the number up.
    // Gaps are not filled: 1, 2 and 7 give 8.
    const int kod =
        db.scalar<int>("SELECT max(kod) FROM lyzari WHERE sz = ? AND kod < ?", sz, firstListedCode) + 1;
    if (kod >= firstListedCode)
        throw Refusal("Dalšího bezbodového závodníka nelze přidat: nejvyšší možný kód je 9999.");
    return kod;
}

/// Deletes the rows of one skier of the series, or of all of them. Returns their number.
template <StoredRow R>
int deleteRows(Database &db, int sz, std::optional<int> kod)
{
    if (!kod)
        return db.removeAll<R>(sz);
    return db.execute("DELETE FROM " + TableLayout::of<R>().name() + " WHERE sz = ? AND kod = ?", sz, *kod);
}

template <StoredRow R>
int moveToCode(Database &db, const Lyzari &skier, int kod)
{
    deleteRows<R>(db, skier.sz, kod); // left behind by somebody who is no longer registered
    return db.execute("UPDATE " + TableLayout::of<R>().name() + " SET kod = ? WHERE sz = ? AND kod = ?", kod,
                      skier.sz, skier.kod);
}

void takeTopPoints(Lyzari &skier, const Racersall &standing)
{
    // Pairs the value and the rank of one discipline; both sides must name them in the same order.
    std::tie(skier.wcsj, skier.wcsjp) = std::tie(standing.dh, standing.dhp);
    std::tie(skier.wcsl, skier.wcslp) = std::tie(standing.sl, standing.slp);
    std::tie(skier.wcos, skier.wcosp) = std::tie(standing.os, standing.osp);
    std::tie(skier.wcso, skier.wcsop) = std::tie(standing.so, standing.sop);
    std::tie(skier.wckb, skier.wckbp) = std::tie(standing.kb, standing.kbp);
    std::tie(skier.over, skier.overp) = std::tie(standing.over, standing.rank);
}

} // namespace

std::vector<Lyzari> registeredSkiers(Database &db, int sz)
{
    return db.select<Lyzari>("WHERE sz = ? ORDER BY rowid", sz);
}

bool isRegistered(Database &db, int sz, int kod)
{
    return db.count<Lyzari>(sz, kod) > 0;
}

bool pridejho(Database &db, int sz, const Skier &skier)
{
    if (isRegistered(db, sz, skier.kod))
        return false;
    Lyzari row;
    row.sz = sz;
    // Assigns just the Skier part, so the series set above is kept.
    static_cast<Skier &>(row) = skier;
    // The skier and the entries are stored together or not at all. The inserted row is handed on
    // because the races are looked up by its series, category and code.
    db.transaction([&] { pridejprozavod(db, db.insert(row)); });
    return true;
}

Skier registerUnlisted(Database &db, const Souborzavodu &series, const Skier &person)
{
    Skier skier = skierWithoutPoints();
    skier.kod = skier.kodcz = nextOwnCode(db, series.sz);
    skier.jmeno = person.jmeno;
    skier.prijmeni = person.prijmeni;
    skier.kat = person.kat;
    // Derived from the category and not from person.p: a code that ends in I, such as MI, gives
    // true.
    skier.p = person.kat.endsWith(u'I');
    skier.rocnik = person.rocnik;
    skier.nat = person.nat.isEmpty() ? series.nat : person.nat;
    skier.tj = person.tj;
    skier.kr = person.kr.isEmpty() ? "X" : person.kr;
    skier.kc = 100;
    skier.over = person.over;
    // The code has just been found to be above those in use below the limit, so the result is not
    // checked.
    pridejho(db, series.sz, skier);
    return skier;
}

Skier addUnlistedSkier(Database &db, const Souborzavodu &series, const QString &kat, const Skier &neighbour)
{
    // Checked first, so that no skier is stored under a category that does not exist.
    if (!db.find<Kategorie>(kat))
        throw Refusal("Zkontrolujte/doplňte kategorii");
    return registerUnlisted(
        db, series,
        {.kat = kat, .jmeno = "Nový", .prijmeni = "Závodník", .nat = neighbour.nat, .tj = neighbour.tj});
}

void changeSkier(Database &db, Lyzari skier, const QString &field, const Value &value)
{
    const QString katBefore = skier.kat;
    db.transaction([&] {
        db.changeField(skier, field, value);
        // changeField() also updates this copy of the row, which makes the comparison possible.
        // Other fields do not affect which races the skier may ride.
        if (skier.kat != katBefore)
            pridejprozavod(db, skier);
    });
}

int changeCode(Database &db, Lyzari skier, int kod)
{
    if (kod == 0)
        throw Refusal("Kód závodníka nelze změnit na 0.");
    if (kod == skier.kod)
        return 0;
    return db.transaction([&] {
        // Keeps the old code, which the entries and run records still carry once skier has the new
        // one.
        const Lyzari before = skier;
        db.changeField(skier, u"kod", kod); // first, so that a code that is taken fails before any deletion
        moveToCode<Zavodnik>(db, before, kod);
        // The result is the number of run records that were moved.
        return moveToCode<Kolozavodnika>(db, before, kod);
    });
}

void removeSkiers(Office &office, int sz, std::optional<int> kod)
{
    Database &db = office.db();
    const auto deleted = db.transaction([&] {
        return std::array{std::pair("LYZARI - ", deleteRows<Lyzari>(db, sz, kod)),
                          std::pair("ZAVODNIK - ", deleteRows<Zavodnik>(db, sz, kod)),
                          std::pair("KOLOZAVODNIKA- ", deleteRows<Kolozavodnika>(db, sz, kod))};
    });
    // Logged after the transaction, one row for each table with its number of deleted rows.
    for (const auto &[table, rows] : deleted) {
        office.log().writeDeletion(
            {.sz = sz, .ID = "DELPRELYZ", .popis = QString("Vymazán prezentovaný závodník : ") + table},
            rows);
    }
}

void dropSkier(Database &db, const Lyzari &skier)
{
    db.transaction([&] {
        db.remove(skier);
        // The entries stay behind here; updatezavodniky() deletes them later, because it no longer
        // finds their skier.
        deleteRows<Kolozavodnika>(db, skier.sz, skier.kod);
    });
}

void removeDiacritics(Office &office, int sz)
{
    Database &db = office.db();
    db.transaction([&] {
        for (Lyzari &skier : db.rows<Lyzari>(sz)) {
            db.change(skier, [&](Lyzari &edited) {
                edited.jmeno = office.characters().accentFree(edited.jmeno.trimmed());
                edited.prijmeni = plainName(office.characters(), edited.prijmeni);
            });
        }
    });
}

std::vector<Vlb> refreshFromLists(Database &db, const Souborzavodu &series, std::vector<Lyzari> skiers)
{
    // A code of 0 identifies nobody in a list.
    std::erase_if(skiers, [](const Lyzari &skier) { return skier.kod == 0; });
    return db.transaction([&] {
        std::vector<Vlb> found;
        for (Lyzari &skier : skiers) {
            found = searchByCode(db, series, skier.kod).culyzfound;
            // With no hit or several, the skier stays as he is. Assigning through Skier & leaves
            // the fields of Lyzari itself, such as the series, untouched.
            if (found.size() == 1)
                db.change(skier, [&](Skier &edited) { edited = found.front(); });
        }
        // Holds the hits for the last skier only, and is empty if none was searched for.
        return found;
    });
}

void refreshTopPoints(Database &db, int sz)
{
    db.transaction([&] {
        const auto standing = refillRacersall(db, wcslScoring);
        for (Lyzari &skier : db.rows<Lyzari>(sz)) {
            // A skier without a standing keeps the values he has; they are not cleared.
            if (const auto his = std::ranges::find(standing, skier.kod, &Racersall::fiscode);
                his != standing.end())
                db.change(skier, [&](Lyzari &edited) { takeTopPoints(edited, *his); });
        }
    });
}

} // namespace quendo
