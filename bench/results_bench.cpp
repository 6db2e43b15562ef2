/*
 * Times the roll-up of a race together with the writing of its results, first against a fixed
 * limit and then in the archive against an empty folder. Both go through `finalResultsMs()`, which
 * clears the stored places and points each time.
 */
#include "library/roll_up.h"
#include "results/text_lists.h"
#include "support.h"

namespace quendo {
namespace {

/// One press of the button, on a race whose places and points are not stored yet.
double finalResultsMs(Office &office, RaceKey race)
{
    // Clearing happens before the clock starts. Without it, every repeat after the first would
    // find the results already stored. The one `race` argument fills both placeholders.
    office.db().execute("UPDATE zavodnik SET pos = 0, racepoints = 0 WHERE sz = ? AND zavod = ?", race);
    return elapsedMs([&] {
        rollUpRace(office.db(), race);
        TiskV2(office, {race});
    });
}

void finalResults(benchmark::State &state)
{
    BenchOffice office;
    const RaceKey race{addSampleSeries(*office, {{.entries = 150}}), 1};
    for (auto _ : state) {
        judge(state, "final results of 150 entries, with the roll-up and the penalty",
              median(21, [&] { return finalResultsMs(*office, race); }), 50, "ms");
    }
}
BENCHMARK(finalResults)->Iterations(1);

void finalResultsInArchive(benchmark::State &state)
{
    BenchOffice empty;
    BenchOffice archive(BenchOffice::Archive);
    const RaceKey alone{addSampleSeries(*empty, {{.entries = 150}}), 1};
    const RaceKey archived{addSampleSeries(*archive, {{.entries = 150}}), 1};
    for (auto _ : state) {
        // This is the median of ratios, each from two runs made back to back: 12 ms against 10 ms
        // gives 1.2, which is still within the limit.
        judge(state, "the same in the archive, against an empty folder",
              median(41, [&] { return finalResultsMs(*archive, archived) / finalResultsMs(*empty, alone); }),
              1.2, "x");
    }
}
BENCHMARK(finalResultsInArchive)->Iterations(1);

} // namespace
} // namespace quendo
