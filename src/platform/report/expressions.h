#pragma once

#include "platform/report/report_form.h"
#include "platform/value.h"

// The two things that a form says about data: texts with fields in them, and conditions.

namespace quendo {

/// Fixed words and the field that follows them; the last piece of a text has no field.
struct TextPiece
{
    QString words;
    QString field;
    QString format;
};

/// Splits "Čas: {totaltime:time}". "{{" stands for a brace. Throws a `formFault` at `place`.
std::vector<TextPiece> parseText(const QString &text, const Place &place);

/// The text with a blank for each control character.
QString printable(QString text);

/// "pohar", "not pohar" or "nattj != 2".
struct Comparison
{
    bool isNegated = false;
    QString field;
    QString relation; ///< without one, the test is that the field is neither blank nor zero
    QString operand;

    bool holdsFor(const Value &value) const;
};

/// Holds when every comparison of any one alternative holds.
using Condition = std::vector<std::vector<Comparison>>;

/// Comparisons joined by "and" and "or"; an empty text always holds. Throws a `formFault` at `place`.
Condition parseCondition(const QString &text, const Place &place);

} // namespace quendo
