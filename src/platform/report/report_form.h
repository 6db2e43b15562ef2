#pragma once

#include "platform/failure.h"

#include <QColor>
#include <QImage>
#include <QRectF>

#include <vector>

// A report form as plain values, with its includes resolved and in one language. Lengths are
// millimetres. docs/report-forms.md describes the file.

namespace quendo {

/// Where a part of a form was read. It serves messages only, so it never makes two forms differ.
struct Place
{
    QString file;
    qint64 line = 0;

    bool operator==(const Place &) const { return true; }
};

/// The Failure for a fault of a form: it names the file and the line.
Failure formFault(const Place &place, const QString &fault);

struct TextStyle
{
    QString font = "Arial";
    double size = 9; ///< points
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black; ///< also of a line and of a box's outline

    bool operator==(const TextStyle &) const = default;
};

struct ReportItem
{
    enum class Kind { Text, Line, Box, Picture };
    enum class Align { Left, Center, Right };

    Kind kind = Kind::Text;
    QRectF rect;       ///< within the band; a line runs through its middle, along the longer side
    QString condition; ///< empty for always
    /// While the condition fails for the header, the item's width is shared out among the other columns,
    /// in every band that belongs to a table.
    bool isOptionalColumn = false;

    QString text; ///< one line, with `{field}` and `{field:format}`
    TextStyle style;
    Align align = Align::Left; ///< of a text or a picture
    double pen = 0;            ///< width of a line or of a box's outline; 0 for none
    QColor fill;               ///< of a box; invalid for none
    QImage picture;
    Place place;

    bool operator==(const ReportItem &) const = default;
};

struct Band
{
    enum class Kind { Title, PageHeader, ColumnHeads, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

    Kind kind = Kind::Title;
    double height = 0;
    QString condition;
    QString groupBy; ///< the field whose change ends a group; without one all rows are one group
    std::vector<ReportItem> items; ///< painted in this order
    Place place;

    bool operator==(const Band &) const = default;
};

/// The bands that walk one detail table; they are left out while it has no rows. Without a table: titles
/// and summaries that are printed once, and the bands of the page.
struct Section
{
    QString table;
    bool fitsPage = false; ///< all rows shrink alike until they fit the page and their widths
    std::vector<Band> bands;
    Place place;

    bool operator==(const Section &) const = default;
};

struct ReportForm
{
    bool isLandscape = false;
    double margin = 10;
    std::vector<Section> sections; ///< in printing order
    Place place;

    /// A4.
    QSizeF paper() const { return isLandscape ? QSizeF(297, 210) : QSizeF(210, 297); }
    /// The paper within the margins. Every band is as wide as this.
    QRectF body() const { return QRectF({}, paper()).adjusted(margin, margin, -margin, -margin); }

    bool operator==(const ReportForm &) const = default;
};

} // namespace quendo
