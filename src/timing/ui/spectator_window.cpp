/*
 * Shows one race and run, using the lists offered by a refresh when they belong to it and
 * otherwise reading its own through switchTo. While minimised it only records that it is behind,
 * and changeEvent catches up.
 */
#include "timing/ui/spectator_window.h"

#include "library/office.h"
#include "library/race_tables.h"
#include "platform/database.h"

#include <QEvent>

namespace quendo {

SpectatorWindow::SpectatorWindow(Office &office)
    : m_office(office)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

void SpectatorWindow::switchTo(RunKey run)
{
    // Another race with the same run number keeps the existing lists.
    if (!m_run || m_run->kz != run.kz)
        createLists(run.kz);
    m_run = run;
    setWindowTitle("Zobrazení - závod " + runText(m_office, run));
    showLists(updatujcursory(m_office.db(), run), run.kz, m_lastzav);
}

void SpectatorWindow::updatujframy(RunKey timed, const StatusLists &lists, int lastzav)
{
    m_lastzav = lastzav;
    m_isBehind = m_run && isMinimized();
    if (m_isBehind)
        return;
    if (m_run == timed)
        showLists(lists, timed.kz, lastzav);
    else if (m_run)
        switchTo(*m_run);
}

bool SpectatorWindow::showsDeletedRace() const
{
    return m_run && !m_office.db().find<Zavody>(m_run->race);
}

void SpectatorWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // m_isBehind is set only while m_run has a value, so the dereference holds.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && std::exchange(m_isBehind, false))
        switchTo(*m_run);
}

} // namespace quendo
