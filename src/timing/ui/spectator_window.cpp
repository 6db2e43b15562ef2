#include "timing/ui/spectator_window.h"

#include "library/office.h"

namespace quendo {

SpectatorWindow::SpectatorWindow(Office &office)
    : m_office(office)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SpectatorWindow::switchTo(RunKey run)
{
    if (!m_run || m_run->kz != run.kz)
        createLists(run.kz);
    m_run = run;
    setWindowTitle("Zobrazení - " + runText(m_office, run));
    updatujframy(m_lastzav);
}

void SpectatorWindow::updatujframy(int lastzav)
{
    m_lastzav = lastzav;
    if (m_run)
        showLists(updatujcursory(m_office.db(), *m_run), m_run->kz, lastzav);
}

void SpectatorWindow::follow(RunKey run, const StatusLists &lists, int lastzav)
{
    m_lastzav = lastzav;
    if (m_run == run)
        showLists(lists, run.kz, lastzav);
    else
        updatujframy(lastzav);
}

} // namespace quendo
