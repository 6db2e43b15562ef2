/*
 * Turns a form's texts and conditions into pieces that can be evaluated again and again. Parsing
 * needs no data and checks only the syntax; whether a field exists shows when its value is sought.
 * Comparison::holdsFor() then judges a value that the caller has looked up.
 */
#include "platform/report/expressions.h"

#include <QRegularExpression>

namespace quendo {
namespace {

bool isText(const Value &value)
{
    return std::holds_alternative<QString>(value) || std::holds_alternative<QDate>(value);
}

std::strong_ordering compared(const Value &value, const QString &operand)
{
    // Texts and dates compare as displayed, so "<" between dates follows their written form. Other
    // values compare as numbers with three decimals.
    if (isText(value))
        return displayText(value).trimmed().compare(operand) <=> 0;
    return valueAs<Decimal<3>>(value) <=> Decimal<3>::leading(operand);
}

Comparison parseComparison(const QString &text, const Place &place)
{
    // Relation and operand come together or not at all, and the operand is a single word. "nattj
    // != 2" gives the field nattj, the relation != and the operand 2.
    static const QRegularExpression pattern(R"(^(not )?([\w#.]+)(?: ?(=|!=|<=|>=|<|>) ?([^ =<>]+))?$)");
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        throw formFault(place, QString("Podmínka „%1“ není srozumitelná.").arg(text));
    return {match.capturedLength(1) > 0, match.captured(2), match.captured(3), match.captured(4)};
}

} // namespace

std::vector<TextPiece> parseText(const QString &text, const Place &place)
{
    std::vector<TextPiece> pieces(1);
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'{') {
            pieces.back().words += text[at];
        } else if (QStringView(text).sliced(at).startsWith(u"{{")) {
            // Skips the first brace and adds the second; the loop then steps past both.
            pieces.back().words += text[++at];
        } else {
            const qsizetype end = text.indexOf(u'}', at);
            // Without a closing brace this stays empty, so the check below throws before `at`
            // could be set to -1 and start the text anew.
            const QString inside = end < 0 ? QString() : text.sliced(at + 1, end - at - 1);
            const qsizetype colon = inside.indexOf(u':');
            // Without a colon, left(-1) returns the whole string. "{totaltime:time}" gives the
            // field totaltime and the format time.
            pieces.back().field = inside.left(colon).trimmed();
            pieces.back().format = colon < 0 ? QString() : inside.sliced(colon + 1).trimmed();
            if (pieces.back().field.isEmpty())
                throw formFault(place,
                                QString("V textu „%1“ chybí za závorkou { název pole nebo }.").arg(text));
            pieces.emplace_back();
            at = end;
        }
    }
    return pieces;
}

QString printable(QString text)
{
    std::ranges::replace_if(
        text, [](QChar character) { return character < u' '; }, QChar(u' '));
    return text;
}

bool Comparison::holdsFor(const Value &value) const
{
    const std::strong_ordering order = compared(value, operand);
    // Without a relation the operand is empty too, so this asks whether the value differs from
    // nothing. The outer != inverts the answer for a "not".
    if (relation.isEmpty() || relation == u"!=")
        return isNegated != std::is_neq(order);
    // Looks for the sign of the actual order in the relation: 3 against "<= 5" is less, and "<="
    // contains "<", so it holds.
    return isNegated != relation.contains(std::is_lt(order) ? u'<' : std::is_gt(order) ? u'>' : u'=');
}

Condition parseCondition(const QString &text, const Place &place)
{
    // One alternative without comparisons holds, as nothing in it can fail; a Condition without
    // alternatives never would.
    if (text.trimmed().isEmpty())
        return Condition(1);
    Condition condition;
    // Splitting at "or" first makes "and" bind tighter: "a and b or c" becomes {a, b} and {c}.
    // Blanks are simplified before, so that the separators match however the text is spaced.
    for (const QString &alternative : text.simplified().split(" or ")) {
        condition.emplace_back();
        for (const QString &comparison : alternative.split(" and "))
            condition.back().push_back(parseComparison(comparison, place));
    }
    return condition;
}

} // namespace quendo
