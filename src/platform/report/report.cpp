/*
 * Turns a form and its data into finished pages. The constructor tries out the whole form, works
 * out which columns are closed, has the bands paginated, and then fills each placed band with
 * evaluated texts and rectangles in paper coordinates. Painting and `lines` only read that result
 * and evaluate nothing again. The printed items point into the form, which the shared pointer
 * keeps alive and in place, also for copies of the report.
 */
#include "platform/report/report.h"

#include "platform/report/form_file.h"
#include "platform/report/pagination.h"
#include "platform/report/painting.h"

#include <QPainter>

#include <set>

namespace quendo {
namespace {

/// Tries every band once, so that a fault shows today and not on the day when its section has rows.
void check(const ReportForm &form, Evaluator &evaluator)
{
    for (const Section &section : form.sections) {
        const Position position{section.table.isEmpty() ? nullptr
                                                        : &evaluator.table(section.table, section.place)};
        for (const Band &band : section.bands) {
            // Such a band would not fit even on an empty page; with a margin of 10 mm an upright
            // page has room for 277 mm.
            if (band.height > form.body().height())
                throw tooTall(band);
            // The results from here on are dropped; the calls are made only so that each
            // expression is evaluated once.
            evaluator.holds(band.condition, position, band.place);
            if (!band.groupBy.isEmpty())
                evaluator.value(band.groupBy, position, band.place);
            for (const ReportItem &item : band.items) {
                // An optional column is judged without a row, here as in `ColumnCloser` and in the
                // constructor, so that it cannot be open in one row and closed in another.
                evaluator.holds(item.condition, item.isOptionalColumn ? Position() : position, item.place);
                evaluator.text(item.text, position, item.place);
            }
        }
    }
}

/// Cuts the optional columns that are not printed out of the tables, and stretches the rest to full width.
class ColumnCloser
{
public:
    // Gaps are collected from the whole form. The heads and the rows of a table usually name the
    // same column, and the set keeps equal gaps once.
    ColumnCloser(const ReportForm &form, Evaluator &evaluator)
        : m_width(form.body().width())
    {
        for (const Section &section : form.sections) {
            for (const Band &band : section.bands) {
                for (const ReportItem &item : band.items) {
                    if (item.isOptionalColumn && !evaluator.holds(item.condition, {}, item.place))
                        m_gaps.emplace(item.rect.left(), item.rect.right());
                }
            }
        }
        // Closing 30 mm of 190 leaves 160, so the rest is stretched 1.1875 times. When less than 1
        // mm is left, the stretch stays 1 instead of growing without bound.
        if (const double rest = withoutGaps(m_width); rest >= 1)
            m_stretch = m_width / rest;
    }

    // Only the horizontal edges move. With a gap from 40 to 70 in a width of 190, an item from 80
    // to 120 closes up to 50 to 90 and is stretched to 59.375 to 106.875.
    QRectF closed(const QRectF &rect) const
    {
        return {QPointF(withoutGaps(rect.left()) * m_stretch, rect.top()),
                QPointF(withoutGaps(rect.right()) * m_stretch, rect.bottom())};
    }

private:
    // Subtracts the gaps to the left of `x`, counting overlaps once. For gaps 10–30 and 20–50 and
    // an `x` of 60, the first cuts 20 and the second only the 20 beyond 30, which gives 20. This
    // needs the gaps sorted by their left edge, as the set keeps them.
    double withoutGaps(double x) const
    {
        double cut = 0;
        double reached = 0; // gaps may overlap
        for (const auto &[left, right] : m_gaps) {
            cut += std::max(std::min(right, x) - std::max(left, reached), 0.0);
            reached = std::max(reached, right);
        }
        return x - cut;
    }

    double m_width;
    double m_stretch = 1;
    std::set<std::pair<double, double>> m_gaps;
};

} // namespace

Report::Report(ReportForm form, const ReportData &data)
    : m_form(std::make_shared<const ReportForm>(std::move(form)))
{
    Evaluator evaluator(data);
    check(*m_form, evaluator);
    const ColumnCloser columns(*m_form, evaluator);

    const auto filled = [&](const PlacedBand &placed) {
        PrintedBand printed;
        for (const ReportItem &item : placed.band->items) {
            if (!evaluator.holds(item.condition, item.isOptionalColumn ? Position() : placed.position,
                                 item.place))
                continue;
            const QString text = evaluator.text(item.text, placed.position, item.place);
            // Blank texts are left out so that a band holding nothing else counts as empty in the
            // test for a blank report.
            if (item.kind == ReportItem::Kind::Text && text.trimmed().isEmpty())
                continue;
            // Titles, page bands and others without a table keep their places when columns close.
            const QRectF rect = placed.position.table ? columns.closed(item.rect) : item.rect;
            // Zoom acts on heights only, and the margin and the band's top are added after it. At
            // zoom 0.5 and top 40, an item at 4 with height 6 lands at 42 with height 3.
            const QTransform toPaper(1, 0, 0, placed.zoom, m_form->margin, placed.top);
            printed.push_back({&item, toPaper.mapRect(rect), text, placed.zoom});
        }
        return printed;
    };

    bool isBlank = true;
    // All pages are laid out before any text is filled in, since a text may show the total number
    // of pages.
    auto pages = paginate(*m_form, evaluator);
    for (auto &bands : pages) {
        auto &page = m_pages.emplace_back();
        for (PlacedBand &placed : bands) {
            // The page is already in `m_pages`, so the numbers start at 1.
            placed.position.page = pageCount();
            placed.position.pages = int(pages.size());
            isBlank &= page.emplace_back(filled(placed)).empty();
        }
    }
    // A report without any page ends here too.
    if (isBlank)
        throw formFault(m_form->place, "Sestava nemá co vytisknout.");
}

Report Report::load(const QDir &folder, const QString &name, const ReportData &data)
{
    return {loadForm(folder, name), data};
}

void Report::paintPage(QPainter &painter, int page, const QRectF &sheet) const
{
    // The smaller ratio keeps the whole page on the sheet; what is left over stays blank at the
    // right or the bottom.
    const double scale = std::min(sheet.width() / paper().width(), sheet.height() / paper().height());
    painter.save();
    painter.translate(sheet.topLeft());
    painter.scale(scale, scale);
    // `at` throws for a page out of range, a negative one included, since the cast makes it huge.
    for (const PrintedBand &band : m_pages.at(size_t(page))) {
        for (const PrintedItem &printed : band)
            paintItem(painter, *printed.item, printed.rect, printed.text, printed.zoom);
    }
    painter.restore();
}

QStringList Report::lines() const
{
    QStringList lines;
    for (const auto &page : m_pages) {
        for (const PrintedBand &band : page) {
            QStringList texts;
            for (const PrintedItem &printed : band)
                texts.append(printed.text.trimmed());
            // Items without text leave no stray separator, and a band without texts leaves no
            // line.
            texts.removeAll(QString());
            lines.append(texts.join(u'|'));
        }
    }
    lines.removeAll(QString());
    return lines;
}

} // namespace quendo
