#pragma once

#include "outputs/output_job.h"
#include "outputs/report_content.h"

// The combinations add up a competitor's cup points from two races whose numbers differ by four.

namespace quendo {

/// `pomzav`: the entries of the earlier race, with `pohar1`, `pohar2`, their sum `poharc`, the larger
/// `mpohar` and the position `pos` among all categories, of which only that of the selected race is listed.
/// The day set prints the entries by their list points instead. As the same form prints both, it finds
/// the same fields, and the value `sada` tells it which it has.
void addCombination(ReportContent &report, const OutputJob &job);

/// Writes every pair of the series into kombinace.xls, club by club; a club's best six count.
void exportClubCombination(const OutputJob &job);

} // namespace quendo
