/*
 * Looks up the names that a form uses and puts their values into its texts and conditions. text()
 * and holds() parse their string once, keep the result in a cache and call value() for each field
 * in it; value() tries one source after another and throws when none knows the name. The caches
 * refer to tables by address, so the ReportData must outlive the Evaluator and its tables must
 * stay where they are.
 */
#include "platform/report/evaluator.h"

namespace quendo {
namespace {

// Calls `make` only when the key is new; if that throws, nothing is stored. The reference may be
// lost at the next insertion into the same cache. The loops in text() and holds() can keep theirs
// because value() adds to m_columns alone.
template <class Key, class T>
const T &cached(QHash<Key, T> &cache, const Key &key, auto make)
{
    const auto found = cache.constFind(key);
    return found != cache.cend() ? *found : *cache.insert(key, make());
}

std::optional<Value> counter(const QString &name, const Position &position)
{
    if (name == u"#page")
        return qint64(position.page);
    if (name == u"#pages")
        return qint64(position.pages);
    if (name == u"#row")
        return qint64(position.row + 1);
    if (name == u"#count")
        return qint64(position.count);
    // Rows count from 0 here, so the group's second row, with rowInGroup 1, is the first even one.
    if (name == u"#even")
        return position.rowInGroup % 2 == 1;
    return std::nullopt;
}

} // namespace

Evaluator::Evaluator(const ReportData &data)
    : m_data(data)
{}

const Records &Evaluator::table(const QString &name, const Place &place) const
{
    if (const Records *table = m_data.table(name))
        return *table;
    throw formFault(place, QString("Neznámá tabulka „%1“.").arg(name));
}

Value Evaluator::value(const QString &name, const Position &position, const Place &place)
{
    // An unknown table throws at once. An unknown field of a known table falls through to the
    // lookups below with its full name.
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        const Records &other = table(name.first(dot), place);
        const QString inner = name.sliced(dot + 1);
        if (const auto found = inner == u"#count" ? Value(qint64(other.rows.size())) : field(other, 0, inner))
            return *found;
    }
    if (const auto found = counter(name, position))
        return *found;
    if (const auto found = position.table ? field(*position.table, position.row, name) : std::nullopt)
        return *found;
    if (const auto found = field(m_data.header, 0, name))
        return *found;
    if (const Value *found = m_data.value(name))
        return *found;
    throw formFault(place, QString("Neznámé pole „%1“.").arg(name));
}

QString Evaluator::text(const QString &text, const Position &position, const Place &place)
{
    QString result;
    for (const TextPiece &piece : cached(m_texts, text, [&] { return parseText(text, place); })) {
        result += piece.words;
        if (!piece.field.isEmpty())
            result += formatted(value(piece.field, position, place), piece.format, place);
    }
    // Done last, so that control characters from the data are replaced as well as those from the
    // form.
    return printable(result);
}

bool Evaluator::holds(const QString &condition, const Position &position, const Place &place)
{
    // No short cuts: a misspelt field is reported whatever the other fields hold.
    bool any = false;
    for (const auto &alternative :
         cached(m_conditions, condition, [&] { return parseCondition(condition, place); })) {
        bool all = true;
        // The operator &= evaluates value() even after a comparison has failed, where && would
        // skip it and hide an unknown name.
        for (const Comparison &comparison : alternative)
            all &= comparison.holdsFor(value(comparison.field, position, place));
        any |= all;
    }
    return any;
}

std::optional<Value> Evaluator::field(const Records &table, size_t row, const QString &name)
{
    const int column = cached(m_columns, {&table, name}, [&] { return table.indexOf(name); });
    // No value means an unknown column, whereas a known column without such a row gives an empty
    // text. So a misspelt name shows up even in an empty table.
    if (column < 0)
        return std::nullopt;
    return row < table.rows.size() ? table.rows[row][size_t(column)] : Value(QString());
}

QString Evaluator::formatted(const Value &value, const QString &format, const Place &place) const
{
    if (format.isEmpty())
        return displayText(value);
    if (const ValueFormat *found = m_data.format(format))
        return (*found)(value);
    throw formFault(place, QString("Neznámý formát „%1“.").arg(format));
}

} // namespace quendo
