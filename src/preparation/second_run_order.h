#pragma once

#include "library/entry_tables.h"

#include <span>

// The start order of run 2. It is made in `pomzav2k`, a copy of those who finished run 1, fastest first.

namespace quendo {

class Database;

std::vector<Zavodnik> qualifiedForSecondRun(Database &db, RaceKey race);

struct SecondRunStep
{
    int first = 1;    ///< the next start order to give
    int reversed = 0; ///< how many of the best start in reverse order

    bool operator==(const SecondRunStep &) const = default;
};

/// The best go first, slowest of them leading; everyone tied with that one is reversed too.
/// Returns the start order after the last one given, and the count grown by the ties.
SecondRunStep orderSecondRun(std::span<Zavodnik> pomzav2k, SecondRunStep step);

/// Writes the start order into the race's entries, all or nothing. Those not qualified lose theirs.
void storeSecondRunOrder(Database &db, RaceKey race, std::span<const Zavodnik> pomzav2k);

} // namespace quendo
