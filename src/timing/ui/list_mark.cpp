/*
 * Wraps a list in a widget that paints its own uncovered margin as a border, and repaints when the
 * mark or the list's keyboard focus changes.
 */
#include "timing/ui/list_mark.h"

#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace quendo {
namespace {

constexpr int border = 3;
constexpr QColor orange(0xff, 0x8c, 0x00);

} // namespace

ListMark::ListMark(QWidget *list)
    : m_list(list)
{
    setLayout(row({list}));
    layout()->setContentsMargins(border, border, border, border);
    list->installEventFilter(this);
}

void ListMark::setMarked(bool isMarked)
{
    if (std::exchange(m_isMarked, isMarked) != isMarked)
        update();
}

bool ListMark::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    // False lets the list handle the focus event as usual.
    return false;
}

void ListMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_isMarked) {
        painter.fillRect(rect(), orange);
    } else if (m_list->hasFocus()) {
        painter.setPen(Qt::DotLine);
        // The pen draws one pixel past the right and bottom edges, outside the widget without this
        // adjustment.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace quendo
