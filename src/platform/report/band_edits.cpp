/*
 * Changes the rectangles of a band's items, and the band's height where needed, and makes new
 * items for addItem() to place. Moving and resizing pass each wish through limited(), which cuts
 * it down to the room left, so an impossible step is shortened and not refused. Items are named by
 * their positions in the band, which removeItems() shifts, so a set of positions does not outlast
 * a removal.
 */
#include "platform/report/band_edits.h"

#include "platform/files.h"

#include <QImageReader>

#include <algorithm>

namespace quendo {
namespace {

constexpr double smallestSide = 1;
constexpr double tolerance = 0.01;
constexpr double usualPen = 0.2;

/// As much of the step as keeps it from `least` to `most`. What is out of bounds already may stay so.
double limited(double step, double least, double most)
{
    // Both bounds are made to include zero, which also keeps them in the order that std::clamp
    // needs. An item that sticks out by 3 on the right has `most` = -3: a step of 5 becomes 0,
    // while one of -5 is still allowed.
    return std::clamp(step, std::min(least, 0.0), std::max(most, 0.0));
}

} // namespace

void moveItems(Band &band, const ItemSet &items, QPointF offset, double width)
{
    for (const size_t index : items) {
        const QRectF &rect = band.items[index].rect;
        // Each item can only shorten the step left by those before. With room for 7 and for 4, a
        // step of 10 becomes 4 for both, so the items keep their distances. Nothing may move until
        // this loop is done.
        offset = {limited(offset.x(), -rect.left(), width - rect.right()),
                  limited(offset.y(), -rect.top(), band.height - rect.bottom())};
    }
    for (const size_t index : items)
        band.items[index].rect.translate(offset);
}

void resizeItems(Band &band, const ItemSet &items, Qt::Edges edges, QPointF offset, double width)
{
    for (const size_t index : items) {
        QRectF &rect = band.items[index].rect;
        // How far an edge can go inwards: 34 for a width of 35. It is negative for a line's
        // height, and limited() then lets that side grow but not shrink.
        const QSizeF slack = rect.size() - QSizeF(smallestSide, smallestSide);
        const auto step = [&](Qt::Edge edge, double wanted, double least, double most) {
            return edges.testFlag(edge) ? limited(wanted, least, most) : 0;
        };
        rect.adjust(step(Qt::LeftEdge, offset.x(), -rect.left(), slack.width()),
                    step(Qt::TopEdge, offset.y(), -rect.top(), slack.height()),
                    step(Qt::RightEdge, offset.x(), -slack.width(), width - rect.right()),
                    step(Qt::BottomEdge, offset.y(), -slack.height(), band.height - rect.bottom()));
    }
}

size_t addItem(Band &band, ReportItem item, double width)
{
    // Boxes do not count, so a new item may land inside one.
    const auto isTaken = [&](const QRectF &place) {
        return std::ranges::any_of(band.items, [&](const ReportItem &other) {
            return other.kind != ReportItem::Kind::Box && other.rect.intersects(place);
        });
    };
    // A text 5 high becomes 4 high in a band of 4. Pictures keep their proportions, and in a band
    // with hardly any height the item keeps its own and the band grows below.
    if (item.kind != ReportItem::Kind::Picture && band.height >= smallestSide)
        item.rect.setBottom(std::clamp(band.height, item.rect.top(), item.rect.bottom()));
    while (item.rect.right() <= width && isTaken(item.rect))
        item.rect.translate(1, 0);
    if (item.rect.right() > width)
        item.rect.moveLeft(0);
    band.height = std::max(band.height, item.rect.bottom());
    band.items.push_back(std::move(item));
    return band.items.size() - 1;
}

void removeItems(Band &band, const ItemSet &items)
{
    // A set runs in ascending order, and each erasure moves the later items down by one: for {1,
    // 3} the positions erased are 1 and then 2.
    for (qsizetype removed = 0; const size_t index : items)
        band.items.erase(band.items.begin() + qsizetype(index) - removed++);
}

void setBandHeight(Band &band, double height)
{
    // Collected first, because the final height is known only after all other items have been
    // seen. The pointers hold as the vector itself is not changed meanwhile.
    std::vector<ReportItem *> following;
    height = std::max(height, smallestSide);
    for (ReportItem &item : band.items) {
        const bool spansBand = item.rect.top() < tolerance && item.kind != ReportItem::Kind::Picture;
        // Measured against the old height. An item that does not follow keeps the band at least
        // down to its bottom: with one ending at 12, a band of 20 asked to be 8 becomes 12. One
        // that already sticks out counts only up to the old height, so it does not make the band
        // grow.
        if (item.rect.bottom() > band.height - tolerance && (spansBand || item.rect.height() < tolerance))
            following.push_back(&item);
        else
            height = std::max(height, std::min(item.rect.bottom(), band.height));
    }
    for (ReportItem *item : following) {
        if (item->rect.height() < tolerance)
            item->rect.moveTop(height);
        else
            item->rect.setBottom(height);
    }
    band.height = height;
}

ReportItem newText(const QString &text)
{
    return {.rect = {0, 0, 35, 5}, .text = text};
}

ReportItem newLine()
{
    return {.kind = ReportItem::Kind::Line, .rect = {0, 1, 50, 0}, .pen = usualPen};
}

ReportItem newBox()
{
    return {.kind = ReportItem::Kind::Box, .rect = {0, 0, 35, 10}, .pen = usualPen};
}

ReportItem newPicture(const QString &path)
{
    constexpr QSize finest(2000, 2000);
    constexpr QSizeF room(40, 18);
    QImageReader reader(path);
    // Goes by the file's content, so a wrong extension does no harm.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // Scaled while it is read: a sponsor's print file may hold more than the reader would take whole.
    // Reading one larger still would hold up the designer for long, so that one stays refused.
    constexpr qint64 mostPixels = 12000LL * 12000;
    // A 6000 by 3000 picture is read as 2000 by 1000. The product is taken in 64 bits, as two ints
    // could overflow. If the format does not tell its size beforehand, nothing is set here and the
    // picture is scaled after reading.
    if (const QSize stored = reader.size();
        (stored.width() > finest.width() || stored.height() > finest.height())
        && qint64(stored.width()) * stored.height() <= mostPixels)
        reader.setScaledSize(stored.scaled(finest, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.width() > finest.width() || picture.height() > finest.height())
        picture = picture.scaled(finest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull()) {
        throw Failure(QString("Soubor %1 nelze přečíst jako obrázek. Použijte formát PNG nebo JPG.")
                          .arg(QDir::toNativeSeparators(path)),
                      fileFailureTitle);
    }
    // 2000 by 1000 gives 36 by 18. A strip of 2000 by 10 would round to a height of 0, hence the
    // least side of 1.
    const QSize size = QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    return {.kind = ReportItem::Kind::Picture,
            .rect = {QPointF(), size},
            .align = ReportItem::Align::Center,
            .picture = picture};
}

} // namespace quendo
