#pragma once

#include "platform/value.h"

class QLineEdit;

namespace quendo {

/// What may be typed into a field or a list cell, and the value that it stands for.
struct Input
{
    enum class Kind { Text, Whole, Decimal, SignedDecimal, Date };

    Kind kind = Kind::Text;
    int length = 0; ///< characters of a text (0: any number of them), or digits before the point

    static constexpr Input text(int length = 0) { return {Kind::Text, length}; }
    static constexpr Input digits(int count) { return {Kind::Whole, count}; }
    /// With two decimal places, after a point or a comma.
    static constexpr Input decimal(int wholeDigits) { return {Kind::Decimal, wholeDigits}; }
    static constexpr Input signedDecimal(int wholeDigits) { return {Kind::SignedDecimal, wholeDigits}; }
    static constexpr Input date() { return {Kind::Date}; }

    /// Makes the line edit refuse every other character.
    void restrict(QLineEdit &edit) const;

    /// An empty text is the blank value. Nothing for a date that does not exist.
    std::optional<Value> parse(const QString &typed) const;

    /// The widest text that can be typed; empty when there is no such limit worth laying out for.
    QString widestText() const;
};

} // namespace quendo
