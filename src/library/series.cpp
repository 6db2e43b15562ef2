/*
 * Numbers, creates and deletes series and races, and remembers which of them is selected. A new
 * series or race gets one more than the highest number in use. Both deletions go through one
 * helper, which empties the dependent tables in a single transaction and then writes the event
 * log. The selection is kept as two settings that are checked against the tables on reading,
 * because what they name may have been deleted since.
 */
#include "library/series.h"

#include "library/entry_tables.h"
#include "library/office.h"
#include "library/skier_tables.h"

#include <algorithm>

namespace quendo {
namespace {

constexpr auto lastSeriesKey = "MAINLASTSZ";
constexpr auto lastRaceKey = "MAINLASTZAV";

/// A table whose key starts with the series number, and its label in the event log.
struct OwnedTable
{
    const TableLayout &layout;
    const char *label;

    // Picks the tables that a race deletion touches. The key of `lyzari` is `sz`, `kod`, so the
    // registered skiers stay; a key of one field has no second entry and fails the test too.
    bool belongsToRace() const { return layout.key().value(1) == u"zavod"; }
};

const std::vector<OwnedTable> &ownedTables()
{
    static const std::vector<OwnedTable> tables{
        {TableLayout::of<Souborzavodu>(), "SZ - "},
        {TableLayout::of<Zavody>(), "ZAVODY - "},
        {TableLayout::of<Lyzari>(), "LYZARI - "},
        {TableLayout::of<Kolozavodu>(), "KOLOZAVODU - "},
        {TableLayout::of<Zavodnik>(), "ZAVODNIK - "},
        {TableLayout::of<Kolozavodnika>(), "KOLOZAVODNIKA- "},
        {TableLayout::of<Setters>(), "SETTERS - "},
        {TableLayout::of<Jury>(), "JURY- "},
        {TableLayout::of<Radkymereni>(), "RADKYMERENI- "},
    };
    return tables;
}

/// `key` is that of a series or of a race; `event` is logged once for each table.
void deleteOwnedRows(Office &office, const Record &key, const Zavodlog &event)
{
    std::vector<std::pair<const char *, int>> deleted;
    office.db().transaction([&] {
        for (const OwnedTable &table : ownedTables()) {
            // A key of one value is a series and clears every listed table; a race key has two
            // values.
            if (key.size() == 1 || table.belongsToRace())
                deleted.emplace_back(table.label, office.db().removeAll(table.layout, key));
        }
    });
    // Logged only after the transaction has ended, so a deletion that throws leaves no entries
    // about rows that are still there.
    for (const auto &[label, rows] : deleted) {
        Zavodlog labelled = event;
        labelled.popis += label;
        office.log().writeDeletion(labelled, rows);
    }
}

} // namespace

int addSeries(Office &office)
{
    // Gaps are not filled: after series 1, 2 and 5 comes 6.
    const int sz = office.db().scalar<int>("SELECT max(sz) FROM souborzavodu") + 1;
    if (sz > highestNumber)
        throw Refusal("Další sérii závodů nelze přidat: nejvyšší možné číslo série je 999.");
    office.db().insert(Souborzavodu{.sz = sz});
    office.log().write({.sz = sz, .ID = "INSSZ", .popis = "Přidána série závodů"});
    return sz;
}

RaceKey addRace(Office &office, int sz)
{
    const int zavod = office.db().scalar<int>("SELECT max(zavod) FROM zavody WHERE sz = ?", sz) + 1;
    if (zavod > highestNumber)
        throw Refusal("Další závod nelze přidat: nejvyšší možné číslo závodu v sérii je 999.");
    office.db().insert(Zavody{.sz = sz, .zavod = zavod, .pocetkol = 2});
    office.log().write({.sz = sz, .zavod = zavod, .ID = "INSZAV", .popis = "Přidán závod"});
    return {sz, zavod};
}

void deleteSeries(Office &office, int sz)
{
    deleteOwnedRows(office, parameters(sz), {.sz = sz, .ID = "DELSZ", .popis = "Vymazána série závodů: "});
}

void deleteRace(Office &office, RaceKey race)
{
    deleteOwnedRows(office, parameters(race),
                    {.sz = race.sz, .zavod = race.zavod, .ID = "DELZav", .popis = "Vymazán závod: "});
}

std::vector<Zavody> racesOfDay(Database &db, RaceKey race)
{
    const auto selected = db.find<Zavody>(race);
    auto races = db.rows<Zavody>(race.sz);
    // Without the asked race there is no date to compare, so every row goes and the result is
    // empty.
    std::erase_if(races,
                  [&](const Zavody &other) { return !selected || other.dateofrace != selected->dateofrace; });
    return races;
}

Selection storedSelection(Office &office)
{
    Database &db = office.db();
    int sz = leadingNumber(office.settings().getpar(lastSeriesKey));
    if (!db.find<Souborzavodu>(sz)) {
        // In an empty table min() has no number to give, so this case leaves first.
        if (db.count<Souborzavodu>() == 0)
            return {};
        sz = db.scalar<int>("SELECT min(sz) FROM souborzavodu");
    }

    const RaceKey stored = RaceKey::fromText(office.settings().getpar(lastRaceKey));
    // The stored race counts only within the series settled above, which may have been replaced by
    // the lowest one.
    if (stored.sz == sz && db.find<Zavody>(stored))
        return {sz, stored};
    const auto first = db.find<Zavody>(sz);
    return {sz, first ? std::optional(raceOf(*first)) : std::nullopt};
}

void storeSelection(Office &office, const Selection &selection)
{
    // Both settings change together, so a failure cannot leave the race of one series stored
    // beside another series.
    office.db().transaction([&] {
        office.settings().setpar(lastSeriesKey,
                                 selection.curSZ ? seriesKeyText(*selection.curSZ) : QString());
        office.settings().setpar(lastRaceKey, selection.curZav ? selection.curZav->text() : QString());
    });
}

} // namespace quendo
