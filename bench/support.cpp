/*
 * Supplies the working folders, clocks, medians and verdicts that the benchmarks share, and the
 * `main()` that runs them. `judge()` leaves its verdict in the label of the benchmark's state, and
 * `VerdictReporter` prints that label, or the error message, instead of the library's usual table.
 */
#include "support.h"

#include "support/desktop.h"
#include "support/programs.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace quendo {
namespace {

QString archiveFile()
{
    const QDir folder(builtPath("bench/archive"));
    if (!folder.exists()) {
        // The archive is built under another name and renamed when complete, so a build that
        // breaks off is never taken for a finished archive. Its remains are removed before the
        // next attempt.
        const QDir draft(builtPath("bench/archive.tmp"));
        QDir(draft).removeRecursively();
        draft.mkpath(".");
        {
            // The block closes the office before its folder is renamed.
            Office office(draft);
            addSampleArchive(office);
        }
        QDir().rename(draft.path(), folder.path());
    }
    return folder.filePath("zavod.db");
}

/// Prints only what `judge()` said.
class VerdictReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            std::printf("%s\n", run.error_occurred ? run.error_message.c_str() : run.report_label.c_str());
        std::fflush(stdout);
    }
};

} // namespace

BenchOffice::BenchOffice(Content content)
{
    if (content == Archive)
        QFile::copy(archiveFile(), m_folder.filePath("zavod.db"));
    // Writes the copied database out first, so that its pending writes do not slow the benchmark.
    // The office opens only afterwards, on the file already in place.
    outputOf("sync", {"--file-system", m_folder.path()});
    m_office.emplace(m_folder.path());
}

QScreen *smallScreen()
{
    // Needs the second of the two screens that `main()` asks for.
    return QGuiApplication::screens().at(1);
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    // An even count gives the upper of the two middle figures: of 20, the one at index 10. The
    // list must not be empty.
    return figures[figures.size() / 2];
}

double median(int repeats, const std::function<double()> &measure)
{
    std::vector<double> figures(repeats);
    std::ranges::generate(figures, measure);
    return median(std::move(figures));
}

double medianMs(int repeats, const std::function<void()> &work)
{
    return median(repeats, [&] { return elapsedMs(work); });
}

void judge(benchmark::State &state, const QString &what, double figure, double atMost, const QString &unit)
{
    // A figure equal to its target is met. `what` is filled in last, so a percent sign in it is
    // never read as a placeholder.
    const QString verdict = QString("%1 %2 %3 at most %4  %5")
                                .arg(figure <= atMost ? "met " : "MISS")
                                .arg(figure, 8, 'f', 2)
                                .arg(unit, -3)
                                .arg(atMost, -5)
                                .arg(what);
    state.SetLabel(verdict.toStdString());
}

} // namespace quendo

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QUENDO_SCREEN", "1366x768,800x600");
    const quendo::Desktop desktop(argc, argv);
    quendo::VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
