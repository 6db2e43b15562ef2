#include "frame/main_window.h"
#include "library/backups.h"
#include "support.h"
#include "support/programs.h"
#include "support/timing_device.h"
#include "support/user.h"
#include "support/x_screen.h"

#include <malloc.h>

namespace quendo {
namespace {

constexpr int entries = 150;

/// Registration, the draw, both runs from a device before the spectators, the reports and a backup.
/// It begins with a restore, which needs more memory than anything else.
void holdRaceDay(Office &office)
{
    const int sz = addSampleSeries(office, {{entries, Progress::Drawn}});
    office.db().execute("UPDATE souborzavodu SET typmereni = 'RaceTime' WHERE sz = ?", sz);
    for (const char *box : {"RACETIMEZPRST", "RACETIMEZPRCI"})
        office.settings().setpar(box, 1);
    storeSelection(office, {sz, RaceKey{sz, 1}});
    AutoZaloha(office);

    TimingDevice device(office.folder());
    MainWindow window(office);
    User user;
    user.open(window);
    const auto inForm = [&](const QString &button, const std::function<void(QWidget &)> &work) {
        user.willMeet(work);
        user.click(window, button);
    };
    const auto timeRun = [&](QWidget &form) {
        user.click(form, "Otevřít port");
        for (int racer = 0; racer < entries; ++racer) {
            const Time started = 36000_sec + Time::fromWhole(70 * racer);
            device.send(raceTimeLine(0, started));
            device.send(raceTimeLine(255, started + 55_sec + Time::fromUnits(racer * 7919 % 10000)));
        }
    };
    const auto preview = [&](const QStringList &reports) {
        for (const QString &report : reports)
            inForm(report, [](QWidget &pages) { pages.repaint(); });
    };

    inForm("Obnovit", [&](QWidget &form) { user.click(form, "Obnovit z automatické zálohy "); });
    inForm("Prezentace", [&](QWidget &form) {
        for (const char *sought : {"Hor\n", "Dvo\n", "Zem\n"})
            user.fill(child(form, "hljmeno"), sought);
    });
    inForm("Příprava 1. kola", [&](QWidget &form) {
        for (const char *step : {"Provést", "Provést", "Přiřadit "})
            user.click(form, step);
    });
    preview({"Seznam závodníků ", "Startovní listina 1. kolo"});
    user.click(window, "Prezentační okno");
    user.click(window, "Tabule");
    inForm("1. kolo - měření ", timeRun);
    inForm("Příprava 2. kola", [&](QWidget &form) { user.click(form, "Přiřadit automaticky"); });
    preview({"Oficiální výsledky 1. kola", "Startovní listina 2. kolo"});
    inForm("2. kolo - měření ", timeRun);
    preview({"Oficiální výsledky ", "Přirážka"});
    user.click(window, "Export do XML");
    user.click(window, "Zálohovat");

    if (office.db().scalar<int>("SELECT count(*) FROM zavodnik WHERE sz = ? AND status2 = 'QLF'", sz)
        != entries)
        throw std::runtime_error("the race was not timed");
}

/// The most that this process holds in memory during `work`.
double peakMegabytes(const std::function<void()> &work)
{
    malloc_trim(0); // making the archive is no part of the figure
    QFile peakReset("/proc/self/clear_refs");
    peakReset.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    peakReset.write("5");
    work();
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() * 1024 / 1e6;
}

void raceDayMemory(benchmark::State &state)
{
    BenchOffice office(BenchOffice::Archive);
    for (auto _ : state) {
        judge(state, "resident at the peak of a race day of 150 entries in the archive",
              peakMegabytes([&] { holdRaceDay(*office); }), 150, "MB");
    }
}
BENCHMARK(raceDayMemory)->Iterations(1);

/// Until the start window is shown. The main window is built and filled by then.
double startMs(XScreen &screen, const BenchOffice &office)
{
    const double ms =
        elapsedMs([&] { screen.startQuendo(u'"' + builtPath("quendo") + u'"', office.path()); });
    screen.passStartWindow();
    screen.exitQuendo();
    return ms;
}

/// The very first start in a folder writes the shipped files, and would be too easy to beat.
void start(benchmark::State &state)
{
    BenchOffice empty;
    BenchOffice archive(BenchOffice::Archive);
    empty.close();
    archive.close();
    XScreen screen;
    for (auto _ : state) {
        // The two take turns, and the quickest of each counts: a busy machine can only add to a start.
        double inEmpty = startMs(screen, empty);
        double inArchive = startMs(screen, archive);
        for (int round = 0; round < 10; ++round) {
            inEmpty = std::min(inEmpty, startMs(screen, empty));
            inArchive = std::min(inArchive, startMs(screen, archive));
        }
        judge(state,
              QString("start of the program in the archive (%1 ms) against a folder that is set up but "
                      "holds no series (%2 ms)")
                  .arg(qRound(inArchive))
                  .arg(qRound(inEmpty)),
              inArchive / inEmpty, 1.5, "x");
    }
}
BENCHMARK(start)->Iterations(1);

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
