#pragma once

#include <QStringList>

namespace quendo {

/// The rows of an imported file that were passed over although they were meant to count.
struct Omissions
{
    /// First name, surname and code of every row whose code an earlier row had.
    QStringList duplicates;
    /// How many rows hold a code or a number that cannot be read, and where the first one stands.
    int unreadable = 0;
    QString firstUnreadable;

    void noteUnreadable(const QString &fileName, int lineNumber, QStringView line);

    /// What the user is to be told, a message each.
    QStringList warnings() const;
};

} // namespace quendo
