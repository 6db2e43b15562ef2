/*
 * Derives the SQL for one table from its name, fields, key and blank row. The select and insert
 * texts are made once in the constructor, the others at each call. Field names are quoted on the
 * way in, while table and schema names are inserted as they are.
 */
#include "platform/table.h"

namespace quendo {
namespace {

QString joinedNames(QStringList names, const QString &suffix, const QString &separator)
{
    for (QString &name : names)
        name = sqlName(name) + suffix;
    return names.join(separator);
}

QString columnType(const Value &blank)
{
    // The blank value decides the column type; dates share the text type.
    if (std::holds_alternative<QString>(blank) || std::holds_alternative<QDate>(blank))
        return "TEXT NOT NULL DEFAULT ''";
    if (std::holds_alternative<qint64>(blank) || std::holds_alternative<bool>(blank))
        return "INTEGER NOT NULL DEFAULT 0";
    return "REAL NOT NULL DEFAULT 0";
}

} // namespace

QString sqlName(const QString &name)
{
    return u'"' + name + u'"';
}

// Members are initialised in the order the class declares them, so the name, fields and columns
// must stay declared before the SQL that uses them.
TableLayout::TableLayout(const Table &table, QStringList fields, Record blank)
    : m_name(table.name)
    , m_fields(std::move(fields))
    , m_blank(std::move(blank))
    , m_columns(joinedNames(m_fields, {}, ", "))
    , m_selectSql(QString("SELECT rowid, %1 FROM %2").arg(m_columns, m_name))
    , m_insertSql(insertSql(m_fields))
{
    // Unused places in the key array are null.
    for (const char *field : table.key) {
        if (field)
            m_key.append(field);
    }
}

QString TableLayout::keyColumns() const
{
    return joinedNames(m_key, {}, ", ");
}

QString TableLayout::createSql(const QString &schema) const
{
    QStringList definitions;
    for (qsizetype index = 0; index < m_fields.size(); ++index)
        definitions.append(sqlName(m_fields[index]) + u' ' + columnType(m_blank[index]));
    return QString("CREATE TABLE %1.%2 (%3)").arg(schema, m_name, definitions.join(", "));
}

QString TableLayout::insertSql(const QStringList &fields) const
{
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(m_name, joinedNames(fields, {}, ", "), QStringList(fields.size(), "?").join(", "));
}

QString TableLayout::whereKeyStarts(size_t count) const
{
    Q_ASSERT(qsizetype(count) <= m_key.size());
    // For the key `sz`, `zavod` and a count of 2 this gives WHERE "sz" = ? AND "zavod" = ?.
    return count == 0 ? QString() : " WHERE " + joinedNames(m_key.first(qsizetype(count)), " = ?", " AND ");
}

QString TableLayout::keyOrder() const
{
    return " ORDER BY " + (m_key.isEmpty() ? "rowid" : keyColumns());
}

} // namespace quendo
