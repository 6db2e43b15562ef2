#include "timing/ui/koloprez.h"

#include "library/office.h"
#include "library/texts.h"
#include "lists/spectator_lists.h"
#include "platform/ui/messages.h"
#include "timing/spectator_rows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QTimer>

namespace quendo {
namespace {

using enum StatusList;

/// A list with its counter above it.
struct Panel
{
    StatusList list;
    const char *counter;
    int row; ///< of the layout, where the counter stands
    int column;
};

constexpr std::array<Panel, 6> panels{{{CUWFS, "Na startu : ", 0, 0},
                                       {CUDNS, "Nestartoval : ", 0, 1},
                                       {CUOTC, "Na trati : ", 2, 0},
                                       {CUDNF, "Nedokončil : ", 2, 1},
                                       {CUQLF, "V cíli : ", 4, 0},
                                       {CUDSQ, "Diskvalifikován ", 4, 1}}};
constexpr int rankingRow = 6;

constexpr std::array rowShares{0, 4, 0, 4, 0, 5, 8};
constexpr std::array columnShares{8, 5};

constexpr QSize restoredSize(1340, 700);
constexpr int counterFontSize = 12;
constexpr std::chrono::milliseconds clockInterval(500);

} // namespace

Koloprez::Koloprez(Office &office, RunKey run)
    : SpectatorWindow(office)
    , m_layout(new QGridLayout(this))
{
    for (const Panel &panel : panels) {
        QLabel *counter = m_counters[panel.list] = heading({});
        QFont font = counter->font();
        font.setPointSize(counterFontSize);
        counter->setFont(font);
        m_layout->addWidget(counter, panel.row, panel.column);
    }
    for (int row = 0; const int share : rowShares)
        m_layout->setRowStretch(row++, share);
    for (int column = 0; const int share : columnShares)
        m_layout->setColumnStretch(column++, share);
    resize(restoredSize);
    setWindowState(Qt::WindowMaximized);
    switchTo(run);

    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { m_grids->advanceClock(); });
    clock->start(clockInterval);
}

void Koloprez::createLists(int kz)
{
    if (m_grids)
        attempt(this, [this] { saveWidths(); }); // widths that cannot be saved must not hold up the run
    const auto oldGrids = std::exchange(m_grids, StatusGrids(office(), kz, presentationTwin));
    const StatusGrids &grids = *m_grids;
    for (const StatusList list : allStatusLists) {
        grids[list]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the shares alone decide
        if (oldGrids)
            delete (*oldGrids)[list];
    }
    for (const Panel &panel : panels)
        m_layout->addWidget(grids[panel.list], panel.row + 1, panel.column);
    m_layout->addWidget(grids[CUPOR], rankingRow, 0, 1, int(columnShares.size()));
}

void Koloprez::showLists(StatusLists lists, int kz, int lastzav)
{
    for (const Panel &panel : panels)
        m_counters[panel.list]->setText(panel.counter + rightAligned(std::ssize(lists[panel.list]), 3));
    m_grids->zap(presentationLists(std::move(lists), kz), lastzav);
}

void Koloprez::closeEvent(QCloseEvent *event)
{
    event->setAccepted(prepareToClose(this, [this] { saveWidths(); }));
}

void Koloprez::saveWidths()
{
    office().db().transaction([this] { m_grids->saveWidths(); });
}

} // namespace quendo
