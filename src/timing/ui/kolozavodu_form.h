#pragma once

#include "timing/timed_run.h"
#include "timing/ui/spectator_window.h"
#include "timing/ui/status_grids.h"

#include <QPointer>

namespace quendo {

class ListMark;
class TimingPanel;
struct Queues;
enum class TimeKind;

/// The timing form: one run of one race, from the start to the finish, by hand or from a device.
class KolozavoduForm : public Form
{
    Q_OBJECT

public:
    using Spectators = std::vector<QPointer<SpectatorWindow>>;

    /// `AktCursor` names the list that the user touched last, and outlives the form. The spectators'
    /// windows follow every refresh for as long as they stay open.
    KolozavoduForm(Office &office, RunKey run, std::optional<StatusList> &AktCursor, Spectators spectators,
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
    void tabThroughListsFirst();
    Button *statusButton(const QString &caption, Choose choose, Move move);

    Choose currentOf(StatusList list) const;
    std::optional<StatusRow> racingCompetitor() const;
    Queues queues() const;
    void setAktCursor(StatusList list);
    void markAktCursor();
    void updatujframy();
    /// `updatujframy()` without the ranking, which every move of a competitor does itself.
    void showLists();

    std::optional<Time> askTime(TimeKind kind, const StatusRow &competitor);
    bool sendOnCourse(const StatusRow &competitor);
    bool finishByHand(const StatusRow &competitor);
    bool disqualify(const StatusRow &competitor);
    void correct(const StatusRow &competitor);
    void restart();

    Office &m_office;
    TimedRun m_run;
    std::optional<StatusList> &m_AktCursor;
    Spectators m_spectators;
    const bool m_finishesByQueue;

    StatusGrids m_grids;
    PerStatusList<ListMark *> m_marks;
    TimingPanel *m_timing = nullptr;
};

} // namespace quendo
