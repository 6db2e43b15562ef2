/*
 * Draws list cells by hand: the background first, then a single text taken from a cache. The cache
 * is keyed by the text, font and room it was laid out for, so a change of font or column width
 * leads to a new layout and nothing has to be cleared by hand. Cells with the focus or a check box
 * go to the base class instead.
 */
#include "lists/quick_text_delegate.h"

#include <QPainter>

namespace quendo {
namespace {

constexpr int textMargin = 3;

QPalette::ColorGroup colourGroup(QStyle::State state)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

} // namespace

void QuickTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.state.testFlag(QStyle::State_HasFocus) || cell.features.testFlag(cell.HasCheckIndicator)) {
        // The base class fills in the option itself, so it gets the untouched one and not `cell`.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const auto group = colourGroup(cell.state);
    const bool isSelected = cell.state.testFlag(QStyle::State_Selected);
    painter->fillRect(cell.rect,
                      isSelected ? cell.palette.brush(group, QPalette::Highlight) : cell.backgroundBrush);

    const QRect room = cell.rect.adjusted(textMargin, 0, -textMargin, 0);
    const QStaticText &text = laidOut({cell.text, cell.font, room.width()});
    const QRect place =
        QStyle::alignedRect(cell.direction, cell.displayAlignment, text.size().toSize(), room);
    painter->save();
    // An elided text fits the width but can still be taller than its row; the clip is set just for
    // such cells.
    if (!cell.rect.contains(place))
        painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, isSelected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(place.topLeft(), text);
    painter->restore();
}

const QStaticText &QuickTextDelegate::laidOut(const Key &key) const
{
    if (!m_texts.contains(key)) {
        auto *text = new QStaticText(QFontMetrics(key.font).elidedText(key.text, Qt::ElideRight, key.width));
        text->setTextFormat(Qt::PlainText);
        text->prepare({}, key.font);
        m_texts.insert(key, text);
    }
    // The reference lasts until a later insert evicts the text, so it must be used before the next
    // call.
    return *m_texts[key];
}

} // namespace quendo
