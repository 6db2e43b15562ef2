/*
 * Reads and writes settings and counters as rows of one table, all found through the same prefix
 * search. Numbers are kept as text in a fixed layout, and a reader gets an empty text or its
 * fallback where no row matches.
 */
#include "library/settings.h"

#include "library/reference_tables.h"
#include "library/texts.h"
#include "platform/database.h"

namespace quendo {
namespace {

std::optional<Ids> lookUp(Database &db, const QString &key)
{
    // The upper bound is the key followed by the highest Unicode character, so the range covers
    // the texts that begin with the key. Of several matches the lowest rowid wins; the plus sign
    // keeps SQLite from walking the table in rowid order instead of using an index for the range.
    const auto found = db.select<Ids>(
        R"(WHERE "table" >= ?1 AND "table" < ?1 || char(0x10FFFF) ORDER BY +rowid LIMIT 1)", key);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

} // namespace

Settings::Settings(Database &db)
    : m_db(db)
{}

QString Settings::getpar(const QString &key) const
{
    return lookUp(m_db, key).value_or(Ids()).param;
}

int Settings::number(const QString &key, int fallback) const
{
    // A stored 0 cannot be told from a missing setting: with a fallback of 5, both give 5.
    const int stored = leadingNumber(getpar(key));
    return stored != 0 ? stored : fallback;
}

bool Settings::flag(const QString &key) const
{
    return number(key) == 1;
}

void Settings::setpar(const QString &key, const QString &text)
{
    if (auto setting = lookUp(m_db, key))
        m_db.change(*setting, [&](Ids &row) { row.param = text; });
    else
        m_db.insert(Ids{.table_ = key, .param = text});
}

void Settings::setpar(const QString &key, int number)
{
    setpar(key, storedNumber(number));
}

std::optional<qint64> Settings::NewID(const QString &counter)
{
    auto row = lookUp(m_db, counter.toUpper());
    // Unlike `setpar`, drawing from an unknown counter does not create it.
    if (!row)
        return std::nullopt;
    m_db.change(*row, [](Ids &edited) { ++edited.nextid; });
    return row->nextid - 1;
}

QString storedNumber(int number)
{
    constexpr int width = 6;
    const QString whole = QString::number(number);
    // The text 5 becomes "  5.00", 1234 becomes "1234.0" and 12345 becomes " 12345"; a number
    // longer than six characters is kept whole.
    const bool hasRoomForDecimal = whole.size() + 2 <= width;
    return (hasRoomForDecimal ? (whole + ".00").left(width) : whole).rightJustified(width);
}

QString columnWidthKey(const QString &prefix, int column)
{
    // Two digits keep the keys of one list apart under the prefix search: "1" would also match
    // column 10, "01" does not.
    return prefix + strn(column, 2);
}

} // namespace quendo
