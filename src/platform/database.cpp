/*
 * Carries out the SQL behind the templates of the header. Reads and changes come together in
 * run(), which prepares or reuses a statement, binds the values, hands each row to a callback and
 * turns an SQLite exception into a DatabaseFailure. Transactions and attached files are built on
 * top of it, with clean-up that ignores failures because it runs in destructors. The connection
 * and its kept statements are shared state without locking, so one thread at a time may use a
 * Database.
 */
#include "platform/database.h"

#include "platform/file_locks.h"
#include "platform/overloaded.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace quendo {
namespace {

using Cause = DatabaseFailure::Cause;

QString explanation(Cause cause)
{
    switch (cause) {
    case Cause::InUse:
        return "Soubor %1 používá jiný program.";
    case Cause::Damaged:
        return "Soubor %1 je poškozen.";
    case Cause::NotWritable:
        return "Data nelze uložit: do souboru %1 nebo do jeho složky nelze zapisovat.";
    case Cause::DiskFull:
        return "Data nelze uložit: disk je plný. Uvolněte místo a akci zopakujte.";
    case Cause::DuplicateKey:
        return "Data nelze uložit: záznam se stejným klíčem již existuje.";
    case Cause::Other:
        break;
    }
    return "Při práci se souborem %1 došlo k chybě. Zkontrolujte disk a volné místo na něm.";
}

Cause causeOf(const SQLite::Exception &error)
{
    // An extended code keeps its primary code in the low byte: 2067, a violated UNIQUE, gives 2067
    // & 0xff = 19, which is SQLITE_CONSTRAINT.
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Cause::InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Cause::Damaged;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return Cause::NotWritable;
    case SQLITE_FULL:
        return Cause::DiskFull;
    case SQLITE_CONSTRAINT:
        return Cause::DuplicateKey;
    default:
        return Cause::Other;
    }
}

void bindValue(SQLite::Statement &statement, int position, const Value &value)
{
    std::visit(Overloaded{
                   [&](qint64 number) { statement.bind(position, int64_t(number)); },
                   [&](bool logical) { statement.bind(position, int(logical)); },
                   [&](const QString &text) { statement.bind(position, text.toStdString()); },
                   [&](QDate date) { statement.bind(position, date.toString(Qt::ISODate).toStdString()); },
                   [&](auto decimal) { statement.bind(position, decimal.toDouble()); },
               },
               value);
}

} // namespace

// replace() leaves a text without %1, such as that for a full disk, as it is, where arg() would
// print a warning.
DatabaseFailure::DatabaseFailure(Cause cause, const QString &fileName, const QString &detail)
    : Failure(explanation(cause).replace("%1", fileName) + "\n(" + detail + u')', "Chyba databáze")
    , m_cause(cause)
{}

// Each read moves on by one column, so the fields must be read in the order of the query. NULL is
// read as 0.
void ResultRow::read(int &field)
{
    field = m_statement.getColumn(m_column++).getInt();
}

void ResultRow::read(qint64 &field)
{
    field = m_statement.getColumn(m_column++).getInt64();
}

void ResultRow::read(bool &field)
{
    field = m_statement.getColumn(m_column++).getInt() != 0;
}

void ResultRow::read(double &field)
{
    field = m_statement.getColumn(m_column++).getDouble();
}

void ResultRow::read(QString &field)
{
    const SQLite::Column column = m_statement.getColumn(m_column++);
    // The text must be fetched before its length: getText() may convert the column to UTF-8, and
    // getBytes() then counts the converted bytes. NULL gives an empty string.
    const char *text = column.getText();
    field = QString::fromUtf8(text, column.getBytes());
}

void ResultRow::read(QDate &field)
{
    QString text;
    read(text);
    // A blank or malformed text gives an invalid date, not a failure.
    field = QDate::fromString(text, Qt::ISODate);
}

