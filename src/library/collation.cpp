/*
 * Compares texts through a Czech collator if one was made, otherwise by character code.
 */
#include "library/collation.h"

#include <functional>

namespace quendo {

TextOrder::TextOrder(Collation collation)
{
    if (collation == Collation::Czech)
        m_czech.emplace(QLocale(QLocale::Czech));
}

bool TextOrder::operator()(const QString &left, const QString &right) const
{
    return m_czech ? m_czech->compare(left, right) < 0 : left < right;
}

bool TextOrder::operator()(const QStringList &left, const QStringList &right) const
{
    // Passing by reference avoids copying the collator. A list that is the beginning of a longer
    // one comes first.
    return std::ranges::lexicographical_compare(left, right, std::cref(*this));
}

} // namespace quendo
