#pragma once

#include "platform/report/report_form.h"

#include <set>

// What the designer does to a band. No edit takes an item out of its band, whose `width` is the form's.

namespace quendo {

/// Positions in `Band::items`.
using ItemSet = std::set<size_t>;

/// Moves the items together, as far towards `offset` as there is room.
void moveItems(Band &band, const ItemSet &items, QPointF offset, double width);

/// Moves these edges of each item by `offset`, but never past the opposite edge.
void resizeItems(Band &band, const ItemSet &items, Qt::Edges edges, QPointF offset, double width);

/// Puts the item at the band's top, on the first free place from the left or else at the left edge,
/// and makes the band as tall as it needs. Returns the item's position among the band's items.
size_t addItem(Band &band, ReportItem item, double width);

void removeItems(Band &band, const ItemSet &items);

/// Texts and boxes as tall as the band stay so, and a line along its foot stays there. Any other item
/// limits how low the band can get.
void setBandHeight(Band &band, double height);

/// New items of a handy size.
ReportItem newText(const QString &text);
ReportItem newLine();
ReportItem newBox();
/// Throws a Failure for a file that is no picture. One too fine for any printer is scaled down.
ReportItem newPicture(const QString &path);

} // namespace quendo
