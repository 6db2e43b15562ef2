#pragma once

#include "library/reference_tables.h"
#include "outputs/output_job.h"
#include "platform/ui/fields.h"

class QFormLayout;

namespace quendo {

class Grid;

/// "Správa sestav": the output mode, the titles and the user's forms of every report ID.
class ReportyForm : public Form
{
    Q_OBJECT

public:
    /// The job names the race over which a form is tried out.
    ReportyForm(QWidget *parent, OutputJob job);

private:
    QLayout *details();
    void addUserForm(QFormLayout &layout, const QString &caption, const QString &field);

    /// Reads the table again, and stays on the current template wherever its ID has moved it.
    void reload();
    void showCurrent();
    void store(const QString &field, const Value &value);
    void storeUserForm(const QString &field, const QString &name);
    void pickUserForm(const QString &field);
    void editUserForm(const QString &name);

    OutputJob m_job;
    std::vector<Reporty> m_templates;
    Reporty m_current;
    Grid *m_list;
    FieldSet m_fields;
};

} // namespace quendo
