/*
 * Builds the panel of output commands and turns what is set on it into a job. The constructor
 * first makes a hidden button for every output; the `add...` methods then show the ones they need
 * and put them into the grid, so an output that no column asks for stays hidden. A click goes
 * through `command`, which stores the selection, reads the controls with `options` and runs the
 * action through the dispatcher. The controls are found by object name, which ties the code that
 * makes them to the code that reads them.
 */
#include "outputs/ui/output_panel.h"

#include "library/series.h"
#include "library/ui/backup_actions.h"
#include "outputs/entry_exports.h"
#include "outputs/result_tables.h"
#include "outputs/ui/hand_over.h"
#include "outputs/ui/reporty_form.h"
#include "platform/ui/fields.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace quendo {
namespace {

/// What differs between the columns of the two runs.
struct RunColumn
{
    const char *heading;
    // IDs of outputs, to be passed to `output`.
    const char *startList, *summary, *interim, *unofficial, *official;
    // The referee's report is not one of the outputs, so its button needs a caption and a control
    // name here.
    const char *refereeCaption, *refereeControl;
};

constexpr RunColumn runColumns[] = {
    {"1. kolo", "51A", "51D", "71C", "71B", "71A", "Protokol arbitra 1.kolo", "Command13"},
    {"2. kolo a celkové výsledky", "52A", "52D", "72C", "72B", "72A", "Protokol arbitra 2.kolo", "Command14"},
};

// The first row below the columns of the runs: `addRun` stacks seven parts, which fill rows 0 to
// 6. It has to change when a part is added there.
constexpr int handOverRow = 7;

/// Stacks the parts in a column of the grid.
void stack(QGridLayout &grid, int row, int column, std::initializer_list<LayoutPart> parts)
{
    // A part holds either a widget or a layout, and takes one row in both cases.
    for (const LayoutPart &part : parts) {
        if (part.widget) {
            grid.addWidget(part.widget, row++, column);
        } else {
            // Nested layouts take over the spacing of the grid, so that their lines stand as far
            // apart as the rows.
            part.layout->setSpacing(grid.verticalSpacing());
            grid.addLayout(part.layout, row++, column);
        }
    }
}

/// Tab follows the order in which the controls were put into the layout.
QWidget *chainTabs(QLayout &layout, QWidget *previous = nullptr)
{
    // Goes by index, which is the order of adding, so in the grid Tab runs down one column before
    // it enters the next. The last control reached is returned, so that the chain continues from a
    // nested layout into whatever follows it.
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem *item = layout.itemAt(index);
        if (item->layout()) {
            previous = chainTabs(*item->layout(), previous);
        } else if (item->widget() && item->widget()->focusPolicy() != Qt::NoFocus) {
            if (previous)
                QWidget::setTabOrder(previous, item->widget());
            previous = item->widget();
        }
    }
    return previous;
}

} // namespace

OutputPanel::OutputPanel(Office &office, std::function<PrintOptions()> printOptions)
    : QGroupBox("Výstupy")
    , m_office(office)
    , m_printOptions(std::move(printOptions))
    , m_stored(office)
    , m_dispatch(this, office)
{
    setObjectName("conVystup");
    for (const Output &each : outputs()) {
        // The button keeps a reference to its output, so the collection behind `outputs()` has to
        // outlive the panel. All buttons are made before the columns are built, since `output`
        // only looks them up.
        command(each.caption, each.control, [this, &each](const OutputJob &job) {
            m_dispatch.run(each, job.race, job.options);
        })->hide();
    }
    // Never shown and always ticked, yet `options` reads it: this is what lets the outputs with
    // the `Standing` trait run.
    QCheckBox *standings = checkBox("Nové vzhledy sestav", "CheckWC");
    standings->setChecked(true);
    standings->hide();

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(5);
    addEntryLists(*grid);
    addRun(*grid, 1);
    addRun(*grid, 2);
    addHandOver(*grid);
    // Has to come before `chainTabs`, which walks the finished layout. It also makes the controls
    // children of this panel, where `options` can find them.
    setLayout(column({grid, stretch, commonOptions()}));
    chainTabs(*layout());
    // Starts disabled, until a race is set.
    setRace(std::nullopt);
}

