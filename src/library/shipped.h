#pragma once

#include "platform/database.h"

#include <QDir>

// What comes with the program, from data/. Nothing here overwrites what the office already has.

namespace quendo {

/// Adds the rows of data/rows/<table>.tsv whose key is not taken. Its first line names the fields.
void addShippedRows(Database &db, const TableLayout &table);

/// Adds the column widths of data/rows/widths.tsv (one line per list) to the settings.
void addShippedWidths(Database &db);

/// Copies the files of data/folder/ that the working folder lacks.
void addShippedFiles(const QDir &folder);

} // namespace quendo
