/*
 * Turns each kind of input into a validator for typing, a parser for the typed text and a sample
 * text for measuring widths. restrict() limits characters and length only, so parse() must still
 * find out whether a date exists.
 */
#include "platform/ui/input.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace quendo {
namespace {

QString pattern(const Input &input)
{
    switch (input.kind) {
    case Input::Kind::Whole:
        return QString("[0-9]{0,%1}").arg(input.length);
    case Input::Kind::Decimal:
        // For decimal(3), "123,45" and "123." pass, while "1234" and "1.234" do not.
        return QString("[0-9]{0,%1}([.,][0-9]{0,2})?").arg(input.length);
    case Input::Kind::SignedDecimal:
        return "-?" + pattern(Input::decimal(input.length));
    case Input::Kind::Date:
        // Twelve characters leave room for "05. 03. 2024".
        return "[0-9., ]{0,12}";
    case Input::Kind::Text:
        break;
    }
    return input.length > 0 ? QString(".{0,%1}").arg(input.length) : ".*";
}

/// A date may be typed on the numeric keypad alone: with its comma, or as six or eight digits.
QString withPoints(QString date)
{
    static const QRegularExpression bareDigits(R"(^(\d\d)(\d\d)(\d\d|\d{4})$)");
    // "5,3,24" becomes "5.3.24", "050324" becomes "05.03.24" and "05032024" becomes "05.03.2024".
    return date.replace(u',', u'.').replace(bareDigits, R"(\1.\2.\3)");
}

} // namespace

void Input::restrict(QLineEdit &edit) const
{
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern(*this)), &edit));
    if (kind == Kind::Date)
        edit.setPlaceholderText("dd.mm.rrrr");
    else if (kind != Kind::Text)
        edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<Value> Input::parse(const QString &typed) const
{
    QString text = typed.trimmed();
    switch (kind) {
    case Kind::Whole:
        return leadingNumber(text);
    case Kind::Decimal:
    case Kind::SignedDecimal:
        return Decimal<2>::leading(text.replace(u',', u'.'));
    case Kind::Date:
        // An empty field gives a value holding a null date, which callers must tell apart from no
        // value at all.
        return text.isEmpty() ? QDate() : parseDate(withPoints(text));
    case Kind::Text:
        break;
    }
    return text;
}

QString Input::widestText() const
{
    constexpr int longestCode = 4;
    switch (kind) {
    case Kind::Whole:
        return QString(length, u'0');
    case Kind::Decimal:
        return QString(length, u'0') + ".00";
    case Kind::SignedDecimal:
        return u'-' + decimal(length).widestText();
    case Kind::Date:
        return "00.00.0000";
    case Kind::Text:
        break;
    }
    // Three characters give "WWW". Length 0, which means no limit, gives an empty text, as do
    // lengths above four.
    return length <= longestCode ? QString(length, u'W') : QString();
}

} // namespace quendo
