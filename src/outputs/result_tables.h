#pragma once

#include "outputs/output_job.h"
#include "outputs/report_content.h"

// The detail tables of the results and of the penalty. The header record is filled before.

namespace quendo {

/// The finishers of run 1 in `pomqlf`, and the others in `pomdns`, `pomdnf` and `pomdsq`.
void addResultsOfRun1(ReportContent &report, const OutputJob &job);

/// Computes the penalty first, with its English list. Then the finishers are in `pomqlf`, and the others
/// in `pomdns1`, `pomdnf1`, `pomdsq1`, `pomdnq2`, `pomdns2`, `pomdnf2` and `pomdsq2`.
void addFinalResults(ReportContent &report, const OutputJob &job);

inline constexpr auto penaltyReport = "73D";
/// The report whose form and title stand in when the penalty is a code.
inline constexpr auto penaltyCodeReport = "73E";

/// Computes the penalty and writes its list. Gives `Best5Cil` and `Best5Start`, which are empty for a code,
/// and the values `lnbest5lb` (A), `lnbest5start` (B), `lnbest5race` (C), `lnsum` (A + B - C), `lntenth`
/// (a tenth of that), `lnadder`, `lnzvalue`, `zvprirazce` (Z is subtracted) and `vypprir` (the code, or 0).
void addPenalty(ReportContent &report, const OutputJob &job);

} // namespace quendo
