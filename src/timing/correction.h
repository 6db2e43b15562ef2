#pragma once

#include "library/entry_tables.h"
#include "timing/gate_report.h"

namespace quendo {

class Database;

/// A run record as the office wants it. The status decides which of the other fields are written.
struct Correction
{
    QString status; ///< empty leaves the record alone
    Time start;
    Time timeim1;
    Time finish;
    Time timefinish;
    GateReport report;
};

/// The run time that a correction offers once its start or finish is typed: the one that the entry would
/// take from them. It is negative for a finish before the start: that is refused only when the correction
/// is written.
Time offeredRunTime(Time start, Time finish);

/// Whether a timing device has written a time since the record was read, and the correction would
/// write its own times across it.
bool isOvertaken(Database &db, const Kolozavodnika &shown, const Correction &correction);

/// Writes what the correction changes in the record as it was `shown`, and rolls the competitor up.
/// A finish before the start is refused.
void correctRun(Database &db, const Kolozavodnika &shown, const Correction &correction);

} // namespace quendo
