#pragma once

#include "outputs/output_job.h"
#include "outputs/report_content.h"

// The detail table `pomzav` of each list of competitors. The header record is filled before.

namespace quendo {

/// The registered skiers of the series, by group and name; `nat` is the group and `nation` the nation.
/// The values `chSJ`, `chSL`, `chOS` and `chSO` tell the form which points were asked for.
void addRegisteredSkiers(ReportContent &report, const OutputJob &job);

/// All entries of the race by their list points, and then by name.
void addEntriesByPoints(ReportContent &report, const OutputJob &job);

void addStartList1(ReportContent &report, const OutputJob &job);
/// With the places after run 1, and the header's `besttime`.
void addStartList2(ReportContent &report, const OutputJob &job);

/// The starters of a range of races, each with the fields of his category, in the order of the categories.
void addSummaryStartList1(ReportContent &report, const OutputJob &job);
void addSummaryStartList2(ReportContent &report, const OutputJob &job);

/// The entries by their group `cur_nat` and their bib number.
void addBibNumbers(ReportContent &report, const OutputJob &job);
/// Those of all races of the day, by group, category text `kategsl` and bib number.
void addBibNumbersOfDay(ReportContent &report, const OutputJob &job);

} // namespace quendo
