/*
 * Edits the table of categories: a list on top, and below it the fields of the current category. A
 * TableEditor holds the rows, the list and the fields together; the form adds the layout and the
 * two actions that create and delete a category. Both change the database first and then have the
 * editor read the rows again.
 */
#include "preparation/ui/kategorie_form.h"

#include "library/categories.h"
#include "platform/ui/messages.h"
#include "preparation/reference_data.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

namespace quendo {
namespace {

constexpr Input codeInput = Input::text(2);

const ListClass grdKategorie{.columns = {{"poradi", "Poř."},
                                         {"kat", "ID"},
                                         {"muz", "Muž"},
                                         Column{"textc", "Text CZ"}.growing(),
                                         {"od", "Od"},
                                         {"do", "Do"}}};

// The headings and the text fields both go through here, so the same 2 to 1 split keeps them in
// line.
QLayout *longAndShort(QWidget *longText, QWidget *shortText)
{
    return row({{longText, 2}, {shortText, 1}});
}

} // namespace

KategorieForm::KategorieForm(Office &office, QWidget *parent)
    : Form("Správa kategorií", parent)
    , m_office(office)
    , m_categories(grdKategorie, office, categoriesInDisplayOrder, changeCategory)
    , m_code(m_categories.fields().text("kat", codeInput))
{
    setLayout(column({
        {m_categories.list(), 1},
        detailPanel(),
        row({new Button("Přidat kategorii", [this] { add(); }),
             new Button("Smazat kategorii", [this] { deleteCurrent(); }), stretch, backButton()}),
    }));
    // Comes after the layout, as detailPanel() has by then created the fields and handed the panel
    // to the editor.
    m_categories.refresh();
    resize(sizeHint().expandedTo({540, 560}));
}

QWidget *KategorieForm::detailPanel()
{
    FieldSet &fields = m_categories.fields();
    // Created ahead of its line because the label "do:" is given the field it belongs to.
    TextField *lastYear = fields.text("do", Input::digits(4));
    QBoxLayout *companions = row({});
    for (const char *field : {"addcatid1", "addcatid2", "addcatid3", "addcatid4"})
        companions->addWidget(fields.text(field, codeInput));
    companions->addStretch();

    auto *panel = new QGroupBox;
    auto *lines = new QFormLayout(panel);
    lines->addRow("Kategorie :", row({m_code, fields.check("muz", "Mužské pohlaví "), stretch}));
    lines->addRow("", longAndShort(label("Dlouhý text"), label("Krátký text")));
    lines->addRow("Česky", longAndShort(fields.text("textc"), fields.text("shorttextc")));
    lines->addRow("Anglicky", longAndShort(fields.text("texta"), fields.text("shorttexta")));
    lines->addRow("Ročník od:", row({fields.text("od", Input::digits(4)), label("do:", lastYear), lastYear,
                                     fields.check("zvprirazce", "Z v přirážce"), stretch}));
    lines->addRow("Jede společně s:", companions);
    m_categories.setDetailPanel(panel);
    return panel;
}

void KategorieForm::add()
{
    // The category is added while the argument is evaluated, so the refresh already reads it. The
    // focus then goes to the code, ready for typing.
    m_categories.refresh(addCategory(m_office.db()));
    m_code->setFocus();
}

void KategorieForm::deleteCurrent()
{
    // With no current category the button does nothing, without a message.
    const auto category = m_categories.current();
    if (!category
        || !confirm(this, "Bude smazána kategorie " + category->kat + ". Pokračovat ?",
                    "Opravdu si přejete kategorii"))
        return;
    deleteCategory(m_office, *category);
    m_categories.refresh();
}

} // namespace quendo
