/*
 * Builds the fields for the runs and jury of a race, fills them from database rows and writes them
 * back on closing. `forEachRow` pairs rows with field sets, and loading and storing both go
 * through it, so the panels that create the fields must be built before the first load. `m_stored`
 * keeps the rows as first read: it is compared with the database to notice an outside change, and
 * it is the base the field values are laid over when storing. An empty `m_pockol` means there is
 * nothing to store.
 */
#include "preparation/ui/parametry.h"

#include "library/office.h"
#include "library/texts.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>

namespace quendo {
namespace {

constexpr Input nationInput = Input::text(3);
constexpr int headingLength = 70;
constexpr int runPanelWidth = 440;
constexpr int juryPanelWidth = 580;
constexpr int shortFieldWidth = 52;

struct CourseField
{
    const char *caption;
    const char *name;
    Input input;
};

/// The lines of a run's panel, each with one field or two.
const std::vector<std::vector<CourseField>> courseLines{
    {{"Č. homologace ", "homolnr"}},
    {{"Název tratě", "nameofcourse"}},
    {{"Nadmořská výška startu", "start", Input::digits(4)}, {"cíle", "finish", Input::digits(4)}},
    {{"Převýšení", "drop", Input::digits(4)}, {"délka tratě", "length", Input::digits(4)}},
    {{"Počet branek", "gates", Input::digits(3)}, {"se změnou směru", "gateswithchange", Input::digits(3)}},
    {{"Startovní čas", "starttime"}},
};

/// In the order of `juryid`.
constexpr std::array juryCaptions{"Technický delegát", "Arbitr",         "Arbitr asistent", "Ředitel závodu",
                                  "Velitel tratě",     "Rozhodčí start", "Rozhodčí cíl"};

// Grid columns of a run's panel. Two fields fill all four; a single field starts in column 1 and
// spans the remaining 3.
enum RunColumn : int { Caption, FirstValue, SecondCaption, SecondValue, RunColumns };

void addCourseLine(QGridLayout &grid, FieldSet &fields, const std::vector<CourseField> &line)
{
    // Read once, before any widget goes in: the first one raises the row count, and the second
    // pair of a line would otherwise drop to the next row.
    const int at = grid.rowCount();
    // `place` is 0 for the first field and 2 for the second, so "start" takes columns 0 and 1 and
    // "finish" 2 and 3. A third field would land on top of the second.
    for (int place = Caption; const CourseField &described : line) {
        TextField *field = fields.text(described.name, described.input);
        field->setMinimumWidth(shortFieldWidth);
        grid.addWidget(label(described.caption, field), at, place,
                       place == Caption ? Qt::Alignment() : Qt::AlignRight);
        grid.addWidget(field, at, place + 1, 1, line.size() == 1 ? RunColumns - FirstValue : 1);
        place = SecondCaption;
    }
}

void addSetterLine(QGridLayout &grid, FieldSet &fields, const QString &setid)
{
    const int at = grid.rowCount();
    TextField *name = fields.text("name");
    TextField *nation = fields.text("nat", nationInput);
    if (setid == u"E") { // kept and copied with the others, but never shown
        for (TextField *field : {name, nation}) {
            // A field left out of the layout gets no parent from it; this ties its lifetime to the
            // panel.
            field->setParent(grid.parentWidget());
            field->hide();
        }
        return;
    }

    nation->setMinimumWidth(shortFieldWidth);
    if (setid == u"0")
        grid.addWidget(label("Stavitel", name), at, Caption);
    else
        grid.addLayout(row({label(setid == u"A" ? "Předjezdci:" : ""), stretch, label(setid, name)}), at,
                       Caption);
    // Spans columns 1 and 2, which leaves column 3 to the nation.
    grid.addWidget(name, at, FirstValue, 1, SecondValue - FirstValue);
    grid.addWidget(nation, at, SecondValue);
}

// The choice's value is the race key as text, which `takeOver` turns back into a key. The window's
// own race is not filtered out; choosing it brings back what is stored.
std::vector<ChoiceField::Choice> racesOfSeries(Office &office, int sz)
{
    std::vector<ChoiceField::Choice> choices;
    for (const Zavody &race : office.db().rows<Zavody>(sz))
        choices.push_back({GetZavSlovy(office, raceOf(race)), raceOf(race).text()});
    return choices;
}

// Goes through a fresh `R`, so only values that have a field are carried over, and the target's
// run number and `setid` stay as they are. Nothing is stored yet.
template <Row R>
void copyValues(const FieldSet &from, FieldSet &to)
{
    R values;
    from.readInto(values);
    to.show(values);
}

} // namespace

// `m_stored` is initialized by a member function that reads `m_office` and `m_pockol`, so both
// must stay declared ahead of it in the class.
Parametry::Parametry(Office &office, RaceKey race, QWidget *parent)
    : Form("Zadání parametrů závodu ", parent)
    , m_office(office)
    , m_race(race)
    , m_pockol(initdata(office.db(), race))
    , m_stored(parametersOf(race))
    , m_zcehovzit(new ChoiceField(racesOfSeries(office, race.sz)))
{
    setWindowModality(Qt::NonModal);
    m_zcehovzit->setObjectName("zcehovzit");
    QWidget *secondRun = runPanel(2, "Technické parametry 2kolo");
    setLayout(column({
        heading(GetZavSlovy(office, race, headingLength)),
        row({runPanel(1, "Technické parametry 1.kolo"), secondRun}),
        juryPanel(),
        stretch,
        row({new Button("Převzít z :", [this] { takeOver(); }), m_zcehovzit,
             new Button("Druhé = První ", [this] { copyFirstRun(); }), stretch, backButton()}),
    }));
    // An empty `m_pockol` also compares unequal to 2, so the second panel is hidden then too. Its
    // fields exist in any case, and `copyFirstRun` can rely on them.
    secondRun->setHidden(m_pockol != 2);

    if (m_pockol)
        load(m_stored);
    else
        showMessage(parent, {"Toto je problém"});
}

QWidget *Parametry::runPanel(int kz, const QString &caption)
{
    auto *panel = new QGroupBox(caption);
    panel->setObjectName(QString("kolo%1").arg(kz));
    panel->setMinimumWidth(runPanelWidth);
    auto *grid = new QGridLayout(panel);
    grid->setColumnStretch(SecondCaption, 1);
    for (const auto &line : courseLines)
        addCourseLine(*grid, m_runs[kz].course, line);
    for (const char *setid : setterIds)
        addSetterLine(*grid, m_runs[kz].setters[setid], setid);
    return panel;
}

QWidget *Parametry::juryPanel()
{
    auto *panel = new QGroupBox("Jury:");
    panel->setObjectName("jury");
    panel->setMinimumWidth(juryPanelWidth);
    auto *grid = new QGridLayout(panel);
    for (int place = 1; const char *caption : {"Jméno ", "Příjmení", "Stát", "Číslo"})
        grid->addWidget(label(caption), 0, place++);

    // The id counts up along with the captions and doubles as the grid row, so reordering
    // `juryCaptions` alone would tie a caption to another member's fields.
    for (int juryid = Jury::Delegate; const char *caption : juryCaptions) {
        FieldSet &fields = m_jury[juryid];
        TextField *first = fields.text("first");
        TextField *code = fields.text("code", Input::text(4)); // a text, so it may be empty or begin with 0
        code->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), code));
        grid->addWidget(label(caption, first), juryid, 0);
        for (int place = 1;
             TextField * field : {first, fields.text("last"), fields.text("nat", nationInput), code})
            grid->addWidget(field, juryid, place++);
        // Hidden for the others but still in the field set, so a code they have is loaded and
        // stored with the rest.
        code->setHidden(juryid != Jury::Delegate);
        ++juryid;
    }
    return panel;
}

