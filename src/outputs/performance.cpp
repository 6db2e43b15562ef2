/*
 * Turns the entries of a race into rows of segment times and ranks each segment on its own.
 * `split` works out the times of one entry, `givePositions` adds position and gap for one Segment
 * at a time, and `prepperf` then filters and sorts the rows that addPerformance stores.
 */
#include "outputs/performance.h"

#include "library/office.h"
#include "library/texts.h"
#include "library/times.h"

namespace quendo {
namespace {

/// This and more is not a time that was skied.
constexpr Time noTime = 999.99_sec;

struct Segment
{
    Time Performance::*time;
    int Performance::*position;
    Time Performance::*gap = nullptr;
};

// Where the third member is missing, there is no gap field and givePositions leaves the gap out.
constexpr Segment segments[] = {
    {&Performance::r1sti1, &Performance::r1sti1p, &Performance::r1sti1dif},
    {&Performance::r1i1fi, &Performance::r1i1fip},
    {&Performance::r1stfi, &Performance::r1stfip, &Performance::r1stfidif},
    {&Performance::r2sti1, &Performance::r2sti1p, &Performance::r2sti1dif},
    {&Performance::r2i1fi, &Performance::r2i1fip},
    {&Performance::r2stfi, &Performance::r2stfip, &Performance::r2stfidif},
    {&Performance::toti1, &Performance::toti1p, &Performance::toti1dif},
    {&Performance::totfi, &Performance::totfip, &Performance::totfidif},
};

Performance split(const Zavodnik &entry)
{
    Performance row;
    copyFields(row, entry);
    row.celejm = celejm(entry.jmeno, entry.prijmeni);
    row.rank = entry.pos;
    row.r1st = entry.status1;
    // With NST in run 2 the status of run 1 stands in, so QLF there also passes the filter for run
    // 2 in prepperf.
    row.r2st = entry.status2 == status::NST ? entry.status1 : entry.status2;
    row.r1sti1 = hundredths(entry.timeim11);
    row.r1stfi = entry.timesofar;
    row.r1i1fi = row.r1stfi - row.r1sti1;
    if (entry.time2k == Time() || entry.status2 == status::DSQ)
        return row;
    row.r2sti1 = hundredths(entry.timeim12);
    // A DNF in run 2 keeps just the time to the intermediate; the later times stay unset, and
    // givePositions passes over times of zero.
    if (entry.status2 == status::DNF)
        return row;
    row.r2stfi = entry.time2k;
    row.r2i1fi = row.r2stfi - row.r2sti1;
    row.toti1 = row.r1stfi + row.r2sti1;
    row.totfi = entry.totaltime;
    return row;
}

void givePositions(std::vector<Performance> &rows, const Segment &segment)
{
    // Points into `rows`, which must not change its size meanwhile.
    std::vector<Performance *> timed;
    for (Performance &row : rows) {
        if (row.*segment.time > Time() && row.*segment.time < noTime)
            timed.push_back(&row);
    }
    std::ranges::stable_sort(timed, {}, segment.time);
    // Times of 60.00, 60.00 and 60.50 get positions 1, 2 and 3 and gaps of 0, 0 and 0.50.
    for (int position = 0; auto *row : timed) {
        row->*segment.position = ++position;
        if (segment.gap)
            row->*segment.gap = row->*segment.time - timed.front()->*segment.time;
    }
}

} // namespace

std::vector<Performance> prepperf(const std::vector<Zavodnik> &entries, int lnrun, PerformanceOrder lnsort)
{
    std::vector<Performance> rows;
    std::ranges::transform(entries, std::back_inserter(rows), split);
    for (const Segment &segment : segments)
        givePositions(rows, segment);
    // Has to follow the ranking, which sets `r1stfip`, and precede the sort by `rank1`.
    for (Performance &row : rows)
        row.rank1 = row.r1stfip;

    const bool all = lnsort == PerformanceOrder::AllByBib;
    // Rows go only after the ranking, so the positions left may have holes, such as 1, 3, 4.
    // AllByBib ignores the status.
    std::erase_if(rows, [&](const Performance &row) {
        return row.startnr == 0 || (!all && (lnrun == 1 ? row.r1st : row.r2st) != status::QLF);
    });
    std::ranges::stable_sort(rows, {},
                             all          ? &Performance::startnr
                             : lnrun == 1 ? &Performance::rank1
                                          : &Performance::rank);
    return rows;
}

void addPerformance(ReportContent &report, const OutputJob &job, int lnrun, PerformanceOrder lnsort)
{
    report.tables["performance"] =
        toRecords(prepperf(job.office.db().rows<Zavodnik>(job.race), lnrun, lnsort));
    report.values = {{"lnrun", lnrun}, {"lnsort", int(lnsort)}};
}

} // namespace quendo
