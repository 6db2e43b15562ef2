/*
 * Turns mouse and keys into selections and edits of the draft. A press remembers what was hit and
 * where, and later moves are measured against that until the button is released. The view does not
 * touch the graphics: the draft's signal makes the scene rebuild them, and after that the view
 * scrolls to the selected band if need be. A press on an empty part of a band is left to the base
 * class, which draws the lasso.
 */
#include "platform/report/ui/band_view.h"

#include <QMouseEvent>

namespace quendo {
namespace {

constexpr double grid = 0.5;   ///< millimetres
constexpr int slipOfClick = 3; ///< pixels

// Rounds the way and not the place: 1.3 mm becomes 1.5, and an item that lies off the grid stays
// off it by as much.
QPointF snapped(QPointF offset)
{
    return QPointF((offset / grid).toPoint()) * grid;
}

Qt::CursorShape cursorFor(const std::optional<BandScene::Hit> &hit)
{
    if (!hit || !hit->edges)
        return hit && hit->item ? Qt::SizeAllCursor : Qt::ArrowCursor;
    if (!hit->edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge))
        return Qt::SizeHorCursor;
    if (!hit->edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeVerCursor;
    // The top left and bottom right corners have both or neither of the two edges, and their
    // diagonal falls to the right.
    const bool falls = hit->edges.testFlag(Qt::LeftEdge) == hit->edges.testFlag(Qt::TopEdge);
    return falls ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

// Opposite directions cancel out, and a key that is no arrow gives a null point, by which
// `keyPressEvent` knows it.
QPointF directionOf(int key)
{
    return {double((key == Qt::Key_Right) - (key == Qt::Key_Left)),
            double((key == Qt::Key_Down) - (key == Qt::Key_Up))};
}

} // namespace

BandView::BandView(FormDraft &draft)
    : m_draft(draft)
    , m_scene(draft)
{
    setScene(&m_scene);
    setAccessibleName("Pásy sestavy");
    setBackgroundBrush(palette().dark());
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scale follows the viewport's width; a scroll bar that came and went would change that
    // width and with it the scale.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setDragMode(RubberBandDrag);
    // Without tracking, no moves arrive while no button is down, and the cursor could not change
    // over handles.
    viewport()->setMouseTracking(true);

    // The scene connected itself to the same signal earlier, when it was constructed, so its bands
    // are already rebuilt when this slot asks for them.
    connect(&draft, &FormDraft::changed, this, &BandView::showSelection);
    connect(this, &QGraphicsView::rubberBandChanged, this, [this](QRect lasso) {
        // Qt reports the end of a lasso with a null rectangle; taking it for an area would lose
        // the selection just made.
        if (lasso.isNull())
            return;
        FormDraft::Selection selection = m_draft.selection();
        selection.items = m_scene.itemsWithin(mapToScene(lasso).boundingRect());
        m_draft.select(selection);
    });
}

QPoint BandView::pixelOf(QPointF inSelectedBand) const
{
    return mapFromScene(m_scene.selectedBand().topLeft() + inSelectedBand);
}

void BandView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // A spontaneous event comes from the window system, as after minimizing, and must not undo the
    // user's scrolling.
    if (!event->spontaneous())
        centerOn(sceneRect().topLeft()); // left alone, a view starts in the middle of its scene
}

void BandView::resizeEvent(QResizeEvent *event)
{
    // Fits the scene's width to the viewport: a draft 190 mm wide makes a scene of 194 mm with its
    // borders, so 970 pixels give 5 per millimetre. The borders keep the divisor above zero.
    const double scale = viewport()->width() / sceneRect().width();
    setTransform(QTransform::fromScale(scale, scale));
    QGraphicsView::resizeEvent(event);
}

void BandView::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = mapToScene(event->pos());
    const auto hit = m_scene.hitAt(point);
    if (event->button() != Qt::LeftButton || !hit)
        return;
    // Set before the selection changes, because `showSelection` does not scroll while a drag is
    // on.
    m_drag = Drag{*hit, point};
    select(*hit, event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::ShiftModifier));
    m_draft.beginDrag();
    if (!hit->item && !hit->edges)
        QGraphicsView::mousePressEvent(event); // the lasso
}

