#pragma once

#include "library/office.h"
#include "sample/sample.h"

#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// A benchmark here measures one figure that has a target, and ends with `judge()`:
//
//     void finalResults(benchmark::State &state)
//     {
//         for (auto _ : state)
//             judge(state, "final results, 150 entries", medianMs(20, write), 50, "ms");
//     }
//     BENCHMARK(finalResults)->Iterations(1);

namespace quendo {

/// A throw-away working folder, open.
class BenchOffice
{
public:
    enum Content { Empty, Archive };

    /// The archive is that of `addSampleArchive()`; it is made once and copied.
    explicit BenchOffice(Content content = Empty);

    Office &operator*() { return *m_office; }
    Office *operator->() { return &*m_office; }
    QString path() const { return m_folder.path(); }
    void close() { m_office.reset(); }

private:
    QTemporaryDir m_folder;
    std::optional<Office> m_office;
};

/// The windows of a benchmark show on an invisible 1366 x 768 screen; this is a small one on its right, 800 x
/// 600, on which the lists of a window do not fit.
QScreen *smallScreen();

double elapsedMs(const std::function<void()> &work);
double median(std::vector<double> figures);
double median(int repeats, const std::function<double()> &measure);
double medianMs(int repeats, const std::function<void()> &work);

/// Prints the figure beside its target, and whether it is within it.
void judge(benchmark::State &state, const QString &what, double figure, double atMost, const QString &unit);

} // namespace quendo
