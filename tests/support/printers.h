/*
 * Overloads that GoogleTest finds by argument-dependent lookup, each in the namespace where its
 * type lives. Latin-1 strings and dates pass through the QString overload and so appear in quotes,
 * while decimals appear bare.
 */
#pragma once

#include "platform/value.h"

#include <ostream>

// How GoogleTest shows our values when an expectation fails.

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QLatin1String text, std::ostream *out)
{
    PrintTo(QString(text), out);
}

inline void PrintTo(QDate date, std::ostream *out)
{
    PrintTo(quendo::dateText(date), out);
}

QT_END_NAMESPACE

namespace quendo {

template <int Places>
void PrintTo(Decimal<Places> number, std::ostream *out)
{
    *out << number.text().toStdString();
}

} // namespace quendo
