#pragma once

#include "timing/status_lists.h"

namespace quendo {

/// The timing form's lists as the presentation window orders them: those on course by their start in
/// run 1, and by the start order in run 2.
StatusLists presentationLists(StatusLists lists, int kz);

/// The first `count` rows, and every further one that ties with the last of them in `orderedBy`.
StatusRows topRows(StatusRows rows, int count, int StatusRow::*orderedBy);

} // namespace quendo
