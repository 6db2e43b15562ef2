#pragma once

#include "library/units.h"

#include <array>

// The numbers in the cells of a points list. Each function gives nothing for a cell that cannot be read.
// A mark may follow a number ("45.6*"), more digits may not ("12O45").

namespace quendo {

class ListRows;

/// One of 0 to 9, and not a digit of another script.
bool isDigit(QChar character);

/// `blank` for an empty cell.
std::optional<int> wholeIn(QStringView cell, std::optional<int> blank = {});
std::optional<int> codeIn(QStringView cell);

/// Downhill, slalom, giant slalom and super-G, in this order.
inline constexpr int listDisciplines = 4;

/// A skier's points and position in one discipline.
struct ListStanding
{
    Points points = noPoints;
    int position = noPosition;
};

using ListStandings = std::array<ListStanding, listDisciplines>;

/// A cell that is empty or begins with "-" means none.
std::optional<ListStanding> standingIn(QStringView points, QStringView position);
/// Four pairs of cells, from that column on.
std::optional<ListStandings> standingsIn(const ListRows &row, int firstColumn);

} // namespace quendo
