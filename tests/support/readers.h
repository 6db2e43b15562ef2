#pragma once

#include <QByteArray>
#include <QStringList>

// Our files, as other people's programs read them.

namespace quendo {

/// What a Python script prints. It finds the arguments in `sys.argv`, and `sys` is imported.
QString pythonOutput(const QString &script, const QStringList &arguments);

/// The rows of a workbook as xlrd reads them, sheet after sheet, cells separated by "|". A cell shows its
/// type: 'text' in apostrophes, 12.5, TRUE, 2027-01-16, and nothing for an empty one.
QStringList spreadsheetRows(const QString &path);

/// The file as LibreOffice saves it. `format` is what its --convert-to takes: "pdf", "txt:Text".
QByteArray savedByLibreOffice(const QString &path, const QString &format);

/// A document as LibreOffice reads it: a line for each paragraph and for each table row, cells separated
/// by "|". Empty cells at the end of a row are left out, so an empty row is an empty line.
QStringList documentLines(const QString &path);

/// The result of an XPath expression, by xmllint: a line for each node.
QStringList xpath(const QString &path, const QString &expression);

/// A message as Python's `email` reads it: its headers but those of MIME, its text, and a line for each
/// attachment that says whether it equals the file of that name beside the message.
QStringList mailLines(const QString &path);

} // namespace quendo
