#include "timing/ui/spectator_window.h"

#include "library/office.h"
#include "library/texts.h"

namespace quendo {

SpectatorWindow::SpectatorWindow(Office &office)
    : m_office(office)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SpectatorWindow::switchTo(RunKey run)
{
    constexpr int raceTextLength = 50;
    if (!m_run || m_run->kz != run.kz)
        createLists(run.kz);
    m_run = run;
    setWindowTitle("Zobrazení - závod " + GetZavSlovy(m_office, run.race, raceTextLength) + " - kolo "
                   + QString::number(run.kz));
    updatujframy(m_lastzav);
}

void SpectatorWindow::updatujframy(int lastzav)
{
    m_lastzav = lastzav;
    if (m_run)
        showLists(updatujcursory(m_office.db(), *m_run), m_run->kz, lastzav);
}

} // namespace quendo
