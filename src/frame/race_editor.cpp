/*
 * Lets the user choose a race of the selected series and edit its fields, each change being stored
 * at once. refresh() loads the selected race into m_race, and the fields, the race list and the
 * commands then work on that copy. Choosing, adding and deleting go through the hub, which calls
 * refresh() again. The race parameters are different: they open in a window of their own that
 * stays beside the main one, so refresh() and the closing of the program have to deal with it.
 */
#include "frame/race_editor.h"

#include "frame/editor_parts.h"
#include "library/categories.h"
#include "library/entry_tables.h"
#include "library/texts.h"
#include "library/ui/backup_actions.h"
#include "preparation/ui/kategorie_form.h"
#include "preparation/ui/parametry.h"

#include <QGridLayout>
#include <QLabel>

namespace quendo {

RaceEditor::RaceEditor(Hub &hub)
    : QGroupBox("Závod")
    , m_hub(hub)
    , m_fields([this](const QString &field, const Value &value) { storeField(field, value); })
    , m_date(m_fields.text("dateofrace", Input::date()))
    , m_categories(m_fields.choice("kategorie"))
    , m_disciplines(m_fields.choice("disciplina"))
    , m_add(new Button("Přidej závod", "Command1", [this] { add(); }))
{
    // The menu bar finds this panel by its object name, and the buttons below by theirs.
    setObjectName("conZav");
    m_count->setObjectName("lblPocet");
    m_raceList->setObjectName("Combo2");
    // The list offers races of the series of m_race, so the number alone is enough to build the
    // key. The refresh comes back through the hub.
    m_raceList->onEdited([this](const Value &zavod) {
        m_hub.select({m_race.sz, RaceKey{m_race.sz, valueAs<int>(zavod)}});
    });

    setLayout(column({
        fieldGrid(),
        row({
            m_add,
            new Button("Smaž závod", "Command2", [this] { remove(); }),
            new Button("Správa kategorií", "Command3", [this] { openCategories(); }),
            new Button("Parametry závodu", "Command4", [this] { openParameters(); }),
        }),
    }));
}

QGridLayout *RaceEditor::fieldGrid()
{
    constexpr int perLine = 3;
    constexpr Input words = Input::text(30);
    constexpr Input temperature = Input::text(10);
    constexpr Input points = Input::signedDecimal(4);
    const std::pair<const char *, QWidget *> fields[] = {
        {"Datum:", m_date},
        {"Kategorie:", m_categories},
        {"Disciplína:", m_disciplines},
        {"Číslo závodu:", m_fields.text("codex", words)},
        {"Označení:", m_fields.text("typzavodu", words)},
        {"Počet kol:", m_fields.choice("pocetkol", {{"1", 1}, {"2", 2}})},
        {"Losuje se:", m_fields.text("losujese", Input::digits(3))},
        {"Otáčí se:", m_fields.text("otacise", Input::digits(3))},
        {"Doplněk A:", m_fields.text("adder", points)},
        {"Hodnota Z:", m_fields.text("zvalue", points)},
        {"Hodnota F:", m_fields.text("fvalue", Input::digits(4))},
        {"Max hodnota", m_fields.text("maxvalue", Input::digits(4))},
        {"Min. přirážka", m_fields.text("minprir", Input::digits(2))},
        {"Vypočtená přirážka:", m_fields.text("calcpenalty", points)},
        {"Použitá přirážka:", m_fields.text("applpenalty", points)},
        {"Počasí:", m_fields.text("weather", words)},
        {"Teplota vzduchu:", m_fields.text("airtemp", temperature)},
        {"Teplota start:", m_fields.text("starttemp", temperature)},
        {"Sníh:", m_fields.text("snow", words)},
        {"Teplota sněhu:", m_fields.text("snowtemp", temperature)},
        {"Teplota cíl:", m_fields.text("finishtemp", temperature)},
    };

    // A field takes two grid columns, the caption and the box, so three fields make six columns.
    QGridLayout *grid = editorGrid();
    addField(grid, 0, 0, "Závody v sérii", m_raceList, 2 * perLine - 1);
    for (int place = perLine; const auto &[caption, field] : fields) {
        field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // three even columns
        field->setMinimumWidth(fontMetrics().averageCharWidth() * 16);
        addField(grid, place / perLine, 2 * (place % perLine), caption, field);
        grid->setColumnStretch(2 * (place % perLine) + 1, 1);
        ++place;
    }
    grid->addLayout(row({m_fields.check("pohar", "Pohárové body"),
                         m_fields.check("prirazka", "Body ze závodu"), stretch, m_count}),
                    grid->rowCount(), 1, 1, 2 * perLine - 1);
    return grid;
}

void RaceEditor::refresh()
{
    // Comes before the early return, so an open parameters window is checked even when no race is
    // selected any more.
    if (m_frmParametry)
        m_frmParametry->closeIfOutdated();
    const auto &[curSZ, curZav] = m_hub.selection();
    setShown(this, curSZ.has_value());
    // Without a race just the add button remains, so that a series can get its first one.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        setShown(control, curZav || control == m_add);
    if (!curZav)
        return;

    Database &db = m_hub.office().db();
    std::vector<ChoiceField::Choice> categories;
    for (const Kategorie &category : categoriesInDisplayOrder(db))
        categories.push_back({category.textc, category.kat});
    // Choices are set before m_fields.show(), so that the codes held by the race have entries to
    // match.
    m_categories->setChoices(categories);

    std::vector<ChoiceField::Choice> disciplines;
    for (const Discipliny &discipline : disciplinesInStoredOrder(db))
        disciplines.push_back({discipline.textc, discipline.id});
    m_disciplines->setChoices(disciplines);

    // Throws if the selected race is not in the database, so the selection must be up to date by
    // now.
    m_race = db.find<Zavody>(*curZav).value();
    // The assumed number of runs goes into a copy. m_race keeps the stored value, as it is the row
    // that storeField() hands to changeField().
    Zavody shown = m_race;
    shown.pocetkol = m_race.runCount(); // a race that holds no number of runs has two
    m_fields.show(shown);
    m_count->setText(registeredCountText(db.count<Zavodnik>(*curZav)));
    listRaces();
}

void RaceEditor::storeField(const QString &field, const Value &value)
{
    // The race list is built again because its texts describe the races and may contain the
    // changed field.
    m_hub.office().db().changeField(m_race, field, value);
    listRaces();
}

void RaceEditor::listRaces()
{
    std::vector<ChoiceField::Choice> choices;
    for (const Zavody &race : m_hub.office().db().rows<Zavody>(m_race.sz))
        choices.push_back({GetZavSlovy(m_hub.office(), raceOf(race), choiceTextLength), race.zavod});
    m_raceList->setChoices(choices);
    // New choices are followed by the current race, so that the box goes on showing it.
    m_raceList->setValue(m_race.zavod);
}

void RaceEditor::add()
{
    const int sz = m_hub.selection().curSZ.value();
    // select() refreshes this panel before it returns, so the date that gets the focus already
    // belongs to the new race.
    m_hub.select({sz, addRace(m_hub.office(), sz)});
    m_date->setFocus();
}

void RaceEditor::remove()
{
    deleteAfterAsking(this,
                      {"Spolu se závodem budou smazány výsledky závodů. Pokračovat ?",
                       "Opravdu si přejete smazat závod ?", "Vymazání závodu bylo dokončeno"},
                      [this] { deleteRace(m_hub.office(), raceOf(m_race)); });
    // Reads the selection again, since m_race may be a row that no longer exists.
    m_hub.Activate();
}

void RaceEditor::openCategories()
{
    betweenBackups(this, m_hub.office(), [this] { KategorieForm(m_hub.office(), this).exec(); });
    // Makes refresh() load the category choices again after they may have been edited.
    m_hub.Activate();
}

void RaceEditor::openParameters()
{
    // One window at a time: while it is open, the button brings it to the front. Closing deletes
    // it and clears the pointer, so the next click builds a new one.
    if (!m_frmParametry) {
        betweenBackups(this, m_hub.office(),
                       [this] { m_frmParametry = new Parametry(m_hub.office(), raceOf(m_race), this); });
        m_frmParametry->setAttribute(Qt::WA_DeleteOnClose);
    }
    // show() returns at once, unlike the exec() of the other forms, so the main window can change
    // the race while this one is open.
    m_frmParametry->show();
    m_frmParametry->raise();
    m_frmParametry->activateWindow();
}

bool RaceEditor::closeParameters()
{
    // No open window counts as closed. Otherwise the result of close() is false when the window
    // refuses, and MainWindow::closeEvent() then stops.
    return !m_frmParametry || m_frmParametry->close();
}

} // namespace quendo
