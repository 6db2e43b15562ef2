/*
 * Shows the selected band and items in fields and writes edits back into the draft. An edit goes
 * through FormDraft::change() or select(), whose changed() signal makes showBand() and showItems()
 * fill the fields anew, so they show what the draft accepted. Widgets are found by object name,
 * and for an item's properties that name is also the member's name in ItemFields.
 */
#include "platform/report/ui/selection_panel.h"

#include "platform/report/ui/field_picker.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace quendo {
namespace {

using Number = Decimal<2>;
using Kind = ReportItem::Kind;

constexpr Input length = Input::decimal(3);
// No item has this index, so it stands for none or several selected.
constexpr qint64 noSingleItem = -1;

// An item's properties as the panel edits them. The member names are also the keys in appliesTo(),
// store() and findChild(), so renaming one means changing those strings too.
struct ItemFields
{
    // clang-format off
    QUENDO_FIELDS(
        (QString, text),
        (QString, font),
        (Number, size),
        (bool, bold),
        (bool, italic),
        (QString, color),
        (int, align),
        (Number, x),
        (Number, y),
        (Number, width),
        (Number, height),
        (QString, condition))
    // clang-format on
};

ItemFields fieldsOf(const ReportItem &item)
{
    return {item.text,
            item.style.font,
            Number::fromDouble(item.style.size),
            item.style.bold,
            item.style.italic,
            item.style.color.name(),
            int(item.align),
            Number::fromDouble(item.rect.x()),
            Number::fromDouble(item.rect.y()),
            Number::fromDouble(item.rect.width()),
            Number::fromDouble(item.rect.height()),
            item.condition};
}

// Writes the fields into the item. Position and size go through moveItems() and resizeItems() as
// differences from the present values, so a field that was not edited gives a difference of zero
// and the item keeps decimals that the panel does not show. An x of 10.004 appears as 10.00;
// typing 12.50 asks for a move by 2.50.
void setFields(Band &band, size_t index, const ItemFields &fields, double bandWidth)
{
    constexpr double smallestLetters = 3, largestLetters = 200;
    ReportItem &item = band.items[index];
    const ItemFields before = fieldsOf(item);
    item.text = fields.text;
    // Letter sizes are cut to 3 to 200, so a typed 500 becomes 200.
    item.style = {fields.font, std::clamp(fields.size.toDouble(), smallestLetters, largestLetters),
                  fields.bold, fields.italic, QColor(fields.color)};
    item.align = ReportItem::Align(fields.align);
    item.condition = fields.condition;
    moveItems(band, {index}, {(fields.x - before.x).toDouble(), (fields.y - before.y).toDouble()}, bandWidth);
    // Moving the right and bottom edges leaves the upper left corner where the move has put it.
    resizeItems(band, {index}, Qt::RightEdge | Qt::BottomEdge,
                {(fields.width - before.width).toDouble(), (fields.height - before.height).toDouble()},
                bandWidth);
}

// Tells whether a kind of item has the field. Letters and text belong to texts alone, alignment
// also to pictures, colour to all but pictures; position, size and condition apply to every kind.
bool appliesTo(Kind kind, const QString &field)
{
    if (field == u"align")
        return kind == Kind::Text || kind == Kind::Picture;
    if (field == u"color")
        return kind != Kind::Picture;
    return kind == Kind::Text || !QStringList{"text", "font", "size", "bold", "italic"}.contains(field);
}

std::vector<ChoiceField::Choice> fonts()
{
    // These three print alike on every machine.
    QStringList families = QStringList{"Arial", "Times New Roman", "Courier New"} + QFontDatabase::families();
    // The first of equal names stays, so the three common fonts keep their place at the top.
    families.removeDuplicates();
    std::vector<ChoiceField::Choice> choices;
    for (const QString &family : std::as_const(families))
        choices.push_back({family, family});
    return choices;
}

/// A form may use any colour, so the item's own is offered too.
std::vector<ChoiceField::Choice> colors(const QString &own)
{
    // The codes are in lower case because QColor::name() returns them so, and the comparison below
    // is exact.
    std::vector<ChoiceField::Choice> choices{
        {"černá", "#000000"}, {"šedá", "#555555"},    {"bílá", "#ffffff"},  {"tmavě modrá", "#14305a"},
        {"modrá", "#003f9e"}, {"červená", "#c00000"}, {"zelená", "#006b2d"}};
    if (std::ranges::count(choices, Value(own), &ChoiceField::Choice::value) == 0)
        choices.push_back({"jiná (" + own + ")", own});
    return choices;
}

/// A list whose longest line must not widen the panel.
ChoiceField *narrow(ChoiceField *list)
{
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(24);
    return list;
}

} // namespace

