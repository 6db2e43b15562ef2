#include "preparation/ui/search_field.h"

#include <QFocusEvent>

namespace quendo {

SearchField::SearchField(const QString &name, Button *search, Input input)
    : TextField(input)
    , m_search(search)
{
    setObjectName(name);
}

void SearchField::offer()
{
    setFocus();
    selectAll();
}

void SearchField::leadToSearchWhen(std::function<bool()> holdsSought)
{
    m_holdsSought = std::move(holdsSought);
}

void SearchField::focusOutEvent(QFocusEvent *event)
{
    TextField::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool isLeftByHand = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                              || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    // At once, before the widget that the user went for is entered: entering it may act on this field.
    if (isLeftByHand && m_holdsSought && m_holdsSought())
        m_search->setFocus(reason);
}

void SearchField::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event))
        m_search->run();
    else
        TextField::keyPressEvent(event);
}

} // namespace quendo
