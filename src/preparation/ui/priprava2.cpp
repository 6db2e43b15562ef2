/*
 * Runs the draw of the second run on the entries that qualified for it, which the constructor
 * hands to DrawForm. The spinners supply the first position and the number of skiers to reverse;
 * orderSecondRun() uses both and returns the values for the next step. The work stays in entries()
 * until closing() passes the storing to the base form.
 */
#include "preparation/ui/priprava2.h"

#include "library/office.h"
#include "library/texts.h"
#include "library/times.h"
#include "lists/draw_lists.h"
#include "preparation/second_run_order.h"

#include <QBoxLayout>
#include <QFormLayout>

namespace quendo {
namespace {

struct FirstRunText
{
    QUENDO_FIELDS((QString, timesf))
};

} // namespace

Priprava2::Priprava2(Office &office, RaceKey race, QWidget *parent)
    : DrawForm(office, race, qualifiedForSecondRun(office.db(), race), grdLos2K, parent)
    , m_startOrder(startOrderNumbering(&Zavodnik::bib2, "LOS2PSPREP"))
    , m_reversed(new CountSpinner("psOtocit", 0))
{
    setWindowTitle("Příprava druhého kola - " + race.text() + ". Počet závodníků do 2.kola "
                   + rightAligned(std::ssize(entries()), countWidth));
    // The qualification is needed because the constructor's parameter `race` hides the method of
    // that name.
    m_reversed->advanceTo(DrawForm::race().otacise);
    layOut({startOrderPanel()});
}

QWidget *Priprava2::startOrderPanel()
{
    auto *controls = new QFormLayout;
    controls->addRow("Od pořadí startu:", m_startOrder.next);
    controls->addRow("Otočit prvních :", m_reversed);
    return panel("Určit pořadí startu:", "conPS", controls,
                 {{"Přiřadit automaticky", "comProved", [this] { orderEverybody(); }},
                  {"Přiřadit &ručně aktuální", "comPridat", [this] { numberSelected(m_startOrder); }},
                  {"Vše smazat", "comSmazat", [this] { clearNumbers(m_startOrder); }}},
                 m_startOrder.overwrite);
}

Records Priprava2::listedRows() const
{
    std::vector<Joined<Zavodnik, FirstRunText>> rows;
    // The time text is made anew from `timesofar` for each listing and joined to a copy of the
    // entry, so it is never stored with the entry.
    for (const Zavodnik &entry : entries())
        rows.push_back(
            {entry, {Domin(entry.timesofar, "m:ss.dd", Fraction::Truncated, LeadingZero::Blanked)}});
    return toRecords(rows);
}

void Priprava2::orderEverybody()
{
    // Both spinners are read before either is advanced; pressing the button again therefore
    // continues from the returned step instead of repeating this one.
    const SecondRunStep next = orderSecondRun(entries(), {m_startOrder.next->value(), m_reversed->value()});
    m_startOrder.next->advanceTo(next.first);
    m_reversed->advanceTo(next.reversed);
    showEntriesAscending();
}

void Priprava2::closing()
{
    storeWith([this] { storeSecondRunOrder(office().db(), raceOf(race()), entries()); });
}

} // namespace quendo
