/*
 * Loads one competitor's record of a run into editable boxes and writes the corrected values back.
 * The constructor's code or a typed bib leads to showCompetitor, which sets m_kod; readRecord then
 * fetches m_shown, and the status, times and report are filled from it. apply checks and corrects
 * against that same m_shown, so the boxes and m_shown have to be loaded together. Choosing another
 * status reads the record again and refills the times, which discards times typed before it.
 */
#include "timing/ui/oprava.h"

#include "library/office.h"
#include "library/texts.h"
#include "platform/ui/messages.h"
#include "timing/correction.h"
#include "timing/timed_run.h"
#include "timing/ui/time_boxes.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace quendo {
namespace {

/// How far a competitor got, which decides the times that are shown.
enum class Reached { Nothing, Start, Finish };

struct StatusOption
{
    const char *caption;
    QLatin1String status;
    Reached reached;
};

// The index of an option is also its button's id in m_options, so the order here sets the order on
// screen and the meaning of checkedId.
constexpr std::array<StatusOption, 7> options{{
    {"Na startu", status::WFS, Reached::Nothing},
    {"Na trati", status::OTC, Reached::Start},
    {"V cíli", status::QLF, Reached::Finish},
    {"DNS", status::DNS, Reached::Nothing},
    {"DNF", status::DNF, Reached::Start},
    {"DSQ", status::DSQ, Reached::Finish},
    {"DNQ", status::DNQ, Reached::Finish},
}};

/// Selects its content however it is entered, and reports a typed number only once it is whole.
class BibBox : public QSpinBox
{
public:
    BibBox()
    {
        setObjectName("startnr");
        setRange(0, highestNumber);
        // With tracking on, typing 125 would load the wearers of 1 and 12 on the way.
        setKeyboardTracking(false);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QSpinBox::focusInEvent(event);
        selectAll();
        if (event->reason() == Qt::MouseFocusReason) // the click itself is still to come
            QTimer::singleShot(0, this, &QSpinBox::selectAll);
    }
};

/// A hidden group keeps its place, so that nothing moves under the pointer.
QWidget *timeGroup(const QString &caption, const char *name, TimeBoxes *boxes)
{
    auto *group = new QGroupBox(caption);
    boxes->setObjectName(name);
    group->setLayout(row({boxes}));
    keepPlaceWhenHidden(group);
    return group;
}

} // namespace

Oprava::Oprava(Office &office, RunKey run, int kod, TimeFormat format, QWidget *parent)
    : Form("Oprava času závodníka", parent)
    , m_office(office)
    , m_run(run)
    , m_bib(new BibBox)
    , m_name(heading({}))
    , m_options(new QButtonGroup(this))
    , m_start(new TimeBoxes(format))
    , m_intermediate(new TimeBoxes(format, u'.', format == TimeFormat::Minutes ? 3 : TimeBoxes::longestTotal,
                                   Counting::SinceStart))
    , m_finish(new TimeBoxes(format))
    , m_runTime(new TimeBoxes(format, u'.', TimeBoxes::longestTotal, Counting::SinceStart))
{
    QLayout *times = column(
        {timeGroup("Startovní čas", "start", m_start), timeGroup("Mezičas 1", "timeim1", m_intermediate),
         timeGroup("Cílový čas", "finish", m_finish), timeGroup("Čas kola", "timefinish", m_runTime)});
    setLayout(column({competitorBoxes(), row({statusOptions(), {times, 1}}), reportBoxes(), stretch,
                      row({stretch, new Button("OK", [this] { apply(); }), backButton("Zavřít")})}));

    // Only the start and the finish are connected, so a run time typed by hand stays until one of
    // them settles again.
    for (const TimeBoxes *boxes : {m_start, m_finish})
        connect(boxes, &TimeBoxes::settled, this, &Oprava::offerRunTime);
    m_report.show(GateReport());
    // When the code is not found, m_shown stays empty and "OK" does nothing until a bib finds a
    // competitor.
    if (const auto entry = office.db().find<Zavodnik>(run.race, kod))
        showCompetitor(*entry);
}

QLayout *Oprava::competitorBoxes()
{
    // If several entries wear the number, the first is shown; if none does, the name, the record
    // and the times stay as they are.
    connect(m_bib, &QSpinBox::valueChanged, this, guarded(this, [this] {
                if (const auto wearers = wearersOf(m_office.db(), m_run.race, m_bib->value());
                    !wearers.empty())
                    showCompetitor(wearers.front());
            }));
    connect(new QShortcut(Qt::CTRL | Qt::Key_S, this), &QShortcut::activated, this,
            [this] { m_bib->setFocus(Qt::ShortcutFocusReason); });
    return row({label("St.č.", m_bib), m_bib, {m_name, 1}});
}

