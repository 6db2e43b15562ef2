#include "frame/navigation_panel.h"

#include "library/ui/backup_actions.h"
#include "platform/ui/form.h"

#include <QGridLayout>

namespace quendo {

NavigationPanel::NavigationPanel(Hub &hub)
    : QGroupBox("Navigátor")
    , m_hub(hub)
{
    setObjectName("conNavigace");
    constexpr int perLine = 3;
    QWidget *const controls[] = {
        new Button(
            "Příprava 1. kola", [this] { prepareRun(1); }, "Command1"),
        new Button(
            "1. kolo - měření ", [this] { timeRun(1); }, "Command2"),
        new Button(
            "1. kolo - disky ", [this] { enterDisqualifications(1); }, "Command6"),
        new Button(
            "Příprava 2. kola", [this] { prepareRun(2); }, "Command4"),
        new Button(
            "2. kolo - měření ", [this] { timeRun(2); }, "Command5"),
        new Button(
            "2. kolo - disky ", [this] { enterDisqualifications(2); }, "Command3"),
        m_chkPrez,
        m_chkTabule,
        new Button(
            "Parametry tabule", [this] { setUpScoreboard(); }, "cmdTabule"),
    };
    auto *grid = new QGridLayout(this);
    for (int place = 0; QWidget * control : controls) {
        grid->addWidget(control, place / perLine, place % perLine);
        grid->setColumnStretch(place++ % perLine, 1);
    }
}

void NavigationPanel::prepareRun(int)
{
    betweenBackups(this, m_hub.office(), [] {});
    m_hub.Activate();
}

void NavigationPanel::timeRun(int)
{
    betweenBackups(this, m_hub.office(), [] {});
}

void NavigationPanel::enterDisqualifications(int)
{
    betweenBackups(this, m_hub.office(), [] {});
}

void NavigationPanel::setUpScoreboard()
{
    betweenBackups(this, m_hub.office(), [] {});
}

} // namespace quendo
