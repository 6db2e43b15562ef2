#pragma once

#include "library/keys.h"
#include "timing/status_lists.h"
#include "timing/ui/run_display.h"

namespace quendo {

class Office;

/// What the presentation window and the scoreboard share. Neither has a parent, so no modal form blocks
/// it, and neither keeps the program running.
class SpectatorWindow : public RunDisplay
{
    Q_OBJECT

public:
    /// Turns to that race and run; the window shows nothing before the first call.
    void switchTo(RunKey run);

    void updatujframy(int lastzav) final;
    void follow(RunKey run, const StatusLists &lists, int lastzav) final;

protected:
    explicit SpectatorWindow(Office &office);

    Office &office() const { return m_office; }

    /// Puts the lists of run `kz` in the place of those shown so far, if any.
    virtual void createLists(int kz) = 0;
    virtual void showLists(StatusLists lists, int kz, int lastzav) = 0;

private:
    Office &m_office;
    std::optional<RunKey> m_run;
    int m_lastzav = 0;
};

} // namespace quendo
