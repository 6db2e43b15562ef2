#pragma once

#include "frame/hub.h"
#include "library/list_lines.h"
#include "library/ui/stored_options.h"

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

    bool printsDirectly() const { return m_primyTisk->isChecked(); }
    int copies() const { return m_pocKop->value(); }
    PrintSettings printSettings() const;

    void storeOptions() const { m_options.store(); }

private:
    void backUp();
    void restore();
    void setUpBackups();

    Hub &m_hub;
    StoredOptions m_options;
    PrintSettings m_loadedPrintSettings;
    QCheckBox *m_primyTisk = new QCheckBox("Přímý tisk sestav");
    QSpinBox *m_pocKop;
    QSpinBox *m_pocLines;
};

} // namespace quendo
