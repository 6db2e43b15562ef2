/*
 * Searches the points lists, registers hits in a series, and edits, finds and removes the
 * registered skiers. `m_skiers` and `m_culyzfound` back the two grids, and a grid's row number
 * indexes its vector directly, so a changed vector has to be passed to `zap` again. After a
 * database change `refresh` rereads the skiers and fills the detail and race panels from the
 * current hit or the current skier, as `m_showsHit` tells. Without a series the form has no
 * controls, and only `closing` copes with that.
 */
#include "preparation/ui/prezentace.h"

#include "library/office.h"
#include "library/texts.h"
#include "lists/grid.h"
#include "platform/ui/messages.h"
#include "preparation/registration.h"
#include "preparation/skier_search.h"
#include "preparation/start_list_import.h"
#include "preparation/ui/impzav_form.h"
#include "preparation/ui/race_panel.h"
#include "preparation/ui/search_field.h"
#include "preparation/ui/skier_detail.h"

#include <QTimer>

namespace quendo {
namespace {

using namespace std::chrono_literals;

constexpr auto doneTitle = "Akce provedena";
constexpr auto notDoneTitle = "Akce neprovedena";
constexpr auto searchTitle = "Hledání ukončeno";
constexpr auto workingText = "Probíhá zpracování příkazu ... ";
constexpr auto overwriteTitle = "Opravdu si přejete přepsat údaje o lyžařích ? ";

QString codeText(int kod)
{
    return rightAligned(kod, 7);
}

QString codeAndName(const Skier &skier)
{
    return codeText(skier.kod) + " - " + skier.jmeno + u' ' + skier.prijmeni;
}

QString codeAndSurname(const Skier &skier)
{
    return codeText(skier.kod) + " - " + skier.prijmeni + u' ' + skier.jmeno;
}

} // namespace

void Prezentace::closing()
{
    // Without a series the constructor returned early and the grids used below are null.
    if (m_series.sz == 0)
        return;
    updatezavodniky(m_db, m_series.sz);
    // The loop walks its own list, not `m_skiers`, which `refresh` replaces after each removal.
    for (const Lyzari &skier : skiersWithoutRace(m_db, m_series.sz)) {
        if (confirm(this, "Lyžař :" + codeAndSurname(skier) + " nejede žádný závod!",
                    "Vymazat závodníka ? ")) {
            dropSkier(m_db, skier);
            refresh();
        }
    }
    // One transaction, so the column widths and options are stored together or not at all.
    m_db.transaction([this] {
        m_registered->saveWidths();
        m_found->saveWidths();
        m_options.store();
    });
}

// What is shown

void Prezentace::refresh()
{
    m_skiers = registeredSkiers(m_db, m_series.sz);
    m_registered->zap(m_skiers);
    m_registeredHeading->setText("Prezentovaní závodníci pro závod : "
                                 + rightAligned(std::ssize(m_skiers), 6));
    // The panel stays on the side it was on, so a refresh in the middle of work on a hit does not
    // jump to a registered skier.
    if (m_showsHit)
        showHit();
    else
        showRegistered();
}

void Prezentace::showRegistered()
{
    m_showsHit = false;
    const auto skier = currentSkier();
    if (skier)
        m_detail->showRegistered(*skier);
    else
        m_detail->showNobody();
    // The pointer is to a local copy that ends with this method, so the panel must not hold on to
    // it.
    m_races->zobrazprozavod(skier ? &*skier : nullptr);
}

void Prezentace::showHit()
{
    const auto hit = currentOf(*m_found, m_culyzfound);
    // With no current hit the panel falls back to the registered skiers, and `showRegistered`
    // clears `m_showsHit`, so the flag does not stay set over an empty list of hits.
    if (!hit)
        return showRegistered();
    m_showsHit = true;
    m_detail->showHit(*hit);
    m_races->zobrazprozavod(nullptr);
}

// The reread comes first, because a skier just added is not in the grid before it. The last call
// then moves the panel off a hit, which `refresh` alone would have kept.
void Prezentace::standOnSkier(int kod)
{
    refresh();
    m_registered->standOn(u"kod", kod);
    showRegistered();
}

void Prezentace::setHits(std::vector<Vlb> hits)
{
    m_culyzfound = std::move(hits);
    m_found->zap(m_culyzfound);
    m_found->standOnFirst();
    m_foundHeading->setText("Nalezení závodníci v listině bodů : "
                            + rightAligned(std::ssize(m_culyzfound), 7));
    // Somebody working on a registered skier is not disturbed by new hits; `search` calls
    // `showHit` itself.
    if (m_showsHit)
        showHit();
}

void Prezentace::setHitsVisible(bool visible)
{
    m_foundHeading->setVisible(visible);
    m_found->setVisible(visible);
}

std::optional<Lyzari> Prezentace::currentSkier() const
{
    return currentOf(*m_registered, m_skiers);
}

// Edits

void Prezentace::editShown(const QString &field, const Value &value)
{
    // The row comes from the grid that the panel follows. `value()` throws when there is no
    // current row, so edits may arrive only while somebody is shown.
    const int row = (m_showsHit ? m_found : m_registered)->currentRow().value();
    // Checked for a hit as well, since its code is the one `registerHit` will register it under.
    if (field == u"kod" && !acceptsCode(valueAs<int>(value)))
        return;
    if (m_showsHit) {
        editHit(row, field, value);
    } else if (field != u"kod") {
        editSkier(row, field, value);
    } else {
        const int runRecords = changeCode(m_db, m_skiers[row], valueAs<int>(value));
        refresh();
        showMessage(this, {QString::number(runRecords)});
    }
}

void Prezentace::editSkier(int row, const QString &field, const Value &value)
{
    changeSkier(m_db, m_skiers[row], field, value);
    refresh();
}

// Changes only the copy in memory. The edit reaches the database if the hit is then registered,
// and is lost when `setHits` brings in new hits.
void Prezentace::editHit(int row, const QString &field, const Value &value)
{
    setField(m_culyzfound[row], field, value);
    m_found->zap(m_culyzfound);
    showHit();
}

bool Prezentace::acceptsCode(int kod)
{
    if (!isRegistered(m_db, m_series.sz, kod))
        return true;
    // The refused code was not written anywhere, so showing the rows again puts the previous one
    // back in the field.
    refresh();
    warn(this, "Závodník s kódovým číslem již existuje", notDoneTitle, 2s);
    // The focus is on its way out of the field, and can only be fetched back afterwards.
    QTimer::singleShot(0, m_detail->code(), qOverload<>(&QWidget::setFocus));
    return false;
}

// Adding

void Prezentace::search()
{
    // `toInt` gives 0 for an empty field, so 0 stands for "no code". A nonzero code takes
    // precedence, and the name is then not searched for.
    const int kod = m_code->text().toInt();
    const QString text = m_office.characters().accentFree(m_name->text().trimmed());
    if (kod == 0 && text.isEmpty())
        return m_code->offer();

    const Hits hits = kod != 0 ? searchByCode(m_db, m_series, kod) : searchByName(m_office, m_series, text);
    // Done for an empty result too, so the hits of an earlier search do not linger behind the
    // message.
    setHits(hits.culyzfound);
    setHitsVisible(!m_culyzfound.empty());
    if (m_culyzfound.empty())
        return reportNoHit(kod, text);

    // A hit from secondary lists only is never added automatically, even when it is the single
    // one; the user has to add it.
    if (hits.areOnlySecondary) {
        inform(this, "Závodník : " + codeText(kod) + " - " + text + " nalezen jen ve vedlejší listině",
               searchTitle);
    } else if (m_culyzfound.size() == 1 && m_autoAdd->isChecked()) {
        registerHit(m_culyzfound.front());
        m_code->clear();
        return m_code->offer();
    }
    // Called explicitly because `setHits` turns to the hit only if the panel was already on one.
    showHit();
    m_found->setFocus();
}

void Prezentace::reportNoHit(int kod, const QString &text)
{
    const QString sought = kod != 0 ? "s kódovým číslem " + codeText(kod) : "se jménem " + text;
    inform(this, "Závodník " + sought + " nenalezen", searchTitle);
    (kod != 0 ? m_code : m_name)->offer();
}

void Prezentace::addCurrentHit()
{
    const auto hit = currentOf(*m_found, m_culyzfound);
    // A hit with code 0 cannot be registered as it stands; the user can first give it a code by
    // editing it.
    if (!hit || hit->kod == 0)
        return;
    registerHit(*hit);
    m_registered->setFocus();
}

// `hit` may refer into `m_culyzfound`, as it does when called from `search`, so that vector must
// not be replaced before the last use here. A skier who was already registered is still made
// current, and the warning then explains why nobody was added.
void Prezentace::registerHit(const Vlb &hit)
{
    const bool isNew = pridejho(m_db, m_series.sz, hit);
    standOnSkier(hit.kod);
    if (!isNew)
        warn(this, "Závodník již je pro závod prezentován", notDoneTitle, 2s);
    else if (m_announceAdding->isChecked())
        inform(this, "Závodník " + codeAndName(hit) + " prezentován", doneTitle, 2s);
}

void Prezentace::addUnlisted()
{
    const Skier skier = addUnlistedSkier(m_db, m_series, valueAs<QString>(m_unlistedCategory->value()),
                                         currentSkier().value_or(Lyzari()));
    standOnSkier(skier.kod);
    if (m_announceAdding->isChecked())
        inform(this, "Závodník " + codeAndSurname(skier) + " prezentován", doneTitle, 2s);
    // The panel is already on the new skier, so the selected surname is theirs and typing replaces
    // it.
    m_detail->surname()->setFocus();
    m_detail->surname()->selectAll();
}

void Prezentace::importStartList()
{
    if (!ImpzavForm::askImportovat(m_office, m_series.listina, this))
        return;
    WaitMessage wait(this, workingText);
    const auto lastFound = pridejimport(m_db, m_series, [&](int number, int count) {
        wait.setText("Importuji závodníka č. " + rightAligned(number, 5) + " z " + rightAligned(count, 5));
    });
    // With no result the hits of the previous search stay as they are.
    if (lastFound)
        setHits(*lastFound);
    refresh();
}

// The registered

void Prezentace::findRegistered()
{
    const QString text = m_sought->text().trimmed();
    if (text.isEmpty())
        return;
    // The first character alone decides between a search by code and one by name.
    const bool isCode = text.front().isDigit();
    if (const auto kod = isCode ? leadingNumber(text) : nextWithName(text);
        kod && m_registered->standOn(u"kod", *kod)) {
        showRegistered();
        m_registered->setFocus();
    } else {
        inform(this,
               (isCode ? "Závodník s kódovým číslem " : "Závodník se jménem ") + text + " neprezentován",
               searchTitle, 1s);
    }
}

// Searching again for the same name moves on to the next match, in the order the grid shows. With
// rows ordered 4, 0, 2 and row 0 current, a repeated search looks only at row 2.
std::optional<int> Prezentace::nextWithName(const QString &text)
{
    std::span<const int> rows = m_registered->order();
    if (const auto current = m_registered->currentRow(); current && text == m_hlvzavode)
        rows = {std::ranges::find(rows, *current) + 1, rows.end()};
    const auto row = firstWithName(m_office.characters(), m_skiers, rows, text);
    // Forgetting the name after a miss makes the next search for it start from the top again.
    m_hlvzavode = row ? text : QString();
    return row ? std::optional(m_skiers[*row].kod) : std::nullopt;
}

void Prezentace::removeCurrent()
{
    const auto skier = currentSkier();
    if (!skier)
        return;
    // With the option off, the left side is already true and no question is asked. `removeAll`
    // asks regardless of it.
    if (!m_confirmRemoving->isChecked()
        || confirm(this, "Chystáte se vyřadit ze závodu závodníka " + codeAndName(*skier) + ". Pokračovat ?",
                   "Opravdu si přejete vyřadit závodníka ? "))
        remove(skier->kod, "Závodník " + codeAndName(*skier) + " byl vyřazen ze závodu");
}

void Prezentace::removeAll()
{
    if (confirm(this, "Chystáte se vyřadit ze závodu všechny závodníky. Pokračovat ?",
                "Opravdu si přejete vyřadit VŠECHNY závodníky? "))
        remove(std::nullopt, "Všichni závodníci byli vyřazeni ze závodu");
}

// An empty `kod` stands for all skiers of the series.
void Prezentace::remove(std::optional<int> kod, const QString &announcement)
{
    {
        // The inner block ends the wait message before the announcement appears.
        const WaitMessage wait(this, workingText);
        removeSkiers(m_office, m_series.sz, kod);
        // Cleared before `refresh`, so the panel leaves a hit and shows whoever is now current
        // among the registered.
        m_showsHit = false;
        refresh();
    }
    if (m_announceRemoving->isChecked())
        inform(this, announcement, doneTitle, 2s);
}

void Prezentace::rewriteNames()
{
    if (!confirm(this,
                 "Chystáte se přepsat jména závodníků podle standardu FIS - příjmení velkými písmeny "
                 "a bez diakritiky. Tato funkce se používá zejména u závodů ENL. Pokračovat ?",
                 "Opravdu si přejete přepsat jména závodníků ? "))
        return;
    removeDiacritics(m_office, m_series.sz);
    refresh();
}

void Prezentace::updateFromLists()
{
    if (!confirm(this, "Údaje o lyžařích budou přepsány z aktuální listiny bodů. Pokračovat ?",
                 overwriteTitle))
        return;
    // `m_skiers` does not follow the user's sorting, so the skiers are collected by the grid's
    // order before they are handed over. The hits that come back replace those of the last search.
    std::vector<Lyzari> inListOrder;
    for (const int row : m_registered->order())
        inListOrder.push_back(m_skiers[row]);
    setHits(refreshFromLists(m_db, m_series, std::move(inListOrder)));
    setHitsVisible(true);
    refresh();
}

void Prezentace::updateTopPoints()
{
    if (!confirm(this, "Údaje o top bodech budou přepsány z aktuální listiny bodů. Pokračovat ?",
                 overwriteTitle))
        return;
    refreshTopPoints(m_db, m_series.sz);
    setHitsVisible(true);
    refresh();
}

} // namespace quendo
