#pragma once

#include <QByteArray>

#include <optional>

namespace quendo {

/// A new .xls file with nothing but the values in the first `columns` columns of the given one's first
/// sheet; nothing if that is not a whole workbook. FreeXL believes the sizes and counts that a file states,
/// and reads formulas as empty cells. In the copy every size is checked, and a formula is its last result.
std::optional<QByteArray> plainWorkbook(const QByteArray &file, int columns);

} // namespace quendo