void OutputPanel::setRace(std::optional<RaceKey> race)
{
    m_race = race;
    setEnabled(race.has_value());
    const auto series = race ? m_office.db().find<Souborzavodu>(race->sz) : std::nullopt;
    // The penalty can be printed only in a series that has a points list. Without a race, or with
    // a series that is no longer stored, the button is off as well.
    button(outputNamed(penaltyReport).control)->setEnabled(series && series->hasPointsList());
}

Button *OutputPanel::button(const QString &control) const
{
    // Searches the children of the panel by object name, and gives null if there is none.
    return findChild<Button *>(control);
}

Button *OutputPanel::command(const QString &caption, const QString &control,
                             std::function<void(const OutputJob &)> action)
{
    const auto run = [this, action = std::move(action)] {
        // The race is looked up at the time of the click, not when the button was made.
        if (!m_race)
            return;
        // Stored before the action, so the selection is kept even if the action fails.
        storeSelection(m_office, {m_race->sz, m_race});
        action(m_dispatch.job(*m_race, options()));
        // Not reached if the action throws.
        emit commandDone();
    };
    auto *made = new Button(caption, control, run);
    // A parent is needed at once: the button may never enter a layout, and `button` finds only
    // children of the panel.
    made->setParent(this);
    return made;
}

Button *OutputPanel::output(const QString &id)
{
    // The same button that the constructor made, so an ID can stand in only one place of the grid.
    Button *found = button(outputNamed(id).control);
    found->show();
    return found;
}

QCheckBox *OutputPanel::checkBox(const QString &caption, const QString &name, const QString &key)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    // Without a key the box is not stored, and starts anew with each panel.
    if (!key.isEmpty())
        m_stored.bind(key, box);
    return box;
}

TextField *OutputPanel::numberField(const QString &name, int digits, const QString &meaning)
{
    auto *field = new TextField(Input::digits(digits));
    field->setObjectName(name);
    field->setToolTip(meaning);
    field->setAccessibleName(meaning);
    // The key is derived from the name: the field "AFTER1" is stored under "REPAFTER1".
    m_stored.bindNumber("REP" + name, field);
    return field;
}

QLayout *OutputPanel::optionGroup(const QString &prompt, const QString &name, const QStringList &captions,
                                  const QStringList &keys)
{
    auto *group = new QButtonGroup(this);
    group->setObjectName(name);
    QBoxLayout *line = row({label(prompt)});
    for (int id = 0; const QString &caption : captions) {
        auto *option = new QRadioButton(caption);
        // Numbering starts at 1, in the order of the captions. `options` passes these numbers on
        // as the grouping and as `nattj`, so reordering the captions changes what is stored and
        // printed.
        group->addButton(option, ++id);
        line->addWidget(option);
    }
    line->addStretch();
    for (const QString &key : keys) // the last one decides what is loaded
        m_stored.bind(key, group);
    return line;
}

void OutputPanel::addEntryLists(QGridLayout &grid)
{
    QBoxLayout *disciplines = row({});
    // The code forms both names: "SJ" gives the box "chSJ", which `options` reads, and the key
    // "REPSEZSJ".
    for (const QString code : {"SJ", "SL", "OS", "SO"})
        disciplines->addWidget(checkBox(code, "ch" + code, "REPSEZ" + code));
    stack(grid, 0, 0,
          {heading("Seznamy"), output("32E"), disciplines, checkBox("Jen bez prohlášení", "chProhl"),
           optionGroup("dle:", "Optiongroup1", {"Stát", "Kraj", "Oddíl"}, {"REPRAZENI", "REPOG1"}),
           output("51B"), output("51C"), output("45A"), output("45B")});
}

