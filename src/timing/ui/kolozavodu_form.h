#pragma once

#include "timing/timed_run.h"
#include "timing/ui/run_display.h"
#include "timing/ui/status_grids.h"

#include <QPointer>

namespace quendo {

class TimingPanel;
struct Queues;
enum class TimeKind;

/// The timing form: one run of one race, from the start to the finish, by hand or from a device.
class KolozavoduForm : public Form
{
    Q_OBJECT

public:
    using Displays = std::vector<QPointer<RunDisplay>>;

    /// `AktCursor` names the list that the user touched last, and outlives the form. The displays follow
    /// every refresh for as long as they stay open.
    KolozavoduForm(Office &office, RunKey run, std::optional<StatusList> &AktCursor, Displays displays,
                   QWidget *parent);

protected:
    void closing() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    using Choose = std::function<std::optional<StatusRow>()>;
    /// False if the operator went back on it.
    using Move = std::function<bool(const StatusRow &competitor)>;

    QLayout *statusPanels();
    QWidget *statusPanel(const QString &name, StatusList main, StatusList side,
                         std::initializer_list<Button *> mainButtons, Button *backFromSide);
    QWidget *controlPanel();
    TimingPanel *timingPanel();
    QWidget *marked(StatusList list);
    Button *statusButton(const QString &caption, Choose choose, Move move);

    Choose currentOf(StatusList list) const;
    std::optional<StatusRow> racingCompetitor() const;
    Queues queues() const;
    void setAktCursor(StatusList list);
    void updatujframy();

    std::optional<Time> askTime(TimeKind kind, const StatusRow &competitor);
    bool sendOnCourse(const StatusRow &competitor);
    bool finishByHand(const StatusRow &competitor);
    bool disqualify(const StatusRow &competitor);
    void correct(const StatusRow &competitor);
    void restart();

    Office &m_office;
    TimedRun m_run;
    std::optional<StatusList> &m_AktCursor;
    Displays m_displays;

    StatusGrids m_grids;
    PerStatusList<QWidget *> m_marks;
    PerStatusList<QLabel *> m_counters;
    TimingPanel *m_timing = nullptr;
};

} // namespace quendo
