/*
 * Turns the resolved element tree of a form into a `ReportForm` and checks names, ranges and
 * expressions on the way. Control descends from the root through sections and bands to the items,
 * and the text style of the form and then of the band is handed down as the fallback. Attributes
 * are taken out of an `Attributes` object, so `finish` has to follow the last request: what is
 * left by then counts as unknown. `read` sets the form's style and page width before it reads a
 * band, because bands and items are measured against them.
 */
#include "platform/report/expressions.h"
#include "platform/report/form_source.h"
#include "platform/report/form_words.h"

#include <cmath>
#include <span>

namespace quendo {
namespace {

constexpr double maxLength = 10'000;
constexpr size_t maxPartsOfSection = 200;

// The position of the word in the list becomes the enumerator, so both must have the same order:
// "center" is at index 1 of `alignWords` and gives `Enum(1)`. Case matters, and an unlisted word
// gives nothing.
template <class Enum>
std::optional<Enum> meaningOf(const QString &word, std::span<const char *const> words)
{
    const auto found = std::ranges::find_if(words, [&](const char *known) { return word == known; });
    return found == words.end() ? std::nullopt : std::optional(Enum(found - words.begin()));
}

Failure misplaced(const FormElement &element)
{
    return formFault(element.place, QString("Prvek <%1> sem nepatří.").arg(element.name));
}

/// Hands out the attributes of an element, so that one which nobody took shows up as a mistake.
class Attributes
{
public:
    explicit Attributes(const FormElement &element)
        : m_left(element.attributes)
        , m_place(element.place)
    {}

    QString text(const QString &name, const QString &fallback = {})
    {
        return m_left.contains(name) ? m_left.take(name) : fallback;
    }

    // Both bounds are inclusive. A NaN fails the comparisons and is refused like a text that is no
    // number. The fallback is not held against the bounds.
    double number(const QString &name, double fallback, double least = 0, double most = maxLength)
    {
        return take(name, fallback, [&](const QString &text) {
            bool isNumber = false;
            const double number = text.toDouble(&isNumber);
            return isNumber && number >= least && number <= most ? std::optional(number) : std::nullopt;
        });
    }

    template <class Enum>
    Enum word(const QString &name, Enum fallback, std::span<const char *const> words)
    {
        return take(name, fallback, [&](const QString &text) { return meaningOf<Enum>(text, words); });
    }

    // The index is converted to a bool, "no" being 0 and "yes" 1. Another word, such as "true", is
    // a fault.
    bool flag(const QString &name, bool fallback = false)
    {
        return word(name, fallback, std::array{"no", "yes"});
    }

    QColor color(const QString &name, const QColor &fallback)
    {
        return take(name, fallback, [](const QString &text) {
            const QColor color = QColor::fromString(text);
            return color.isValid() ? std::optional(color) : std::nullopt;
        });
    }

    // What is absent keeps the inherited value, so a band that gives only a size still passes on
    // the form's font, and bold="no" switches off an inherited bold.
    TextStyle style(const TextStyle &inherited)
    {
        return {text("font", inherited.font), number("size", inherited.size, 1, 500),
                flag("bold", inherited.bold), flag("italic", inherited.italic),
                color("color", inherited.color)};
    }

    QString condition()
    {
        // Nothing of the parse is kept; the text itself goes into the form.
        QString condition = text("if");
        parseCondition(condition, m_place);
        return condition;
    }

    void finish() const
    {
        if (!m_left.isEmpty())
            throw formFault(m_place, QString("Neznámý atribut %1.").arg(m_left.firstKey()));
    }

private:
    // An absent attribute gives the fallback without parsing, while a present one has to parse,
    // even if it is empty. Taking removes it, so a second request for the same name would get the
    // fallback.
    template <class T>
    T take(const QString &name, const T &fallback, auto parse)
    {
        if (!m_left.contains(name))
            return fallback;
        const QString text = m_left.take(name);
        if (const std::optional<T> value = parse(text))
            return *value;
        throw formFault(m_place, QString("Atribut %1 nemůže mít hodnotu „%2“.").arg(name, text));
    }

    QMap<QString, QString> m_left;
    Place m_place;
};

class Reader
{
public:
    explicit Reader(const FileFinder &find)
        : m_find(find)
    {}

    ReportForm read(const FormElement &root)
    {
        Attributes attributes(root);
        ReportForm form{.isLandscape = attributes.flag("landscape"),
                        .margin = attributes.number("margin", ReportForm().margin, 0, 80),
                        .place = root.place};
        m_style = attributes.style({});
        m_width = form.body().width();
        attributes.finish();

        for (const FormElement &element : root.children) {
            if (element.name == u"section") {
                form.sections.push_back(readSection(element));
                continue;
            }
            // Bands directly under the root gather in a section without a table. One is opened for
            // the first such band and again after a `<section>`, so a title, a section and a
            // summary make three sections in that order.
            if (form.sections.empty() || !form.sections.back().table.isEmpty())
                form.sections.push_back({.place = element.place});
            form.sections.back().bands.push_back(readBand(element, false));
        }
        return form;
    }

private:
    Section readSection(const FormElement &element) const
    {
        Attributes attributes(element);
        Section section{
            .table = attributes.text("table"), .fitsPage = attributes.flag("fit"), .place = element.place};
        attributes.finish();
        // An empty table name is the mark of the sections made for loose bands, so a real section
        // must not have one.
        if (section.table.isEmpty())
            throw formFault(element.place, "Oddíl sestavy neuvádí svou tabulku.");
        // Columns and bands count together. Each marker in a band yields one item per column, so
        // the items can far outnumber the elements of the source.
        if (element.children.size() > maxPartsOfSection)
            throw formFault(element.place, "Oddíl sestavy je příliš rozsáhlý.");

        // Collected before any band is read, so that a band can use columns which stand below it.
        // The pointers lead into `element.children`, which stays unchanged meanwhile.
        std::vector<const FormElement *> columns;
        for (const FormElement &child : element.children) {
            if (child.name == u"column")
                columns.push_back(&child);
        }
        for (const FormElement &child : element.children) {
            if (child.name != u"column")
                section.bands.push_back(readBand(child, true, columns));
        }
        return section;
    }

