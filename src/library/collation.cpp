#include "results/collation.h"

namespace quendo {

TextOrder::TextOrder(Collation collation)
{
    if (collation == Collation::Czech)
        m_czech.emplace(QLocale(QLocale::Czech));
}

bool TextOrder::operator()(const QStringList &left, const QStringList &right) const
{
    return std::ranges::lexicographical_compare(left, right, [this](const QString &a, const QString &b) {
        return m_czech ? m_czech->compare(a, b) < 0 : a < b;
    });
}

} // namespace quendo
