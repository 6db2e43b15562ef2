/*
 * Turns records into comma-separated lines, one for each row, with every value written according
 * to its type.
 */
#include "platform/delimited_writer.h"

namespace quendo {
namespace {

QString fieldText(const Value &value)
{
    if (const auto *logical = std::get_if<bool>(&value))
        return *logical ? "T" : "F";
    QString text = displayText(value);
    if (!std::holds_alternative<QString>(value))
        return text;
    // Blanks at the end go before the quotes are added, so a text of nothing but blanks becomes an
    // empty pair of quotes.
    while (text.endsWith(u' '))
        text.chop(1);
    return u'"' + text.replace(u'"', R"("")") + u'"';
}

} // namespace

QByteArray delimitedText(const Records &records)
{
    QByteArray lines;
    for (const Record &row : records.rows) {
        QStringList fields;
        for (const Value &value : row)
            fields.append(fieldText(value));
        lines += fields.join(u',').toUtf8() + "\r\n";
    }
    return lines;
}

} // namespace quendo
