#pragma once

#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace quendo {

/// Paints plain cells as the style does, but lays each text out only once. The style does it three times
/// at every painting, and three windows of lists are painted after every impulse.
class QuickTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    struct Key
    {
        QString text;
        QFont font;
        int width;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.text, key.width); }
    };

    const QStaticText &laidOut(const Key &key) const;

    static constexpr int textsKept = 600;
    mutable QCache<Key, QStaticText> m_texts{textsKept};
};

} // namespace quendo
