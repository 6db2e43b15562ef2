/*
 * Takes a points list from raw bytes to skiers. ListRows refuses binary data, decodes the text and
 * cuts it into lines and cells; readRemaining hands each row to a reader's callback and notes the
 * rows it refuses. The callback reads cells through wholeIn, codeIn and standingIn, and gives
 * finished skiers to ListBuilder. The cells are views into m_text, so that text must stay
 * unchanged while rows are being read.
 */
#include "preparation/list_reading.h"

#include "library/keys.h"
#include "library/texts.h"
#include "platform/files.h"

#include <QFileInfo>

#include <algorithm>

namespace quendo {
namespace {

constexpr char endOfFileMark = 0x1a; // old DOS programs end a text with it

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Takes the digits off the front of the text and returns them.
QStringView takeDigits(QStringView &text)
{
    const QStringView digits(text.begin(), std::ranges::find_if_not(text, isDigit));
    text = text.sliced(digits.size());
    return digits;
}

/// A number that is not negative, with a decimal point or comma.
std::optional<Decimal<3>> numberIn(QStringView cell)
{
    using Number = Decimal<3>;
    QStringView rest = cell.trimmed();
    const QStringView whole = takeDigits(rest);
    QStringView fraction;
    if (rest.startsWith(u'.') || rest.startsWith(u',')) {
        rest = rest.sliced(1);
        fraction = takeDigits(rest).left(Number::places);
    }
    const Number wholePart = Number::leading(whole);
    if ((whole.isEmpty() && fraction.isEmpty()) || wholePart.wholePart() >= powerOfTen(codeDigits)
        || std::ranges::any_of(rest, isDigit))
        return std::nullopt;
    // The fraction is scaled to thousandths: for "7,25" it is "25", and 25 * 10 = 250 units, which
    // makes 7.250.
    return wholePart
           + Number::fromUnits(leadingNumber(fraction) * powerOfTen(Number::places - int(fraction.size())));
}

bool meansNone(QStringView cell)
{
    cell = cell.trimmed();
    return cell.isEmpty() || cell.startsWith(u'-');
}

/// Where the quote stands that closes the cell opened at the start of `text`; -1 if there is none.
qsizetype closingQuote(QStringView text, char16_t separator)
{
    // The search starts behind the opening quote. In "a""b",c the quote at 2 is followed by
    // another, so both are skipped, and the one at 5 closes the cell. A single quote amid the text
    // is passed over.
    for (qsizetype at = text.indexOf(u'"', 1); at >= 0; at = text.indexOf(u'"', at + 1)) {
        // The test for the end comes first, so that text[at + 1] is never read past it.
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
    // The byte must be unsigned: as a signed char, an accented letter above 0x7F would be negative
    // and count as a control character.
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
    // Left in place, the mark on a line of its own would be taken for a row, as it is neither a
    // space nor a separator.
    if (m_text.endsWith(QLatin1Char(endOfFileMark)))
        m_text.chop(1);
}

bool ListRows::next()
{
    m_cells.clear();
    // Skips blank lines but counts them, so that m_lineNumber agrees with what a text editor
    // shows.
    while (m_cells.empty() && m_nextLine < m_text.size()) {
        m_line = QStringView(m_text).sliced(m_nextLine);
        m_line = m_line.left(m_line.indexOf(u'\n'));
        // Must come before the "\r" is chopped, or the next line would start one character early.
        // The 1 stands for the "\n"; after a last line without one, the offset passes the end,
        // which the loop condition allows for.
        m_nextLine += m_line.size() + 1;
        ++m_lineNumber;
        if (m_line.endsWith(u'\r'))
            m_line.chop(1);
        if (std::ranges::any_of(m_line, [this](QChar c) { return c != m_separator && !c.isSpace(); }))
            split();
    }
    return !m_cells.empty();
}

void ListRows::split()
{
    bool mayBeQuoted = m_quoting == Quoting::DoubleQuotes;
    // With "<=" a separator at the end of the line yields a last, empty cell: "a,b," has three
    // cells.
    for (qsizetype start = 0; start <= m_line.size();) {
        const QStringView rest = m_line.sliced(start);
        if (mayBeQuoted && rest.startsWith(u'"')) {
            if (const qsizetype closing = closingQuote(rest, m_separator); closing > 0) {
                m_cells.push_back(rest.sliced(1, closing - 1));
                // Steps over the closing quote and the separator: in "ab",c the closing quote is
                // at 3 and the next cell starts at 5.
                start += closing + 2;
                continue;
            }
            mayBeQuoted = false; // searching the rest again for every cell would take quadratic time
        }
        m_cells.emplace_back(rest.begin(), std::find(rest.begin(), rest.end(), QChar(m_separator)));
        start += m_cells.back().size() + 1;
    }
}

QString ListRows::text(int column) const
{
    QString stored = withoutTrailingBlanks(cell(column).toString());
    // A cell is a view of the file's text and still has its quotes doubled; they become single
    // here, in the copy.
    if (m_quoting == Quoting::DoubleQuotes && stored.contains(u'"'))
        stored.replace(R"("")", R"(")");
    return stored;
}

void ListRows::readRemaining(Omissions &omissions, const std::function<bool()> &read)
{
    // Expects that next has already loaded the first row. With no row left it returns quietly, and
    // the caller has to deal with the empty list.
    if (m_cells.empty())
        return;
    bool anyWasRead = false;
    do {
        if (read())
            anyWasRead = true;
        else
            noteUnreadable(omissions);
    } while (next());
    // One row that could be read is enough to accept the file; if every row was refused, it is
    // taken for another format.
    if (!anyWasRead)
        throw wrongKind();
}

void ListRows::noteUnreadable(Omissions &omissions) const
{
    constexpr int shownLength = 120;
    // Each call raises the count, but just the first stores its text. The three-argument arg fills
    // all places in one pass, so a "%1" within the quoted line stays as it is.
    if (omissions.unreadable++ == 0) {
        omissions.firstUnreadable =
            QString("%1, řádek %2: %3")
                .arg(m_name, QString::number(m_lineNumber), m_line.left(shownLength).toString().simplified());
    }
}

Failure wrongKindOfList(const QString &path)
{
    return Failure(
        QString("Soubor %1 neobsahuje listinu bodů ve zvoleném formátu.").arg(QFileInfo(path).fileName()),
        fileFailureTitle);
}

std::optional<int> wholeIn(QStringView cell, std::optional<int> blank)
{
    // Blank is settled here, because numberIn gives nothing for a blank cell and for a bad one
    // alike.
    if (cell.trimmed().isEmpty())
        return blank;
    const auto number = numberIn(cell);
    return number && *number == number->truncated(0) ? std::optional(int(number->wholePart())) : std::nullopt;
}

std::optional<int> codeIn(QStringView cell)
{
    const auto code = wholeIn(cell);
    // An empty optional is not equal to 0, so an unreadable cell falls through and is returned as
    // nothing.
    return code == 0 ? std::nullopt : code;
}

std::optional<ListStanding> standingIn(QStringView points, QStringView position)
{
    const auto number = meansNone(points) ? valueAs<Decimal<3>>(noPoints) : numberIn(points);
    const auto place = meansNone(position) ? noPosition : wholeIn(position);
    if (!number || !place)
        return std::nullopt;
    return ListStanding{valueAs<Points>(*number), *place};
}

std::optional<ListStandings> standingsIn(const ListRows &row, int firstColumn)
{
    ListStandings standings;
    for (int column = firstColumn; ListStanding & standing : standings) {
        const auto read = standingIn(row.cell(column), row.cell(column + 1));
        // One unreadable pair spoils all four, so a skier is not listed with part of his points.
        if (!read)
            return std::nullopt;
        standing = *read;
        column += 2;
    }
    return standings;
}

Skier listedSkier(int kod, const ListStandings &standings)
{
    // The names are bound by position: downhill, slalom, giant slalom, super-G. A change of order
    // in ListStandings would swap disciplines without any error from the compiler.
    const auto &[sj, sl, os, so] = standings;
    return {.kod = kod,
            .kodcz = kod,
            .sj = sj.points,
            .sl = sl.points,
            .os = os.points,
            .so = so.points,
            .sjcz = sj.points,
            .slcz = sl.points,
            .oscz = os.points,
            .socz = so.points,
            .sjp = sj.position,
            .slp = sl.position,
            .osp = os.position,
            .sop = so.position,
            .kc = 100,
            .zpr = true,
            .prohlaseni = true};
}

ListBuilder::ListBuilder(const Listiny &list)
    : m_result{.list = list}
{}

void ListBuilder::add(Skier skier, QStringView codeText)
{
    // Codes are compared as numbers, so "0123" and "123" are duplicates; codeText keeps the
    // spelling of the file for the report.
    if (m_codes.contains(skier.kod)) {
        m_result.omissions.duplicates.append(skier.jmeno + skier.prijmeni + codeText.toString());
        return;
    }
    m_codes.insert(skier.kod);
    m_result.skiers.push_back(std::move(skier));
}

Listiny listWithUsualValues(const QString &typ, const QString &kat, const QString &nazev)
{
    return {.typ = typ,
            .cislo = 1,
            .kat = kat,
            .od = QDate(2010, 12, 1),
            .do_ = QDate(2011, 5, 31),
            .uzaverka = QDate(2011, 5, 31),
            .fsj = 1320,
            .fsl = 600,
            .fos = 880,
            .fso = 1060,
            .maxsj = 310,
            .maxsl = 145,
            .maxos = 200,
            .maxso = 250,
            .nazev = nazev};
}

} // namespace quendo
