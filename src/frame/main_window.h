/*
 * Declares the window that the panels see as a Hub: they read the selection from it and ask it to
 * change or refresh. The flags below tie the backup timer and window activation to work in
 * progress.
 */
#pragma once

#include "frame/hub.h"

#include <QMainWindow>
#include <QTimer>

namespace quendo {

class MenuBar;
class NavigationPanel;
class OutputPanel;
class RaceEditor;
class SeriesEditor;
class SystemPanel;

/// The hub of the program: five panels around one selected series and race.
class MainWindow final : public QMainWindow, public Hub
{
    Q_OBJECT

public:
    explicit MainWindow(Office &office);

    Office &office() override { return m_office; }
    const Selection &selection() const override { return m_selection; }
    void select(const Selection &selection) override;
    void Activate() override;
    void withoutPeriodicBackups(const std::function<void()> &work) override;
    void whilePeriodicBackupWaits(const std::function<void()> &work) override;

signals:
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void importPoints();
    void armBackupTimer();
    void backUpPeriodically();
    void rebuildIndexes();

    Office &m_office;
    // The stored selection as Activate() last read it; select() does not set it directly.
    Selection m_selection;
    QTimer m_zal{this}; ///< of the periodic backup
    // While true, armBackupTimer() keeps the timer stopped.
    bool m_isBackupHeldBack = false;
    // While true, a tick sets m_isBackupDue and makes no backup.
    bool m_mustBackupWait = false;
    bool m_isBackupDue = false;
    // Stays true after a failed activation, until the next one has been skipped.
    bool m_skipsActivation = false;

    // The layout gives the panels to the widget tree, which deletes them.
    SeriesEditor *m_conSZ;
    RaceEditor *m_conZav;
    NavigationPanel *m_conNavigace;
    SystemPanel *m_conSystem;
    OutputPanel *m_conVystup;
    MenuBar *m_menuBar;
};

} // namespace quendo
