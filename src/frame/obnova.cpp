/*
 * Shows the dialog that restores data from an automatic or a manual backup and deletes manual
 * ones. Both actions go through runAndReport(), which shows a wait message, runs the work and
 * reports one of three outcomes. A restore that found its backup closes the dialog, while a
 * deletion stays in it and lists the backups afresh. The rows on screen and m_names share their
 * order, and the chosen row is the index into the names.
 */
#include "frame/obnova.h"

#include "library/backups.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>
#include <QListWidget>

namespace quendo {
namespace {

// One text for the time of the work and one for each BackupOutcome.
struct OutcomeTexts
{
    const char *waiting;
    const char *done;
    const char *incomplete;
    const char *notFound;
};

constexpr OutcomeTexts restoring{
    "Probíhá obnova dat......",
    "Obnova dat byla úspěšně provedena.",
    "Při obnově dat se vyskytl problém. Zvolená záloha možná nebyla úplná. Doporučujeme obnovit data z jiné zálohy",
    "Zálohu se nepodařilo načíst",
};

constexpr OutcomeTexts deleting{
    "Probíhá vymazání zálohy ......",
    "Záloha úspěšně vymazána.",
    "Při mazání zálohy se vyskytl problém. Pravděpodobně bude nutné zálohu smazat ručně.",
    "Zálohu se nepodařilo vymazat",
};

// Returns the outcome after reporting it, so that the caller can decide whether to stay open.
BackupOutcome runAndReport(QWidget *parent, const OutcomeTexts &texts,
                           const std::function<BackupOutcome()> &work)
{
    // Calling the lambda at once ends the life of the wait message before the result is shown.
    const BackupOutcome outcome = [&] {
        const WaitMessage wait(parent, texts.waiting);
        return work();
    }();
    switch (outcome) {
    case BackupOutcome::Done:
        inform(parent, texts.done, "Akce ukončena");
        break;
    case BackupOutcome::Incomplete:
        warn(parent, texts.incomplete, "Akce neskončila zcela úspěšně");
        break;
    case BackupOutcome::NotFound:
        showMessage(parent, {texts.notFound, "Akce nezdařena", QMessageBox::Question});
        break;
    }
    return outcome;
}

} // namespace

Obnova::Obnova(Office &office, QWidget *parent)
    : Form("Obnovit data ", parent)
    , m_office(office)
    , m_list(new QListWidget)
    , m_restoreChosen(new Button("Obnovit z vybrané zálohy ", [this] { restoreChosen(); }))
    , m_deleteChosen(new Button("Smazat vybranou zálohu", [this] { deleteChosen(); }))
{
    // Empty if there is no automatic backup; the label then says so and its restore button is
    // disabled.
    const auto made = automaticBackupTime(office);
    QLabel *automatic = label(made ? "Automatická záloha je z: " + made->toString(u"dd.MM.yyyy - hh:mm:ss")
                                   : "Automatická záloha nebyla nalezena");
    auto *restoreAutomatic =
        new Button("Obnovit z automatické zálohy ", [this] { restore(automaticBackupFolder); });
    restoreAutomatic->setEnabled(made.has_value());

    setLayout(column({
        row({automatic, stretch, restoreAutomatic}),
        heading("Byly nalezeny následující zálohy :", m_list),
        m_list,
        row({m_restoreChosen, m_deleteChosen, stretch, backButton()}),
    }));
    listBackups();
    m_list->setFocus(); // a restore asks nothing, so no stray key may start one
}

void Obnova::listBackups()
{
    // Names and rows are refilled together and in the same order. Sorting the list widget alone
    // would make a row point at another backup.
    m_names = manualBackups(m_office);
    m_list->clear();
    for (const QString &name : std::as_const(m_names))
        m_list->addItem(manualBackupText(name));
    m_restoreChosen->setEnabled(!m_names.isEmpty());
    m_deleteChosen->setEnabled(!m_names.isEmpty());
}

void Obnova::restore(const QString &name)
{
    // An incomplete restore closes the dialog just as a complete one does. With NotFound it stays
    // open for another choice.
    if (runAndReport(this, restoring, [&] { return restoreBackup(m_office, name); })
        != BackupOutcome::NotFound)
        accept();
}

void Obnova::restoreChosen()
{
    // Without a selection the current row may be -1, which is no index into m_names.
    if (!m_list->selectedItems().isEmpty())
        restore(m_names[m_list->currentRow()]);
}

void Obnova::deleteChosen()
{
    if (m_list->selectedItems().isEmpty())
        return;
    runAndReport(this, deleting, [this] { return deleteBackup(m_office, m_names[m_list->currentRow()]); });
    // Runs whatever the outcome, so the list follows what is left and both buttons are disabled
    // once it is empty.
    listBackups();
}

} // namespace quendo
