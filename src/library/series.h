#pragma once

#include "library/race_tables.h"

// Adding, deleting and selecting series and their races.

namespace quendo {

class Office;

/// Adds a blank series under the highest number + 1, and returns that number.
int addSeries(Office &office);

/// Adds a blank race of two runs under the highest number of its series + 1.
RaceKey addRace(Office &office, int sz);

/// Deletes the series with its races, skiers, results and timing lines: all or nothing.
void deleteSeries(Office &office, int sz);

/// Deletes the race with its results and timing lines: all or nothing. The registered skiers stay.
void deleteRace(Office &office, RaceKey race);

/// The races of the series held on the same date as this one, itself included, by their numbers.
std::vector<Zavody> racesOfDay(Database &db, RaceKey race);

/// What the main window stands on.
struct Selection
{
    std::optional<int> curSZ;
    std::optional<RaceKey> curZav; ///< always a race of `curSZ`

    bool operator==(const Selection &) const = default;
};

/// The selection stored last. For a series or race that does not exist, the first one stands in.
Selection storedSelection(Office &office);

void storeSelection(Office &office, const Selection &selection);

} // namespace quendo
