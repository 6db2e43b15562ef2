/*
 * Fills a window with the status lists of one run, in pairs under their counters, and the ranking
 * across the bottom. createLists() builds the grids for a run and places them in the layout;
 * showLists() then only replaces their rows, so it needs createLists() to have run first. Column
 * widths are saved before the grids are replaced and when the window closes.
 */
#include "timing/ui/koloprez.h"

#include "lists/spectator_lists.h"
#include "platform/ui/messages.h"
#include "timing/spectator_rows.h"

#include <QCloseEvent>
#include <QGridLayout>

namespace quendo {
namespace {

constexpr StatusGrids::Counters counters{{{"Na startu : ", "Nestartoval : "},
                                          {"Na trati : ", "Nedokončil : "},
                                          {"V cíli : ", "Diskvalifikován "}}};
constexpr int counterFontSize = 12;

/// Of the height: each pair of lists under its counters, and then the ranking.
constexpr std::array rowShares{0, 4, 0, 4, 0, 5, 8};
constexpr std::array columnShares{8, 5};
constexpr QSize restoredSize(1340, 700);

} // namespace

Koloprez::Koloprez(Office &office, RunKey run)
    : SpectatorWindow(office)
    , m_layout(new QGridLayout(this))
{
    // A row with share 0 gets just the height its counters need. The rest is split by 4 + 4 + 5 +
    // 8 = 21 parts, of which the ranking takes 8.
    for (int row = 0; const int share : rowShares)
        m_layout->setRowStretch(row++, share);
    for (int column = 0; const int share : columnShares)
        m_layout->setColumnStretch(column++, share);
    resize(restoredSize);
    setWindowState(Qt::WindowMaximized);
    switchTo(run);
}

void Koloprez::createLists(int kz)
{
    if (m_grids) // widths that cannot be saved must not hold up the run
        attempt(this, [this] { m_grids->saveWidths(); });
    // emplace() destroys the grids of the previous run before it builds the new ones, so their
    // widths had to be saved above.
    const StatusGrids &grids =
        m_grids.emplace(office(), kz, counters, presentationTwin, advancePresentationClock);

    // Each pair takes two rows, counters above lists: the first pair rows 0 and 1, the second 2
    // and 3. After three pairs the ranking lands in row 6, the one with share 8.
    int row = 0;
    for (const auto &[main, side] : listPairs) {
        for (int column = 0; const StatusList list : {main, side}) {
            QFont font = grids.counter(list)->font();
            font.setPointSize(counterFontSize);
            grids.counter(list)->setFont(font);
            m_layout->addWidget(grids.counter(list), row, column);
            m_layout->addWidget(grids[list], row + 1, column++);
        }
        row += 2;
    }
    m_layout->addWidget(grids[StatusList::CUPOR], row, 0, 1, int(columnShares.size()));
    for (const StatusList list : allStatusLists)
        grids[list]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the shares alone decide
}

void Koloprez::showLists(const StatusLists &lists, int kz, int lastzav)
{
    m_grids->zap(presentationLists(lists, kz), lastzav);
}

void Koloprez::closeEvent(QCloseEvent *event)
{
    event->setAccepted(prepareToClose(this, [this] { m_grids->saveWidths(); }));
}

} // namespace quendo