SelectionPanel::SelectionPanel(FormDraft &draft)
    : m_draft(draft)
    , m_fields([this](const QString &field, const Value &value) { store(field, value); })
    , m_bands(narrow(new ChoiceField))
    , m_bandHeight(new TextField(length))
    , m_items(narrow(new ChoiceField))
{
    // The layout makes the boxes children of the panel. It must be set before showItems(), which
    // looks its widgets up with findChild().
    setLayout(column({bandBox(), itemBox()}));
    layout()->setContentsMargins({});
    connect(&draft, &FormDraft::changed, this, &SelectionPanel::showBand);
    connect(&draft, &FormDraft::changed, this, &SelectionPanel::showItems);
    // The draft has not signalled anything to the panel yet, so the first filling is done by hand.
    showBand();
    showItems();
}

void SelectionPanel::editText()
{
    findChild<TextField *>("text")->setFocus();
}

QGroupBox *SelectionPanel::bandBox()
{
    m_bands->setObjectName("band");
    // The list's value is an index into bands(), whose entries carry no items, so choosing a band
    // also clears the selected items.
    m_bands->onEdited(
        [this](const Value &index) { m_draft.select(m_draft.bands().at(valueAs<int>(index))); });
    m_bandHeight->setObjectName("bandHeight");
    m_bandHeight->onEdited([this](const Value &height) {
        m_draft.change(
            [&](Band &band, ItemSet &) { setBandHeight(band, valueAs<Number>(height).toDouble()); });
    });

    auto *box = new QGroupBox("Pás");
    auto *lines = new QFormLayout(box);
    lines->addRow("Vybraný:", m_bands);
    lines->addRow(label("Výška:", m_bandHeight), row({m_bandHeight, label("mm"), stretch}));
    return box;
}

QGroupBox *SelectionPanel::itemBox()
{
    m_items->setObjectName("item");
    // Replaces the whole selection, even one of several items, by the one chosen.
    m_items->onEdited([this](const Value &index) {
        m_draft.select(
            {m_draft.selection().section, m_draft.selection().band, {size_t(valueAs<int>(index))}});
    });
    auto *box = new QGroupBox("Prvek");
    auto *lines = new QFormLayout(box);
    const auto addPair = [&](const char *caption, const char *first, const char *between,
                             const char *second) {
        TextField *left = m_fields.text(first, length);
        TextField *right = m_fields.text(second, length);
        lines->addRow(label(caption, left), row({left, label(between, right), right, label("mm"), stretch}));
    };
    lines->addRow("Vybraný:", m_items);
    lines->addRow("Text:", m_fields.text("text", Input::text(2000)));
    lines->addRow("", new Button("Připojit k textu údaj…", "appendField", [this] { appendField(); }));
    lines->addRow("Písmo:", narrow(m_fields.choice("font", fonts())));
    TextField *size = m_fields.text("size", length);
    lines->addRow(label("Velikost:", size),
                  row({size, m_fields.check("bold", "Tučné"), m_fields.check("italic", "Kurzíva"), stretch}));
    // Left empty here, as showItems() offers the colours anew for the item shown.
    lines->addRow("Barva:", m_fields.choice("color", {}));
    // The numbers are values of ReportItem::Align, to which setFields() casts them, so they must
    // agree with that enum.
    lines->addRow("Zarovnání:", m_fields.choice("align", {{"vlevo", 0}, {"na střed", 1}, {"vpravo", 2}}));
    addPair("Zleva:", "x", "shora:", "y");
    addPair("Šířka:", "width", "výška:", "height");
    TextField *condition = m_fields.text("condition");
    condition->setPlaceholderText("tiskne se vždy");
    lines->addRow("Podmínka:", condition);
    return box;
}

