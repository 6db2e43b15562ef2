#include "frame/main_window.h"
#include "library/backups.h"
#include "support.h"
#include "support/programs.h"

namespace quendo {
namespace {

void automaticBackup(benchmark::State &state)
{
    BenchOffice office(BenchOffice::Archive);
    for (auto _ : state) {
        const double copy = medianMs(5, [&] {
            outputOf("sh", {"-c", "rm -f copy && cp --reflink=never zavod.db copy && sync copy"},
                     office.path());
        });
        const double backup = medianMs(5, [&] { AutoZaloha(*office); });
        judge(state,
              QString("automatic backup of the archive (%1 ms) against cp and sync (%2 ms)")
                  .arg(qRound(backup))
                  .arg(qRound(copy)),
              backup / copy, 5, "x");
    }
}
BENCHMARK(automaticBackup)->Iterations(1);

} // namespace
} // namespace quendo
