#pragma once

#include "lists/grid.h"

class QButtonGroup;
class QGroupBox;

// What the forms of race preparation are put together from.

namespace quendo {

QGroupBox *namedPanel(const QString &name, QLayout *content, const QString &caption = {});

/// Adds an option with that id to the group, and returns it. The first one added is chosen.
QAbstractButton *addOption(QButtonGroup &group, int id, const QString &caption);

} // namespace quendo
