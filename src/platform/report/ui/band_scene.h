#pragma once

#include "platform/report/ui/form_draft.h"

#include <QGraphicsScene>

namespace quendo {

/// The bands of a draft one below another, each under its caption, in millimetres. What the present data
/// would not print is pale. The scene only shows the draft; it changes nothing.
class BandScene : public QGraphicsScene
{
    Q_OBJECT

public:
    /// What lies under the pointer.
    struct Hit
    {
        FormDraft::Selection band;
        std::optional<size_t> item = {};
        Qt::Edges edges = {}; ///< that a drag from here moves: of the item, or without one of the band
    };

    explicit BandScene(const FormDraft &draft);

    std::optional<Hit> hitAt(QPointF point) const;

    /// Where the selected band lies.
    QRectF selectedBand() const;
    /// The items of the selected band that lie wholly in the area.
    ItemSet itemsWithin(const QRectF &area) const;

protected:
    void drawForeground(QPainter *painter, const QRectF &exposed) override;

private:
    struct ShownBand
    {
        FormDraft::Selection address;
        QRectF area;
    };

    struct Handle
    {
        size_t item;
        Qt::Edges edges;
        QRectF area;
    };

    void rebuild();
    void addBand(const FormDraft::Selection &address, double top);
    bool isSelected(const FormDraft::Selection &address) const;
    QRectF areaOf(size_t selectedItem) const;
    std::vector<Handle> handles() const;

    const FormDraft &m_draft;
    std::vector<ShownBand> m_bands;
};

} // namespace quendo
