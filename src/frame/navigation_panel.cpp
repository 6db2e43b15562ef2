/*
 * Opens the forms in which the selected race is prepared, timed and given its disqualifications,
 * for run 1 or run 2. The forms run modally inside betweenBackups(). Next to them the panel keeps
 * up to two spectator windows, which outlive the timing form and are switched from run to run.
 * Handlers take the race from the hub when they are clicked, so the panel must be enabled only
 * while a race is selected; MainWindow::Activate() sees to that.
 */
#include "frame/navigation_panel.h"

#include "library/ui/backup_actions.h"
#include "platform/ui/form.h"
#include "preparation/ui/priprava1.h"
#include "preparation/ui/priprava2.h"
#include "timing/ui/disky_form.h"
#include "timing/ui/koloprez.h"
#include "timing/ui/kolotab.h"
#include "timing/ui/kolozavodu_form.h"
#include "timing/ui/paramtab.h"

#include <QGridLayout>

namespace quendo {
namespace {

// A visible window is kept and given the new run. Otherwise a new one replaces whatever the handle
// holds: null, or a closed window that is still waiting for its deletion.
template <class Window>
void openOrSwitch(QPointer<SpectatorWindow> &handle, Office &office, RunKey run)
{
    if (handle && handle->isVisible()) {
        handle->switchTo(run);
        return;
    }
    delete std::exchange(handle, new Window(office, run));
    handle->setAttribute(Qt::WA_DeleteOnClose);
    handle->show();
}

} // namespace

NavigationPanel::NavigationPanel(Hub &hub)
    : QGroupBox("Navigátor")
    , m_hub(hub)
{
    setObjectName("conNavigace");
    constexpr int perLine = 3;
    QWidget *const controls[] = {
        new Button("Příprava 1. kola", "Command1", [this] { prepareRun(1); }),
        new Button("1. kolo - měření ", "Command2", [this] { timeRun(1); }),
        new Button("1. kolo - disky ", "Command6", [this] { enterDisqualifications(1); }),
        new Button("Příprava 2. kola", "Command4", [this] { prepareRun(2); }),
        new Button("2. kolo - měření ", "Command5", [this] { timeRun(2); }),
        new Button("2. kolo - disky ", "Command3", [this] { enterDisqualifications(2); }),
        m_chkPrez,
        m_chkTabule,
        new Button("Parametry tabule", "cmdTabule", [this] { setUpScoreboard(); }),
    };
    auto *grid = new QGridLayout(this);
    for (int place = 0; auto *control : controls) {
        grid->addWidget(control, place / perLine, place % perLine);
        grid->setColumnStretch(place++ % perLine, 1);
    }
}

NavigationPanel::~NavigationPanel()
{
    // These windows are created without a parent, so Qt would not delete them with the panel. A
    // window that was closed and deleted earlier has left its pointer null.
    delete m_frmPrez;
    delete m_frmTab;
}

void NavigationPanel::closeSpectatorWindows()
{
    for (SpectatorWindow *open : {m_frmPrez, m_frmTab}) {
        if (open)
            open->close();
    }
}

void NavigationPanel::closeWindowsOfDeletedRaces()
{
    for (SpectatorWindow *open : {m_frmPrez, m_frmTab}) {
        if (open && open->isVisible() && open->showsDeletedRace())
            open->close();
    }
}

void NavigationPanel::prepareRun(int kz)
{
    // Throws if no race is selected.
    const RaceKey race = m_hub.selection().curZav.value();
    betweenBackups(this, m_hub.office(), [&] {
        if (kz == 1)
            Priprava1(m_hub.office(), race, this).exec();
        else
            Priprava2(m_hub.office(), race, this).exec();
    });
    m_hub.Activate();
}

void NavigationPanel::timeRun(int kz)
{
    const RunKey run{race(), kz};
    // Must come before the form, which receives the windows opened here. A window that does not
    // exist is passed as null.
    showToSpectators(run);
    betweenBackups(this, m_hub.office(), [&] {
        KolozavoduForm(m_hub.office(), run, m_AktCursor, {m_frmPrez.get(), m_frmTab.get()}, window()).exec();
    });
}

void NavigationPanel::showToSpectators(RunKey run)
{
    if (m_chkPrez->isChecked())
        openOrSwitch<Koloprez>(m_frmPrez, m_hub.office(), run);
    if (m_chkTabule->isChecked())
        openOrSwitch<Kolotab>(m_frmTab, m_hub.office(), run);
}

void NavigationPanel::enterDisqualifications(int kz)
{
    betweenBackups(this, m_hub.office(), [&] { DiskyForm(m_hub.office(), {race(), kz}, window()).exec(); });
}

void NavigationPanel::setUpScoreboard()
{
    // The optional outlives the lambda, so the form is built between the backups but runs after
    // that step has ended.
    std::optional<Paramtab> form;
    betweenBackups(this, m_hub.office(), [&] { form.emplace(m_hub.office(), window()); });
    form->exec();
}

} // namespace quendo
