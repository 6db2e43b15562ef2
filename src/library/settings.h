#pragma once

#include <QString>

#include <optional>

namespace quendo {

class Database;

/// The remembered choices of the program and its counters, in table `ids`.
/// A stored key answers when it begins with the asked key, so no key may be the beginning of another.
class Settings
{
public:
    explicit Settings(Database &db);

    /// The stored text; empty when there is none.
    QString getpar(const QString &key) const;
    /// The stored number; `fallback` when it is missing or 0.
    int number(const QString &key, int fallback = 0) const;
    /// Whether the stored number is 1.
    bool flag(const QString &key) const;

    void setpar(const QString &key, const QString &text);
    void setpar(const QString &key, int number);

    /// Draws the next number of a counter; nothing if there is no such counter.
    std::optional<qint64> NewID(const QString &counter);

private:
    Database &m_db;
};

/// A number as the settings hold it: six characters, with as many of two decimals as there is room for.
QString storedNumber(int number);

/// The key of the width of a list's column, counted from 1.
QString columnWidthKey(const QString &prefix, int column);

} // namespace quendo
