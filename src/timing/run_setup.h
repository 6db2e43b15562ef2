#pragma once

#include "library/keys.h"

namespace quendo {

class Database;

/// Readies a run for timing, at every opening: adds the missing run records and puts those who have no
/// status yet on the start. Whoever has been handled stays where he is. In run 2, those who did not
/// finish run 1 are marked as not qualified, and are let back in once run 1 says that they did.
void initprokolo(Database &db, RunKey run);

/// Puts everybody who may start the run back on the start, without his start, finish and run time.
/// Returns how many of them have no run record, and were passed over.
int restartRun(Database &db, RunKey run);

} // namespace quendo
