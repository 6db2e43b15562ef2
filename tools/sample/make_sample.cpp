// Fills the current folder with a made-up series: one race finished, and the next day's ready to be timed.
// With --archive it adds a thousand finished races first.

#include "library/office.h"
#include "library/series.h"
#include "sample/sample.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace quendo;

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    try {
        Office office(QDir::current());
        if (QCoreApplication::arguments().contains("--archive"))
            addSampleArchive(office);
        storeSelection(office,
                       {addSampleSeries(office, {{60, Progress::Finished}, {60, Progress::Drawn, 1}})});
        return EXIT_SUCCESS;
    } catch (const Failure &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
