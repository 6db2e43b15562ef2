#pragma once

#include "preparation/list_formats.h"

#include <functional>

namespace quendo {

/// False for a binary file: one with control characters that no text holds.
bool isText(const QByteArray &bytes);

enum class Quoting { None, DoubleQuotes };

/// Walks the rows of a delimited file, passing over blank lines.
class ListRows
{
public:
    /// Throws for a binary file.
    ListRows(const ListFile &file, char16_t separator, Quoting quoting);
    Q_DISABLE_COPY_MOVE(ListRows)

    /// Goes to the next row; false at the end.
    bool next();

    int lineNumber() const { return m_lineNumber; }
    int size() const { return int(m_cells.size()); }
    /// Without its enclosing quotes; empty beyond the end of the row.
    QStringView cell(int column) const { return column < size() ? m_cells[column] : QStringView(); }
    /// A cell as a text field stores it.
    QString text(int column) const;
    /// Whether the file ends inside this row: it has no line end, and it leaves a quote open or stops
    /// short of the row before it. Its last cell may then be part of a number or a name.
    bool isCutOff() const;

    /// Gives `read` the current row and every later one, and notes those for which it returns false.
    /// Where that is all of them, the file is of another kind.
    void readRemaining(Omissions &omissions, const std::function<bool()> &read);

    Failure wrongKind() const { return wrongKindOfList(m_name); }

private:
    void split();

    QString m_name;
    QString m_text;
    char16_t m_separator;
    Quoting m_quoting;

    qsizetype m_nextLine = 0;
    int m_lineNumber = 0;
    QStringView m_line;
    bool m_hasLineEnd = false;
    bool m_quoteLeftOpen = false;
    std::vector<QStringView> m_cells;
    int m_previousSize = 0;
};

} // namespace quendo
