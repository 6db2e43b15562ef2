#pragma once

#include "platform/ui/form.h"
#include "timing/board_settings.h"

namespace quendo {

/// The scoreboard's settings. They are stored by "OK", and show when the scoreboard is next opened.
class Paramtab : public Form
{
    Q_OBJECT

public:
    Paramtab(Office &office, QWidget *parent);

private:
    BoardSettings m_board;
};

} // namespace quendo
