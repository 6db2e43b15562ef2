/*
 * Times a click on the report button until the preview has painted, as the median of seven clicks.
 * `preview` holds that median against a fixed limit, while `previewGrowth` divides the median for
 * 2000 entries by the one for 500.
 */
#include "outputs/ui/output_panel.h"
#include "support.h"
#include "support/user.h"

#include <QElapsedTimer>

namespace quendo {
namespace {

/// From the click on "Oficiální výsledky " until the first page is painted.
double previewMs(Office &office, int entries)
{
    OutputPanel panel(office, [] { return PrintOptions(); });
    panel.setRace(RaceKey{addSampleSeries(office, {{entries}}), 1});
    User user;
    user.open(panel);

    std::vector<double> times(7);
    for (double &time : times) {
        QElapsedTimer sinceClick;
        // The handler is set before the clock starts, so setting it is no part of the figure. It
        // reads the clock after `repaint()`, which paints at once.
        user.willMeet<Preview>([&](Preview &preview) {
            preview.repaint();
            time = double(sinceClick.nsecsElapsed()) / 1e6;
        });
        sinceClick.start();
        buttonOf(panel, "Oficiální výsledky ").click();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void preview(benchmark::State &state)
{
    BenchOffice office;
    for (auto _ : state)
        judge(state, "preview of final results, 150 entries", previewMs(*office, 150), 200, "ms");
}
BENCHMARK(preview)->Iterations(1);

void previewGrowth(benchmark::State &state)
{
    BenchOffice office;
    for (auto _ : state) {
        // Four times the entries may take at most four times as long, so growth may be linear but
        // no worse.
        const double few = previewMs(*office, 500);
        const double many = previewMs(*office, 2000);
        judge(
            state,
            QString("preview of 2000 entries (%1 ms) against 500 (%2 ms)").arg(qRound(many)).arg(qRound(few)),
            many / few, 4, "x");
    }
}
BENCHMARK(previewGrowth)->Iterations(1);

} // namespace
} // namespace quendo
