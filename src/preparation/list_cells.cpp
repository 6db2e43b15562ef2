/*
 * Turns the text of cells into numbers, codes and standings. numberIn does the parsing; wholeIn,
 * codeIn and standingIn each narrow what it accepts, and standingsIn puts four standings together.
 * A cell that fails gives an empty optional, which is passed up so that the caller can refuse the
 * row.
 */
#include "preparation/list_cells.h"

#include "library/keys.h"
#include "preparation/list_rows.h"

#include <algorithm>

namespace quendo {
namespace {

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
        // All decimal digits are taken off, but three are kept: "1.23456" becomes 1.234, cut and
        // not rounded.
        fraction = takeDigits(rest).left(Number::places);
    }
    const Number wholePart = Number::leading(whole);
    // ".5" passes, a lone "." does not. Digits left in the rest mean that something stood inside
    // the number, as in "12O45".
    if ((whole.isEmpty() && fraction.isEmpty()) || wholePart.wholePart() >= powerOfTen(codeDigits)
        || std::ranges::any_of(rest, isDigit))
        return std::nullopt;
    return wholePart
           + Number::fromUnits(leadingNumber(fraction) * powerOfTen(Number::places - int(fraction.size())));
}

bool meansNone(QStringView cell)
{
    cell = cell.trimmed();
    return cell.isEmpty() || cell.startsWith(u'-');
}

} // namespace

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

std::optional<int> wholeIn(QStringView cell, std::optional<int> blank)
{
    if (cell.trimmed().isEmpty())
        return blank;
    // "12.0" is a whole number, "12.5" is not.
    const auto number = numberIn(cell);
    return number && *number == number->truncated(0) ? std::optional(int(number->wholePart())) : std::nullopt;
}

std::optional<int> codeIn(QStringView cell)
{
    const auto code = wholeIn(cell);
    return code == 0 ? std::nullopt : code;
}

std::optional<ListStanding> standingIn(QStringView points, QStringView position)
{
    // Asked before numberIn, which would refuse an empty cell or a "-" as unreadable.
    const auto number = meansNone(points) ? valueAs<Decimal<3>>(noPoints) : numberIn(points);
    const auto place = meansNone(position) ? noPosition : wholeIn(position);
    if (!number || !place)
        return std::nullopt;
    return ListStanding{valueAs<Points>(*number), *place};
}

std::optional<ListStandings> standingsIn(const ListRows &row, int firstColumn)
{
    ListStandings standings;
    // Points and position alternate: from column 8 on, the pairs are 8 and 9, 10 and 11, 12 and
    // 13, 14 and 15.
    for (int column = firstColumn; auto &standing : standings) {
        const auto read = standingIn(row.cell(column), row.cell(column + 1));
        if (!read)
            return std::nullopt;
        standing = *read;
        column += 2;
    }
    return standings;
}

} // namespace quendo
