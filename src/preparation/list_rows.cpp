/*
 * Cuts the text of a list file into rows and cells. The constructor refuses binary input and
 * decodes the bytes once; next() then looks for a line with content, and split() fills m_cells
 * with views into m_text, which must therefore stay unchanged while rows are read. readRemaining()
 * drives that loop for the reader of a format and throws if not one row could be read.
 */
#include "preparation/list_rows.h"

#include "library/texts.h"
#include "platform/files.h"

#include <QFileInfo>

#include <algorithm>

namespace quendo {
namespace {

constexpr char endOfFileMark = 0x1a; // old DOS programs end a text with it

/// Where the quote stands that closes the cell opened at the start of `text`; -1 if there is none.
qsizetype closingQuote(QStringView text, char16_t separator)
{
    // A quote closes the cell only before a separator or at the end of the text. A doubled quote
    // is skipped as a pair and a lone one is passed over: in "a"b";c the quote at 4 closes, not
    // the one at 2.
    for (qsizetype at = text.indexOf(u'"', 1); at >= 0; at = text.indexOf(u'"', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] == separator)
            return at;
        if (text[at + 1] == u'"')
            ++at;
    }
    return -1;
}

} // namespace

bool isText(const QByteArray &bytes)
{
    return std::ranges::none_of(bytes, [](unsigned char byte) {
        return byte < ' ' && (byte < '\t' || byte > '\r') && byte != endOfFileMark;
    });
}

ListRows::ListRows(const ListFile &file, char16_t separator, Quoting quoting)
    : m_name(QFileInfo(file.path).fileName())
    , m_separator(separator)
    , m_quoting(quoting)
{
    if (!isText(file.bytes))
        throw wrongKind();
    m_text = decodeText(file.bytes);
    if (m_text.endsWith(QLatin1Char(endOfFileMark)))
        m_text.chop(1);
}

bool ListRows::next()
{
    m_previousSize = size();
    m_cells.clear();
    m_quoteLeftOpen = false;
    while (m_cells.empty() && m_nextLine < m_text.size()) {
        m_line = QStringView(m_text).sliced(m_nextLine);
        const qsizetype lineEnd = m_line.indexOf(u'\n');
        m_line = m_line.left(lineEnd);
        m_nextLine += m_line.size() + 1;
        ++m_lineNumber;
        m_hasLineEnd = lineEnd >= 0 || m_line.endsWith(u'\r'); // cut between CR and LF, it is whole
        if (m_line.endsWith(u'\r'))
            m_line.chop(1);
        // A line of separators and blanks is passed over too, but it has already raised
        // m_lineNumber, so messages give the true place in the file.
        if (std::ranges::any_of(m_line, [this](QChar c) { return c != m_separator && !c.isSpace(); }))
            split();
    }
    return !m_cells.empty();
}

void ListRows::split()
{
    bool mayBeQuoted = m_quoting == Quoting::DoubleQuotes;
    // With <=, a separator at the end of the line still yields a last, empty cell: a; gives two
    // cells.
    for (qsizetype start = 0; start <= m_line.size();) {
        const QStringView rest = m_line.sliced(start);
        if (mayBeQuoted && rest.startsWith(u'"')) {
            if (const qsizetype closing = closingQuote(rest, m_separator); closing > 0) {
                m_cells.push_back(rest.sliced(1, closing - 1));
                // Passes the closing quote and the separator after it. For "a;b";c the quote
                // closes at 4, the cell is a;b, and the next one starts at 6.
                start += closing + 2;
                continue;
            }
            m_quoteLeftOpen = true;
            mayBeQuoted = false; // searching the rest again for every cell would take quadratic time
        }
        m_cells.emplace_back(rest.begin(), std::find(rest.begin(), rest.end(), QChar(m_separator)));
        start += m_cells.back().size() + 1;
    }
}

bool ListRows::isCutOff() const
{
    // For the first row m_previousSize is 0, so only an open quote can mark that row as cut off.
    return !m_hasLineEnd && (m_quoteLeftOpen || size() < m_previousSize);
}

QString ListRows::text(int column) const
{
    QString stored = withoutTrailingBlanks(cell(column).toString());
    if (m_quoting == Quoting::DoubleQuotes && stored.contains(u'"'))
        stored.replace(R"("")", R"(")");
    return stored;
}

void ListRows::readRemaining(Omissions &omissions, const std::function<bool()> &read)
{
    // Without a current row there is nothing to judge, so this is not a failure.
    if (m_cells.empty())
        return;
    bool anyWasRead = false;
    do {
        if (read())
            anyWasRead = true;
        else
            omissions.noteUnreadable(m_name, m_lineNumber, m_line);
    } while (next());
    if (!anyWasRead)
        throw wrongKind();
}

Failure wrongKindOfList(const QString &path)
{
    return Failure(
        QString("Soubor %1 neobsahuje listinu bodů ve zvoleném formátu.").arg(QFileInfo(path).fileName()),
        fileFailureTitle);
}

} // namespace quendo
