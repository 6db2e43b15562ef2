/*
 * Runs one timed run from a single form: six status lists in pairs, the ranking with the general
 * commands, and a panel for the way of timing. A status button picks a competitor from a list,
 * performs a move on m_run and, unless the operator cancelled, calls showLists(). That reads the
 * lists from the database once and hands them to the form's grids and to the spectators' windows.
 * m_AktCursor remembers which list was touched last and so decides whom corrections and some
 * buttons mean.
 */
#include "timing/ui/kolozavodu_form.h"

#include "library/office.h"
#include "library/roll_up.h"
#include "library/ui/backup_actions.h"
#include "platform/ui/messages.h"
#include "timing/devices.h"
#include "timing/run_setup.h"
#include "timing/ui/device_panel.h"
#include "timing/ui/list_mark.h"
#include "timing/ui/oprava.h"
#include "timing/ui/row_button.h"
#include "timing/ui/zadej_cas.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace quendo {
namespace {

using enum StatusList;

constexpr int gap = 4;

constexpr StatusGrids::Counters counters{
    {{"< Start : ", "DNS > : "}, {"< Trať : ", "DNF > : "}, {"< Cíl : ", "DSQ > : "}}};

/// Whether the device gives a finish to the row on which the on-course list stands.
bool finishesByQueue(const QString &typmereni)
{
    // A way of timing without a device, such as by hand, yields null here and so counts as not
    // going by queue.
    const Device *device = deviceOf(typmereni);
    return device && device->assignment == Device::Assignment::ByQueue;
}

/// Closer than elsewhere, so that six lists fit a small screen.
QWidget *panel(const QString &name, QLayout *content)
{
    content->setContentsMargins(gap, gap, gap, gap);
    content->setSpacing(gap);
    return namedPanel(name, content);
}

} // namespace

// The order of the members matters: m_finishesByQueue asks m_run for its way of timing, so m_run
// must be declared before it.
KolozavoduForm::KolozavoduForm(Office &office, RunKey run, std::optional<StatusList> &AktCursor,
                               Spectators spectators, QWidget *parent)
    : Form("Měření - závod " + runText(office, run), parent)
    , m_office(office)
    , m_run(office.db(), run)
    , m_AktCursor(AktCursor)
    , m_spectators(std::move(spectators))
    , m_finishesByQueue(finishesByQueue(m_run.typmereni()))
    , m_grids(office, run.kz, counters)
{
    standInTaskBar();
    setWindowState(Qt::WindowMaximized);
    // Must exist before updatujframy() below, since showLists() refreshes this panel as well.
    m_timing = timingPanel();
    setLayout(row({{statusPanels(), 3}, {column({{controlPanel(), 1}, m_timing}), 2}}));
    layout()->setContentsMargins(gap, gap, gap, gap);
    // Follows setLayout(), because Qt sets a tab order only between widgets of the same window.
    tabThroughListsFirst();
    // The cursor outlives the form, so the list touched last in an earlier form is marked again
    // here. This needs the marks that marked() made while the panels were built.
    markAktCursor();

    // Goes through the member, as the parameter has been moved from. A touch of the ranking in a
    // spectators' window then counts as a touch of CUPOR here.
    for (SpectatorWindow *spectators : m_spectators) {
        if (spectators)
            connect(spectators, &SpectatorWindow::rankingTouched, this, [this] { setAktCursor(CUPOR); });
    }

    initprokolo(office.db(), run);
    updatujframy();
}

void KolozavoduForm::closing()
{
    m_timing->store();
    m_grids.saveWidths();
    m_timing->stop(); // last, because after a failure the operator may choose to go on timing
}

void KolozavoduForm::keyPressEvent(QKeyEvent *event)
{
    // One Esc too many after a dialog must not close the port in the middle of the race.
    if (!event->matches(QKeySequence::Cancel))
        Form::keyPressEvent(event);
}