void OutputPanel::addRun(QGridLayout &grid, int kz)
{
    // `kz` is 1 or 2. It picks the entry of `runColumns` and is also the column of the grid, as
    // column 0 holds the entry lists.
    const RunColumn &run = runColumns[kz - 1];
    const QString digit = QString::number(kz);
    // The run's digit is part of the names, so run 1 gets "SL1OD", "SL1DO" and "AFTER1". `options`
    // looks them up in just this form.
    TextField *first = numberField("SL" + digit + "OD", 2, "Číslo prvního závodu souhrnné listiny");
    TextField *last = numberField("SL" + digit + "DO", 2, "Číslo posledního závodu souhrnné listiny");
    TextField *after = numberField("AFTER" + digit, 3, "Počet závodníků v nadpisu průběžných výsledků");
    const auto report = [this, kz] {
        if (m_race) // not a `command`: it stores no selection
            openRefereeReport(window(), m_office, *m_race, kz);
    };
    auto *referee = new Button(run.refereeCaption, run.refereeControl, report);
    stack(grid, 0, kz,
          {heading(run.heading), output(run.startList),
           row({{output(run.summary), 1}, first, label("-"), last}),
           row({{output(run.interim), 1}, label("po ", after), after}), output(run.unofficial), referee,
           output(run.official)});
}

void OutputPanel::addHandOver(QGridLayout &grid)
{
    // Wraps an export function, which returns the name of the file it wrote, into an action that
    // also announces that name.
    const auto entries = [this](QString (*write)(const OutputJob &)) {
        return [this, write](const OutputJob &job) { announceExport(window(), write(job)); };
    };
    const auto mail = [this](const ResultsRecipient &recipient) {
        // The recipient is captured by value, because the action outlives this call.
        return [this, recipient](const OutputJob &job) { mailResults(window(), job, recipient); };
    };
    stack(grid, handOverRow, 1,
          {heading("Po závodě"), output(penaltyReport),
           command("Export do XLS", "ExportXLS", entries(exportEntriesAsSpreadsheet)),
           command("Export do CSV", "ExportCSV", entries(exportEntriesAsText))});
    // Starts one row lower, beside the penalty button, as the heading stands only in the first
    // column. Both stacks then end in the same row.
    stack(grid, handOverRow + 1, 2,
          {command("Export do XML", "Command5", [this](const OutputJob &job) { exportXml(window(), job); }),
           command("Odeslat výsledky zpracovateli", "Command11", mail(resultsProcessor)),
           command("Odeslat výsledky do FIS", "Command10", mail(federation))});
}

QLayout *OutputPanel::commonOptions()
{
    QLayout *nationOrClub = optionGroup("V grafických sestavách tisknout:", "Optiongroup2",
                                        {"Stát", "Oddíl", "Stát / Oddíl"}, {"STATTJ", "REPOG2"});
    Button *templates = command("Parametry sestav", "ParametrySestav", [this](const OutputJob &job) {
        // Declared outside the callback, so that the form is built within `betweenBackups` but
        // runs after it has returned.
        std::optional<ReportyForm> form;
        betweenBackups(window(), m_office, [&] { form.emplace(window(), job); });
        form->exec();
    });
    return column({nationOrClub, row({checkBox("Sada sestav (jeden den)", "chkSada", "MAINVYSTSADA"), stretch,
                                      templates})});
}

OutputOptions OutputPanel::options() const
{
    // These names have to match the ones given when the controls were made; the lookups rely on
    // finding each of them.
    const auto ticked = [this](const char *name) { return findChild<QCheckBox *>(name)->isChecked(); };
    // Gives the number that `optionGroup` assigned, or -1 if no option is chosen.
    const auto chosen = [this](const char *name) { return findChild<QButtonGroup *>(name)->checkedId(); };
    const auto number = [this](const char *name) {
        return valueAs<int>(findChild<TextField *>(name)->value());
    };
    // Designated initialisers have to keep the order in which `OutputOptions` declares its fields.
    return {.chSJ = ticked("chSJ"),
            .chSL = ticked("chSL"),
            .chOS = ticked("chOS"),
            .chSO = ticked("chSO"),
            .chProhl = ticked("chProhl"),
            .chkSada = ticked("chkSada"),
            .grouping = Grouping(chosen("Optiongroup1")),
            .nattj = chosen("Optiongroup2"),
            .AFTER1 = number("AFTER1"),
            .AFTER2 = number("AFTER2"),
            .SL1OD = number("SL1OD"),
            .SL1DO = number("SL1DO"),
            .SL2OD = number("SL2OD"),
            .SL2DO = number("SL2DO"),
            .CheckWC = ticked("CheckWC"),
            .print = m_printOptions()};
}

} // namespace quendo
