/*
 * Hands results over to other programs: as XML files that are opened, as a mail message with these
 * files attached, or as the referee's report. `exportXml` and `mailResults` differ in which races
 * they take and how nation or club is chosen, and share `writeXmlFiles`. That function settles
 * each race before saving it and returns only the paths that succeeded, so what follows works with
 * files that exist.
 */
#include "outputs/ui/hand_over.h"

#include "library/roll_up.h"
#include "library/series.h"
#include "outputs/ui/delivery.h"
#include "platform/mail.h"
#include "platform/shell.h"
#include "platform/ui/messages.h"
#include "results/referee_report.h"

namespace quendo {
namespace {

/// The paths of the files that were written.
QStringList writeXmlFiles(QWidget *parent, OutputJob job, const std::vector<Zavody> &races,
                          NationText nationText)
{
    // Checked for all races before the first one is settled: a refusal leaves this function with
    // nothing written.
    requireOwnCodexes(job.office, races);
    QStringList paths;
    for (const Zavody &race : races) {
        // `job` is this function's own copy, so changing its race does not affect the caller.
        job.race = raceOf(race);
        // Each race has its own attempt. One that fails adds no path, and the loop goes on.
        attempt(parent, [&] {
            // Comes before `SaveXML`, so that the file is made from settled results. A list that
            // could not be written is told here and does not hold the file back.
            tell(parent, settleResults(job));
            paths.append(SaveXML(job.office, job.race, nationText));
        });
    }
    return paths;
}

QMessageBox::StandardButton askForMailClient(QWidget *parent)
{
    return showMessage(parent,
                       {.text = "Automatické vytvoření zprávy je možné pouze v případě, že je v počítači "
                                "nainstalován MS Outlook. V opačném případě budou pouze vytvořeny příslušné "
                                "XML soubory, které musíte odeslat ručně. Soubory mají název CZE + číslo "
                                "závodu - Codex. Je nainstalován MS Outlook ? ",
                        .icon = QMessageBox::Question,
                        .buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        .defaultButton = QMessageBox::No});
}

Message programMissing(const QString &program, const QString &advice = {})
{
    return {"Tato funkce vyžaduje " + program + ", který pravděpodobně není na tomto počítači nainstalován. "
            + advice};
}

} // namespace

void exportXml(QWidget *parent, const OutputJob &job)
{
    Database &db = job.office.db();
    // Without the day set this is a list of one race, which `requireOwnCodexes` lets through even
    // without a codex.
    const auto races = job.options.chkSada ? racesOfDay(db, job.race) : db.rows<Zavody>(job.race);
    for (const QString &path : writeXmlFiles(parent, job, races, NationText(job.options.nattj)))
        showFile(parent, path);
}

void mailResults(QWidget *parent, const OutputJob &job, const ResultsRecipient &recipient)
{
    // Yes writes the files and the message, No writes only the files, and Cancel writes nothing.
    const auto answer = askForMailClient(parent);
    if (answer == QMessageBox::Cancel)
        return;
    const bool wantsMail = answer == QMessageBox::Yes;
    const Message noClient = programMissing("MS Outlook", "Odešlete prosím výsledky zpracovateli ručně.");
    // Tested before any race is settled, so that without a mail client the command ends with
    // nothing changed. After No the client is not looked for.
    if (wantsMail && !hasProgramFor(mailExtension)) {
        showMessage(parent, noClient);
        return;
    }
    // Takes the whole series, whichever of its races is selected.
    const QStringList files =
        writeXmlFiles(parent, job, job.office.db().rows<Zavody>(job.race.sz), recipient.lnXmlNatTj);
    // The conditions run from left to right: the message is written only if it is wanted and has
    // at least one file to carry. If it cannot be opened, the user is told to send the results
    // himself, and the files and the draft remain.
    if (wantsMail && !files.isEmpty()
        && !openFile(writeResultsMail(job.office, job.race.sz, recipient, files)))
        showMessage(parent, noClient);
}

void openRefereeReport(QWidget *parent, Office &office, RaceKey race, int kz)
{
    // The report is made from the rolled-up race, so this comes first.
    rollUpRace(office.db(), race);
    // A false result is told as a missing MS Word.
    if (!TiskREP(office, race, kz))
        showMessage(parent, programMissing("MS Word"));
}

void announceExport(QWidget *parent, const QString &fileName)
{
    inform(parent, "Údaje o závodnících byly uloženy do souboru " + fileName, "Akce provedena");
}

} // namespace quendo
