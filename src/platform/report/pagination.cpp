/*
 * Divides a form and its data into pages of placed bands. `SectionWalk` first turns each section
 * into a flat list of steps in the order of printing, each with the headings in force at that
 * point; `Paginator` then cuts the joined list into runs that belong together and stacks them,
 * turning the page when a run does not fit. Page headers and footers are no steps but are placed
 * as a page opens and closes. The result points to the bands of the form, which must outlive it.
 */
#include "platform/report/pagination.h"

#include "platform/report/painting.h"

#include <span>

namespace quendo {
namespace {

using enum Band::Kind;

/// Sums of heights are not exact, and a page that is exactly full must hold its last band.
constexpr double tolerance = 0.001;

/// A band in the order of printing, before it has a page.
struct Step
{
    PlacedBand placed;
    std::vector<PlacedBand> headings; ///< repeated above it if it starts a page

    bool is(Band::Kind kind) const { return placed.band->kind == kind; }
    // Headings hold on to what follows, footers and summaries to what precedes. Column heads, two
    // details and a summary thus make two runs, heads with the first detail and the second detail
    // with the summary, so no heading is left alone at the foot of a page.
    bool staysWith(const Step &next) const
    {
        return is(Title) || is(ColumnHeads) || is(GroupHeader) || next.is(GroupFooter) || next.is(Summary);
    }
};

// References rather than copies, because the addresses of these bands go into the pages.
std::vector<std::reference_wrapper<const Band>> bandsOf(const Section &section, Band::Kind kind)
{
    std::vector<std::reference_wrapper<const Band>> bands(section.bands.begin(), section.bands.end());
    std::erase_if(bands, [kind](const Band &band) { return band.kind != kind; });
    return bands;
}

/// Walks the rows of one section's table, group within group.
class SectionWalk
{
public:
    // Headers come first and set the order of the levels; a footer adds a level only for a field
    // that has none yet. Headers by country and city with a footer by city make two levels.
    SectionWalk(const Section &section, Evaluator &evaluator)
        : m_section(section)
        , m_evaluator(evaluator)
    {
        for (const Band::Kind kind : {GroupHeader, GroupFooter}) {
            for (const Band &band : bandsOf(section, kind)) {
                if (!m_groupFields.contains(band.groupBy))
                    m_groupFields.append(band.groupBy);
            }
        }
    }

    std::vector<Step> steps()
    {
        // Without rows there is nothing to walk. Page bands are left to `Paginator`.
        if (m_section.table.isEmpty()) {
            for (const Band &band : m_section.bands) {
                if (band.kind == Title || band.kind == Summary)
                    add(band, {});
            }
            return std::move(m_steps);
        }
        m_table = &m_evaluator.table(m_section.table, m_section.place);
        // A table without rows prints nothing, not even its title. Title and headers stand on the
        // first row of their range, summary and footers on the last.
        if (const size_t count = m_table->rows.size(); count > 0) {
            addAll(Title, {m_table, 0, count});
            addAll(ColumnHeads, {m_table, 0, count});
            walk(0, count, 0);
            // Otherwise a summary that starts a page would have the column heads repeated above
            // it.
            m_headings.clear();
            addAll(Summary, {m_table, count - 1, count});
        }
        return std::move(m_steps);
    }

private:
    // Splits the half-open range into runs of neighbouring rows with an equal key and descends
    // into each. Rows are not sorted here, so the keys A, A, B, A make three groups.
    void walk(size_t begin, size_t end, qsizetype level)
    {
        if (level == m_groupFields.size()) {
            for (size_t row = begin; row < end; ++row)
                addAll(Detail, {m_table, row, m_table->rows.size(), row - begin});
            return;
        }
        const QString &field = m_groupFields[level];
        for (size_t first = begin, next = begin; first < end; first = next) {
            while (next < end && groupKey(field, next) == groupKey(field, first))
                ++next;
            // The group's header joins the headings in `addAll`. Restoring them after the footer
            // keeps it from being repeated over the next group.
            const auto outerHeadings = m_headings;
            addAll(GroupHeader, {m_table, first, next - first}, field);
            walk(first, next, level + 1);
            addAll(GroupFooter, {m_table, next - 1, next - first}, field);
            m_headings = outerHeadings;
        }
    }

    Value groupKey(const QString &field, size_t row)
    {
        return field.isEmpty() ? Value() : m_evaluator.value(field, {m_table, row}, m_section.place);
    }

    // The default matches bands that are not of a group, as the reader leaves their `groupBy`
    // empty.
    void addAll(Band::Kind kind, const Position &position, const QString &groupBy = {})
    {
        for (const Band &band : bandsOf(m_section, kind)) {
            if (band.groupBy == groupBy)
                add(band, position);
        }
    }

    void add(const Band &band, const Position &position)
    {
        if (!m_evaluator.holds(band.condition, position, band.place))
            return;
        // Stored before the band itself joins the headings, or a header that starts a page would
        // be printed twice.
        m_steps.push_back({{&band, position}, m_headings});
        if (band.kind == ColumnHeads || band.kind == GroupHeader)
            m_headings.push_back({&band, position});
    }

