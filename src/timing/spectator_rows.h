#pragma once

#include "timing/status_lists.h"

namespace quendo {

struct BoardSettings;

/// The timing form's lists as the presentation window orders them: those on course by their start in
/// run 1, and by the start order in run 2.
StatusLists presentationLists(StatusLists lists, int kz);

/// The running times that the presentation window shows. A racer timed by hand may have no start, and
/// his clock would be the time of day: he has none.
void advancePresentationClock(StatusRows &onCourse, Time now);

/// What the scoreboard shows. A list that is cut between two equal rows keeps both.
struct ScoreboardLists
{
    StatusRows finishers; ///< who started last
    StatusRows ranking;   ///< its top
};

ScoreboardLists scoreboardLists(const StatusLists &lists, int kz, const BoardSettings &board);

} // namespace quendo
