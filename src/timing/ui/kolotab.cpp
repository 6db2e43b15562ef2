/*
 * Shows two bare lists, finishers and ranking, at the places and in the colours that the
 * scoreboard settings give. The constructor reads these settings into m_board before it calls
 * switchTo(), because createLists() and showLists() both work from them. Turning to a run replaces
 * both grids, while a refresh only puts new rows into them.
 */
#include "timing/ui/kolotab.h"

#include "library/office.h"
#include "lists/grid.h"
#include "lists/spectator_lists.h"
#include "timing/spectator_rows.h"

#include <QHeaderView>

namespace quendo {
namespace {

/// Nothing but the text: not even the current row stands out.
void dress(Grid &list, const BoardList &look)
{
    list.horizontalHeader()->hide();
    list.verticalHeader()->hide();
    list.verticalHeader()->setDefaultSectionSize(look.rowhgt);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setFrameShape(QFrame::NoFrame);
    list.setShowGrid(false);
    list.setFocusPolicy(Qt::NoFocus);
    list.setFont(QFont(look.fontname, look.fontsize));

    QPalette colours;
    for (const auto role : {QPalette::Base, QPalette::Highlight})
        colours.setColor(role, colourOf(look.back));
    for (const auto role : {QPalette::Text, QPalette::HighlightedText})
        colours.setColor(role, colourOf(look.fore));
    list.setPalette(colours);
}

void showRows(Grid &list, const StatusRows &rows, int lastzav)
{
    list.zap(rows);
    list.setLastzav(lastzav);
    list.standOnFirst();
}

} // namespace

Kolotab::Kolotab(Office &office, RunKey run)
    : SpectatorWindow(office)
    , m_board(BoardSettings::forScoreboard(office.settings()))
{
    const BoardWindow &window = m_board.window;
    move(window.left, window.top);
    resize(window.width, window.height);
    QPalette colours;
    colours.setColor(QPalette::Window, colourOf(window.back));
    setPalette(colours);
    switchTo(run);
}

void Kolotab::createLists(int kz)
{
    const auto stored = BoardSettings::forScoreboard(office().settings());
    // The new list is built before the old one is deleted, and on the first call the old pointer
    // is null, which delete ignores. Runs count from 1, so run 1 takes widths[0].
    delete std::exchange(m_finishers, createList(m_board.finishers, kz, stored.finishers.widths[kz - 1]));
    delete std::exchange(m_ranking, createList(m_board.ranking, kz, stored.ranking.widths[kz - 1]));
    // Connected anew each time, because the connection of the former ranking went with its grid.
    connect(m_ranking, &Grid::touched, this, &SpectatorWindow::rankingTouched);
}

Grid *Kolotab::createList(const BoardList &look, int kz, const BoardWidths &widths)
{
    auto *list = new Grid(scoreboardList(look.prefix, kz, look.fontsize), office());
    list->setParent(this);
    dress(*list, look);
    // A width of zero or less hides its column but still counts as a position: widths 40, 0, 25
    // show columns 0 and 2 and hide column 1.
    for (int column = 0; const int width : widths) {
        list->setColumnHidden(column, width <= 0);
        if (width > 0)
            list->setColumnWidth(column, width);
        ++column;
    }
    list->setGeometry(look.left, look.top, look.width, look.height);
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    list->show();
    return list;
}

void Kolotab::showLists(const StatusLists &lists, int kz, int lastzav)
{
    const auto [finishers, ranking] = scoreboardLists(lists, kz, m_board);
    showRows(*m_finishers, finishers, lastzav);
    showRows(*m_ranking, ranking, lastzav);
}

} // namespace quendo
