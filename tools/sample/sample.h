#pragma once

#include "library/keys.h"
#include "library/skier_tables.h"

// Made-up race data for `./run --sample`, the benchmarks and the pictures. It is the same every time.

namespace quendo {

class Office;

/// The skier of that number, from 0. His code is 150001 + `number`; a lower number has better points.
Skier sampleSkier(int number, bool isMan = true);

enum class Progress {
    Drawn,     ///< bibs are given, and run 1 can be timed
    AfterRun1, ///< run 1 is over, and the start order of run 2 is made
    Finished,
};

struct SampleRace
{
    int entries = 60;
    Progress progress = Progress::Finished;
    int day = 0; ///< of the series, from 0
};

/// Adds a series of two-run men's races, with their jury, courses, run records and raw timing
/// lines, and returns its number. The first series brings the categories and a points list with it.
/// About one run in ten ends without a time.
int addSampleSeries(Office &office, const std::vector<SampleRace> &races);

/// Adds an archive: 100 series of 10 finished races of 100 entries.
void addSampleArchive(Office &office);

} // namespace quendo
