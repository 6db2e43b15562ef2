#pragma once

#include "library/reference_tables.h"
#include "preparation/ui/table_editor.h"

namespace quendo {

/// The table of cup points by place.
class Body : public Form
{
    Q_OBJECT

public:
    Body(Office &office, QWidget *parent);

private:
    void add();
    void deleteCurrent();

    Office &m_office;
    TableEditor<Pohar> m_places;
};

} // namespace quendo
