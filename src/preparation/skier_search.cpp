/*
 * Looks skiers up in the two points lists of a series, by code or by part of a name, and joins
 * both results into one set of hits. Each search gathers the entries of the main and of the
 * secondary list and hands them to merged(), which settles whose values count. Names are brought
 * into their plain form on both sides before they are compared.
 */
#include "preparation/skier_search.h"

#include "library/office.h"
#include "preparation/discipline_fields.h"

#include <algorithm>

namespace quendo {
namespace {

// What is the skier's own value in the secondary list becomes the national value of the hit; the
// hit's own points and positions stay untouched.
void takeNationalValues(Skier &hit, const Skier &national)
{
    for (const DisciplineFields &discipline : disciplineFields) {
        hit.*discipline.nationalPoints = national.*discipline.points;
        hit.*discipline.nationalPosition = national.*discipline.position;
    }
}

// Builds an entry that looks as if it came from the main list, with the list and nation of the
// series. It starts from a skier without points, so the points of the secondary list show up only
// as national ones.
Vlb hitFromSecondaryList(const Souborzavodu &series, const Vlb &national)
{
    Vlb hit;
    static_cast<Skier &>(hit) = skierWithoutPoints();
    hit.listina = series.listina;
    hit.nat = series.nat;
    for (const auto number : {&Skier::kod, &Skier::kodcz, &Skier::rocnik, &Skier::odd, &Skier::kc})
        hit.*number = national.*number;
    for (const auto text : {&Skier::kat, &Skier::jmeno, &Skier::prijmeni, &Skier::tj, &Skier::kr})
        hit.*text = national.*text;
    for (const auto flag : {&Skier::p, &Skier::prohlaseni, &Skier::zpr})
        hit.*flag = national.*flag;
    takeNationalValues(hit, national);
    return hit;
}

Hits merged(const Souborzavodu &series, std::vector<Vlb> hits, const std::vector<Vlb> &culyz2found)
{
    if (hits.empty()) {
        for (const Vlb &national : culyz2found)
            hits.push_back(hitFromSecondaryList(series, national));
        return {std::move(hits), !culyz2found.empty()};
    }

    // Holds pointers into `culyz2found`, which must therefore stay unchanged while the loop below
    // runs. If a code occurred twice, the later entry would count.
    QHash<int, const Vlb *> nationalByCode;
    for (const Vlb &national : culyz2found)
        nationalByCode.insert(national.kod, &national);

    // A single hit is treated differently: it keeps the region of the main list, and its national
    // values are blanked if the secondary list lacks it. Among several hits, one of the series'
    // nation without a counterpart keeps what it has.
    const bool isOnlyHit = hits.size() == 1;
    const Skier nobody = skierWithoutPoints();
    for (Vlb &hit : hits) {
        // A skier of another nation gets no values from the secondary list, even if the same code
        // stands there.
        const bool isForeign = hit.nat != series.nat;
        if (const Vlb *national = isForeign ? nullptr : nationalByCode.value(hit.kod)) {
            takeNationalValues(hit, *national);
            hit.tj = national->tj;
            if (!isOnlyHit)
                hit.kr = national->kr;
        } else if (isForeign || isOnlyHit) {
            takeNationalValues(hit, nobody);
        }
    }
    return {std::move(hits)};
}

SkierName plain(const CharacterMaps &characters, const auto &skier)
{
    return {skier.kod, plainName(characters, skier.jmeno), plainName(characters, skier.prijmeni)};
}

} // namespace

QString plainName(const CharacterMaps &characters, const QString &name)
{
    return characters.accentFree(name.trimmed()).toUpper();
}

std::vector<SkierName> plainNamesOfList(Office &office, int listina)
{
    auto names = office.db().query<SkierName>(
        "SELECT kod, jmeno, prijmeni FROM vlb WHERE listina = ? ORDER BY rowid", listina);
    for (SkierName &name : names)
        name = plain(office.characters(), name);
    return names;
}

std::vector<Vlb> entriesWithCode(Database &db, int listina, int kod)
{
    return db.rows<Vlb>(listina, kod);
}

std::vector<Vlb> entriesWithName(Office &office, int listina, const QString &text)
{
    // The text is made plain just as the listed names are, or a search typed with accents or small
    // letters would miss.
    const QString wanted = plainName(office.characters(), text);
    std::vector<Vlb> entries;
    for (const SkierName &name : plainNamesOfList(office, listina)) {
        if (name.holds(wanted))
            entries.push_back(office.db().find<Vlb>(listina, name.kod).value());
    }
    return entries;
}

Hits searchByCode(Database &db, const Souborzavodu &series, int kod)
{
    return merged(series, entriesWithCode(db, series.listina, kod), entriesWithCode(db, series.list2, kod));
}

Hits searchByName(Office &office, const Souborzavodu &series, const QString &text)
{
    return merged(series, entriesWithName(office, series.listina, text),
                  entriesWithName(office, series.list2, text));
}

Skier skierWithoutPoints()
{
    Skier skier;
    for (const DisciplineFields &discipline : disciplineFields) {
        skier.*discipline.points = skier.*discipline.nationalPoints = noPoints;
        skier.*discipline.position = skier.*discipline.nationalPosition = noPosition;
    }
    return skier;
}

std::optional<int> firstWithName(const CharacterMaps &characters, const std::vector<Lyzari> &skiers,
                                 std::span<const int> rows, const QString &text)
{
    const QString wanted = plainName(characters, text);
    const auto found =
        std::ranges::find_if(rows, [&](int row) { return plain(characters, skiers[row]).holds(wanted); });
    // The result is the element of `rows`, not its index there: if the second of rows 4, 7, 9
    // matches, 7 is returned.
    return found == rows.end() ? std::nullopt : std::optional(*found);
}

} // namespace quendo
