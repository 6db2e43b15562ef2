// Does one action in the working folder, to be killed at it. It prints "ready" just before the action,
// and while timing the number of lines that the form shows. "TimingAfterOthersTried" times the run after its
// databases were opened and closed in the program and another program was refused them.

#include "faults/race_day.h"
#include "library/backups.h"
#include "library/series.h"
#include "preparation/points_lists.h"
#include "support/desktop.h"
#include "support/programs.h"

#include <iostream>

using namespace quendo;

namespace {

void receiveLines(TimingDesk &desk)
{
    Grid &shown = desk.shownLines();
    QObject::connect(shown.model(), &QAbstractItemModel::rowsInserted,
                     [&shown] { std::cout << shown.rowCount() << std::endl; });
    for (const QByteArray &line : deviceLines())
        desk.send(line);
}

bool othersAreKeptOut(const QDir &folder)
{
    openAndCloseDatabases(folder);
    for (const QString &name : heldDatabases) {
        if (!isLockedForSqlite(folder.filePath(name))) {
            std::cerr << qPrintable(name) << " is open to other programs" << std::endl;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray action = argv[1];
    const Desktop desktop(argc, argv);
    Office office(QDir::current());
    const auto desk = action.startsWith("Timing") ? std::make_unique<TimingDesk>(office) : nullptr;
    workAsOnLargeData(office.db());
    if (action == "TimingAfterOthersTried" && !othersAreKeptOut(office.folder()))
        return EXIT_FAILURE;

    std::cout << "ready" << std::endl;
    if (desk)
        receiveLines(*desk);
    else if (action == "Import")
        importNationalList(office, openListFile(pointsListName));
    else if (action == "AutomaticBackup")
        AutoZaloha(office);
    else if (action == "ManualBackup")
        ZALOHA(office);
    else if (action == "Restore")
        restoreBackup(office, automaticBackupFolder);
    else if (action == "Deletion")
        deleteSeries(office, 1);
    std::_Exit(EXIT_SUCCESS); // a kill is to hit the action, not the tidying up
}
