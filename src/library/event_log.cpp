#include "library/event_log.h"

#include "library/texts.h"
#include "platform/files.h"

namespace quendo {
namespace {

QString vacatedPath(const QDir &folder)
{
    const QString path = outputPath(folder, "zavodlog.db");
    QFile::remove(path);
    return path;
}

} // namespace

EventLog::EventLog(const QDir &folder)
    : m_zavlog(vacatedPath(folder))
{
    m_zavlog.execute("PRAGMA journal_mode = MEMORY");
    m_zavlog.execute("PRAGMA synchronous = OFF");
    m_zavlog.execute(TableLayout::of<Zavodlog>().createSql());
}

void EventLog::write(Zavodlog event)
{
    constexpr int longestText = 100;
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
    event.popis += rightAligned(rows, countWidth);
    event.severity = Zavodlog::RowsDeleted;
    write(std::move(event));
}

} // namespace quendo
