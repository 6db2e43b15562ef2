#pragma once

#include "library/race_tables.h"
#include "library/skier_tables.h"

// The entries of registered skiers into the races of their series.

namespace quendo {

/// A race that a skier may ride.
struct RaceOffer
{
    RaceKey race;
    QString text; ///< " 2-16.01.2027-SL-MI"
    bool isEntered = false;
};

/// The races of the skier's category and of its companion categories.
std::vector<RaceOffer> racesOfSkier(Database &db, const Lyzari &skier);

/// Enters the skier into all his races and takes him out of the others. An entry that he already has
/// keeps its bib and times. If he has no race, nothing changes.
void pridejprozavod(Database &db, const Lyzari &skier);

/// Makes a blank entry, or deletes the entry and leaves its run records.
void setEntered(Database &db, RaceKey race, int kod, bool isEntered);

/// Gives every entry of the series the present data of its skier and the run records that its race
/// needs. An entry whose skier or race is gone is deleted with its run records.
void updatezavodniky(Database &db, int sz);

/// The registered skiers who are entered in no race.
std::vector<Lyzari> skiersWithoutRace(Database &db, int sz);

} // namespace quendo
