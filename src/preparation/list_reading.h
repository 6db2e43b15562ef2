#pragma once

#include "preparation/list_formats.h"

#include <QSet>

// What the readers of the three list formats share.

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

    /// Gives `read` the current row and every later one, and notes those for which it returns false.
    /// Where that is all of them, the file is of another kind.
    void readRemaining(Omissions &omissions, const std::function<bool()> &read);

    Failure wrongKind() const { return wrongKindOfList(m_name); }

private:
    void split();
    void noteUnreadable(Omissions &omissions) const;

    QString m_name;
    QString m_text;
    char16_t m_separator;
    Quoting m_quoting;

    qsizetype m_nextLine = 0;
    int m_lineNumber = 0;
    QStringView m_line;
    std::vector<QStringView> m_cells;
};

// Each of these gives nothing for a cell that cannot be read. A mark may follow a number ("45.6*"),
// more digits may not ("12O45").

/// `blank` for an empty cell.
std::optional<int> wholeIn(QStringView cell, std::optional<int> blank = {});
std::optional<int> codeIn(QStringView cell);

/// Downhill, slalom, giant slalom and super-G, in this order.
inline constexpr int listDisciplines = 4;

/// A skier's points and position in one discipline.
struct ListStanding
{
    Points points = noPoints;
    int position = noPosition;
};

using ListStandings = std::array<ListStanding, listDisciplines>;

/// A cell that is empty or begins with "-" means none.
std::optional<ListStanding> standingIn(QStringView points, QStringView position);
/// Four pairs of cells, from that column on.
std::optional<ListStandings> standingsIn(const ListRows &row, int firstColumn);

/// A skier with these points and the fields that every import fills alike.
Skier listedSkier(int kod, const ListStandings &standings);

/// Collects the skiers of one list, each code once.
class ListBuilder
{
public:
    explicit ListBuilder(const Listiny &list);

    /// `codeText` is the code as the file writes it.
    void add(Skier skier, QStringView codeText);
    Omissions &omissions() { return m_result.omissions; }
    PointsList take() { return std::move(m_result); }

private:
    PointsList m_result;
    QSet<int> m_codes;
};

/// The row of a list whose file says nothing about it. The user corrects the dates and values.
Listiny listWithUsualValues(const QString &typ, const QString &kat, const QString &nazev);

} // namespace quendo