void SelectionPanel::showBand()
{
    std::vector<ChoiceField::Choice> choices;
    for (const FormDraft::Selection &each : m_draft.bands()) {
        // The size before the entry is added is the index it will get: 2 for the third band.
        if (each.isInBandOf(m_draft.selection()))
            m_bands->setValue(qint64(choices.size()));
        choices.push_back({m_draft.captionOf(each), qint64(choices.size())});
    }
    m_bands->setChoices(std::move(choices));
    m_bandHeight->setValue(Number::fromDouble(m_draft.band().height));
}

void SelectionPanel::showItems()
{
    const std::vector<ReportItem> &items = m_draft.band().items;
    const ItemSet &selected = m_draft.selection().items;
    std::vector<ChoiceField::Choice> choices;
    for (const ReportItem &item : items)
        choices.push_back({m_draft.catalog().describe(m_draft.section(), item), qint64(choices.size())});
    m_items->setChoices(std::move(choices));
    m_items->setValue(selected.size() == 1 ? qint64(*selected.begin()) : noSingleItem);

    // Several items share one set of fields, which shows the first of them. Without a selection
    // the values of an empty ReportItem appear.
    const ItemFields shown = fieldsOf(selected.empty() ? ReportItem() : items[*selected.begin()]);
    // The choices come before the values, so that the item's own colour is in the list when it is
    // to be shown.
    findChild<ChoiceField *>("color")->setChoices(colors(shown.color));
    m_fields.show(shown);
    for (const QString &field : fieldNames<ItemFields>()) {
        // One item to which the field applies is enough: with a line and a text selected, "bold"
        // is enabled and store() passes over the line. With nothing selected any_of() is false and
        // all fields are disabled. The text itself needs a single item, or one wording would
        // overwrite several.
        const bool applies =
            std::ranges::any_of(selected, [&](size_t each) { return appliesTo(items[each].kind, field); });
        findChild<QWidget *>(field)->setEnabled(applies && (field != u"text" || selected.size() == 1));
    }
    findChild<Button *>("appendField")->setEnabled(findChild<QWidget *>("text")->isEnabled());
}

// Applies one field's value to all selected items that have it, as a single undo step. If check()
// throws for one of them, change() keeps nothing of the edit, not even for the items already done.
void SelectionPanel::store(const QString &field, const Value &value)
{
    m_draft.change([&](Band &band, const ItemSet &selected) {
        for (const size_t index : selected) {
            if (!appliesTo(band.items[index].kind, field))
                continue;
            // Starting from the item's own fields leaves the others as they are. Typing 50 for x
            // with items at 10 and 30 asks for moves by 40 and 20.
            ItemFields fields = fieldsOf(band.items[index]);
            setField(fields, field, value);
            setFields(band, index, fields, m_draft.width());
            if (field == u"text" || field == u"condition")
                m_draft.catalog().check(m_draft.section(), band.items[index]);
        }
    });
}

void SelectionPanel::appendField()
{
    const QString text = findChild<TextField *>("text")->text();
    // A space parts the field from text before it unless one is there or the text is empty:
    // "Celkem" gets a space, "Celkem " does not. The result takes the same way through store() as
    // typed text, so it is checked and can be undone.
    if (const auto field = FieldPicker::ask(window(), m_draft.catalog().offers(m_draft.section())))
        store("text", text.isEmpty() || text.endsWith(u' ') ? text + *field : text + u' ' + *field);
}

} // namespace quendo
