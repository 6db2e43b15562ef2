#pragma once

#include <QStringList>

#include <vector>

namespace quendo {

struct SheetRow
{
    int number; ///< as the spreadsheet program shows it, from 1
    QStringList cells;
};

/// The first `columns` cells of each row of the first sheet that has something in them, as trimmed texts.
/// A formula gives its last result; an error or a logical value gives "#".
/// Anything but a whole Excel 5.0 or 97-2003 workbook is a Failure that names the file.
std::vector<SheetRow> readSpreadsheet(const QString &path, int columns);

} // namespace quendo
