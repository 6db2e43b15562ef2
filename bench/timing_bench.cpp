/*
 * Measures the timing form from the device's lines to the painted windows, and also its load when
 * idle and its memory over many lines. Each scenario runs in a `FinishHut`, which sets up a drawn
 * series, opens the windows and the port, and passes lines on. Its `check()` counts the stored
 * statuses, so that lines which were not applied cannot yield a good figure. The three benchmarks
 * of single lines share the measurements that `latencies()` takes once.
 */
#include "support.h"
#include "support/timing_device.h"
#include "support/user.h"
#include "timing/ui/koloprez.h"
#include "timing/ui/kolotab.h"
#include "timing/ui/kolozavodu_form.h"

#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <ctime>

namespace quendo {
namespace {

using namespace std::chrono_literals;

constexpr int entries = 150;
// Each finish lags this many starts behind, so that racers are on the course while lines arrive.
constexpr int onCourse = 3;

// `FinishHut` calls this while initialising `m_run`, so the series and settings are stored before
// the device and the windows, declared later, are constructed.
RunKey runToTime(Office &office, const QString &typmereni)
{
    const int sz = addSampleSeries(office, {{entries, Progress::Drawn}});
    office.db().execute("UPDATE souborzavodu SET typmereni = ? WHERE sz = ?", typmereni, sz);
    for (const char *box : {"RACETIMEZPRST", "RACETIMEZPRCI", "TAGHEUERZPRAC"})
        office.settings().setpar(box, 1);
    return {{sz, 1}, 1};
}

/// The timing form with its port open, and both spectators' windows, on the screen given or the large one.
class FinishHut
{
public:
    FinishHut(BenchOffice::Content content, const QString &typmereni, QScreen *screen = nullptr)
        : m_office(content)
        , m_run(runToTime(*m_office, typmereni))
    {
        for (QWidget *window : std::initializer_list<QWidget *>{&m_presentation, &m_scoreboard, &m_form}) {
            // Kept because moving to the given screen clears it. It is put back after `show()`,
            // when the window already stands where it belongs.
            const Qt::WindowStates state = window->windowState();
            if (screen) { // a window that fills a screen fills the one on which it stands
                window->setWindowState(Qt::WindowNoState);
                window->move(screen->geometry().topLeft());
            }
            window->show();
            window->setWindowState(state);
        }
        // The port opens after all three windows are shown, and the events are processed at once,
        // so the first line measured does not pay for the opening.
        buttonOf(m_form, "Otevřít port").click();
        QApplication::processEvents();
    }

    /// Returns when the lines, in one read, are applied and every window is painted.
    void receive(const QByteArray &lines)
    {
        m_device.send(lines, lines.size());
        // Runs the handling of the lines and the repaints they ask for, which brings both into the
        // time measured around this call.
        QApplication::processEvents();
    }

