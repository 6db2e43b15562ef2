#pragma once

#include "frame/hub.h"
#include "library/ui/stored_options.h"
#include "outputs/output_job.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>

namespace quendo {

/// `conSystem`: backups, the print options and the way out.
class SystemPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit SystemPanel(Hub &hub);

    PrintOptions printOptions() const { return {m_primyTisk->isChecked(), m_pocKop->value(), m_page}; }

    void storeOptions() const { m_options.store(); }

private:
    void takeLinesPerPage();
    void backUp();
    void restore();
    void setUpBackups();

    Hub &m_hub;
    StoredOptions m_options;
    PrintSettings m_page; ///< read once, so that a restore cannot change it behind the field
    QCheckBox *m_primyTisk = new QCheckBox("Přímý tisk sestav");
    QSpinBox *m_pocKop;
    QSpinBox *m_pocLines;
};

} // namespace quendo
