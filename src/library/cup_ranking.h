#pragma once

#include "library/cup_tables.h"

#include <algorithm>
#include <functional>

// The overall standing of the cup, which both the printed standings and the Top points are made from.

namespace quendo {

class Database;

/// Ranks the rows by `value`, highest first, and leaves them in their order. Equal values share the
/// rank of the first of them: 100, 80, 80, 60 give 1, 2, 2, 4.
template <class R, class Value, class Rank>
void giveSharedRanks(std::vector<R> &rows, Value value, Rank rank)
{
    std::vector<int> descending(rows.size());
    std::ranges::transform(rows, descending.begin(), value);
    std::ranges::sort(descending, std::greater());
    for (R &row : rows) {
        const auto firstEqual = std::ranges::lower_bound(descending, row.*value, std::greater());
        row.*rank = int(firstEqual - descending.begin()) + 1;
    }
}

/// Which points a standing adds up.
struct CupScoring
{
    int Racers::*points;
    bool combinedCounts; ///< in the total; `kb` and its rank are filled either way
};

inline constexpr CupScoring worldCupScoring{&Racers::wcpoints, false};
inline constexpr CupScoring wcslScoring{&Racers::points, true};

/// One row for each distinct code, name and nation, in the order of their first appearance: the points
/// of the code's first row in each discipline, their total, and the shared rank by each of these.
std::vector<Racersall> overallStanding(const std::vector<Racers> &racers, CupScoring scoring);

/// Replaces `racersall` by the overall standing of `racers`, and `pomrac` by its skiers without their
/// points. Returns the rows of `racersall` as stored.
std::vector<Racersall> refillRacersall(Database &db, CupScoring scoring);

} // namespace quendo