    // Throws unless exactly `expected` racers of the race have this status in the first run.
    // `m_run.race` fills two placeholders, series and race.
    void check(QLatin1String runStatus, int expected)
    {
        const auto sql = "SELECT count(*) FROM zavodnik WHERE sz = ? AND zavod = ? AND status1 = ?";
        if (m_office->db().scalar<int>(sql, m_run.race, QString(runStatus)) != expected)
            throw std::runtime_error("the lines were not applied");
    }

private:
    // The order of these members matters. The run needs the office, the device needs its folder,
    // and the form refers to `m_AktCursor` and both spectators' windows. The form is therefore
    // built last and destroyed first.
    BenchOffice m_office;
    RunKey m_run;
    TimingDevice m_device{m_office->folder()};
    Koloprez m_presentation{*m_office, m_run};
    Kolotab m_scoreboard{*m_office, m_run};
    std::optional<StatusList> m_AktCursor;
    KolozavoduForm m_form{*m_office, m_run, m_AktCursor, {&m_presentation, &m_scoreboard}, nullptr};
};

Time startOf(int racer)
{
    return 36000_sec + Time::fromWhole(20 * racer);
}

Time runTimeOf(int racer)
{
    // Spreads the times without a random generator: racers 1, 2 and 3 get 7919, 5838 and 3757
    // units on top. As 7919 and 10000 share no factor, no two of the 150 racers tie.
    return 55_sec + Time::fromUnits(racer * 7919 % 10000);
}

double percentile99(std::vector<double> figures)
{
    std::ranges::sort(figures);
    // Multiplying first keeps the integer division exact enough: 900 figures give index 891, which
    // leaves eight slower ones above it. The list must not be empty.
    return figures[figures.size() * 99 / 100];
}

/// Adds the time that each start and each finish of a whole run takes.
void timeRun(BenchOffice::Content content, std::vector<double> &figures, QScreen *screen = nullptr)
{
    FinishHut hut(content, "RaceTime", screen);
    const auto receive = [&](const QByteArray &line) {
        figures.push_back(elapsedMs([&] { hut.receive(line); }));
    };
    // Racers 0 to 2 only start. From 3 on, each start is followed by the finish of the racer three
    // before, and the last three turns bring only finishes. That makes 300 figures a run.
    for (int racer = 0; racer < entries + onCourse; ++racer) {
        if (racer < entries)
            receive(raceTimeLine(0, startOf(racer)));
        if (const int finisher = racer - onCourse; finisher >= 0)
            receive(raceTimeLine(255, startOf(finisher) + runTimeOf(finisher)));
    }
    hut.check(status::QLF, entries);
}

struct Latency
{
    double percentile99;
    double median;

    // The members hide the functions of the same name, hence the `quendo::` before the calls.
    explicit Latency(const std::vector<double> &figures)
        : percentile99(quendo::percentile99(figures))
        , median(quendo::median(figures))
    {}
};

struct Latencies
{
    Latency alone;
    Latency inArchive;
    Latency onSmallScreen;
};

/// They take turns, so that a busy moment of the machine weighs on all.
const Latencies &latencies()
{
    // Measured on the first call and kept, so whichever of the three benchmarks runs first does
    // the work, and each can also run alone. Three rounds of 300 lines give 900 figures for each
    // setting.
    static const Latencies measured = [] {
        std::vector<double> alone;
        std::vector<double> inArchive;
        std::vector<double> onSmallScreen;
        for (int round = 0; round < 3; ++round) {
            timeRun(BenchOffice::Empty, alone);
            timeRun(BenchOffice::Archive, inArchive);
            timeRun(BenchOffice::Empty, onSmallScreen, smallScreen());
        }
        return Latencies{Latency(alone), Latency(inArchive), Latency(onSmallScreen)};
    }();
    return measured;
}

// What the disk alone costs, as a yardstick printed beside the figure; it does not enter the
// verdict.
double bareSyncMs()
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("bare"));
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    std::vector<double> figures(300);
    for (double &figure : figures) {
        file.write(QByteArray(4096, 'x'));
        // Only the sync is timed. The file is unbuffered, so the 4096 bytes have already been
        // handed to the system by then.
        figure = elapsedMs([&] { fdatasync(file.handle()); });
    }
    return percentile99(figures);
}

double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    // The second field counts resident pages: 5,000 pages of 4,096 bytes would be 20.48 MB.
    return statm.readAll().split(' ').at(1).toDouble() * getpagesize() / 1e6;
}

void lineToScreen(benchmark::State &state)
{
    for (auto _ : state) {
        const auto what = QString(
            "a line to the disk and three windows, 99th percentile (median %1 ms; bare fdatasync: %2 ms)");
        judge(state, what.arg(latencies().alone.median, 0, 'f', 1).arg(bareSyncMs(), 0, 'f', 2),
              latencies().alone.percentile99, 16, "ms");
    }
}
BENCHMARK(lineToScreen)->Iterations(1);

