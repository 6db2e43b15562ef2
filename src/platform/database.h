#pragma once

#include "platform/failure.h"
#include "platform/table.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace quendo {

class DatabaseFailure : public Failure
{
public:
    enum class Cause { InUse, Damaged, NotWritable, DiskFull, DuplicateKey, Other };

    DatabaseFailure(Cause cause, const QString &fileName, const QString &detail);

    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

/// One row of a query's result, read from left to right.
class ResultRow
{
public:
    explicit ResultRow(SQLite::Statement &statement)
        : m_statement(statement)
    {}

    void read(int &field);
    void read(qint64 &field);
    void read(bool &field);
    void read(double &field);
    void read(QString &field);
    void read(QDate &field);

    template <int Places>
    void read(Decimal<Places> &field)
    {
        double stored = 0;
        read(stored);
        field = Decimal<Places>::fromDouble(stored);
    }

private:
    SQLite::Statement &m_statement;
    int m_column = 0;
};

/// The values to bind to a statement. A row (a key, say) stands for all of its fields.
template <class... Arguments>
Record parameters(const Arguments &...arguments)
{
    Record values;
    [[maybe_unused]] const auto append = [&]<class T>(const T &argument) {
        if constexpr (Row<T>)
            T::forEachField(argument, [&](QLatin1String, const auto &field) { values.emplace_back(field); });
        else
            values.emplace_back(argument);
    };
    (append(arguments), ...);
    return values;
}

/// One SQLite file, read and written as the rows that QUENDO_FIELDS declares. Every failure is thrown
/// as a DatabaseFailure. Values are always bound; `keyStart` is the first fields of a table's key.
class Database
{
public:
    /// Opens the file, making it if it is missing.
    explicit Database(const QString &path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    template <StoredRow R, class... Key>
    std::optional<R> find(const Key &...key)
    {
        auto found = rows<R>(key...);
        return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
    }

    /// In key order; a table without a key in the order of storing.
    template <StoredRow R, class... Key>
    std::vector<R> rows(const Key &...keyStart)
    {
        const TableLayout &layout = TableLayout::of<R>();
        const Record key = parameters(keyStart...);
        return fetch<R>(layout.whereKeyStarts(key.size()) + layout.keyOrder(), key);
    }

    /// `clauses` is what follows the table's name: "WHERE kod = ? ORDER BY rowid".
    template <StoredRow R, class... Arguments>
    std::vector<R> select(const QString &clauses, const Arguments &...arguments)
    {
        return fetch<R>(u' ' + clauses, parameters(arguments...));
    }

    /// The result of any query, its columns read into the fields of R in their order.
    template <Row R, class... Arguments>
    std::vector<R> query(const QString &sql, const Arguments &...arguments)
    {
        std::vector<R> result;
        run(sql, parameters(arguments...),
            [&](ResultRow &stored) { readFields(stored, result.emplace_back()); });
        return result;
    }

    /// The one value that a query gives; blank when it gives NULL or no row.
    template <class T, class... Arguments>
    T scalar(const QString &sql, const Arguments &...arguments)
    {
        T value{};
        run(sql, parameters(arguments...), [&](ResultRow &stored) { stored.read(value); });
        return value;
    }

    template <StoredRow R, class... Key>
    int count(const Key &...keyStart)
    {
        return count(TableLayout::of<R>(), parameters(keyStart...));
    }

    /// Stores a new row, under the table's row rule if it has one, and returns it as stored.
    template <StoredRow R>
    R insert(R row)
    {
        applyRowRule(row);
        row.rowid = insert(TableLayout::of<R>(), toRecord(row));
        return row;
    }

    /// Writes the fields in which `after` differs from the stored row `before`, and no others: what
    /// somebody else wrote into the row meanwhile stays, and so do the indexes of unchanged fields.
    template <StoredRow R>
    R update(const R &before, R after)
    {
        applyRowRule(after);
        update(TableLayout::of<R>(), before.rowid, toRecord(before), toRecord(after));
        after.rowid = before.rowid;
        return after;
    }

    /// Lets `edit` change the row, here and in its table. If that fails, both stay as they were.
    template <StoredRow R, std::invocable<R &> Edit>
    void change(R &row, Edit edit)
    {
        R edited = row;
        edit(edited);
        row = update(row, std::move(edited));
    }

    template <StoredRow R>
    void changeField(R &row, QStringView field, const Value &value)
    {
        change(row, [&](R &edited) { setField(edited, field, value); });
    }

    template <StoredRow R>
    void remove(const R &row)
    {
        execute("DELETE FROM " + TableLayout::of<R>().name() + " WHERE rowid = ?", row.rowid);
    }

    /// Returns the number of rows removed.
    template <StoredRow R, class... Key>
    int removeAll(const Key &...keyStart)
    {
        return removeAll(TableLayout::of<R>(), parameters(keyStart...));
    }

    /// Returns the number of rows that the statement changed.
    template <class... Arguments>
    int execute(const QString &sql, const Arguments &...arguments)
    {
        return run(sql, parameters(arguments...));
    }

    /// Runs `action` all or nothing, and returns what it returns. Transactions nest.
    /// Never wait for the user in one: timing lines that arrive meanwhile would not reach the disk.
    template <std::invocable Action>
    auto transaction(Action action)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            runAtomically(action);
        } else {
            std::optional<std::invoke_result_t<Action>> result;
            runAtomically([&] { result.emplace(action()); });
            return std::move(*result);
        }
    }

    bool inTransaction() const;

    int count(const TableLayout &table, const Record &keyStart);
    qint64 insert(const TableLayout &table, const Record &values);
    /// Stores a row with these fields, the others blank, unless its key is taken.
    void insertIfMissing(const TableLayout &table, const QStringList &fields, const Record &values);
    int removeAll(const TableLayout &table, const Record &keyStart);
    bool hasTable(const QString &name, const QString &schema = "main");

    /// Whether closing folds the write-ahead log into the file. Off while the file may be damaged.
    void setCheckpointOnClose(bool enabled);
    bool isWritable() const;

    /// A second file, reachable under a schema name for as long as this object lives.
    class Attachment
    {
    public:
        Attachment(Database &database, const QString &path, QString schema);
        ~Attachment();
        Q_DISABLE_COPY_MOVE(Attachment)

    private:
        Database &m_database;
        QString m_schema;
    };

private:
    template <Row R>
    static void readFields(ResultRow &stored, R &row)
    {
        R::forEachField(row, [&](QLatin1String, auto &field) { stored.read(field); });
    }

    template <StoredRow R>
    std::vector<R> fetch(const QString &clauses, const Record &values)
    {
        std::vector<R> result;
        run(TableLayout::of<R>().selectSql() + clauses, values, [&](ResultRow &stored) {
            R &row = result.emplace_back();
            stored.read(row.rowid);
            readFields(stored, row);
        });
        return result;
    }

    template <StoredRow R>
    void applyRowRule(R &row)
    {
        if constexpr (requires { R::rowRule(*this, row); })
            R::rowRule(*this, row);
    }

    int run(const QString &sql, const Record &values, const std::function<void(ResultRow &)> &onRow = {});
    void runAtomically(const std::function<void()> &action);
    void runIgnoringFailure(const char *sql) noexcept;
    void update(const TableLayout &table, qint64 rowid, const Record &before, const Record &after);

    QString m_fileName;
    std::unique_ptr<SQLite::Database> m_connection;
    std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> m_statements;
};

} // namespace quendo