    Band readBand(const FormElement &element, bool hasTable,
                  const std::vector<const FormElement *> &columns = {}) const
    {
        using enum Band::Kind;
        const auto kind = meaningOf<Band::Kind>(element.name, bandWords);
        const bool isOfPage = kind == PageHeader || kind == PageFooter;
        // Title and summary may stand anywhere, page bands only outside a section, and the rest
        // only inside one. `isOfPage == hasTable` catches both a `pageHeader` in a section and a
        // `detail` outside.
        if (!kind || (kind != Title && kind != Summary && isOfPage == hasTable))
            throw misplaced(element);

        Attributes attributes(element);
        // `by` is taken for group bands alone, so on another band `finish` reports it as unknown.
        Band band{.kind = *kind,
                  .height = attributes.number("height", 5),
                  .condition = attributes.condition(),
                  .groupBy = kind == GroupHeader || kind == GroupFooter ? attributes.text("by") : QString(),
                  .place = element.place};
        const TextStyle style = attributes.style(m_style);
        attributes.finish();

        for (const FormElement &child : element.children) {
            if (child.name == u"cells" || child.name == u"heads")
                addColumns(band, style, child, columns);
            else
                band.items.push_back(readItem(child, band.height, style));
        }
        return band;
    }

    /// The columns of a section become ordinary texts, side by side over the whole width: their captions
    /// where a band says `<heads/>`, and their contents where it says `<cells/>`.
    void addColumns(Band &band, const TextStyle &style, const FormElement &marker,
                    const std::vector<const FormElement *> &columns) const
    {
        std::vector<ReportItem> items;
        double total = 0;
        for (const FormElement *column : columns) {
            // A copy, because the same column may serve several markers and is altered for each.
            FormElement text = *column;
            text.name = "text";
            // Has to be out before `readItem`, which would reject it as unknown.
            const QString head = text.attributes.take("head");
            // Where both give an attribute, the marker's value replaces the column's.
            text.attributes.insert(marker.attributes);
            ReportItem &item = items.emplace_back(readItem(text, band.height, style));
            if (marker.name == u"heads") {
                parseText(head, item.place);
                item.text = head;
                item.style = style;
                if (!item.isOptionalColumn)
                    item.condition.clear(); // it speaks of one row
            }
            // Columns are laid end to end, whatever `x` they give.
            item.rect.moveLeft(total);
            total += item.rect.width();
        }
        const auto stretched = [&](double length) {
            return total > 0 ? std::round(length / total * m_width * 10) / 10 : 0;
        };
        // Edges are rounded to tenths rather than widths, so that neighbours share an edge and the
        // last one ends at the full width. Widths of 10, 20 and 30 on a page 190 wide have their
        // right edges at 31.7, 95 and 190.
        for (ReportItem &item : items) {
            const double left = stretched(item.rect.left());
            item.rect.setRect(left, item.rect.y(), stretched(item.rect.right()) - left, item.rect.height());
            band.items.push_back(item);
        }
    }

    ReportItem readItem(const FormElement &element, double bandHeight, const TextStyle &style) const
    {
        using enum ReportItem::Kind;
        const auto kind = meaningOf<ReportItem::Kind>(element.name, itemWords);
        // Items have no children. An unknown element is reported itself, a known one through its
        // first child.
        if (!kind || !element.children.empty())
            throw misplaced(kind ? element.children.front() : element);

        Attributes attributes(element);
        // Read ahead of the rest, because the default size is what remains from this point: with a
        // page width of 190, an `x` of 150 gives a width of 40, and an `x` of 200 gives 0 instead
        // of a negative one.
        const double x = attributes.number("x", 0, -maxLength);
        const double y = attributes.number("y", 0, -maxLength);
        ReportItem item{
            .kind = *kind,
            .rect = {x, y, attributes.number("width", std::clamp(m_width - x, 0.0, maxLength)),
                     attributes.number("height",
                                       kind == Line ? 0 : std::clamp(bandHeight - y, 0.0, maxLength))},
            .condition = attributes.condition(),
            .isOptionalColumn = attributes.flag("optional"),
            .style = attributes.style(style),
            .align = attributes.word("align", ReportItem::Align::Left, alignWords),
            .pen = attributes.number("pen", kind == Line ? 0.2 : 0, 0, 50),
            .fill = attributes.color("fill", {}),
            .place = element.place};
        if (kind == Text) {
            parseText(element.text, element.place);
            item.text = element.text;
        } else if (kind == Picture) {
            // `file` is taken for pictures alone; on another item `finish` reports it.
            // `fileNamedBy` still finds the name, since `Attributes` works on a copy.
            item.picture = QImage::fromData(attributes.text("file").isEmpty()
                                                ? QByteArray::fromBase64(element.text.toLatin1())
                                                : fileNamedBy(element, m_find).content);
            if (item.picture.isNull())
                throw formFault(element.place, "Obrázek nelze přečíst.");
        }
        attributes.finish();
        return item;
    }

    const FileFinder &m_find;
    TextStyle m_style;
    double m_width = 0;
};

} // namespace

// Blocks are already merged when reading starts, so the reader itself needs `find` for pictures
// only.
ReportForm readForm(const FormFile &file, const FileFinder &find)
{
    return Reader(find).read(resolvedSource(file, find));
}

} // namespace quendo
