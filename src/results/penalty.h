#pragma once

#include "library/entry_tables.h"
#include "library/reference_tables.h"

#include <span>

// The final computation of a race: places, race points, cup points and the race penalty.

namespace quendo {

class Database;

// The codes that are stored in place of a penalty that cannot be computed.
inline constexpr Points tooFewFinishers = -999_pts;
inline constexpr Points tooFewWithPoints = -998_pts;

/// What the computation needs to know of the race.
struct PenaltyValues
{
    int fvalue = 0;
    Points maxvalue;
    Points zvalue;
    bool zvprirazce = false; ///< the Z value is subtracted
    Points adder;
    Points minprir; ///< the minimum penalty
};

namespace detail {

struct CountedMark
{
    QUENDO_FIELDS((bool, proprir)) // counted in A and C
};

struct RaceKeyText
{
    QUENDO_FIELDS((QString, key)) // relates the row to the header record of a report
};

} // namespace detail

using Best5CilRow = Joined<Zavodnik, detail::CountedMark, detail::RaceKeyText>;
using Best5StartRow = Joined<Zavodnik, detail::RaceKeyText>;

/// The outcome of the computation. With a penalty code the two groups are empty and the sums are 0.
struct Penalty
{
    PenaltyValues values;
    /// Every entry, in the order given, with its `pos`, `racepoints` and `pohar`.
    std::vector<Zavodnik> entries;

    /// The top group: the first ten eligible finishers and all tied with the tenth, in finish order.
    /// Race points, and the list points of the counted rows, are capped at the max value.
    std::vector<Best5CilRow> Best5Cil;
    /// The five eligible starters with the best list points, capped likewise.
    std::vector<Best5StartRow> Best5Start;

    Points lnbest5lb;    ///< A: list points of the counted rows of the top group
    Points lnbest5start; ///< B: list points of the best starters
    Points lnbest5race;  ///< C: race points of the counted rows

    bool isCode = false; ///< both penalties hold one of the codes
    Points calcpenalty;
    Points applpenalty; ///< the calculated one, raised to the minimum

    /// A + B - C
    Points sum() const { return lnbest5lb + lnbest5start - lnbest5race; }
};

/// The finishers are the entries whose `status2` is "QLF"; `cupPoints` are the rows of table `pohar`.
Penalty computePenalty(std::vector<Zavodnik> entries, const PenaltyValues &values,
                       std::span<const Pohar> cupPoints);

/// Computes the penalty of a rolled-up race and stores it, with the entries' places and points and the
/// F, max and Z values of the series' points list, in one transaction. In a race of one run, those who
/// finished it become the finishers of the race. Writes no file; throws a Failure if there is no such race.
Penalty storePenalty(Database &db, RaceKey key);

} // namespace quendo
