/*
 * Builds two small parts the preparation forms share: a captioned box around a layout, and a radio
 * button tied to an id.
 */
#include "preparation/ui/form_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace quendo {

QGroupBox *namedPanel(const QString &name, QLayout *content, const QString &caption)
{
    auto *panel = new QGroupBox(caption);
    panel->setObjectName(name);
    panel->setLayout(content);
    return panel;
}

QAbstractButton *addOption(QButtonGroup &group, int id, const QString &caption)
{
    auto *option = new QRadioButton(caption);
    // Must precede addButton(), which would leave the group non-empty.
    option->setChecked(group.buttons().isEmpty());
    group.addButton(option, id);
    return option;
}

} // namespace quendo