QWidget *Oprava::statusOptions()
{
    auto *group = new QGroupBox("Status:");
    auto *buttons = new QVBoxLayout(group);
    for (int id = 0; const StatusOption &option : options) {
        auto *button = new QRadioButton(option.caption);
        m_options->addButton(button, id++);
        buttons->addWidget(button);
        // A change of choice toggles two buttons, the one going off and the one coming on, and
        // only the latter may load. The signal also comes when showRecord checks a button.
        connect(button, &QRadioButton::toggled, this, guarded(this, [this, button] {
                    if (button->isChecked()) {
                        readRecord();
                        showOption();
                        showTimes();
                    }
                }));
    }
    return group;
}

QLayout *Oprava::reportBoxes()
{
    auto *boxes = new QFormLayout;
    boxes->addRow("Branka :", m_report.text("branka", Input::digits(3)));
    boxes->addRow("Rozhodčí:", m_report.text("rozhodci"));
    boxes->addRow("Pravidlo:", m_report.text("pravidlo"));
    return boxes;
}

void Oprava::showCompetitor(const Zavodnik &entry)
{
    // showRecord below reads the record by this code, so it has to be set first.
    m_kod = entry.kod;
    // Without the blocker, setValue would start the lookup by bib again, which could end on
    // another wearer of the same number.
    const QSignalBlocker silent(m_bib);
    m_bib->setValue(entry.startnr);
    m_name->setText(celejm(entry.jmeno, entry.prijmeni));
    setWindowTitle("Oprava záznamu závodníka s.č. " + rightAligned(entry.startnr, 3) + " - "
                   + m_name->text());
    makeRoomForCaption();
    showRecord();
}

void Oprava::readRecord()
{
    m_shown = m_kod ? m_office.db().find<Kolozavodnika>(m_run.race, *m_kod, m_run.kz) : std::nullopt;
}

void Oprava::showRecord()
{
    readRecord();
    const auto named = std::ranges::find_if(
        options, [this](const StatusOption &option) { return m_shown && m_shown->status == option.status; });
    // setChecked emits nothing if the button was already checked, as with two DNF competitors in a
    // row, so the option is shown explicitly to refresh the groups and the report.
    if (named != options.end()) {
        m_options->button(int(named - options.begin()))->setChecked(true);
        showOption();
    }
    showTimes();
}

void Oprava::showOption()
{
    // Needs a checked button: the id is -1 without one, and at() would throw. Both callers make
    // sure of it.
    const StatusOption &option = options.at(m_options->checkedId());
    // The parent is the group box made by timeGroup, so the frame and caption disappear with the
    // boxes. DNF, for example, keeps the start and intermediate time but hides the finish and run
    // time.
    for (const TimeBoxes *boxes : {m_start, m_intermediate})
        boxes->parentWidget()->setVisible(option.reached >= Reached::Start);
    for (const TimeBoxes *boxes : {m_finish, m_runTime})
        boxes->parentWidget()->setVisible(option.reached == Reached::Finish);
    // The record's report appears only under DSQ; any other status empties the fields, and apply
    // reads them as they stand.
    m_report.show(m_shown && option.status == status::DSQ ? GateReport::in(*m_shown) : GateReport());
}

void Oprava::showTimes()
{
    const Kolozavodnika record = m_shown.value_or(Kolozavodnika());
    // setTime does not emit settled, so filling the start and finish does not replace the loaded
    // run time with an offered one.
    m_start->setTime(record.start);
    m_intermediate->setTime(record.timeim1);
    m_finish->setTime(record.finish);
    m_runTime->setTime(record.timefinish);
}

/// Whenever the start or the finish settles. While both read as they were loaded, the run time loaded
/// with them is the one that they give, thousandths and all.
void Oprava::offerRunTime()
{
    // If a finish is mistyped and then typed back as it was, the loaded run time returns instead
    // of one computed anew.
    const bool asLoaded = m_start->readsAsGiven() && m_finish->readsAsGiven();
    m_runTime->setTime(asLoaded ? m_shown.value_or(Kolozavodnika()).timefinish
                                : offeredRunTime(m_start->total(), m_finish->total()));
}

void Oprava::apply()
{
    if (!m_shown)
        return;
    const int chosen = m_options->checkedId();
    // A TimeBoxes whose texts are unchanged returns the exact time it was given, so correcting
    // only the status does not cut the times to hundredths. Groups that are hidden are read as
    // well.
    Correction correction{.status = chosen < 0 ? QLatin1String() : options.at(chosen).status,
                          .start = m_start->total(),
                          .timeim1 = m_intermediate->total(),
                          .finish = m_finish->total(),
                          .timefinish = m_runTime->total()};
    m_report.readInto(correction.report);

    // The record may have changed since it was loaded. The boxes are refilled before the throw,
    // because nothing after it runs, and the typed values give way to the current ones.
    if (isOvertaken(m_office.db(), *m_shown, correction)) {
        showRecord();
        throw Refusal("Závodník mezitím dostal nový čas z časomíry. Oprava nebyla uložena, "
                      "zkontrolujte zobrazené údaje a zadejte ji znovu.");
    }
    correctRun(m_office.db(), *m_shown, correction);
    // Makes m_shown the record as now stored, so that a second "OK" is compared with it and not
    // with the state before this correction.
    showRecord();
    emit corrected();
}

} // namespace quendo
