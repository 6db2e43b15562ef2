#pragma once

#include "platform/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace quendo {

/// The content of one field, for code that serves every table alike: SQL, lists, exports, reports.
using Value = std::variant<qint64, bool, QString, QDate, Decimal<2>, Decimal<3>>;

/// The values of one row.
using Record = std::vector<Value>;

/// Rows with named fields.
struct Records
{
    QStringList fields;
    std::vector<Record> rows;

    /// Position of a field, letter case ignored; -1 if there is none.
    int indexOf(QStringView field) const;
};

bool isNumber(const Value &value);

/// As the user reads it: dates as day.month.year, decimals with a point, logicals as 1 or 0.
QString displayText(const Value &value);

/// day.month.year with four digits of the year; empty for no date.
QString dateText(QDate date);

/// Reads day.month.year. Of two-digit years, those above 50 are 19xx and the others 20xx.
std::optional<QDate> parseDate(QStringView text);

namespace detail {
Decimal<3> numberIn(const Value &value);
}

/// The value as a field of type T holds it. Numbers convert among themselves, rounding as needed.
template <class T>
T valueAs(const Value &value)
{
    if constexpr (std::same_as<T, QString>)
        return displayText(value);
    else if constexpr (std::same_as<T, QDate>)
        return std::holds_alternative<QDate>(value) ? std::get<QDate>(value) : QDate();
    else if constexpr (std::integral<T>)
        return T(detail::numberIn(value).rounded(0).wholePart());
    else
        return T::fromUnits(roundedQuotient(detail::numberIn(value).units(), Decimal<3>::scale / T::scale));
}

} // namespace quendo
