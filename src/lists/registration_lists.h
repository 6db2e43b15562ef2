#pragma once

#include "lists/list_class.h"

namespace quendo {

/// The skiers registered for a series.
extern const ListClass grdLyzari;

/// The hits of registration's search in the points lists.
extern const ListClass grdFound;

/// The rows of a start list read from a spreadsheet.
extern const ListClass grdImpZav;

/// The points-list entries found for one of those rows.
extern const ListClass grdFound2;

} // namespace quendo
