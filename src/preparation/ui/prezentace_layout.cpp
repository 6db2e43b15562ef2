/*
 * Builds the registration form and connects its controls to their handlers: the search on top,
 * hits above registered skiers on the left, skier detail and races on the right. Moving in either
 * grid turns the detail panel to that grid's current row. Checkboxes and the category choice are
 * bound to stored options here, and `closing` stores them. The series must be loaded before the
 * panels are built, and the first `refresh` has to wait until all of them exist.
 */
#include "library/categories.h"
#include "library/office.h"
#include "library/ui/backup_actions.h"
#include "lists/grid.h"
#include "lists/registration_lists.h"
#include "platform/ui/messages.h"
#include "preparation/ui/prezentace.h"
#include "preparation/ui/race_panel.h"
#include "preparation/ui/search_field.h"
#include "preparation/ui/skier_detail.h"

#include <QBoxLayout>
#include <QMenu>
#include <QShortcut>

// The controls of the registration form. What they do is in prezentace.cpp.

namespace quendo {
namespace {

std::vector<ChoiceField::Choice> categoryChoices(Database &db)
{
    std::vector<ChoiceField::Choice> choices;
    // The caption shows code and text, but the value is the code alone.
    for (const Kategorie &category : categoriesInDisplayOrder(db))
        choices.push_back({category.kat + " - " + category.textc, category.kat});
    return choices;
}

} // namespace

Prezentace::Prezentace(Office &office, const Selection &selection, QWidget *parent)
    : Form("Prezentace závodníků ", parent)
    , m_office(office)
    , m_db(office.db())
    , m_options(office)
{
    // Returning here leaves `m_series.sz` at 0 and the control pointers null; `closing` checks the
    // former before it touches the latter.
    if (!selection.curSZ) {
        office.log().write({.ID = "PREZ-ERR",
                            .popis = "Prezentace spuštěna bez aktivní série závodů",
                            .severity = Zavodlog::NothingSelected});
        setLayout(row({stretch, backButton()}));
        return;
    }
    // A series whose row is not found still gets its number, so `closing` does not take the form
    // for one opened without a series.
    m_series = m_db.find<Souborzavodu>(*selection.curSZ).value_or(Souborzavodu{.sz = *selection.curSZ});
    const auto race = selection.curZav ? m_db.find<Zavody>(*selection.curZav) : std::nullopt;

    // Created first because the race panel needs its last control. The callback carries no row, so
    // `editShown` works it out from the grid being shown.
    m_detail = new SkierDetail(categoryChoices(m_db), std::bind_front(&Prezentace::editShown, this));
    m_races = new RacePanel(m_db, m_detail->lastControl());
    // Of the height to share out on the left, the hits get 3 parts in 8 and the registered skiers
    // 5.
    setLayout(column({
        searchPanel(race ? race->kategorie : QString()),
        {row({{column({{foundPanel(), 3}, {registeredPanel(), 5}}), 1}, column({m_detail, {m_races, 1}})}),
         1},
        row({new Button("&Zálohovat", [this] { backUpManually(this, m_office); }), stretch, backButton()}),
    }));
    addShortcuts();

    constexpr int usualHeight = 690;
    resize(sizeHint().width(), usualHeight);
    setHitsVisible(false);
    refresh();
    m_code->setFocus();
}

QWidget *Prezentace::searchPanel(const QString &raceCategory)
{
    // Both search fields take this button, so it has to exist before them.
    m_search = new Button("Hledat", [this] { search(); });
    m_code = new SearchField("hlkod", m_search, Input::digits(codeDigits));
    m_name = new SearchField("hljmeno", m_search);
    // `search` prefers a nonzero code, so a code left behind would override the name just entered.
    connect(m_name, &TextField::entered, m_code, &QLineEdit::clear);
    // A typed code is there to be sought; it would be lost in the name field, which empties it.
    m_code->leadToSearchWhen([this] { return m_code->text().toInt() > 0; });
    m_autoAdd = option("PREHLEAUT", "Automaticky přidávat");

    m_unlistedCategory = new ChoiceField(categoryChoices(m_db));
    m_unlistedCategory->setObjectName("hlkat");
    m_options.bindText("PREHLEKAT", m_unlistedCategory, raceCategory);

    return namedPanel("conHledat",
                      row({label("Kód : ", m_code),
                           m_code,
                           label("Jméno: ", m_name),
                           {m_name, 1},
                           m_search,
                           m_autoAdd,
                           stretch,
                           new Button("Přidat &bezbodového závodníka", [this] { addUnlisted(); }),
                           label("z kategorie :", m_unlistedCategory),
                           m_unlistedCategory}));
}

QWidget *Prezentace::foundPanel()
{
    m_foundHeading = heading({});
    m_found = new Grid(grdFound, m_office);
    // Heading and grid keep their room while hidden, so `setHitsVisible` does not shift the panels
    // around them.
    keepPlaceWhenHidden(m_foundHeading);
    keepPlaceWhenHidden(m_found);
    // A grid edit brings its own row and goes straight to `editHit`, without the detour through
    // `editShown`.
    m_found->onEdited(std::bind_front(&Prezentace::editHit, this));
    // The other grid does the same for registered skiers, so the detail panel follows the grid
    // that was used last.
    for (const auto signal : {&Grid::moved, &Grid::touched})
        connect(m_found, signal, this, guarded(this, [this] { showHit(); }));

    auto *add = new Button("&Přidat do závodu", [this] { addCurrentHit(); });
    auto *mnshprefound = new QMenu(this);
    // The menu runs the button itself, so both ways of adding share one handler.
    mnshprefound->addAction("Přidat do závodu", add, &Button::run);
    // Qt emits `customContextMenuRequested` only under this policy.
    m_found->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the position is relative to the viewport, not to the whole widget, so it
    // is the viewport that maps it to the screen.
    connect(m_found, &QWidget::customContextMenuRequested, mnshprefound,
            [this, mnshprefound](QPoint at) { mnshprefound->popup(m_found->viewport()->mapToGlobal(at)); });

    m_announceAdding = option("PREFOUNDOZNAM", "Oznámení");
    return namedPanel("conFound",
                      column({m_foundHeading, {m_found, 1}, row({add, m_announceAdding, stretch})}));
}

QWidget *Prezentace::registeredPanel()
{
    m_registeredHeading = heading({});
    m_registered = new Grid(grdLyzari, m_office);
    m_registered->onEdited(std::bind_front(&Prezentace::editSkier, this));
    for (const auto signal : {&Grid::moved, &Grid::touched})
        connect(m_registered, signal, this, guarded(this, [this] { showRegistered(); }));

    auto *find = new Button("Hledat ", [this] { findRegistered(); });
    m_sought = new SearchField("hlvzavode", find);
    m_confirmRemoving = option("PRESELPOTVRZ", "Potvrzovat");
    m_announceRemoving = option("PRESELOZNAM", "Oznámení");
    auto *plainNames = new Button("Zrušit &diakritiku", [this] { rewriteNames(); });
    auto *topPoints = new Button("Aktualizovat Top body", [this] { updateTopPoints(); });

    QWidget *conSelected = namedPanel(
        "conSelected",
        column({m_registeredHeading,
                {m_registered, 1},
                row({new Button("&Odebrat ", [this] { removeCurrent(); }), m_confirmRemoving,
                     m_announceRemoving, stretch, m_sought, find}),
                row({new Button("Načíst ze souboru", [this] { importStartList(); }),
                     new Button("Aktualizovat z LB", [this] { updateFromLists(); }), topPoints, plainNames,
                     stretch, new Button("&Odebrat všechny", [this] { removeAll(); })})}));
    topPoints->hide();
    // Done after the button has been placed in the panel: showing a widget that has no parent
    // would open it as a separate window. The button is offered only to a series with a second
    // list.
    plainNames->setVisible(m_series.list2 != 0);
    return conSelected;
}

// `key` names both the stored option and the widget, so changing it would lose the user's saved
// setting.
QCheckBox *Prezentace::option(const QString &key, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(key);
    m_options.bind(key, box);
    return box;
}

void Prezentace::addShortcuts()
{
    // Ctrl+K goes to the code and Ctrl+J to the name, through the same `offer` that `search` uses.
    for (const auto &[key, field] : {std::pair(Qt::Key_K, m_code), std::pair(Qt::Key_J, m_name)})
        connect(new QShortcut(Qt::CTRL | key, this), &QShortcut::activated, field, &SearchField::offer);
}

} // namespace quendo