    const Section &m_section;
    Evaluator &m_evaluator;
    const Records *m_table = nullptr;
    QStringList m_groupFields; ///< the outermost first
    std::vector<PlacedBand> m_headings;
    std::vector<Step> m_steps;
};

double heightOf(std::span<const Step> steps)
{
    double height = 0;
    for (const Step &step : steps)
        height += step.placed.height();
    return height;
}

class Paginator
{
public:
    Paginator(const ReportForm &form, Evaluator &evaluator)
        : m_form(form)
        , m_evaluator(evaluator)
    {}

    std::vector<std::vector<PlacedBand>> pages()
    {
        openPage();
        std::vector<Step> steps;
        for (const Section &section : m_form.sections) {
            std::vector<Step> ofSection = SectionWalk(section, m_evaluator).steps();
            // The room is what earlier sections would leave of the first page: 250 with 100 taken
            // leaves 150. Zooming has to precede the division into pages, because it changes the
            // heights.
            if (section.fitsPage)
                shrink(ofSection, m_bottom - m_top - heightOf(steps));
            std::ranges::move(ofSection, std::back_inserter(steps));
        }
        for (auto first = steps.begin(), next = first; first != steps.end(); first = next) {
            for (++next; next != steps.end() && std::prev(next)->staysWith(*next);)
                ++next;
            placeTogether({first, next});
        }
        closePage();
        return std::move(m_pages);
    }

private:
    // One zoom serves all the steps, the smallest that the height or the width of any text
    // demands. A height of 300 in a room of 200 gives 2/3. It starts at 1 or less, so nothing is
    // enlarged. Without any room left, only the widths decide.
    void shrink(std::vector<Step> &steps, double room)
    {
        double zoom = room > 0 && heightOf(steps) > room ? room / heightOf(steps) : 1;
        for (const Step &step : steps) {
            for (const ReportItem &item : step.placed.band->items) {
                const QString text = m_evaluator.text(item.text, step.placed.position, item.place);
                zoom = std::min(zoom, zoomToFit(text, item.style, item.rect.width()));
            }
        }
        for (Step &step : steps)
            step.placed.zoom = zoom;
    }

    /// What is too tall for any one page runs on over several.
    void placeTogether(std::span<const Step> steps)
    {
        // On a new page another turn would gain nothing and leave an empty page behind.
        if (!m_isPageNew && !fits(heightOf(steps)))
            turnPage(steps.front());
        for (const Step &step : steps) {
            if (!fits(step.placed.height()))
                turnPage(step);
            // Asked again after the turn, because repeated headings take room on the new page too.
            if (!fits(step.placed.height()))
                throw tooTall(*step.placed.band);
            place(step.placed);
            m_isPageNew = false;
        }
    }

    bool fits(double height) const { return m_top + height <= m_bottom + tolerance; }

    // Takes a copy, since the same heading may be placed on several pages, each time with another
    // top.
    void place(PlacedBand placed)
    {
        placed.top = m_top;
        m_top += placed.height();
        m_pages.back().push_back(placed);
    }

    void turnPage(const Step &first)
    {
        closePage();
        openPage();
        for (const PlacedBand &heading : first.headings)
            place(heading);
    }

    void openPage()
    {
        // Has to come first: the number of pages so far is the page number in the conditions of
        // page bands, counted from 1.
        m_pages.emplace_back();
        m_isPageNew = true;
        m_top = m_form.body().top();
        m_bottom = m_form.body().bottom();
        // Headers are placed at once, while footers only reserve their height, so that `fits`
        // leaves room for them.
        for (const Band::Kind kind : {PageHeader, PageFooter}) {
            for (const Band *band : pageBands(kind)) {
                if (!fits(band->height))
                    throw tooTall(*band);
                if (kind == PageHeader)
                    place({band});
                else
                    m_bottom -= band->height;
            }
        }
    }

    void closePage()
    {
        // Footers begin where the reserved room does: with a bottom of 287 and footers of 10 and
        // 5, at 272 and 282. The page number has not changed since `openPage`, so the conditions
        // are asked for the same page.
        m_top = m_bottom;
        for (const Band *band : pageBands(PageFooter))
            place({band});
    }

    // Page bands of all sections are considered for a page, whichever section is printed on it.
    std::vector<const Band *> pageBands(Band::Kind kind)
    {
        std::vector<const Band *> bands;
        for (const Section &section : m_form.sections) {
            for (const Band &band : bandsOf(section, kind)) {
                if (m_evaluator.holds(band.condition, {.page = int(m_pages.size())}, band.place))
                    bands.push_back(&band);
            }
        }
        return bands;
    }

    const ReportForm &m_form;
    Evaluator &m_evaluator;
    std::vector<std::vector<PlacedBand>> m_pages;
    double m_top = 0; ///< of the room that is left on the last page
    double m_bottom = 0;
    bool m_isPageNew = true;
};

} // namespace

std::vector<std::vector<PlacedBand>> paginate(const ReportForm &form, Evaluator &evaluator)
{
    return Paginator(form, evaluator).pages();
}

// Reports the height given in the form, without any zoom.
Failure tooTall(const Band &band)
{
    return formFault(band.place, QString("Pás vysoký %1 mm se nevejde na stránku.").arg(band.height));
}

} // namespace quendo
