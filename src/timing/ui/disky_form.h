#pragma once

#include "library/entry_tables.h"
#include "platform/ui/form.h"

namespace quendo {

class Grid;
class Office;

/// Collects the disqualifications of one run for all races of the day, and writes them on confirming.
class DiskyForm : public Form
{
    Q_OBJECT

public:
    DiskyForm(Office &office, RunKey run, QWidget *parent);

protected:
    void closing() override;

private:
    void refresh();
    void edit(int row, const QString &field, const Value &value);
    void remindOfCategory(const QModelIndex &cellLeft);
    void add();
    void remove();
    void confirmAll();

    Office &m_office;
    RunKey m_run;
    Grid *m_list;
    std::vector<Disky> m_rows;
};

} // namespace quendo
