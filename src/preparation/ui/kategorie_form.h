/*
 * Declares the form in which categories are listed, edited, added and deleted.
 */
#pragma once

#include "library/reference_tables.h"
#include "preparation/ui/table_editor.h"

namespace quendo {

/// The category manager.
class KategorieForm : public Form
{
    Q_OBJECT

public:
    KategorieForm(Office &office, QWidget *parent);

private:
    QWidget *detailPanel();
    void add();
    void deleteCurrent();

    Office &m_office;
    // Must stay declared before m_code, which is initialized from its fields.
    TableEditor<Kategorie> m_categories;
    TextField *m_code;
};

} // namespace quendo
