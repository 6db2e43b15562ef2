/*
 * Derives what spectators see from the lists of the timing form: a copy sorted for the
 * presentation window, and two shortened lists for the scoreboard. Clocks without a start are
 * blanked after the clocks are computed, and each advance computes them all again, so the blanking
 * has to follow it.
 */
#include "timing/spectator_rows.h"

#include "timing/board_settings.h"

#include <algorithm>

namespace quendo {
namespace {

StatusRows topRows(const StatusRows &rows, int count, int StatusRow::*orderedBy)
{
    auto end = rows.begin() + std::clamp(count, 0, int(rows.size()));
    // With count 3 and places 1, 2, 3, 3, 4 the end moves on once and four rows are kept. With
    // count 0 it stays at the beginning and the result is empty.
    while (end != rows.begin() && end != rows.end() && end[0].*orderedBy == end[-1].*orderedBy)
        ++end;
    return {rows.begin(), end};
}

void stopClocksWithoutStart(StatusRows &onCourse)
{
    for (StatusRow &row : onCourse) {
        if (row.nstart == Time())
            row.aktTm.clear();
    }
}

} // namespace

StatusLists presentationLists(StatusLists lists, int kz)
{
    StatusRows &onCourse = lists[StatusList::CUOTC];
    stopClocksWithoutStart(onCourse);
    if (kz == 1)
        std::ranges::stable_sort(onCourse, {},
                                 [](const StatusRow &row) { return std::tie(row.startTm, row.bib); });
    else
        std::ranges::stable_sort(onCourse, {}, &StatusRow::bib2);
    return lists;
}

void advancePresentationClock(StatusRows &onCourse, Time now)
{
    advanceClock(onCourse, now);
    stopClocksWithoutStart(onCourse);
}

ScoreboardLists scoreboardLists(const StatusLists &lists, int kz, const BoardSettings &board)
{
    return {.finishers = topRows(lists[StatusList::CUQLF], board.finishers.count, startOrderIn(kz)),
            .ranking = topRows(lists[StatusList::CUPOR], board.ranking.count, &StatusRow::pos)};
}

} // namespace quendo
