#pragma once

#include "frame/hub.h"
#include "timing/status_lists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>

namespace quendo {

class SpectatorWindow;

/// `conNavigace`: opens the working forms of the selected race.
class NavigationPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit NavigationPanel(Hub &hub);
    ~NavigationPanel() override;

    void closeSpectatorWindows();
    /// The spectators see no race that has been deleted.
    void closeWindowsOfDeletedRaces();

private:
    RaceKey race() const { return m_hub.selection().curZav.value(); }

    void prepareRun(int kz);
    void timeRun(int kz);
    void showToSpectators(RunKey run);
    void enterDisqualifications(int kz);
    void setUpScoreboard();

    Hub &m_hub;
    QCheckBox *m_chkPrez = new QCheckBox("Prezentační okno");
    QCheckBox *m_chkTabule = new QCheckBox("Tabule");
    QPointer<SpectatorWindow> m_frmPrez; ///< null while closed
    QPointer<SpectatorWindow> m_frmTab;
    std::optional<StatusList> m_AktCursor; ///< the list of the timing form that the user touched last
};

} // namespace quendo
