/*
 * Opens a working folder by testing that it can be written, claiming its database and reading the
 * settings and character maps from it. The members are built in the order of their declaration, so
 * a folder that is refused fails at the database, before the event log replaces the last one.
 */
#include "library/office.h"

#include "library/schema.h"
#include "library/shipped.h"
#include "library/skier_tables.h"
#include "platform/files.h"

#include <QTemporaryFile>

namespace quendo {
namespace {

std::unique_ptr<Database> openDatabase(const QDir &folder)
{
    const QString place = QDir::toNativeSeparators(folder.path());
    // Tried first, so that a read-only folder gets its own advice. The probe file removes itself
    // when the if statement ends.
    if (QTemporaryFile probe(folder.filePath("XXXXXX.tmp")); !probe.open())
        throw Failure(QString("Do složky %1 nelze zapisovat. Spusťte program v jiné složce.").arg(place));

    try {
        return claimDatabase(outputPath(folder, databaseFileName));
    } catch (const DatabaseFailure &failure) {
        if (failure.cause() == DatabaseFailure::Cause::InUse) {
            throw Failure(QString("Ve složce %1 již QUENDO běží, nebo má soubor %2 otevřený jiný program.")
                              .arg(place, databaseFileName));
        }
        if (failure.cause() == DatabaseFailure::Cause::Damaged) { // what the engine says would be English
            throw Failure(
                QString("Soubor %1 je poškozen.\n\nPřesuňte soubor %1 ze složky %2 stranou, spusťte "
                        "program znovu a tlačítkem \"Obnovit\" načtěte data ze zálohy.")
                    .arg(databaseFileName, place));
        }
        // Only the two causes above get advice of their own; the others reach the caller
        // unchanged.
        throw;
    }
}

} // namespace

Office::Office(const QDir &folder)
    : m_folder(folder.absolutePath())
    , m_db(openDatabase(m_folder))
    , m_settings(*m_db)
    , m_characters(*m_db)
    , m_log(m_folder)
{
    m_db->removeAll<Lyzari>(0); // skiers of no series
    addShippedFiles(m_folder);

    m_backupOptions.pnAutoZal = m_settings.number("SPRAUTOZAL", 1) == 1; // so a stored 0 is on again
    m_backupOptions.pnAutoZalMin = m_settings.number("SPRZALMIN", BackupOptions().pnAutoZalMin);
    m_backupOptions.llAutoOff = m_settings.flag("VYPAUTZAL");
}

} // namespace quendo
