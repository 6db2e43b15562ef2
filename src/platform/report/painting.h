#pragma once

#include "platform/report/report_form.h"

class QPainter;

namespace quendo {

/// Paints an item into `rect`, on a painter whose unit is the millimetre; a text item shows `text`.
/// A text that is too long shrinks, and is then elided. `zoom` scales its letters beforehand.
void paintItem(QPainter &painter, const ReportItem &item, const QRectF &rect, const QString &text,
               double zoom = 1);

/// The zoom at which the text fills an item of that width exactly.
double zoomToFit(const QString &text, const TextStyle &style, double width);

} // namespace quendo
