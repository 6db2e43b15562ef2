#pragma once

#include "platform/database.h"
#include "platform/files.h"

namespace quendo {

inline constexpr auto databaseFileName = raceDatabaseName;

/// Opens `zavod.db` at `path`, making it if it is missing, takes it for this program alone, and adds the
/// tables and shipped rows that it lacks. A file that is in use, damaged or from a newer version is refused
/// and left as it is.
std::unique_ptr<Database> claimDatabase(const QString &path);

/// A transaction that writes a great many rows. It gets a cache that holds their indexes,
/// whose pages it would otherwise write over and over. Once it has succeeded, that memory is given back.
void bulkTransaction(Database &db, const std::function<void()> &action);

/// Runs `insert`, which adds `rows` rows to the table, all or nothing. Where that at least doubles the table,
/// its indexes other than the key are built afterwards, which is quicker than feeding them row by row.
void insertInBulk(Database &db, const TableLayout &table, qsizetype rows,
                  const std::function<void()> &insert);

/// Drops and builds the indexes of every table that has a tag set. Returns what went wrong, as lines
/// for the user; a table that fails keeps its indexes, and the others are still rebuilt.
QStringList indexuj(Database &db);

/// The same from inside the running program, which leaves `listiny` and `juryid` alone.
QStringList indexujuvnitr(Database &db);

} // namespace quendo
