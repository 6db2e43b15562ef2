/*
 * Common ground of the windows that number the entries of a race. The form works on its own copy
 * of the entries: numbers are assigned and cleared there and shown in the grid, and storeWith()
 * runs the caller's function that stores them. A derived form builds its controls with panel() and
 * the numbering helpers, then passes the panels to layOut(), which places the grid and fills it.
 */
#include "preparation/ui/draw_form.h"

#include "library/office.h"
#include "lists/grid.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace quendo {
namespace {

// If the race is missing, the user is told and gets a record with nothing but the key, so the form
// can still be built. The message hangs on the parent because the form itself does not exist yet.
Zavody raceOrBlank(Database &db, RaceKey race, QWidget *parent)
{
    if (auto found = db.find<Zavody>(race))
        return *found;
    showMessage(parent, {"Závod -" + race.text() + "- nenalezen", "Toto je problém"});
    return {.sz = race.sz, .zavod = race.zavod};
}

} // namespace

CountSpinner::CountSpinner(const QString &name, int lowest)
{
    setObjectName(name);
    setRange(lowest, highestNumber);
    setAlignment(Qt::AlignRight);
}

void CountSpinner::advanceTo(int number)
{
    // A spin box cuts a value down to its maximum, so the maximum must be raised before the value
    // is set. A lower number later brings the maximum back to the usual one.
    setMaximum(std::max(number, highestNumber));
    setValue(number);
}

DrawForm::DrawForm(Office &office, RaceKey race, std::vector<Zavodnik> entries, const ListClass &listClass,
                   QWidget *parent)
    : Form({}, parent)
    , m_office(office)
    , m_race(raceOrBlank(office.db(), race, parent))
    , m_entries(std::move(entries))
    , m_list(new Grid(listClass, office))
    , m_options(office)
{}

QWidget *DrawForm::panel(const QString &caption, const QString &name, QLayout *controls,
                         std::initializer_list<Action> actions, QCheckBox *overwrite)
{
    constexpr int actionWidth = 130;
    constexpr int gap = 12;
    QBoxLayout *actionColumn = column({});
    actionColumn->addStrut(actionWidth);
    for (const Action &action : actions)
        actionColumn->addWidget(new Button(action.caption, action.name, action.run));
    actionColumn->addWidget(overwrite);
    actionColumn->addStretch();

    QBoxLayout *sides = row({{controls, 1}, actionColumn});
    sides->insertSpacing(1, gap);
    QGroupBox *box = namedPanel(name, sides, caption);
    // Panels keep their height; the stretch below them in layOut() takes up the spare room.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return box;
}

void DrawForm::layOut(std::initializer_list<QWidget *> panels)
{
    constexpr int comfortableHeight = 600;
    QBoxLayout *side = column({});
    for (QWidget *panel : panels)
        side->addWidget(panel);
    side->addStretch();
    side->addLayout(row({stretch, backButton()}));
    setLayout(row({{m_list, 1}, side}));
    showEntries();
    resize(sizeHint().expandedTo({0, comfortableHeight}));
}

QCheckBox *DrawForm::storedCheckBox(const QString &caption, const QString &name, const QString &key)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    m_options.bind(key, box);
    return box;
}

// The field chosen by the caller decides which start order is numbered. The spinner and the check
// box are created here without a parent, so the caller has to place them in a layout.
DrawForm::Numbering DrawForm::startOrderNumbering(int Zavodnik::*field, const QString &overwriteKey)
{
    return {field,
            new CountSpinner("psod", 1),
            storedCheckBox("Přepisovat", "check2", overwriteKey),
            {"Chystáte se přepsat pořadí startu u závodníka. Pokračovat ?",
             "Opravdu si přejete přepsat pořadí startu? "},
            {"Chystáte se vymazat pořadí startu u všech závodníků . Pokračovat ?",
             "Opravdu si přejete vymazat pořadí startu? "}};
}

Records DrawForm::listedRows() const
{
    return toRecords(m_entries);
}

void DrawForm::showEntries()
{
    m_list->zap(listedRows());
}

void DrawForm::showEntriesAscending()
{
    showEntries();
    m_list->sortAscending();
}

bool DrawForm::ask(const Question &question)
{
    return confirm(this, question.text, question.title);
}

Zavodnik *DrawForm::returnToSelected()
{
    m_list->setFocus();
    const auto selected = m_list->currentRow();
    // The grid's row is used as an index into `m_entries`, so the entries must not be reordered
    // without being shown again. The pointer holds only as long as the vector is not resized.
    return selected ? &m_entries[*selected] : nullptr;
}

void DrawForm::numberSelected(const Numbering &numbering)
{
    const int number = numbering.next->value();
    // The spinner moves on only if the number was really assigned; after a refusal the same number
    // is offered again.
    if (assignToSelected(numbering.field, number, *numbering.overwrite, numbering.beforeOverwriting))
        numbering.next->advanceTo(number + 1);
}

// Returns false, with nothing changed, if the user declines. Otherwise 0 marks the entries as
// unnumbered and counting restarts at 1.
bool DrawForm::clearNumbers(const Numbering &numbering)
{
    if (!ask(numbering.beforeClearing))
        return false;
    for (Zavodnik &entry : m_entries)
        entry.*numbering.field = 0;
    numbering.next->advanceTo(1);
    showEntries();
    return true;
}

void DrawForm::storeWith(const std::function<void()> &storeEntries)
{
    // The entries come first: if storing them throws, neither the column widths nor the options
    // are saved.
    m_office.db().transaction([&] {
        storeEntries();
        m_list->saveWidths();
        m_options.store();
    });
}

} // namespace quendo
