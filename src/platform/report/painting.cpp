/*
 * Paints one report item with a painter measured in millimetres, and works out the zoom at which a
 * text fills a given width. `paintItem` saves the painter, prepares the pen and hands over to a
 * helper for the item's kind; the helpers may change the transform and the pen freely, because the
 * final restore undoes it. Painting and `zoomToFit` measure with the same nominal font and scale,
 * so a zoom from the one holds in the other.
 */
#include "platform/report/painting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quendo {
namespace {

/// Letters are measured and set at this one size and then scaled, so that they take the same room on
/// the screen and on every printer.
constexpr int nominalSize = 100;
constexpr double millimetresPerPoint = 25.4 / 72;
constexpr double textPadding = 0.8;
constexpr double smallestShrink = 0.7;

QFont nominalFont(const TextStyle &style)
{
    QFont font;
    // The standard forms' fonts have twins of the same widths where they are not installed.
    font.setFamilies({style.font, style.font == u"Courier New" ? "Liberation Mono" : "Liberation Sans"});
    font.setPixelSize(nominalSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false); // or "11" would be narrower than "10" in a column of figures
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double nominalScale(const TextStyle &style)
{
    return style.size * millimetresPerPoint / nominalSize;
}

// The enum's value counts halves of the spare width, so the order Left, Center, Right matters:
// with 10 mm to spare the shift is 0, 5 or 10 mm.
double alignedLeft(const QRectF &rect, double width, ReportItem::Align align)
{
    return rect.left() + (rect.width() - width) * int(align) / 2;
}

void paintText(QPainter &painter, const ReportItem &item, const QRectF &rect, QString text, double zoom)
{
    const QRectF room = rect.adjusted(textPadding, 0, -textPadding, 0);
    if (room.width() <= 0)
        return;
    const QFont font = nominalFont(item.style);
    const QFontMetricsF metrics(font);
    double scale = nominalScale(item.style) * zoom;
    // Centres the capital letters on the height of the room; descenders hang below them.
    const double baseline = room.center().y() + metrics.capHeight() * scale / 2;

    double width = metrics.horizontalAdvance(text);
    // Elides only what would not fit even at the smallest shrink. In a room of 70 mm a text of 90
    // mm is merely shrunk, while one of 120 mm (84 mm when shrunk) is first cut to 100 mm. The
    // metrics count nominal pixels, hence the division by the scale.
    if (width * scale * smallestShrink > room.width()) {
        text = metrics.elidedText(text, Qt::ElideRight, room.width() / (scale * smallestShrink));
        width = metrics.horizontalAdvance(text);
    }
    if (width * scale > room.width())
        scale = room.width() / width;

    // The origin moves to the start of the baseline while the unit is still the millimetre; only
    // then does the unit become the nominal pixel.
    painter.translate(alignedLeft(room, width * scale, item.align), baseline);
    painter.scale(scale, scale);
    painter.setFont(font);
    // `paintItem` sets no pen for an item of pen width 0, and without a pen the letters would not
    // show.
    painter.setPen(item.style.color);
    painter.drawText(QPointF(), text);
}

void paintPicture(QPainter &painter, const ReportItem &item, const QRectF &rect)
{
    const QSizeF size = QSizeF(item.picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    const QPointF corner(alignedLeft(rect, size.width(), item.align), rect.center().y() - size.height() / 2);
    painter.drawImage(QRectF(corner, size), item.picture);
}

QLineF middleLine(const QRectF &rect)
{
    // A square counts as lying, so its line is horizontal.
    const QPointF middle = rect.center();
    return rect.width() >= rect.height() ? QLineF(rect.left(), middle.y(), rect.right(), middle.y())
                                         : QLineF(middle.x(), rect.top(), middle.x(), rect.bottom());
}

} // namespace

void paintItem(QPainter &painter, const ReportItem &item, const QRectF &rect, const QString &text,
               double zoom)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Qt draws a pen of width 0 as a hairline, so "none" has to be asked for explicitly.
    painter.setPen(item.pen > 0 ? QPen(item.style.color, item.pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                                : QPen(Qt::NoPen));
    switch (item.kind) {
    case ReportItem::Kind::Text:
        paintText(painter, item, rect, text, zoom);
        break;
    case ReportItem::Kind::Line:
        painter.drawLine(middleLine(rect));
        break;
    case ReportItem::Kind::Box:
        painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush());
        painter.drawRect(rect);
        break;
    case ReportItem::Kind::Picture:
        paintPicture(painter, item, rect);
        break;
    }
    painter.restore();
}

double zoomToFit(const QString &text, const TextStyle &style, double width)
{
    // A text without width gives 1, which avoids a division by zero, and an item no wider than its
    // padding gives 0. An item of 21.6 mm leaves 20 mm, so a text of 25 mm gets 0.8 and one of 10
    // mm gets 2: nothing here caps the zoom at 1.
    const double needed = QFontMetricsF(nominalFont(style)).horizontalAdvance(text) * nominalScale(style);
    return needed > 0 ? std::max(width - 2 * textPadding, 0.0) / needed : 1;
}

} // namespace quendo
