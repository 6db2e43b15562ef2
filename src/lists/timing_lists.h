#pragma once

#include "lists/list_class.h"

namespace quendo {

// The status lists of the timing form: waiting, on course, finished and ranking, for run 1 and run 2.
extern const ListClass grdWFS1, grdOTC1, grdQLF1, grdPOR1;
extern const ListClass grdWFS2, grdOTC2, grdQLF2, grdPOR2;

// The side lists, which serve both runs.
extern const ListClass grdDNS1, grdDNF1, grdDSQ1;

/// The raw lines of a timing device, whose settings begin with `settingsPrefix`.
ListClass rawLineList(const QString &settingsPrefix);

} // namespace quendo
