#pragma once

#include "timing/ui/spectator_window.h"
#include "timing/ui/status_grids.h"

class QGridLayout;

namespace quendo {

/// The presentation window: all lists of a run in large type.
class Koloprez : public SpectatorWindow
{
    Q_OBJECT

public:
    Koloprez(Office &office, RunKey run);

protected:
    void createLists(int kz) final;
    void showLists(const StatusLists &lists, int kz, int lastzav) final;
    void closeEvent(QCloseEvent *event) override;

private:
    QGridLayout *m_layout;
    std::optional<StatusGrids> m_grids;
};

} // namespace quendo
