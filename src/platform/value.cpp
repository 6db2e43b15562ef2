/*
 * Finds fields by name and converts values to text, dates and numbers. Each conversion visits the
 * variant, so a new alternative in Value must be given its place here. numberIn() is the common
 * step by which valueAs() turns any value into a number.
 */
#include "platform/value.h"

#include "platform/overloaded.h"

#include <QRegularExpression>

namespace quendo {

int Records::indexOf(QStringView field) const
{
    for (int index = 0; index < fields.size(); ++index) {
        if (field.compare(fields[index], Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

bool isNumber(const Value &value)
{
    // A logical is not counted as a number, though numberIn() converts it to 1 or 0.
    return std::holds_alternative<qint64>(value) || std::holds_alternative<Decimal<2>>(value)
           || std::holds_alternative<Decimal<3>>(value);
}

QString displayText(const Value &value)
{
    // The generic branch serves both decimal types; the others match their type exactly, so a bool
    // does not end up as a qint64.
    return std::visit(Overloaded{
                          [](qint64 number) { return QString::number(number); },
                          [](bool logical) { return QString::number(int(logical)); },
                          [](const QString &text) { return text; },
                          [](QDate date) { return dateText(date); },
                          [](auto decimal) { return decimal.text(); },
                      },
                      value);
}

QString dateText(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

std::optional<QDate> parseDate(QStringView text)
{
    static const QRegularExpression pattern(R"(^(\d{1,2})\. *(\d{1,2})\. *(\d{2}|\d{4})$)");
    const auto match = pattern.match(text.trimmed().toString());
    int year = match.capturedView(3).toInt();
    // "5.3.50" is read as 2050 and "5.3.51" as 1951; a year of four digits stays as typed.
    if (match.capturedLength(3) == 2)
        year += year > 50 ? 1900 : 2000;
    // Without a match all parts are 0, which is no valid date, so it ends like "31.2.2024": with
    // nothing.
    const QDate date(year, match.capturedView(2).toInt(), match.capturedView(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

Decimal<3> detail::numberIn(const Value &value)
{
    using Number = Decimal<3>;
    // Three places hold both decimal types exactly: 12.34 has 1234 units and becomes 12340.
    return std::visit(Overloaded{
                          [](qint64 number) { return Number::fromWhole(number); },
                          [](bool logical) { return Number::fromWhole(logical ? 1 : 0); },
                          [](const QString &text) { return Number::leading(text); },
                          [](QDate) { return Number(); },
                          [](Decimal<2> decimal) { return Number::fromUnits(decimal.units() * 10); },
                          [](Number decimal) { return decimal; },
                      },
                      value);
}

} // namespace quendo
