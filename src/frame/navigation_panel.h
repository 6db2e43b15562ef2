#pragma once

#include "frame/hub.h"

#include <QCheckBox>
#include <QGroupBox>

namespace quendo {

/// `conNavigace`: opens the working forms of the selected race.
class NavigationPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit NavigationPanel(Hub &hub);

private:
    RaceKey race() const { return m_hub.selection().curZav.value(); }

    void prepareRun(int kz);
    void timeRun(int kz);
    void enterDisqualifications(int kz);
    void setUpScoreboard();

    Hub &m_hub;
    QCheckBox *m_chkPrez = new QCheckBox("Prezentační okno");
    QCheckBox *m_chkTabule = new QCheckBox("Tabule");
};

} // namespace quendo
