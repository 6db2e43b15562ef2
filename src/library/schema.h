#pragma once

#include "platform/database.h"

namespace quendo {

inline constexpr auto databaseFileName = "zavod.db";

/// Takes the freshly opened `zavod.db` at `path` for this program alone, and adds the tables and shipped
/// rows that it lacks. A file that is in use, damaged or from a newer version is refused and left as it is.
void claimDatabase(Database &db, const QString &path);

/// A transaction that writes a whole points list or whole tables. It gets a cache that holds their indexes,
/// whose pages it would otherwise write over and over. Once it has succeeded, that memory is given back.
void bulkTransaction(Database &db, const std::function<void()> &action);

/// Drops and builds the indexes of every table that has a tag set. Returns what went wrong, as lines
/// for the user; a table that fails keeps its indexes, and the others are still rebuilt.
QStringList indexuj(Database &db);

/// The same from inside the running program, which leaves `listiny` and `juryid` alone.
QStringList indexujuvnitr(Database &db);

} // namespace quendo
