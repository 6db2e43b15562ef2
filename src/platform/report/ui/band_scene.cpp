/*
 * Shows the bands of a draft as a stack of captioned papers and tells what lies at a point. Each
 * change of the draft discards all graphics and builds them anew, so no pointer to a graphic may
 * be kept across a change. `m_bands` is filled in the same pass and records where each band lies;
 * hit testing and the selection's geometry depend on it. Selection outlines and handles are no
 * graphics: they are worked out from the draft whenever they are drawn or hit.
 */
#include "platform/report/ui/band_scene.h"

#include "platform/report/painting.h"

#include <QGraphicsItem>
#include <QPainter>

namespace quendo {
namespace {

constexpr double captionHeight = 4.5;
constexpr double gripHeight = 1.4; ///< of the strip under a band by which its height is dragged
constexpr double handleSize = 1.5;
constexpr double reach = 0.7; ///< how far beside a line a click still hits it
constexpr double border = 2;
constexpr double paleOpacity = 0.3;
// The key under which a graphic keeps its item's index within the band; captions and papers have
// none.
constexpr int itemIndexKey = 0;

const QColor accent(0x1f, 0x6f, 0xc5);
const QColor captionColor(0xdd, 0xe1, 0xe6);
const QColor gripColor(0xa9, 0xb0, 0xb8);
const QColor outlineColor(0xc8, 0xd0, 0xda);

QRectF grown(const QRectF &rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// One item of a form, as the printer would paint it.
class ItemGraphic : public QGraphicsItem
{
public:
    // Holds copies, so painting does not depend on the form's items staying where they were.
    ItemGraphic(ReportItem item, QString text, QGraphicsItem *parent)
        : QGraphicsItem(parent)
        , m_item(std::move(item))
        , m_text(std::move(text))
    {}

    // Has to cover all that is painted or clicked. A pen reaches out by half its width, so its
    // full width is ample.
    QRectF boundingRect() const override { return grown(m_item.rect, std::max(reach, m_item.pen)); }

    // Clicks are tested against this shape. A line may have no thickness at all, so it gets 0.7 mm
    // on every side; other items are hit exactly.
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRect(grown(m_item.rect, m_item.kind == ReportItem::Kind::Line ? reach : 0));
        return path;
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (m_item.kind != ReportItem::Kind::Line) {
            // A pen of width 0 stays one pixel wide at every scale. The outline shows where an
            // item lies even if its text is empty.
            painter->setPen(QPen(outlineColor, 0));
            painter->drawRect(m_item.rect);
        }
        paintItem(*painter, m_item, m_item.rect, m_text);
    }

private:
    ReportItem m_item;
    QString m_text;
};

} // namespace

BandScene::BandScene(const FormDraft &draft)
    : m_draft(draft)
{
    // All graphics are replaced at every change, so a search index would hardly pay for its
    // upkeep.
    setItemIndexMethod(NoIndex);
    connect(&draft, &FormDraft::changed, this, &BandScene::rebuild);
    rebuild();
}

void BandScene::rebuild()
{
    clear();
    m_bands.clear();
    double top = 0;
    // `top` is where the next caption starts. A first band 10 mm high has its caption at 0, its
    // paper from 4.5 to 14.5 and its grip down to 15.9, where the second caption begins.
    for (const FormDraft::Selection &address : m_draft.bands()) {
        addBand(address, top + captionHeight);
        top = m_bands.back().area.bottom() + gripHeight;
    }
    setSceneRect(grown(QRectF(0, 0, m_draft.width(), top), border));
    // The selection is drawn in the foreground, whose changes no graphic reports.
    update();
}

// `top` is that of the paper; the caption goes above it. The scene owns the rectangles, and these
// own the item graphics, so `clear` frees them all.
void BandScene::addBand(const FormDraft::Selection &address, double top)
{
    const FieldCatalog &catalog = m_draft.catalog();
    const Section &section = m_draft.form().sections[address.section];
    const Band &band = section.bands[address.band];
    const double width = m_draft.width();
    const bool isPrinted = catalog.holds(section, band.condition);
    m_bands.push_back({address, {0, top, width, band.height}});

    const QRectF strip(0, top - captionHeight, width, captionHeight);
    const TextStyle style{.size = 8, .bold = true, .color = isSelected(address) ? Qt::white : Qt::black};
    // The caption is painted as a text item too, but without an index, so `hitAt` passes it over.
    new ItemGraphic({.rect = strip, .style = style},
                    m_draft.captionOf(address) + (isPrinted ? "" : " (s těmito daty se netiskne)"),
                    addRect(strip, Qt::NoPen, isSelected(address) ? accent : captionColor));
    addRect({0, top + band.height, width, gripHeight}, Qt::NoPen, gripColor);

    // The paper's own origin is the band's corner, so its items keep their coordinates from the
    // form.
    QGraphicsItem *paper = addRect({0, 0, width, band.height}, Qt::NoPen, Qt::white);
    paper->setY(top);
    for (size_t index = 0; index < band.items.size(); ++index) {
        const ReportItem &item = band.items[index];
        auto *graphic = new ItemGraphic(item, catalog.describe(section, item), paper);
        graphic->setData(itemIndexKey, qulonglong(index));
        graphic->setOpacity(catalog.holds(section, item.condition) ? 1 : paleOpacity);
    }
}

// Handles come first, as they jut out over neighbouring items and bands.
std::optional<BandScene::Hit> BandScene::hitAt(QPointF point) const
{
    for (const Handle &handle : handles()) {
        if (handle.area.contains(point))
            return Hit{m_draft.selection(), handle.item, handle.edges};
    }
    // The bands are sorted from the top, so the first whose grip ends below the point is the right
    // one, and a caption belongs to the band under it. Only the height counts: a point beside the
    // paper still hits the band, and one below the last grip hits nothing.
    const auto shown = std::ranges::find_if(
        m_bands, [&](const ShownBand &band) { return point.y() < band.area.bottom() + gripHeight; });
    if (shown == m_bands.end())
        return std::nullopt;

    // A selected item goes before those over it, or one picked from the list could not be dragged.
    Hit hit{shown->address};
    for (const QGraphicsItem *graphic : items(point)) {
        const QVariant index = graphic->data(itemIndexKey);
        // The index is tested first because only graphics that have one are sure to have a paper
        // as parent. The parent's position tells the band, as an item may stick out into the next
        // one; both numbers come from the same `top`, so they compare exactly.
        if (!index.isValid() || graphic->parentItem()->y() != shown->area.top())
            continue;
        const size_t item = index.toULongLong();
        // `items` runs from the topmost down: the first item is taken, and a selected one further
        // down replaces it.
        if (!hit.item || (isSelected(hit.band) && m_draft.selection().items.contains(item)))
            hit.item = item;
    }
    // Below the paper lies the grip, unless an item sticking out covers it.
    if (!hit.item && point.y() >= shown->area.bottom())
        hit.edges = Qt::BottomEdge;
    return hit;
}

// Relies on the draft's selection naming a band that is in `m_bands`.
QRectF BandScene::selectedBand() const
{
    return std::ranges::find_if(m_bands, [this](const ShownBand &band) { return isSelected(band.address); })
        ->area;
}

ItemSet BandScene::itemsWithin(const QRectF &area) const
{
    ItemSet found;
    for (size_t index = 0; index < m_draft.band().items.size(); ++index) {
        if (area.contains(areaOf(index).topLeft()) && area.contains(areaOf(index).bottomRight()))
            found.insert(index);
    }
    return found;
}

void BandScene::drawForeground(QPainter *painter, const QRectF &)
{
    painter->setPen(QPen(accent, 0));
    for (const size_t item : m_draft.selection().items)
        painter->drawRect(areaOf(item));
    for (const Handle &handle : handles())
        painter->fillRect(handle.area, accent);
}

bool BandScene::isSelected(const FormDraft::Selection &address) const
{
    return address.isInBandOf(m_draft.selection());
}

// The index counts within the selected band; one from another band would give a wrong place.
QRectF BandScene::areaOf(size_t selectedItem) const
{
    return m_draft.band().items[selectedItem].rect.translated(selectedBand().topLeft());
}

std::vector<BandScene::Handle> BandScene::handles() const
{
    constexpr Qt::Edges columns[] = {Qt::LeftEdge, {}, Qt::RightEdge};
    constexpr Qt::Edges rows[] = {Qt::TopEdge, {}, Qt::BottomEdge};
    std::vector<Handle> all;
    for (const size_t item : m_draft.selection().items) {
        const QRectF area = areaOf(item);
        const bool isLine = m_draft.band().items[item].kind == ReportItem::Kind::Line;
        // The edges along a line's thickness. A lying line loses all handles that touch its top or
        // bottom and keeps the two at its ends.
        const Qt::Edges across = area.width() >= area.height() ? rows[0] | rows[2] : columns[0] | columns[2];
        // The spots run row by row over a grid of three by three. Spot 5 is row 1, column 2: the
        // middle of the right edge. Spot 4 is the centre, which has no edge and so no handle.
        for (int spot = 0; spot < 9; ++spot) {
            const int row = spot / 3;
            const int column = spot % 3;
            const Qt::Edges edges = columns[column] | rows[row];
            const QPointF middle = area.topLeft() + QPointF(area.width() * column, area.height() * row) / 2;
            if (edges && !(isLine && edges.testAnyFlags(across)))
                all.push_back({item, edges, grown(QRectF(middle, middle), handleSize / 2)});
        }
    }
    return all;
}

} // namespace quendo
