#pragma once

#include "library/race_tables.h"
#include "library/skier_tables.h"

#include <span>

// Finding skiers in the points lists, by code or by a part of a name.

namespace quendo {

class CharacterMaps;
class Office;

/// A name as searches compare it: trimmed, without diacritics, in capitals.
QString plainName(const CharacterMaps &characters, const QString &name);

/// The code and the names of one skier.
struct SkierName
{
    QUENDO_FIELDS((int, kod), (QString, jmeno), (QString, prijmeni))

    /// Whether the text stands within the first name or within the surname. An empty one does not.
    bool holds(const QString &text) const
    {
        return !text.isEmpty() && (prijmeni.contains(text) || jmeno.contains(text));
    }
};

/// The plain names of all entries of a points list, in the order of the list.
std::vector<SkierName> plainNamesOfList(Office &office, int listina);

/// One entry at the most.
std::vector<Vlb> entriesWithCode(Database &db, int listina, int kod);
std::vector<Vlb> entriesWithName(Office &office, int listina, const QString &text);

/// What a search found in the two points lists of a series.
struct Hits
{
    /// The entries of the main list; those of the series' nation with their values from the secondary one.
    std::vector<Vlb> culyzfound;
    /// The main list has none, so the hits are made from the secondary list and have no list points.
    bool areOnlySecondary = false;
};

Hits searchByCode(Database &db, const Souborzavodu &series, int kod);
Hits searchByName(Office &office, const Souborzavodu &series, const QString &text);

/// A skier who has neither points nor a position in either list.
Skier skierWithoutPoints();

/// The first of `rows`, which are positions in `skiers`, whose skier has the text in one of his names.
std::optional<int> firstWithName(const CharacterMaps &characters, const std::vector<Lyzari> &skiers,
                                 std::span<const int> rows, const QString &text);

} // namespace quendo