QLayout *KolozavoduForm::statusPanels()
{
    // These helpers make the moves for the buttons. Those from to() and doing() ask nothing and
    // return true, so the lists are always shown again; asking() binds a method that can return
    // false when its dialog is cancelled.
    const auto to = [this](QLatin1String runStatus) {
        return [this, runStatus](const StatusRow &competitor) {
            m_run.setStatus(competitor.kod, runStatus);
            return true;
        };
    };
    const auto doing = [this](void (TimedRun::*move)(int)) {
        return [this, move](const StatusRow &competitor) {
            (m_run.*move)(competitor.kod);
            return true;
        };
    };
    const auto asking = [this](auto move) { return std::bind_front(move, this); };
    // Used for both the finish and DNF, so either can also be given to a competitor who is still
    // in the waiting list.
    const Choose racing = [this] { return racingCompetitor(); };

    QWidget *waiting =
        statusPanel("conWFS", CUWFS, CUDNS,
                    {statusButton("v Na &Trať", currentOf(CUWFS), asking(&KolozavoduForm::sendOnCourse)),
                     statusButton("> D&NS", currentOf(CUWFS), to(status::DNS))},
                    statusButton("< Na &Start", currentOf(CUDNS), to(status::WFS)));
    QWidget *onCourse =
        statusPanel("conOTC", CUOTC, CUDNF,
                    {statusButton("^ N&a Start", currentOf(CUOTC), doing(&TimedRun::takeStartBack)),
                     statusButton("v Do &Cíle", racing, asking(&KolozavoduForm::finishByHand)),
                     statusButton("> DN&F", racing, to(status::DNF))},
                    statusButton("< Na T&rať", currentOf(CUDNF), to(status::OTC)));
    QWidget *finished =
        statusPanel("conQLF", CUQLF, CUDSQ,
                    {statusButton("^ Na Trať", currentOf(CUQLF), doing(&TimedRun::takeFinishBack)),
                     statusButton("> DS&Q", currentOf(CUQLF), asking(&KolozavoduForm::disqualify))},
                    statusButton("< Ne &DSQ", currentOf(CUDSQ), doing(&TimedRun::requalify)));
    return column({{waiting, 4}, {onCourse, 3}, {finished, 4}});
}

QWidget *KolozavoduForm::statusPanel(const QString &name, StatusList main, StatusList side,
                                     std::initializer_list<Button *> mainButtons, Button *backFromSide)
{
    QBoxLayout *overMain = row({m_grids.counter(main), stretch});
    for (Button *button : mainButtons)
        overMain->addWidget(button);
    return panel(name,
                 row({{column({overMain, marked(main)}), 7},
                      {column({row({backFromSide, stretch, m_grids.counter(side)}), marked(side)}), 4}}));
}

QWidget *KolozavoduForm::controlPanel()
{
    // Evaluated at the press, not now. Until some list has been touched there is no competitor to
    // correct.
    const auto touchedLast = [this] { return m_AktCursor ? m_grids.current(*m_AktCursor) : std::nullopt; };
    return panel("conPor", column({marked(CUPOR),
                                   row({new Button("&Inicializovat kolo", [this] { restart(); }),
                                        rowButton("&Oprava záznamu", touchedLast,
                                                  std::bind_front(&KolozavoduForm::correct, this)),
                                        new Button("Obnovit zobrazení", [this] { updatujframy(); }),
                                        new Button("&Zálohovat", [this] { backUpManually(this, m_office); }),
                                        backButton("Ukončit měření")})}));
}

TimingPanel *KolozavoduForm::timingPanel()
{
    // Whatever is neither a known device nor "File" is timed by hand.
    if (const Device *device = deviceOf(m_run.typmereni())) {
        // The panel gets callbacks instead of the form itself: one reads the current rows at the
        // moment of the call, the other shows the lists again after the panel has changed
        // something.
        return new DevicePanel(m_office, m_run, *device,
                               {[this] { return queues(); }, [this] { showLists(); }});
    }
    if (m_run.typmereni() == u"File")
        return new FilePanel(m_office);
    return new ManualPanel(m_office);
}

