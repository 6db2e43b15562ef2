#pragma once

#include "library/race_tables.h"

namespace quendo {

/// The values of `setid`: the course setter, and then the forerunners.
inline constexpr std::array setterIds{"0", "A", "B", "C", "D", "E"};

/// The courses, their setters and forerunners, and the jury of one race.
struct RaceParameters
{
    std::vector<Kolozavodu> courses;
    std::vector<Setters> setters;
    std::vector<Jury> jury;

    /// By the values of the rows.
    bool operator==(const RaceParameters &other) const;
};

/// Adds the blank rows that the race lacks, and deletes those of a second run that it does not have.
/// Returns its number of runs, 1 or 2; nothing, and no change, if there is no such race.
std::optional<int> initdata(Database &db, RaceKey race);

/// The rows that the race has for its first `runs` runs.
RaceParameters raceParameters(Database &db, RaceKey race, int runs);

/// Writes each row over the stored one of its key, all or nothing. A row deleted meanwhile stays deleted.
void storeRaceParameters(Database &db, const RaceParameters &edited);

} // namespace quendo
