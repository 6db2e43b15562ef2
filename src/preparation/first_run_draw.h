#pragma once

#include "library/entry_tables.h"

#include <span>

class QRandomGenerator;

// The start list of run 1: draw groups, then the start order of each group, then the bib numbers.
// All of it is done in `pomzav1k`, a copy of the race's entries, which is stored at the end.

namespace quendo {

class Database;

/// The entries of the race by their list points. Wherever two entries are equal, this order decides.
std::vector<Zavodnik> entriesToDraw(Database &db, RaceKey race);

int countWithPoints(std::span<const Zavodnik> entries);

/// Who is to form the next draw group.
struct GroupChoice
{
    enum Option : int {
        NextByPoints = 1, ///< `o1dalsich` entries, from the points `o1od` on
        PointsRange,      ///< from `o2od` to `o2do`
        WithoutPoints,
        Remaining,
        OnlyNationalPoints,
        WithCriterion
    };

    QString letter = "A";
    Option option = NextByPoints;
    QUENDO_FIELDS((Points, o1od), (int, o1dalsich), (Points, o2od), (Points, o2do))
};

/// The top group of `losujese` entries, or those without points where nobody has any.
GroupChoice firstGroupChoice(std::span<const Zavodnik> entries, int losujese);

/// Gives the letter to the chosen entries; without `overwrite` only to those who have none.
/// Returns the choice to propose next.
GroupChoice formGroup(std::span<Zavodnik> pomzav1k, GroupChoice choice, bool overwrite);

void clearGroups(std::span<Zavodnik> entries);

enum class GroupOrder : int { Drawn = 1, ByPoints, ByNationalPoints, CriterionUp, CriterionDown };

/// The group to be ordered next, and the start order of its first member.
struct StartOrderStep
{
    QString letter = "A"; ///< blank takes everybody as one group
    int first = 1;

    bool operator==(const StartOrderStep &) const = default;
};

/// Gives the group consecutive start orders, and returns the step after it. An empty group is no step.
StartOrderStep orderGroup(std::span<Zavodnik> pomzav1k, const StartOrderStep &step, GroupOrder order,
                          QRandomGenerator &random);

void clearStartOrderOfGroup(std::span<Zavodnik> entries, const QString &letter);

/// Doubles every start order, so that latecomers can be put in between.
void spreadStartOrder(std::span<Zavodnik> entries);

/// Refuses a bib number past 999.
void requireWearable(int startnr);

/// Numbers everybody in start order from `first` on, and returns the next number. `missing` lists the
/// numbers to leave out, separated by commas. A Refusal changes nothing.
int assignBibs(std::span<Zavodnik> pomzav1k, int first, const QString &missing);

int countWithoutBib(std::span<const Zavodnik> entries);
bool mostHaveNoBib(std::span<const Zavodnik> entries);

enum class WithoutBib { Stay, LeaveRace };

/// Writes group, start order, bib and criterion into the race's entries, all or nothing.
/// Whoever leaves the race takes his run records with him.
void storeDraw(Database &db, std::span<const Zavodnik> pomzav1k, WithoutBib unnumbered);

} // namespace quendo