void BandView::mouseMoveEvent(QMouseEvent *event)
{
    // A drag also ends here when the button turns out to be up without a release having arrived.
    if (!m_drag || !event->buttons().testFlag(Qt::LeftButton)) {
        m_drag.reset();
        viewport()->setCursor(cursorFor(m_scene.hitAt(mapToScene(event->pos()))));
    } else if (m_drag->hit.item || m_drag->hit.edges) {
        dragTo(event->pos());
    } else {
        QGraphicsView::mouseMoveEvent(event);
    }
}

void BandView::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.reset();
    QGraphicsView::mouseReleaseEvent(event);
}

void BandView::keyPressEvent(QKeyEvent *event)
{
    const QPointF offset = directionOf(event->key()) * grid;
    const bool deletes = event->key() == Qt::Key_Delete;
    // Other keys, and arrows while no item is selected, keep their usual effect, such as
    // scrolling.
    if (m_draft.selection().items.empty() || (offset.isNull() && !deletes))
        return QGraphicsView::keyPressEvent(event);
    m_draft.change([&](Band &band, ItemSet &items) {
        // The selection is emptied along with the removal, as its indices would no longer name the
        // same items.
        if (deletes)
            removeItems(band, std::exchange(items, {}));
        else if (event->modifiers().testFlag(Qt::ShiftModifier))
            resizeItems(band, items, Qt::RightEdge | Qt::BottomEdge, offset, m_draft.width());
        else
            moveItems(band, items, offset, m_draft.width());
    });
}

// With items 2 and 5 selected, a plain click on 5 keeps both, so that they can be dragged
// together, and one on 3 selects 3 alone. When toggling, 5 leaves just 2, and 3 joins the others.
// A hit in another band, or on no item, starts afresh.
void BandView::select(const BandScene::Hit &hit, bool toggles)
{
    FormDraft::Selection selection = m_draft.selection();
    if (!hit.item || !selection.isInBandOf(hit.band) || (!toggles && !selection.items.contains(*hit.item)))
        selection = {hit.band.section, hit.band.band};
    // The insertion also adds a new item; it fails only for one already selected, which toggling
    // then takes out.
    if (hit.item && !selection.items.insert(*hit.item).second && toggles)
        selection.items.erase(*hit.item);
    m_draft.select(selection);
}

void BandView::dragTo(QPoint pixel)
{
    // Once the pointer has passed the slip, the drag counts as moved for good, so it can also be
    // brought back to its start.
    m_drag->hasMoved |= (pixel - mapFromScene(m_drag->start)).manhattanLength() > slipOfClick;
    if (!m_drag->hasMoved)
        return;
    const BandScene::Hit hit = m_drag->hit;
    // Measured from the press and not from the previous move, so the rounding does not add up.
    const QPointF offset = snapped(mapToScene(pixel) - m_drag->start);
    const auto edit = [&](Band &band, ItemSet &items) {
        if (!hit.item)
            setBandHeight(band, band.height + offset.y());
        else if (hit.edges)
            resizeItems(band, items, hit.edges, offset, m_draft.width());
        else
            moveItems(band, items, offset, m_draft.width());
    };
    m_draft.change(edit, FormDraft::Step::OfDrag);
}

void BandView::showSelection()
{
    constexpr int captionPixels = 30;
    const QRectF band = m_scene.selectedBand();
    const QRectF inSight = mapToScene(viewport()->rect()).boundingRect();
    // A band that is partly in sight is left where it is. The margin in pixels makes room for the
    // caption above the band.
    if (!m_drag && !inSight.intersects(band)) // under the pointer nothing may slide away
        ensureVisible(band, 0, captionPixels);
}

} // namespace quendo
