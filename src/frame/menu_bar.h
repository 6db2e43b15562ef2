#pragma once

#include "library/series.h"

#include <QMenuBar>

#include <vector>

namespace quendo {

/// The buttons of the main window's panels, offered a second time.
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    /// What must be selected for a pad or a bar to be offered.
    enum class Needs { Nothing, Series, Race };

    /// The panels and their buttons are found in `window` by their object names.
    explicit MenuBar(QWidget *window);

    void refresh(const Selection &selection);

private:
    std::vector<std::pair<QAction *, Needs>> m_conditions;
};

} // namespace quendo
