#pragma once

#include "lists/list_class.h"

namespace quendo {

/// The entries of the run-1 draw.
extern const ListClass grdLosovani;

/// Those qualified for run 2. Its rows carry `timesf` and are given in the order of their times.
extern const ListClass grdLos2K;

} // namespace quendo
