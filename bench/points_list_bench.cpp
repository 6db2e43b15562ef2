/*
 * Writes made-up pairs of FIS list files and times their import into new working folders.
 * `fisImport` compares this with the sqlite3 shell loading the same two files into bare tables,
 * and `fisImportGrowth` compares a pair ten times as large with the usual one. Both judge a ratio
 * of medians, not a time.
 */
#include "platform/files.h"
#include "preparation/points_lists.h"
#include "support.h"
#include "support/programs.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace quendo {
namespace {

// The verdicts quote this number and its tenfold as plain text, so they have to change with it.
constexpr int realCompetitors = 10'000;

/// Writes a pair shaped like the federation's: codes in no order, and 3.1 points rows a competitor, of
/// which nearly a third are blank.
void writeFisPair(const QDir &folder, int competitors)
{
    // The fixed seed gives the same pair on every run, which keeps the figures comparable.
    QRandomGenerator random(622);
    std::vector<int> numbers(competitors);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::shuffle(numbers.begin(), numbers.end(), random);

    QString com =
        "Competitorid|Sectorcode|Fiscode|Lastname|Firstname|Gender|Birthdate|Nationcode|Nationalcode|"
        "Skiclub|Association|Status|Status_old|Gender_2021\r\n";
    QString pts =
        "Recid|Listid|Competitorid|Disciplinecode|Fispoints|Position|Penalty|Active|Avenumresults\r\n";
    // Both counters are raised before use, so the first competitor is 900001 and the first points
    // row 70000001. The ids ascend while the skiers come shuffled.
    for (int id = 900'000, recid = 70'000'000; const int number : numbers) {
        const Skier skier = sampleSkier(number, number % 3 != 0);
        com += QString("%1|AL|%2|%3|%4|%5|%6-10-19|%7||%8||O|E|%5\r\n")
                   .arg(QString::number(++id), QString::number(skier.kod), skier.prijmeni, skier.jmeno,
                        QString(skier.p ? "M" : "W"), QString::number(skier.rocnik), skier.nat, skier.tj);
        // Every tenth id gets four disciplines and the others three: 10,000 competitors make 1,000
        // * 4 + 9,000 * 3 = 31,000 rows.
        for (const char *discipline : QList{"SL", "GS", "SG", "DH"}.first(id % 10 == 0 ? 4 : 3)) {
            const QString standing = QString("%1|%2|%3")
                                         .arg(discipline, Points::fromUnits(random.bounded(30'000)).text())
                                         .arg(random.bounded(1, 5000));
            // The draws 0, 1 and 2 of ten leave the standing blank. The two bars keep its three
            // columns, so a blank row is as wide as the others.
            pts += QString("%1|331|%2|%3|||\r\n")
                       .arg(++recid)
                       .arg(id)
                       .arg(random.bounded(10) < 3 ? "||" : standing);
        }
    }
    // The bars become tabs only here, so no field may contain a bar itself.
    writeFile(folder.filePath("AL622com.csv"), com.replace(u'|', u'\t').toUtf8());
    writeFile(folder.filePath("AL622pts.csv"), pts.replace(u'|', u'\t').toUtf8());
}

/// The median of imports into a new working folder each.
double importMs(const QDir &pair, int repeats)
{
    // Each repeat opens its office outside the clock, so only the import counts and it never meets
    // rows of an earlier one.
    return median(repeats, [&] {
        BenchOffice office;
        return elapsedMs([&] { importFisPair(*office, openListFile(pair.filePath("AL622com.csv"))); });
    });
}

void fisImport(benchmark::State &state)
{
    const QTemporaryDir pair;
    writeFisPair(pair.path(), realCompetitors);
    for (auto _ : state) {
        int run = 0;
        // Every run names a new database, bare1.db to bare7.db, because `.import` would append to
        // tables that exist already.
        const double bare = medianMs(7, [&] {
            outputOf("sqlite3",
                     {QString("bare%1.db").arg(++run), ".mode tabs", ".import AL622com.csv com",
                      ".import AL622pts.csv pts"},
                     pair.path());
        });
        const double ours = importMs(pair.path(), 7);
        judge(state,
              QString("import of a FIS list of 10,000 (%1 ms) against sqlite3 .import (%2 ms)")
                  .arg(qRound(ours))
                  .arg(qRound(bare)),
              ours / bare, 2, "x");
    }
}
BENCHMARK(fisImport)->Iterations(1);

void fisImportGrowth(benchmark::State &state)
{
    const QTemporaryDir real;
    const QTemporaryDir tenfold;
    writeFisPair(real.path(), realCompetitors);
    writeFisPair(tenfold.path(), 10 * realCompetitors);
    for (auto _ : state) {
        // Ten times the rows may take up to 13 times as long. The slow tenfold import is repeated
        // 3 times, the usual one 7 times.
        judge(state, "import of a FIS list of 100,000 against one of 10,000",
              importMs(tenfold.path(), 3) / importMs(real.path(), 7), 13, "x");
    }
}
BENCHMARK(fisImportGrowth)->Iterations(1);

} // namespace
} // namespace quendo
