#pragma once

#include "timing/board_settings.h"
#include "timing/ui/spectator_window.h"

namespace quendo {

class Grid;

/// The scoreboard: the last finishers and the top of the ranking. Its look is read when it opens; the
/// widths of the columns are read again when it turns to the other run.
class Kolotab : public SpectatorWindow
{
    Q_OBJECT

public:
    Kolotab(Office &office, RunKey run);

protected:
    void createLists(int kz) final;
    void showLists(const StatusLists &lists, int kz, int lastzav) final;

private:
    Grid *createList(const BoardList &look, int kz, const BoardWidths &widths);

    BoardSettings m_board;
    Grid *m_finishers = nullptr;
    Grid *m_ranking = nullptr;
};

} // namespace quendo