QWidget *KolozavoduForm::marked(StatusList list)
{
    // Besides wrapping the grid, this enters its mark in m_marks. It has to be called once for
    // each list, because markAktCursor() goes through all of them without checking for null.
    Grid *grid = m_grids[list];
    for (const auto signal : {&Grid::moved, &Grid::touched})
        connect(grid, signal, this, [this, list] { setAktCursor(list); });
    return m_marks[list] = new ListMark(grid);
}

/// The status buttons have access keys, so Tab leads from list to list.
void KolozavoduForm::tabThroughListsFirst()
{
    // Links each list to the one before it, so the chain follows the order of allStatusLists.
    for (size_t next = 1; next < allStatusLists.size(); ++next)
        setTabOrder(m_grids[allStatusLists[next - 1]], m_grids[allStatusLists[next]]);
    m_grids[CUWFS]->setFocus();
}

// The competitor is chosen at the press, through `choose`. A move that returns false has changed
// nothing to show, so the lists are left as they are.
Button *KolozavoduForm::statusButton(const QString &caption, Choose choose, Move move)
{
    return rowButton(caption, std::move(choose), [this, move = std::move(move)](const StatusRow &competitor) {
        if (move(competitor))
            showLists();
    });
}

KolozavoduForm::Choose KolozavoduForm::currentOf(StatusList list) const
{
    return [this, list] { return m_grids.current(list); };
}

std::optional<StatusRow> KolozavoduForm::racingCompetitor() const
{
    // An empty cursor differs from both lists and leaves here too, so the dereference below always
    // finds a value.
    if (m_AktCursor != CUWFS && m_AktCursor != CUOTC)
        return std::nullopt;
    const auto competitor = m_grids.current(*m_AktCursor);
    // If the touched list has no current row, the other one is tried: with the cursor on an empty
    // CUWFS, the current competitor of CUOTC is taken.
    return competitor ? competitor : m_grids.current(m_AktCursor == CUWFS ? CUOTC : CUWFS);
}

Queues KolozavoduForm::queues() const
{
    // A list without a current row gives no code, so that side of the queues stays empty.
    const auto codeIn = [this](StatusList list) {
        const auto competitor = m_grids.current(list);
        return competitor ? std::optional(competitor->kod) : std::nullopt;
    };
    return {.waiting = codeIn(CUWFS), .onCourse = codeIn(CUOTC)};
}

void KolozavoduForm::setAktCursor(StatusList list)
{
    m_AktCursor = list;
    markAktCursor();
}

void KolozavoduForm::markAktCursor()
{
    // At most one list is marked, and none while the cursor is empty.
    for (const StatusList list : allStatusLists)
        m_marks[list]->setMarked(list == m_AktCursor);
}

void KolozavoduForm::updatujframy()
{
    // The ranking is recomputed first, because showLists() only reads what is stored.
    m_run.updateporadi();
    showLists();
}

void KolozavoduForm::showLists()
{
    // Read once, so that the form and all spectators' windows show the same state.
    const StatusLists lists = updatujcursory(m_office.db(), m_run.key());
    // The row on which the on-course list stands takes the next finish, unless the operator moves it.
    m_grids.zap(lists, m_run.lastzav(),
                m_finishesByQueue ? m_run.courseOrder().nextToFinish(lists[CUOTC], m_run.key().kz)
                                  : std::nullopt);
    // After the grids are filled, since queues(), which the panel can call, reads their current
    // rows.
    m_timing->refresh();
    for (SpectatorWindow *spectators : m_spectators) {
        // The pointer turns null when its window is destroyed, so closed windows are passed over.
        if (spectators)
            spectators->updatujframy(m_run.key(), lists, m_run.lastzav());
    }
}

