/*
 * Builds the main window around one selected series and race and keeps its panels in step with
 * them. A new selection goes to storage in select(), and Activate() reads it back and hands it to
 * the panels and the menu. Activate() also runs after an output command, when the window becomes
 * active again, and at the end of both methods that guard work against periodic backups. A timer
 * drives those backups: one guard stops it, the other lets it tick and makes up for the backup
 * afterwards.
 */
#include "frame/main_window.h"

#include "frame/menu_bar.h"
#include "frame/navigation_panel.h"
#include "frame/race_editor.h"
#include "frame/series_editor.h"
#include "frame/system_panel.h"
#include "library/schema.h"
#include "library/ui/backup_actions.h"
#include "outputs/cup_standings.h"
#include "outputs/ui/output_panel.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace quendo {

MainWindow::MainWindow(Office &office)
    : m_office(office)
    , m_conSZ(new SeriesEditor(*this))
    , m_conZav(new RaceEditor(*this))
    , m_conNavigace(new NavigationPanel(*this))
    , m_conSystem(new SystemPanel(*this))
    , m_conVystup(new OutputPanel(office, [this] { return m_conSystem->printOptions(); }))
{
    setWindowTitle("QUENDO - závod v alpských disciplínách - verze 3");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    setCentralWidget(new QWidget);
    centralWidget()->setLayout(row({
        {column({m_conSZ, m_conZav}), 1},
        {column({m_conNavigace, {m_conVystup, 1}, m_conSystem}), 1},
    }));
    // It sits in no layout, so it needs a parent of its own to be deleted with the window.
    auto *import = new Button("Import body", "Command5", [this] { importPoints(); });
    import->setParent(this);
    import->hide();
    // Comes after the layout, which makes the panels children of this window: MenuBar looks them
    // up there by object name and uses what it finds at once.
    m_menuBar = new MenuBar(this);
    setMenuBar(m_menuBar);

    m_zal.setObjectName("Zal");
    connect(&m_zal, &QTimer::timeout, this, &MainWindow::backUpPeriodically);
    connect(m_conVystup, &OutputPanel::commandDone, this, guarded(this, [this] { Activate(); }));
    new QShortcut(QKeySequence("Ctrl+Shift+R"), this, guarded(this, [this] { rebuildIndexes(); }));
    // Needs m_menuBar, and fills the panels before the window takes its size from
    // minimumSizeHint().
    Activate();

    const QRect desktop = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, minimumSizeHint(), desktop));
}

void MainWindow::select(const Selection &selection)
{
    // The second store writes back what storedSelection() made of the first, so a request that
    // names a series but no race is kept in the form in which it is read. One transaction covers
    // both steps.
    m_office.db().transaction([&] {
        storeSelection(m_office, selection);
        storeSelection(m_office, storedSelection(m_office));
    });
    Activate();
}

void MainWindow::Activate()
{
    // Must come first, as the panels refreshed below ask selection() for this member.
    m_selection = storedSelection(m_office);
    armBackupTimer();
    m_conSZ->refresh();
    m_conZav->refresh();
    m_conNavigace->setEnabled(m_selection.curZav.has_value());
    m_conNavigace->closeWindowsOfDeletedRaces();
    m_conVystup->setRace(m_selection.curZav);
    m_menuBar->refresh(m_selection);
}

void MainWindow::withoutPeriodicBackups(const std::function<void()> &work)
{
    {
        // The inner block ends before Activate(), so the flag has its old value again when
        // armBackupTimer() runs there. Otherwise the timer would stay stopped after the work.
        const QScopedValueRollback heldBack(m_isBackupHeldBack, true);
        armBackupTimer();
        work();
    }
    Activate();
}

void MainWindow::whilePeriodicBackupWaits(const std::function<void()> &work)
{
    {
        // The timer goes on ticking here. With an interval of 10 minutes and 25 minutes of work in
        // a form, the ticks at 10 and 20 both set m_isBackupDue, and one backup follows.
        const QScopedValueRollback waiting(m_mustBackupWait, true);
        work();
    }
    Activate();
    // In a nested call m_mustBackupWait is still true here, so backUpPeriodically() marks the
    // backup as due again and the outer call makes it.
    if (std::exchange(m_isBackupDue, false))
        backUpPeriodically();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Past this test, m_skipsActivation is set before the attempt and cleared when it succeeds.
    // After a failure it stays set, so the next activation clears it without refreshing and the
    // one after that tries again.
    if (event->type() != QEvent::ActivationChange || QApplication::activeWindow() != this)
        return;
    // Closing the message about a failed activation activates the window again: that one is skipped.
    if (std::exchange(m_skipsActivation, true) || attempt(this, [this] { Activate(); }))
        m_skipsActivation = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Asked before anything is stored, as the user may choose to stay in the parameters.
    if (!m_conZav->closeParameters()) {
        event->ignore();
        return;
    }
    event->setAccepted(prepareToClose(this, [this] {
        m_office.db().transaction([this] {
            storeSelection(m_office, m_selection);
            m_conSystem->storeOptions();
            m_conVystup->storeOptions();
        });
    }));
    // A refused close leaves the spectator windows open.
    if (event->isAccepted()) {
        m_conNavigace->closeSpectatorWindows();
        emit closed();
    }
}

void MainWindow::importPoints()
{
    if (m_selection.curZav)
        importCupPoints(m_office.db(), *m_selection.curZav);
}

void MainWindow::armBackupTimer()
{
    // Runs on each Activate(), so a timer that already has the right interval is left alone. With
    // 10 minutes set and 4 gone, the tick still comes in 6; a restart would make it 10 again. An
    // interval of zero or less counts as switched off.
    const BackupOptions &options = m_office.backupOptions();
    const std::chrono::minutes interval(options.pnAutoZalMin);
    if (m_isBackupHeldBack || !options.pnAutoZal || options.pnAutoZalMin <= 0)
        m_zal.stop();
    else if (!m_zal.isActive()
             || m_zal.intervalAsDuration() != interval) // or switching windows would put it off
        m_zal.start(interval);
}

void MainWindow::backUpPeriodically()
{
    if (m_mustBackupWait) {
        m_isBackupDue = true;
        return;
    }
    // A modal form in front is passed on as the parent, so that messages belong to it and not to
    // the window it blocks.
    QWidget *inFront = QApplication::activeModalWidget();
    backUpAutomatically(inFront ? inFront : this, m_office);
}

void MainWindow::rebuildIndexes()
{
    if (!commitEdits(this))
        return;
    // The lambda is called on the spot, so the wait message is gone before a list of problems
    // appears.
    const QStringList problems = [this] {
        const WaitMessage wait(this, "Reindexuji soubory");
        return indexujuvnitr(m_office.db());
    }();
    if (!problems.isEmpty())
        complain(this, problems.join(u'\n'), "Chyba programu");
}

} // namespace quendo
