#pragma once

#include "timing/status_lists.h"

#include <QWidget>

namespace quendo {

class Office;

/// What the presentation window and the scoreboard share. Neither has a parent, so no modal form blocks
/// it, and neither keeps the program running.
class SpectatorWindow : public QWidget
{
    Q_OBJECT

public:
    /// Turns to that race and run; the window shows nothing before the first call.
    void switchTo(RunKey run);

    /// Follows a refresh of the timing form, whose `lists` are those of the run `timed`. A window that
    /// shows another run reads its own. `lastzav` is the code of the competitor handled last. A minimised
    /// window, which nobody sees, reads its lists when it is restored.
    void updatujframy(RunKey timed, const StatusLists &lists, int lastzav);

    /// Whether the race shown is no longer in the tables.
    bool showsDeletedRace() const;

signals:
    /// The user has moved in a ranking list: the timing form's buttons now act on its own ranking.
    void rankingTouched();

protected:
    explicit SpectatorWindow(Office &office);

    Office &office() const { return m_office; }
    void changeEvent(QEvent *event) override;

    /// Puts the lists of run `kz` in the place of those shown so far, if any.
    virtual void createLists(int kz) = 0;
    virtual void showLists(const StatusLists &lists, int kz, int lastzav) = 0;

private:
    Office &m_office;
    std::optional<RunKey> m_run;
    int m_lastzav = 0;
    bool m_isBehind = false;
};

} // namespace quendo
