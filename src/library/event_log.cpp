/*
 * Writes events to a database file that starts empty with each EventLog, and keeps a failed insert
 * from interrupting the caller.
 */
#include "library/event_log.h"

#include "library/texts.h"
#include "platform/files.h"

namespace quendo {
namespace {

QString vacatedPath(const QDir &folder)
{
    const QString path = outputPath(folder, eventLogName);
    QFile::remove(path);
    return path;
}

} // namespace

// The old file is removed while the path is being worked out, that is, before the database opens
// it.
EventLog::EventLog(const QDir &folder)
    : m_zavlog(vacatedPath(folder))
{
    m_zavlog.execute("PRAGMA locking_mode = EXCLUSIVE"); // from the first write to the end of the run
    m_zavlog.execute("PRAGMA journal_mode = MEMORY");
    // A power cut may damage the log; the next EventLog starts a new one anyway.
    m_zavlog.execute("PRAGMA synchronous = OFF");
    const TableLayout &layout = TableLayout::of<Zavodlog>();
    m_zavlog.transaction([&] {
        m_zavlog.execute("DROP TABLE IF EXISTS " + layout.name()); // of a file that could not be removed
        m_zavlog.execute(layout.createSql());
    });
}

void EventLog::write(Zavodlog event)
{
    constexpr int longestText = 100;
    // Cuts the three texts in the event's own copy, so the caller's stays whole.
    for (QString *text : {&event.popis, &event.starah, &event.novah})
        text->truncate(longestText);
    try {
        m_zavlog.insert(std::move(event));
    } catch (const DatabaseFailure &failure) {
        qWarning("%s", failure.what());
    }
}

void EventLog::writeDeletion(Zavodlog event, int rows)
{
    constexpr int countWidth = 10;
    // Added before write() cuts the text to 100 characters, so a description of up to 90 leaves
    // room for a count of ten.
    event.popis += rightAligned(rows, countWidth);
    event.severity = Zavodlog::RowsDeleted;
    write(std::move(event));
}

} // namespace quendo