// `visit` must accept all three row types. The map lookups create an empty field set for a key
// that no panel has made, instead of failing.
void Parametry::forEachRow(RaceParameters &rows, const auto &visit)
{
    for (Kolozavodu &course : rows.courses)
        visit(course, m_runs[course.kz].course);
    for (Setters &setter : rows.setters)
        visit(setter, m_runs[setter.kz].setters[setter.setid]);
    for (Jury &member : rows.jury)
        visit(member, m_jury[member.juryid]);
}

RaceParameters Parametry::parametersOf(RaceKey race) const
{
    // The run count is this window's own even when another race is read in `takeOver`, so the rows
    // fit the panels here. The fallback to 1 lets the constructor fill `m_stored` when the race
    // does not exist.
    return raceParameters(m_office.db(), race, m_pockol.value_or(1));
}

void Parametry::load(RaceParameters rows)
{
    forEachRow(rows, [](const auto &stored, FieldSet &fields) { fields.show(stored); });
}

void Parametry::closeIfOutdated()
{
    // Unsaved typing does not count as a change, because it lives only in the fields and touches
    // neither side of this comparison.
    if (!m_pockol || parametersOf(m_race) == m_stored)
        return;
    // Must come before `close`: it is what makes `closing` return without writing the old values
    // over the new ones.
    m_pockol.reset();
    close();
}

void Parametry::closing()
{
    if (!m_pockol)
        return;
    // Starting from the stored rows keeps their keys, and whatever has no field, unchanged.
    RaceParameters rows = m_stored;
    forEachRow(rows, [](auto &stored, const FieldSet &fields) { fields.readInto(stored); });
    storeRaceParameters(m_office.db(), rows);
}

void Parametry::copyFirstRun()
{
    if (!confirm(this, "Převzít údaje z prvního kola do kola druhého ?", "Převzetí dat kola",
                 QMessageBox::Yes))
        return;
    copyValues<Kolozavodu>(m_runs[1].course, m_runs[2].course);
    for (const char *setid : setterIds)
        copyValues<Setters>(m_runs[1].setters[setid], m_runs[2].setters[setid]);
}

// Only the fields change here. `m_stored` still holds this race's rows, so `closing` writes the
// values taken over under this race's keys, not the source's.
void Parametry::takeOver()
{
    const auto source = valueAs<QString>(m_zcehovzit->value());
    if (!source.isEmpty()
        && confirm(this, "Převzít všechny údaje ze zvoleného závodu ?", "Převzetí parametrů závodu"))
        load(parametersOf(RaceKey::fromText(source)));
}

} // namespace quendo
