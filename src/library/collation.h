#pragma once

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace quendo {

/// How texts are ordered. By character code "Čáp" follows "Zeman"; in Czech it follows "Cibulka".
enum class Collation { CharacterCode, Czech };

/// Compares texts, or lists of texts: the first text decides, then the second, and so on.
class TextOrder
{
public:
    explicit TextOrder(Collation collation);

    bool operator()(const QString &left, const QString &right) const;
    bool operator()(const QStringList &left, const QStringList &right) const;

private:
    std::optional<QCollator> m_czech;
};

/// The rows in the order of the texts that `textsOf` gives for each. Rows with equal texts keep their
/// order, so a number that decides last is sorted by before this, and one that decides first after it.
template <class R, class TextsOf>
std::vector<R> byTexts(std::vector<R> rows, Collation collation, TextsOf textsOf)
{
    const TextOrder order(collation);
    std::ranges::stable_sort(
        rows, [&](const R &left, const R &right) { return order(textsOf(left), textsOf(right)); });
    return rows;
}

} // namespace quendo
