#pragma once

#include "lists/list_class.h"

namespace quendo {

/// A status list of the timing form as the presentation window has it: `grdZWFS1` of `grdWFS1`, and so on.
/// It is in large type, has widths of its own, and shows the start where its twin shows the intermediate.
ListClass presentationTwin(ListClass timingList);

/// A list of the scoreboard in run `kz`: `grdTABQLF1` with the prefix "TABQLF", `grdTABPOR1` with "TABPOR".
ListClass scoreboardList(const QString &settingsPrefix, int kz, int fontSize);

} // namespace quendo
