/*
 * Lays the pages out at a constant pitch, so that scroll position and page number follow from each
 * other by arithmetic. The sheet's size depends on the zoom and the viewport, hence
 * fitScrollBars() must run after either changes.
 */
#include "platform/report/ui/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace quendo {
namespace {

constexpr int gap = 12;
constexpr int lineStep = 24;

} // namespace

PageView::PageView(const Report &report)
    : m_report(report)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // its coming and going would change the zoom
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::scrolled);
}

void PageView::setZoom(int zoom)
{
    // The page is read while the old pitch still holds, and the ranges are renewed before
    // showPage(), because a scroll bar cuts its value to its range.
    const int page = currentPage();
    m_zoom = zoom;
    fitScrollBars();
    showPage(page);
    viewport()->update();
}

int PageView::currentPage() const
{
    // Half a pitch at most is added, so small pages are counted right: with pitch 200, height 600
    // and offset 600, 700 / 200 gives page 3, the one at the top.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    return std::min(middle / pitch(), m_report.pageCount() - 1);
}

void PageView::showPage(int page)
{
    // A page beyond either end becomes the nearest one, so callers may pass currentPage() - 1 on
    // the first page.
    verticalScrollBar()->setValue(std::clamp(page, 0, m_report.pageCount() - 1) * pitch());
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    const QSize size = sheetSize();
    const int left = std::max((viewport()->width() - size.width()) / 2, gap) - horizontalScrollBar()->value();
    const int offset = verticalScrollBar()->value();
    for (int page = offset / pitch(); page < m_report.pageCount(); ++page) {
        const QRect sheet(QPoint(left, gap + page * pitch() - offset), size);
        if (sheet.top() > viewport()->height())
            break;
        painter.fillRect(sheet, Qt::white);
        m_report.paintPage(painter, page, sheet);
    }
}

void PageView::resizeEvent(QResizeEvent *)
{
    fitScrollBars();
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Home)
        showPage(0);
    else if (event->key() == Qt::Key_End)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

QSize PageView::sheetSize() const
{
    const QSizeF paper = m_report.paper();
    // Never less than the gap, so a tiny viewport still gives a positive size.
    const QSizeF room = viewport()->size().shrunkBy({gap, gap, gap, gap}).expandedTo({gap, gap});
    if (m_zoom == wholePage)
        return paper.scaled(room, Qt::KeepAspectRatio).toSize();
    if (m_zoom == pageWidth)
        return (paper * room.width() / paper.width()).toSize();
    // Millimetres to pixels: 210 mm at 96 dpi and 100 % give 210 * 96 / 25.4, rounded to 794.
    return (paper * logicalDpiX() / 25.4 * m_zoom / 100).toSize();
}

int PageView::pitch() const
{
    return sheetSize().height() + gap;
}

void PageView::fitScrollBars()
{
    const auto fit = [](QScrollBar *bar, int content, int room) {
        bar->setRange(0, std::max(content - room, 0));
        // A page step leaves a strip of the previous view in sight.
        bar->setPageStep(room - gap);
        bar->setSingleStep(lineStep);
    };
    fit(horizontalScrollBar(), sheetSize().width() + 2 * gap, viewport()->width());
    // Room enough for the last page to come to the top, however small the pages are.
    fit(verticalScrollBar(),
        (m_report.pageCount() - 1) * pitch() + std::max(pitch() + gap, viewport()->height()),
        viewport()->height());
}

} // namespace quendo
