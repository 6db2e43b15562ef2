/*
 * Shows the rows of an imported start list above the points-list entries that may match them, and
 * lets the user settle each row. The rows live in the database: an action changes them there, then
 * showRows() reads them again, recounts the states and applies the filter. A change of the current
 * row refills the detail fields and, if a running search is chosen, the matches. Confirming takes
 * the current row of both lists. The form only reports whether the confirmed rows are to be
 * registered; that work is left to the caller.
 */
#include "preparation/ui/impzav_form.h"

#include "library/office.h"
#include "library/texts.h"
#include "lists/grid.h"
#include "lists/registration_lists.h"
#include "platform/ui/file_picker.h"
#include "platform/ui/messages.h"
#include "preparation/skier_search.h"
#include "preparation/start_list_file.h"
#include "preparation/ui/search_field.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>

namespace quendo {
namespace {

constexpr auto confirmTitle = "Potvrďte akci";
constexpr int countWidth = 3;
// Indexed by the state in Impzav::zpr, so the order has to follow the numbers.
constexpr std::array<const char *, ImportStateCount> stateCaptions{
    " 0 - Nezpracováno: ", " 1 - Rozdíly: ", " 2 - Podobné : ", " 3 - Potvrzeno : "};

bool askToDelete(QWidget *parent, const QString &question)
{
    return confirm(parent, question, "Dotaz", QMessageBox::No, QMessageBox::NoIcon);
}

} // namespace

ImpzavForm::ImpzavForm(Office &office, int listid, QWidget *parent)
    : Form("Načtení startovní listiny ze souboru", parent)
    , m_office(office)
    , m_db(office.db())
    , m_listid(listid)
    , m_list(new Grid(grdImpZav, office))
    , m_matches(new Grid(grdFound2, office))
    , m_total(label({}))
    , m_runningSearch(new QButtonGroup(this))
    , m_fields([this](const QString &field, const Value &value) {
        // value() needs a current row; showCurrent() disables the detail panel while there is
        // none.
        edit(m_list->currentRow().value(), field, value);
    })
{
    m_list->onEdited(std::bind_front(&ImpzavForm::edit, this));
    connect(m_list, &Grid::moved, this, guarded(this, [this] { rowChanged(); }));

    Button *first = rowsButton("Načíst z Excelu", &ImpzavForm::load);
    setLayout(column({
        {row({{listsPanel(), 1},
              column({detailPanel(), rowsButton("&Potvrdit (z LB)", &ImpzavForm::confirmCurrentFromList),
                      rowsButton("Potvrdit &bez kódu", &ImpzavForm::confirmCurrentWithoutCode),
                      rowsButton("&Vymazat", &ImpzavForm::deleteCurrent), stretch})}),
         1},
        row({first, rowsButton("Porovnat s LB (0->1,2,3)", &ImpzavForm::compare),
             rowsButton("Zbytek bez kódu -> 3", &ImpzavForm::confirmRest),
             new Button("Odprezentovat potvrzené (3)", [this] { registerConfirmed(); }), stretch,
             rowsButton("Zpět na začátek (vše -> 0)", &ImpzavForm::reset),
             rowsButton("&Vymazat vše", &ImpzavForm::deleteAll), stretch, backButton()}),
    }));

    constexpr int usualHeight = 640;
    resize(sizeHint().width(), usualHeight);
    // Needs the finished layout, since it reads the state boxes and fills the detail panel. It
    // also runs the search by code, which is the option checked at the start; the next call
    // empties the matches again.
    refresh();
    showMatches({});
    (m_rows.empty() ? static_cast<QWidget *>(first) : m_list)->setFocus();
}

bool ImpzavForm::askImportovat(Office &office, int listid, QWidget *parent)
{
    return ImpzavForm(office, listid, parent).exec() == Accepted;
}

QWidget *ImpzavForm::listsPanel()
{
    return namedPanel("conNacteni", column({
                                        heading("Závodníci načtení ze souboru"),
                                        {m_list, 2},
                                        stateBoxes(),
                                        heading("Závodníci v LB:"),
                                        searchControls(),
                                        {m_matches, 1},
                                    }));
}

QLayout *ImpzavForm::stateBoxes()
{
    QBoxLayout *line = row({});
    for (QCheckBox *&box : m_stateBoxes) {
        box = new QCheckBox;
        // Checked before the signal is connected: refresh() reads all the boxes, and the later
        // ones are still null here.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, guarded(this, [this] { refresh(); }));
        line->addWidget(box, 1);
    }
    line->addWidget(m_total);
    return line;
}

QLayout *ImpzavForm::searchControls()
{
    auto *byCode = new Button("Najdi dle kódu", "Command9", std::bind_front(&ImpzavForm::findByCode, this));
    auto *byName = new Button("Najdi dle jména", "Command11", std::bind_front(&ImpzavForm::findByName, this));
    m_hljmeno = new SearchField("hljmeno", byName);
    QBoxLayout *line = row({byCode, {m_hljmeno, 2}, byName, stretch, label("Průběžné vyhledávání:")});
    m_runningSearch->setObjectName("og1");
    // ByCode comes first and so starts out checked. Choosing another option searches nothing by
    // itself; rowChanged() looks at it when the row next changes.
    for (const auto &[id, caption] : {std::pair(ByCode, "Kód"), {ByName, "Jméno"}, {None, "Nic"}})
        line->addWidget(addOption(*m_runningSearch, id, caption));
    return line;
}

QWidget *ImpzavForm::detailPanel()
{
    m_detail = new QGroupBox;
    m_detail->setObjectName("conDetail");
    TextField *kr = m_fields.text("kr", Input::text(2));
    kr->setToolTip("Kraj");

    auto *form = new QFormLayout(m_detail);
    form->addRow("Kód:", m_fields.text("kod", Input::digits(codeDigits)));
    form->addRow("Jmeno:", m_fields.text("jmeno"));
    form->addRow("Prijmeni:", m_fields.text("prijmeni"));
    TextField *tj = m_fields.text("tj");
    form->addRow(label("Oddíl:", tj), row({tj, kr}));
    form->addRow("Kat:", m_fields.text("kat", Input::text(2)));
    form->addRow("Rocnik:", m_fields.text("rocnik", Input::digits(4)));
    return m_detail;
}

Button *ImpzavForm::rowsButton(const QString &caption, void (ImpzavForm::*action)())
{
    // The focus moves before the action runs, so it is on the list even when the action throws a
    // Refusal.
    return new Button(caption, [this, action] {
        m_list->setFocus();
        (this->*action)();
    });
}

void ImpzavForm::closing()
{
    // registerConfirmed() sets this flag before it accepts the form; the column widths are not
    // stored then.
    if (m_importovat)
        return;
    m_db.transaction([this] {
        m_list->saveWidths();
        m_matches->saveWidths();
    });
}

// What is shown

void ImpzavForm::refresh()
{
    // Takes the filter from the boxes, which also ends the unfiltered view left by showAllRows().
    for (int state = 0; state < ImportStateCount; ++state)
        m_filter[state] = m_stateBoxes[state]->isChecked();
    showRows();
}

void ImpzavForm::showAllRows()
{
    // The boxes stay as they are, so they and the list may disagree until the next refresh().
    // Until then showRows() keeps using the cleared filter.
    m_filter.reset();
    showRows();
}

void ImpzavForm::showRows()
{
    // Has to be taken before m_rows is replaced, because the list's current row is looked up in
    // that vector.
    const auto before = currentRow();
    m_rows = importRows(m_db);
    m_total->setText(" Celkem : " + rightAligned(std::ssize(m_rows), countWidth));
    for (int state = 0; state < ImportStateCount; ++state) {
        // Counted before keepStates() thins the rows out, so the captions cover hidden rows too.
        // With states 0, 0, 1 and 3 they read 2, 1, 0 and 1, total 4, whichever boxes are checked.
        const auto count = std::ranges::count(m_rows, state, &Impzav::zpr);
        m_stateBoxes[state]->setText(stateCaptions[state] + rightAligned(count, countWidth));
    }

    keepStates(m_rows, m_filter);
    m_list->zap(m_rows);
    if (const auto row = before ? rowFromId(m_rows, before->id) : std::nullopt)
        m_list->setCurrentRow(*row);

    // If the same row is still current, only its fields are refreshed. Going through rowChanged()
    // would repeat the running search and replace the matches and the typed name.
    if (const auto now = currentRow(); now && before && now->rowid == before->rowid)
        showCurrent();
    else
        rowChanged();
}

void ImpzavForm::showCurrent()
{
    const auto row = currentRow();
    // Without a row a blank one is shown, which clears the fields.
    m_fields.show(row.value_or(Impzav()));
    m_detail->setEnabled(row.has_value());
}

void ImpzavForm::rowChanged()
{
    showCurrent();
    if (m_runningSearch->checkedId() == ByCode) {
        findByCode();
    } else if (m_runningSearch->checkedId() == ByName) {
        // Overwrites what was typed, since findByName() prefers the text of this field to the
        // surname of the row.
        m_hljmeno->setText(m_office.characters().accentFree(currentRow().value_or(Impzav()).prijmeni));
        findByName();
    }
}

std::optional<Impzav> ImpzavForm::currentRow() const
{
    return currentOf(*m_list, m_rows);
}

void ImpzavForm::edit(int row, const QString &field, const Value &value)
{
    // The index counts within the filtered m_rows, so it is valid only until showRows() rebuilds
    // them.
    m_db.changeField(m_rows[row], field, value);
    showRows();
}

// Searches

void ImpzavForm::findByCode()
{
    const auto row = currentRow();
    showMatches(row ? entriesWithCode(m_db, m_listid, row->kod) : std::vector<Vlb>());
}

void ImpzavForm::findByName()
{
    const QString typed = m_hljmeno->text().trimmed();
    showMatches(entriesWithName(m_office, m_listid,
                                typed.isEmpty() ? currentRow().value_or(Impzav()).prijmeni : typed));
}

void ImpzavForm::showMatches(std::vector<Vlb> entries)
{
    // The vector and the grid are replaced together: confirmCurrentFromList() uses the grid's
    // current row to pick from the vector.
    m_impculyzfound = std::move(entries);
    m_matches->zap(m_impculyzfound);
    m_matches->standOnFirst();
}

// Changes

void ImpzavForm::load()
{
    const auto path = pickFile(this, m_office.folder(),
                               {.prompt = "Zvolte soubor se startovní listinou",
                                .extensions = {"xls"},
                                .acceptCaption = "Načti soubor"});
    if (!path)
        return;
    // Read before the question about the old rows, so they are untouched if reading throws.
    const StartListFile file = readStartList(*path);
    // The answer is passed on negated: agreeing to delete the loaded rows arrives as false.
    loadImportRows(m_db, file.rows, !askToDelete(this, "Vymazat stávající načtená data ?"));
    m_list->vyp(); // the new rows may carry the numbers of the old ones
    refresh();
    for (const QString &warning : file.omissions.warnings())
        warn(this, warning);
}

void ImpzavForm::compare()
{
    compareWithList(m_office, m_listid);
    // Comparing gives rows new states, and a filter still in force could hide the very rows that
    // changed.
    showAllRows();
}

void ImpzavForm::confirmCurrentFromList()
{
    const auto row = currentRow();
    const auto match = currentOf(*m_matches, m_impculyzfound);
    // An entry with code 0 is refused like a missing one, as it has no code to confirm the row
    // with. The list is refreshed before the message appears.
    if (!row || !match || match->kod == 0) {
        refresh();
        throw Refusal("Závodník nebyl nalezen v listině bodů");
    }
    confirmFromList(m_db, *row, *match);
    showRows();
}

void ImpzavForm::confirmCurrentWithoutCode()
{
    // A false result means that the row failed the check of name, surname and category; the throw
    // then skips the redraw.
    if (const auto row = currentRow(); !row || !confirmWithoutCode(m_db, *row))
        throw Refusal("Zkontrolujte/doplňte jméno, příjmení a kategorii");
    showRows();
}

void ImpzavForm::deleteCurrent()
{
    const auto row = currentRow();
    if (!row
        || !confirm(this, "Vymazat vybraného závodníka ? - " + row->prijmeni + u' ' + row->jmeno,
                    confirmTitle))
        return;
    // A position in the displayed order, taken while the row still exists. Deleting position 4
    // gives 3, the row just above; deleting position 0 gives 0, the new first row. order() later
    // turns the position into an index of m_rows.
    const int above = std::max(m_list->currentIndex().row() - 1, 0);
    deleteImportRow(m_db, *row);
    showRows();
    if (!m_rows.empty())
        m_list->setCurrentRow(m_list->order()[above]);
    rowChanged();
}

void ImpzavForm::confirmRest()
{
    if (!confirm(this, "Označit všechny zbylé závodníky (<3) jako bezbodové a potvrdit ?", confirmTitle,
                 QMessageBox::Yes))
        return;
    // Rows that fail the check do not stop the others; their number is reported once the list
    // shows the result.
    const int failed = confirmRestWithoutCode(m_db);
    showAllRows();
    if (failed > 0) {
        complain(this,
                 "Počet závodníků, který nevyhověl kontrole : " + rightAligned(failed, countWidth)
                     + " - zkontrolujte jméno, příjmení a kategorii",
                 "Akce nemohla být provedena pro všechny závodníky");
    }
}

void ImpzavForm::reset()
{
    if (!confirm(this, "Označit všechny načtené závodníky jako nezpracované ?", confirmTitle,
                 QMessageBox::Yes))
        return;
    resetImportStates(m_db);
    showAllRows();
}

void ImpzavForm::deleteAll()
{
    if (askToDelete(this, "Vymazat všechny načtené závodníky ?"))
        deleteImportRows(m_db);
    // Runs after a refusal too, and then just brings the list back in line with the boxes.
    refresh();
}

void ImpzavForm::registerConfirmed()
{
    // Set before accept(), because closing() reads it. After a refusal it is false and the form
    // stays open.
    m_importovat = confirm(this, "Odprezentovat potvrzené závodníky ?", confirmTitle, QMessageBox::Yes);
    if (m_importovat)
        accept();
}

} // namespace quendo