Database::Database(const QString &path)
    : m_fileName(QFileInfo(path).fileName())
{
    lockFilesAsOpenFiles();
    try {
        // NOMUTEX switches off SQLite's own locking of the connection between threads.
        m_connection = std::make_unique<SQLite::Database>(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
    } catch (const SQLite::Exception &error) {
        throw DatabaseFailure(causeOf(error), m_fileName, error.what());
    }
    // Otherwise a quoted column that a table lacks would be read as a text.
    sqlite3_db_config(m_connection->getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

// Defined here because the header only declares the SQLite classes that the pointers must delete.
// The statements are declared after the connection, so they are destroyed before it, as SQLite
// requires.
Database::~Database() = default;

bool Database::inTransaction() const
{
    // SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or any full rollback,
    // including one it does by itself.
    return sqlite3_get_autocommit(m_connection->getHandle()) == 0;
}

int Database::count(const TableLayout &table, const Record &keyStart)
{
    int rows = 0;
    run("SELECT count(*) FROM " + table.name() + table.whereKeyStarts(keyStart.size()), keyStart,
        [&](ResultRow &stored) { stored.read(rows); });
    return rows;
}

qint64 Database::insert(const TableLayout &table, const Record &values)
{
    run(table.insertSql(), values);
    // The connection remembers only its latest insert, so this is asked before anything else can
    // store a row.
    return m_connection->getLastInsertRowid();
}

void Database::insertIfMissing(const TableLayout &table, const QStringList &fields, const Record &values)
{
    // A taken key leaves the stored row untouched and raises no failure; other constraints, such
    // as NOT NULL, still do.
    run(table.insertSql(fields) + " ON CONFLICT DO NOTHING", values);
}

int Database::removeAll(const TableLayout &table, const Record &keyStart)
{
    return run("DELETE FROM " + table.name() + table.whereKeyStarts(keyStart.size()), keyStart);
}

bool Database::hasTable(const QString &name, const QString &schema)
{
    // A schema name cannot be bound, so it becomes part of the SQL. No row leaves the scalar at
    // false.
    return scalar<bool>(
        QString("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
            .arg(schema),
        name);
}

void Database::setCheckpointOnClose(bool enabled)
{
    // The option is a negative one, "no checkpoint on close", hence the reversed values.
    sqlite3_db_config(m_connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

bool Database::isWritable() const
{
    // SQLite may open a write-protected file for reading only, even when asked for both, so a
    // successful opening proves nothing about writing.
    return sqlite3_db_readonly(m_connection->getHandle(), "main") == 0;
}

int Database::run(const QString &sql, const Record &values, const std::function<void(ResultRow &)> &onRow)
{
    try {
        // A pragma does its work while it is being prepared, so it cannot be kept for later.
        std::unique_ptr<SQLite::Statement> pragma;
        // Statements are kept under their exact text, so values belong in `values`: written into
        // the SQL, each would add another statement to the map. References into the map stay valid
        // while `onRow` runs other SQL, but it must not run this same text, which would restart
        // the statement being read.
        auto &statement = sql.startsWith(u"PRAGMA") ? pragma : m_statements[sql];
        if (!statement)
            statement = std::make_unique<SQLite::Statement>(*m_connection, sql.toStdString());
        // Also runs when `onRow` throws. A statement left unfinished would hold its lock on the
        // file and could not be bound again.
        const auto reset = qScopeGuard([&] { statement->tryReset(); });

        // SQLite counts parameters from 1. A reset keeps old bindings, so `values` must fill every
        // marker.
        for (int position = 1; const Value &value : values)
            bindValue(*statement, position++, value);
        while (statement->executeStep()) {
            ResultRow row(*statement);
            if (onRow)
                onRow(row);
        }
        // Meaningful only after INSERT, UPDATE or DELETE; other statements leave the count of an
        // earlier one.
        return m_connection->getChanges();
    } catch (const SQLite::Exception &error) {
        throw DatabaseFailure(causeOf(error), m_fileName, error.what());
    }
}

void Database::runAtomically(const std::function<void()> &action)
{
    // An inner call uses a savepoint, as SQLite does not nest BEGIN. The name can repeat at every
    // depth because SQLite takes the innermost one. What an inner call releases reaches the disk
    // only with the outermost COMMIT.
    const bool nested = inTransaction();
    execute(nested ? "SAVEPOINT nested" : "BEGIN");
    // After some failures SQLite has rolled back by itself, and these statements then fail harmlessly.
    auto rollBack =
        qScopeGuard([&] { runIgnoringFailure(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK"); });
    action();
    // The guard is still armed here, so a COMMIT that fails is rolled back as well.
    execute(nested ? "RELEASE nested" : "COMMIT");
    rollBack.dismiss();
}

void Database::runIgnoringFailure(const char *sql) noexcept
{
    // tryExec() returns an error code instead of throwing, which matters because the callers are
    // destructors.
    m_connection->tryExec(sql);
}

void Database::update(const TableLayout &table, qint64 rowid, const Record &before, const Record &after)
{
    QStringList assignments;
    Record values;
    for (size_t index = 0; index < after.size(); ++index) {
        if (before[index] != after[index]) {
            // Both records follow the order of table.fields(). If only the second of three fields
            // went from "A" to "B", the statement sets that field alone, and `values` holds "B"
            // and then the rowid.
            assignments.append(sqlName(table.fields()[qsizetype(index)]) + " = ?");
            values.push_back(after[index]);
        }
    }
    if (assignments.isEmpty())
        return;
    values.emplace_back(rowid);
    // No row changed means that the row was deleted after it had been read.
    if (run("UPDATE " + table.name() + " SET " + assignments.join(", ") + " WHERE rowid = ?", values) == 0)
        throw Failure("Data nelze uložit: záznam již neexistuje.");
}

Database::Attachment::Attachment(Database &database, const QString &path, QString schema)
    : m_database(database)
    , m_schema(std::move(schema))
{
    // If this throws, the destructor does not run, so nothing is detached that was never attached.
    m_database.execute("ATTACH ? AS " + m_schema, path);
}

Database::Attachment::~Attachment()
{
    m_database.runIgnoringFailure(qUtf8Printable("DETACH " + m_schema));
}

} // namespace quendo
