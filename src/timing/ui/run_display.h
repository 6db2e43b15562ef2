#pragma once

#include "timing/status_lists.h"

#include <QWidget>

namespace quendo {

/// A window for spectators, as the timing form knows it. It shows a race and run of its own.
class RunDisplay : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Reads its lists again. `lastzav` is the code of the competitor whom the timing form handled last.
    virtual void updatujframy(int lastzav) = 0;
    /// The same, offered the lists that have just been read: a window on that run need not read them again.
    virtual void follow(RunKey, const StatusLists &, int lastzav) { updatujframy(lastzav); }

signals:
    /// The user has moved in a ranking list: the timing form's buttons now act on its own ranking.
    void rankingTouched();
};

} // namespace quendo
