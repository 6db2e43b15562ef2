/*
 * Lets the user choose a series and edit its fields, and opens the forms for registration, points
 * lists and cup points. refresh() loads the selected series into m_series, and storeField() writes
 * a single changed field back through it. In contrast to the race editor, a stored field is
 * followed by the hub's Activate(), so the other panels are refreshed too. Choosing or adding a
 * series passes the hub a selection that names no race.
 */
#include "frame/series_editor.h"

#include "frame/editor_parts.h"
#include "library/reference_tables.h"
#include "library/skier_tables.h"
#include "library/texts.h"
#include "library/ui/backup_actions.h"
#include "preparation/ui/body.h"
#include "preparation/ui/listiny_form.h"
#include "preparation/ui/prezentace.h"

#include <QGridLayout>
#include <QLabel>

namespace quendo {

SeriesEditor::SeriesEditor(Hub &hub)
    : QGroupBox("Série závodů")
    , m_hub(hub)
    , m_fields([this](const QString &field, const Value &value) { storeField(field, value); })
    , m_timingTypes(m_fields.choice("typmereni"))
    , m_mainLists(m_fields.choice("listina"))
    , m_secondaryLists(m_fields.choice("list2"))
    , m_add(new Button("Přidej sérii", "Command1", [this] { add(); }))
{
    // The menu bar finds the panel by this name.
    setObjectName("conSZ");
    m_count->setObjectName("lblPocet");
    m_seriesList->setObjectName("Combo1");
    // Names a series and leaves the race open; MainWindow::select() stores that and reads the
    // result back.
    m_seriesList->onEdited([this](const Value &sz) { m_hub.select({valueAs<int>(sz)}); });

    setLayout(column({
        fieldGrid(),
        row({
            m_add,
            new Button("Smaž sérii", "Command2", [this] { remove(); }),
            new Button("Prezentace", "Command3", [this] { openRegistration(); }),
            new Button("Správa listin", "Command4", [this] { openPointsLists(); }),
            new Button("Správa bodů", [this] { openCupPoints(); }),
        }),
    }));
}

QGridLayout *SeriesEditor::fieldGrid()
{
    constexpr Input name = Input::text(30);
    constexpr Input title = Input::text(80);
    constexpr Input nation = Input::text(3);
    QGridLayout *grid = editorGrid();
    // Puts a name and its nation side by side in one half of the grid. For column 3 the caption is
    // in 3, the name in 4 and the nation in 5.
    const auto addWithNation = [&](int line, int column, const QString &caption, const QString &field,
                                   const QString &nationField) {
        addField(grid, line, column, caption, m_fields.text(field, name));
        TextField *nationBox = m_fields.text(nationField, nation);
        nationBox->setToolTip("Stát");
        grid->addWidget(nationBox, line, column + 2);
    };

    // The grid has two halves of three columns, starting at 0 and 3. A field without a nation
    // spans the two columns after its caption, and one across the whole line spans five.
    addField(grid, 0, 0, "Série závodů:", m_seriesList, 5);
    addWithNation(1, 0, "Místo :", "place", "nat");
    grid->addWidget(m_count, 1, 3, 1, 3, Qt::AlignRight);
    addField(grid, 2, 0, "Pořadatel:", m_fields.text("organizer", name), 2);
    addField(grid, 2, 3, "Organizátor:", m_fields.text("organizer2", name), 2);
    addField(grid, 3, 0, "Název závodu :", m_fields.text("titleofrace1", title), 5);
    // The second and third title lines have no caption, so they are placed in column 1 directly,
    // under the first.
    grid->addWidget(m_fields.text("titleofrace2", title), 4, 1, 1, 5);
    grid->addWidget(m_fields.text("titleofrace3", title), 5, 1, 1, 5);
    addWithNation(6, 0, "Časomíra:", "timing", "timingnat");
    addWithNation(6, 3, "Zpracování výsledků:", "processing", "processingnat");
    addField(grid, 7, 0, "Typ měření:", m_timingTypes, 2);
    addField(grid, 7, 3, "Typ závodu:", m_fields.choice("typzavodu", {{"VEKA", "VEKA"}, {"FIS", "FIS"}}), 2);
    addField(grid, 8, 0, "Listina bodů:", m_mainLists, 2);
    addField(grid, 8, 3, "Vedlejší listina (česká)", m_secondaryLists, 2);
    // Columns 1 and 4 hold the names in the two halves. They alone take up extra width, so
    // captions and nation boxes keep their size.
    for (const int names : {1, 4}) {
        grid->setColumnMinimumWidth(names, fontMetrics().averageCharWidth() * 22);
        grid->setColumnStretch(names, 1);
    }
    return grid;
}

void SeriesEditor::refresh()
{
    const auto sz = m_hub.selection().curSZ;
    // The group itself stays visible without a series, and the add button with it, so that a first
    // series can be made.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        setShown(control, sz || control == m_add);
    if (!sz)
        return;

    Database &db = m_hub.office().db();
    std::vector<ChoiceField::Choice> timingTypes;
    for (const Typymereni &type : db.rows<Typymereni>())
        timingTypes.push_back({type.nazev, type.port});
    m_timingTypes->setChoices(timingTypes);

    // The entry with the value 0 stands before the stored lists, so both boxes have something to
    // offer even if no list exists.
    std::vector<ChoiceField::Choice> pointsLists{{"Bez LB", 0}};
    for (const Listiny &list : db.rows<Listiny>())
        pointsLists.push_back({list.nazev, list.listina});
    m_mainLists->setChoices(pointsLists);
    m_secondaryLists->setChoices(pointsLists);

    // Follows the choices, so that the codes in the series have entries to match. Throws if the
    // selected series is not in the database.
    m_series = db.find<Souborzavodu>(*sz).value();
    m_fields.show(m_series);
    m_count->setText(registeredCountText(db.count<Lyzari>(*sz)));
    listSeries();
}

void SeriesEditor::storeField(const QString &field, const Value &value)
{
    m_hub.office().db().changeField(m_series, field, value);
    // Ends in refresh(), which reads the series again and rebuilds the series list with its new
    // text.
    m_hub.Activate();
}

void SeriesEditor::listSeries()
{
    std::vector<ChoiceField::Choice> choices;
    for (const Souborzavodu &series : m_hub.office().db().rows<Souborzavodu>())
        choices.push_back({GetSZSlovy(m_hub.office(), series.sz, choiceTextLength), series.sz});
    m_seriesList->setChoices(choices);
    // Setting the value after the choices keeps the current series shown in the rebuilt list.
    m_seriesList->setValue(m_series.sz);
}

void SeriesEditor::add()
{
    m_hub.select({addSeries(m_hub.office())});
    // The box is found by the name of its field, so "place" must stay the same here and in
    // fieldGrid(). The selection before it has already filled the panel with the new series.
    findChild<TextField *>("place")->setFocus();
}

void SeriesEditor::remove()
{
    deleteAfterAsking(
        this,
        {"Spolu se sérií závodů budou smazány závody, výsledky závodů a prezentovaní závodníci. Pokračovat ?",
         "Opravdu si přejete smazat sérii závodů", "Vymazání série závodů bylo dokončeno"},
        [this] { deleteSeries(m_hub.office(), m_series.sz); });
    // Until this call m_series may still hold the deleted row.
    m_hub.Activate();
}

void SeriesEditor::openRegistration()
{
    // The timer stands still for as long as the registration is open. Activate() is not called
    // here because withoutPeriodicBackups() ends with it.
    m_hub.withoutPeriodicBackups([this] {
        betweenBackups(this, m_hub.office(),
                       [this] { Prezentace(m_hub.office(), m_hub.selection(), window()).exec(); });
    });
}

void SeriesEditor::openPointsLists()
{
    ListinyForm(m_hub.office(), this).exec();
    // Lists may have been added, renamed or deleted, so the choices of both boxes are loaded
    // again.
    m_hub.Activate();
}

void SeriesEditor::openCupPoints()
{
    // Needs no Activate() of its own: the main window refreshes in changeEvent() when it becomes
    // active again.
    Body(m_hub.office(), this).exec();
}

} // namespace quendo
