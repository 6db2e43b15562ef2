/*
 * Describes bands, items and fields in words for a form's designer, and tries out texts and
 * conditions on the data it owns. Captions come from one lookup, captionOf(); sample values,
 * conditions and checks go through an Evaluator made for the single call, usually at the table's
 * first row. Places passed on are empty, so a fault raised here names no spot in the form.
 */
#include "platform/report/field_catalog.h"

#include "platform/report/evaluator.h"

#include <QCollator>

#include <array>

namespace quendo {
namespace {

// Indexed by the band's kind, so the order here must be that of the enumeration; the same goes for
// the item captions below.
constexpr std::array bandCaptions{"Nadpis", "Záhlaví stránky", "Názvy sloupců", "Záhlaví skupiny",
                                  "Řádek",  "Zápatí skupiny",  "Závěr",         "Zápatí stránky"};
constexpr std::array itemCaptions{"Text", "Čára", "Rámeček", "Obrázek"};

Position firstRowOf(const Records *table)
{
    // Without a table, value() skips the row and goes on to the header and the named values.
    return {.table = table, .count = table ? table->rows.size() : 0};
}

} // namespace

FieldCatalog::FieldCatalog(ReportData data, Captions captions)
    : m_data(std::move(data))
    , m_captions(std::move(captions))
{
    // group() drops any field without a caption, so the counters need theirs to be offered.
    m_captions.insert({{"#page", {"Číslo stránky"}},
                       {"#pages", {"Počet stránek"}},
                       {"#row", {"Číslo řádku"}},
                       {"#count", {"Počet řádků"}}});
}

std::vector<FieldCatalog::Group> FieldCatalog::offers(const Section &section) const
{
    std::vector<Group> groups;
    const Records *table = m_data.table(section.table);
    if (table)
        groups.push_back(group("Údaje řádku", section, table->fields + QStringList{"#row", "#count"}));

    QStringList common{"#page", "#pages"};
    for (const QString &field : m_data.header.fields)
        common.append(table && table->indexOf(field) >= 0 ? "header." + field : field);
    for (const auto &[name, value] : m_data.values)
        common.append(name);
    groups.push_back(group("Údaje celé sestavy", section, common));
    return groups;
}

QString FieldCatalog::describe(const Section &section, const Band &band) const
{
    const QString kind = bandCaptions.at(size_t(band.kind));
    if (section.table.isEmpty())
        return kind;
    return m_captions.value(section.table.toLower(), {section.table}).words + " – " + kind.toLower();
}

QString FieldCatalog::describe(const Section &section, const ReportItem &item) const
{
    if (item.kind != ReportItem::Kind::Text)
        return itemCaptions.at(size_t(item.kind));
    QString text;
    // A malformed text throws here, and the fault goes on to the caller.
    for (const TextPiece &piece : parseText(item.text, {})) {
        text += piece.words;
        if (piece.field.isEmpty())
            continue;
        const QString caption = captionOf(section, piece.field).words;
        text += u'‹' + (caption.isEmpty() ? piece.field : caption) + u'›';
    }
    return printable(text);
}

bool FieldCatalog::holds(const Section &section, const QString &condition) const
{
    Evaluator evaluator(m_data);
    Position position = firstRowOf(m_data.table(section.table));
    // Pretends that there are two pages, so that conditions on page numbers can hold for a first
    // or a later page.
    position.pages = 2;
    try {
        // Tries at least two rows even if the table has fewer, so that the second page and an even
        // row occur. Fields of a row that is not there read as empty.
        for (size_t row = 0; row < std::max<size_t>(position.count, 2); ++row) {
            position.row = position.rowInGroup = row;
            position.page = row == 0 ? 1 : 2;
            if (evaluator.holds(condition, position, {}))
                return true;
        }
        return false;
    } catch (const Failure &) {
        // A condition that cannot be evaluated counts as one that does not hold; check() is the
        // one that reports the fault.
        return false;
    }
}

void FieldCatalog::check(const Section &section, const ReportItem &item) const
{
    Evaluator evaluator(m_data);
    // The results are dropped: what matters is that an unknown name or format, or bad syntax,
    // throws.
    evaluator.text(item.text, firstRowOf(m_data.table(section.table)), {});
    evaluator.holds(item.condition, firstRowOf(m_data.table(section.table)), {});
}

Caption FieldCatalog::captionOf(const Section &section, const QString &field) const
{
    const QString name = field.toLower();
    const Records *table = m_data.table(section.table);
    const QString qualified = table && table->indexOf(name) >= 0 ? name : "header." + name;
    // From the most to the least specific: "header.name" is sought as "header.header.name", as
    // "header.name" and at last as "name".
    return m_captions.value(qualified, m_captions.value(name, m_captions.value(name.section(u'.', -1))));
}

FieldCatalog::Group FieldCatalog::group(const QString &caption, const Section &section,
                                        const QStringList &fields) const
{
    Group result{caption, {}};
    Evaluator evaluator(m_data);
    for (const QString &field : fields) {
        const auto [words, format] = captionOf(section, field);
        // The caption's usual format becomes part of the reference, so the sample value shows just
        // what the inserted field would print.
        const QString reference = u'{' + field + (format.isEmpty() ? format : u':' + format) + u'}';
        if (!words.isEmpty())
            result.offers.push_back(
                {words, reference, evaluator.text(reference, firstRowOf(m_data.table(section.table)), {})});
    }
    // Sorted by Czech rules, which put "ch" after "h"; plain character codes would also move
    // accented letters to the end.
    std::ranges::sort(result.offers, QCollator(QLocale::Czech), &Offer::caption);
    return result;
}

} // namespace quendo
