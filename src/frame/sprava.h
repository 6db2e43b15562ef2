/*
 * Declares a form that edits the backup options of an office it refers to but does not own.
 */
#pragma once

#include "library/ui/stored_options.h"
#include "platform/ui/fields.h"

namespace quendo {

/// The settings of the automatic backups.
class Sprava : public Form
{
    Q_OBJECT

public:
    Sprava(Office &office, QWidget *parent);

protected:
    void closing() override;

private:
    Office &m_office;
    StoredOptions m_options;
    // Created with the members, so it already exists when the constructor's body binds it.
    QCheckBox *m_periodic = new QCheckBox("Automaticky zálohovat také po ");
    TextField *m_minutes = new TextField(Input::digits(3));
    QCheckBox *m_allOff = new QCheckBox("Vypnout všechny automatické zálohy");
};

} // namespace quendo
