#include "preparation/ui/search_field.h"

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

void SearchField::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event))
        m_search->run();
    else
        TextField::keyPressEvent(event);
}

} // namespace quendo
