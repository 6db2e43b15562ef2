#pragma once

#include "outputs/output_job.h"

// The race entries for other programs: those of the race, or with the day set of the whole series.
// Each function returns the name of the file that it wrote into the working folder.

namespace quendo {

/// Rolls the race up first.
QString exportEntriesAsSpreadsheet(const OutputJob &job);

/// With the statuses as they are stored.
QString exportEntriesAsText(const OutputJob &job);

} // namespace quendo
