#pragma once

#include "platform/database.h"

#include <QDir>

namespace quendo {

/// One event of the log.
struct Zavodlog
{
    enum Severity : int {
        Information = 0,
        RowsDeleted = 1,
        Failed = 5,
        NothingSelected = 6,
        DataMissing = 9
    };

    static constexpr Table table{"zavodlog"};
    // clang-format off
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, kod),
        (int, kz),
        (QString, ID),     // event code
        (QString, popis),  // description
        (QString, starah), // old value, or the thing concerned
        (QString, novah),  // new value, or a detail
        (int, severity))
    // clang-format on
    qint64 rowid = 0;
};

/// What the program did to the data since it was started, in `zavodlog.db`. It is never read back.
class EventLog
{
public:
    /// Starts an empty log in place of the last one, and holds it so that no other program writes into it.
    /// A last one that cannot be removed (Windows keeps a file that another program has open) is emptied.
    explicit EventLog(const QDir &folder);

    /// Write an event after its transaction is committed. A log that cannot be written stops nothing.
    void write(Zavodlog event);

    /// The event of `rows` rows deleted from one table: `event.popis` is followed by their number.
    void writeDeletion(Zavodlog event, int rows);

private:
    Database m_zavlog;
};

} // namespace quendo