void lineToScreenInArchive(benchmark::State &state)
{
    for (auto _ : state)
        judge(state, "the same in the archive",
              latencies().inArchive.percentile99 / latencies().alone.percentile99, 1.2, "x");
}
// Registered right after `lineToScreen`, because "the same" in its verdict refers to the line
// printed before.
BENCHMARK(lineToScreenInArchive)->Iterations(1);

void lineToSmallScreen(benchmark::State &state)
{
    for (auto _ : state) {
        const Latency &small = latencies().onSmallScreen;
        const auto what =
            QString("the median on a screen of 800 x 600, where the lists scroll sideways (%1 ms; "
                    "99th percentile %2 ms)");
        // A limit of 1 means that the small screen may not be slower than the large one at the
        // median.
        judge(state, what.arg(small.median, 0, 'f', 1).arg(small.percentile99, 0, 'f', 1),
              small.median / latencies().alone.median, 1, "x");
    }
}
BENCHMARK(lineToSmallScreen)->Iterations(1);

void idleForm(benchmark::State &state)
{
    constexpr auto idle = 10s;
    for (auto _ : state) {
        FinishHut hut(BenchOffice::Empty, "RaceTime");
        // Three racers start and none finishes, so their clocks keep running through the idle
        // time.
        for (int racer = 0; racer < onCourse; ++racer)
            hut.receive(raceTimeLine(0, startOf(racer)));
        hut.check(status::OTC, onCourse);

        QEventLoop loop;
        QTimer::singleShot(idle, &loop, &QEventLoop::quit);
        // `std::clock()` counts processor time, not elapsed time, so waiting in the loop adds
        // nothing. A tenth of a second of work in the ten seconds would be 1 %.
        const std::clock_t before = std::clock();
        loop.exec();
        const double busySeconds = double(std::clock() - before) / CLOCKS_PER_SEC;
        judge(state, "of a core, timing form idle with its clocks running", 100 * busySeconds / idle.count(),
              2, "%");
    }
}
BENCHMARK(idleForm)->Iterations(1);

void burstOfLines(benchmark::State &state)
{
    constexpr int burst = 100;
    for (auto _ : state) {
        FinishHut hut(BenchOffice::Empty, "TagHeuer");
        QByteArray lines;
        for (int racer = 0; racer < burst; ++racer)
            lines += heuerLine("R ", 1 + racer, 0, runTimeOf(racer));
        const double ms = elapsedMs([&] { hut.receive(lines); });
        hut.check(status::QLF, burst);
        judge(state, "100 TAG Heuer lines in one read, to the disk and three windows", ms, burst * 16, "ms");
    }
}
BENCHMARK(burstOfLines)->Iterations(1);

void memoryOverManyLines(benchmark::State &state)
{
    constexpr int burst = 25;
    for (auto _ : state) {
        FinishHut hut(BenchOffice::Empty, "TagHeuer");
        int sent = 0;
        const auto stream = [&](int lines) {
            for (QByteArray bytes; lines-- > 0;) {
                // The numbers run from 1 to 150 and begin again, so later lines give the same
                // racers new times instead of adding racers.
                bytes += heuerLine("R ", 1 + sent % entries, 0, runTimeOf(sent));
                // Passes on 25 lines at a time and empties the buffer. A rest below 25 would be
                // dropped, so the number of lines must be a multiple of 25, as 500 and 10,000 are.
                if (++sent % burst == 0)
                    hut.receive(std::exchange(bytes, {}));
            }
        };
        // More than three passes over all racers come before the first reading, so that memory
        // taken once at the beginning does not count as growth.
        stream(500);
        const double before = residentMegabytes();
        stream(10000);
        hut.check(status::QLF, entries);
        // SQLite's page cache may fill up, to its 2 MB.
        judge(state, "more memory after 10,000 lines", residentMegabytes() - before, 3, "MB");
    }
}
BENCHMARK(memoryOverManyLines)->Iterations(1);

} // namespace
} // namespace quendo
