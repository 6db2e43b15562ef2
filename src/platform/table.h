#pragma once

#include "platform/row.h"

#include <array>

namespace quendo {

/// Names the table that a row is stored in, and the fields of its unique key if it has one.
struct Table
{
    const char *name;
    std::array<const char *, 4> key{};
};

/// A row of a database table. Besides its fields it declares
///
///     static constexpr Table table{"zavody", {"sz", "zavod"}};
///     qint64 rowid = 0;
///
/// `rowid` is not a field: it tells which stored row this is, and grows in the order of storing.
template <class T>
concept StoredRow = Row<T> && requires(T row)
{
    {
        T::table
        } -> std::convertible_to<Table>;
    {
        row.rowid
        } -> std::convertible_to<qint64>;
};

/// The SQL that follows from the declaration of a row.
class TableLayout
{
public:
    TableLayout(const Table &table, QStringList fields, Record blank);

    template <StoredRow R>
    static const TableLayout &of()
    {
        static const TableLayout layout(R::table, fieldNames<R>(), toRecord(R()));
        return layout;
    }

    const QString &name() const { return m_name; }
    const QStringList &fields() const { return m_fields; }
    const QStringList &key() const { return m_key; }

    /// The quoted fields, separated by commas.
    const QString &columns() const { return m_columns; }
    /// The quoted fields of the key, separated by commas.
    QString keyColumns() const;

    QString createSql(const QString &schema = "main") const;
    /// Selects `rowid` and then every field.
    const QString &selectSql() const { return m_selectSql; }
    const QString &insertSql() const { return m_insertSql; }
    QString insertSql(const QStringList &fields) const;
    /// " WHERE ..." over the first `count` fields of the key; empty for none.
    QString whereKeyStarts(size_t count) const;
    /// " ORDER BY ..." the key, or the order of storing where there is no key.
    QString keyOrder() const;

private:
    QString m_name;
    QStringList m_fields;
    QStringList m_key;
    Record m_blank;
    QString m_columns;
    QString m_selectSql;
    QString m_insertSql;
};

/// A name as SQL takes it even where it is a keyword (`table`, `drop`, `do`).
QString sqlName(const QString &name);

} // namespace quendo
