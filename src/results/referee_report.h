#pragma once

#include "library/keys.h"

namespace quendo {

class Office;

/// Fills the template "reportref.doc" with those who were disqualified, did not start or did not finish
/// in a run of a rolled-up race, saves it in the working folder and opens it in the word processor.
/// A missing series, race or category gives a row in the event log and no report. Returns false when the
/// desktop has no word processor, and throws a Failure for a template that will not do.
[[nodiscard]] bool TiskREP(Office &office, RaceKey race, int kz = 1);

} // namespace quendo
