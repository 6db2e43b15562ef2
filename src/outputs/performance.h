#pragma once

#include "library/entry_tables.h"
#include "outputs/output_job.h"
#include "outputs/report_content.h"

// The performance analysis: where on the course a competitor gained or lost his time.

namespace quendo {

/// A segment is named by its run (`r1`, `r2`, or `tot` for both), where it begins (`st` start,
/// `i1` intermediate) and where it ends (`i1`, `fi` finish). `p` is the position in it, `dif` the gap.
struct Performance
{
    // clang-format off
    QUENDO_FIELDS(
        (int, rank), (int, startnr),
        (QString, prijmeni), (QString, jmeno), (QString, nat), (QString, tj),
        (Time, r1sti1), (Time, r1i1fi), (Time, r1stfi),
        (Time, r2sti1), (Time, r2i1fi), (Time, r2stfi),
        (Time, toti1), (Time, totfi),
        (QString, r1st), (QString, r2st), // the statuses of the runs
        (int, r1sti1p), (int, r1i1fip), (int, r1stfip),
        (int, r2sti1p), (int, r2i1fip), (int, r2stfip),
        (int, toti1p), (int, totfip),
        (Time, r1sti1dif), (Time, r1stfidif),
        (Time, r2sti1dif), (Time, r2stfidif),
        (Time, toti1dif), (Time, totfidif),
        (int, rank1),                     // by the time of run 1
        (QString, celejm))
    // clang-format on
};

enum class PerformanceOrder { FinishersByPosition = 1, AllByBib };

/// The rows of the report. Equal times get consecutive positions, in the order of the entries. Entries
/// without a bib number take positions but are not listed.
std::vector<Performance> prepperf(const std::vector<Zavodnik> &entries, int lnrun, PerformanceOrder lnsort);

/// The table `performance`, and the values `lnrun` and `lnsort`.
void addPerformance(ReportContent &report, const OutputJob &job, int lnrun, PerformanceOrder lnsort);

} // namespace quendo
