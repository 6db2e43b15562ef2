/*
 * Keeps the end of the list in view around the current row; showing, resizing and
 * standBeforeNewest all finish in bringNewestIntoView.
 */
#include "timing/ui/raw_line_grid.h"

#include "lists/timing_lists.h"

#include <QHeaderView>

namespace quendo {
namespace {

constexpr int newestLines = 20;

} // namespace

RawLineGrid::RawLineGrid(const QString &settingsPrefix, Office &office)
    : Grid(rawLineList(settingsPrefix), office)
{
    const int rowHeight = fontMetrics().height() + 2;
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setMinimumHeight((newestLines + 1) * rowHeight + horizontalHeader()->sizeHint().height()
                     + 2 * frameWidth());
}

std::optional<qint64> RawLineGrid::currentLine() const
{
    const auto radek = currentValue(u"radek");
    return radek ? std::optional(valueAs<qint64>(*radek)) : std::nullopt;
}

void RawLineGrid::standBeforeNewest()
{
    // Of 50 rows, number 29 becomes current and 30 to 49 follow it; a list of twenty or fewer
    // starts at 0.
    setCurrentRow(std::max(0, rowCount() - 1 - newestLines));
    bringNewestIntoView();
}

void RawLineGrid::showEvent(QShowEvent *event)
{
    Grid::showEvent(event);
    bringNewestIntoView();
}

void RawLineGrid::resizeEvent(QResizeEvent *event)
{
    Grid::resizeEvent(event);
    bringNewestIntoView();
}

void RawLineGrid::bringNewestIntoView()
{
    scrollToBottom();
    // Comes second so that the current row wins when both do not fit.
    scrollTo(currentIndex());
}

} // namespace quendo
