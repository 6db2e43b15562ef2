#pragma once

#include "platform/value.h"

namespace quendo {

/// Writes an Excel 5.0 workbook: the field names, then the rows. Numbers, dates and logicals keep their
/// types. Rows that a sheet has no room for go on in further sheets, each under the field names again.
/// The format holds 255 characters of a text, in Windows-1250. Throws a Failure as `writeFile` does.
void writeSpreadsheet(const QString &path, const Records &records);

} // namespace quendo