std::optional<Time> KolozavoduForm::askTime(TimeKind kind, const StatusRow &competitor)
{
    const HandEntry entry = m_timing->handEntry();
    // The clock is read before the dialog opens, so the time offered is that of the press and not
    // of the confirmation.
    return ZadejCas::ask(this, kind, entry.format, competitor.startnr,
                         entry.usesClock ? std::optional(timeOfDay()) : std::nullopt);
}

bool KolozavoduForm::sendOnCourse(const StatusRow &competitor)
{
    // Without a question the start is recorded at once, with the time of day if this way of timing
    // uses the clock and otherwise with a default Time. When the panel does ask, the time entered
    // is recorded as an intermediate.
    if (const HandEntry entry = m_timing->handEntry(); !entry.asksOnStart) {
        m_run.start(competitor.kod, entry.usesClock ? timeOfDay() : Time());
        return true;
    }
    const Kolozavodnika record = m_run.recordOf(competitor.kod); // if he has none, nothing is asked
    const auto time = askTime(TimeKind::Intermediate, competitor);
    if (time)
        m_run.passIntermediate(record.kod, *time);
    return time.has_value();
}

bool KolozavoduForm::finishByHand(const StatusRow &competitor)
{
    // Fetched ahead of the dialog for the same reason as in sendOnCourse().
    const Kolozavodnika record = m_run.recordOf(competitor.kod);
    const auto time = askTime(TimeKind::Finish, competitor);
    if (time)
        m_run.finish(record, *time);
    return time.has_value();
}

bool KolozavoduForm::disqualify(const StatusRow &competitor)
{
    const Kolozavodnika record = m_run.recordOf(competitor.kod);
    // The judge and rule already on the record are handed to the dialog; without a report from it
    // nothing is written.
    const auto report = ZadejCas::askGate(this, competitor.startnr, record.rozhodci, record.pravidlo);
    if (report)
        m_run.disqualify(record.kod, *report);
    return report.has_value();
}

void KolozavoduForm::correct(const StatusRow &competitor)
{
    Oprava dialog(m_office, m_run.key(), competitor.kod, m_timing->handEntry().format, this);
    // Who is sent on the course there, or given a start, takes his place in the queue of the finish.
    std::vector<Kolozavodnika> shown = m_run.records();
    // At once: the next impulse goes by the lists, and must not find somebody in them who has left.
    connect(&dialog, &Oprava::corrected, this, guarded(&dialog, [this, &shown] {
        // Passes on the records as they were before this correction and keeps the new ones in
        // `shown`. A second correction in the same dialog is thus compared with the state after
        // the first, not with the state at opening.
        m_run.takeIn(std::exchange(shown, m_run.records()));
        updatujframy();
    }));
    dialog.exec();
    // Done however the dialog was closed. The full updatujframy() follows because a correction can
    // change the ranking.
    UpdateStatusZavodnika(m_office.db(), m_run.key().race, competitor.kod);
    updatujframy();
}

void KolozavoduForm::restart()
{
    // Refusing the first question skips the second; the run is restarted only after both are
    // confirmed.
    if (!confirm(this,
                 "Chystáte se inicializovat znovu toto kolo závodu. Inicializace vrátí všechny"
                 "závodníky na start a zruší všechny zaznamenané časy. Pokračovat ?",
                 "Opravdu si přejete inicializovat kolo ? ")
        || !confirm(
            this,
            "Inicializování kola závodu je potenciálně nebezpečná akce. Potvrďte prosím ještě jednou, "
            "že si skutečně přejete pokračovat. ",
            "OPRAVDU si přejete INICIALIZOVAT kolo ? ", QMessageBox::No, QMessageBox::Warning))
        return;
    const int incomplete = m_run.restart();
    updatujframy();
    // The lists already show the restarted run by now. One message appears for each incomplete
    // competitor: two for a count of 2, none for 0.
    for (int told = 0; told < incomplete; ++told)
        showMessage(this, {"Data závodníka jsou neúplná"});
}

} // namespace quendo
