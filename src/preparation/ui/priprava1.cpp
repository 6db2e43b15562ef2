/*
 * Runs the window that prepares a first run: it forms draw groups, gives a start order group by
 * group and hands out bibs. The handlers work on the rows in `entries()`, take the next letter or
 * number from a control, move that control on, and show the list again. Manual assignment to
 * selected rows goes through helpers of `DrawForm`, which take the same controls. `closing` writes
 * the entries to the database, after asking what to do with skiers who have no bib.
 */
#include "preparation/ui/priprava1.h"

#include "library/office.h"
#include "library/texts.h"
#include "lists/draw_lists.h"
#include "lists/grid.h"
#include "platform/ui/messages.h"
#include "preparation/ui/group_choosers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRandomGenerator>

namespace quendo {

Priprava1::Priprava1(Office &office, RaceKey race, QWidget *parent)
    : DrawForm(office, race, entriesToDraw(office.db(), race), grdLosovani, parent)
    , m_group(new GroupChooser)
    , m_overwritesGroup(storedCheckBox("Přepisovat", "check2", "LOSLSPREP"))
    , m_groupOrder(new QButtonGroup(this))
    , m_orderedLetter(new LetterBox)
    , m_startOrder(startOrderNumbering(&Zavodnik::bib, "LOSPSPREP"))
    , m_bibs{&Zavodnik::startnr,
             new CountSpinner("curSC", 1),
             storedCheckBox("Přepisovat", "check1", "LOSSCPREP"),
             {"Chystáte se přepsat startovní číslo závodníka. Pokračovat ?",
              "Opravdu si přejete přepsat startovní číslo? "},
             {"Chystáte se vymazat startovní čísla u všech závodníků . Pokračovat ?",
              "Opravdu si přejete vymazat startovní čísla? "}}
    , m_skipsMissing(storedCheckBox("Vynechávat chybějící čísla:", "check2", "LOSSCVYNECH"))
    , m_missingBibs(new TextField)
{
    // Composed once from the entries as loaded, so later edits do not change these counts.
    setWindowTitle("Příprava prvního kola - " + race.text()
                   + ". Počet závodníků: " + rightAligned(std::ssize(entries()), countWidth)
                   + " - Závodníci s body: " + rightAligned(countWithPoints(entries()), countWidth));
    // Qualified because the constructor's parameter `race` hides the method of that name.
    m_group->setChoice(firstGroupChoice(entries(), DrawForm::race().losujese));
    list()->onEdited([this](int row, const QString &field, const Value &value) {
        setField(entries()[row], field, displayText(value).toUpper()); // groups go by capital letters
        showEntries();
    });
    layOut({groupPanel(), startOrderPanel(), bibPanel()});
}

QWidget *Priprava1::groupPanel()
{
    // Some button names return in other panels, such as `comSmazat`, which all three have, so a
    // button is identified only together with its panel's name.
    return panel("Vytvořit losovací skupiny :", "conLos", column({m_group}),
                 {{"Vytvořit", "comVytvor", [this] { makeGroup(); }},
                  {"&Přidat ručně ", "comPridat", [this] { addSelectedToGroup(); }},
                  {"Vše smazat", "comSmazat", [this] { clearAllGroups(); }}},
                 m_overwritesGroup);
}

QWidget *Priprava1::startOrderPanel()
{
    m_groupOrder->setObjectName("og2");
    QBoxLayout *controls = column({});
    // The ids count up from `GroupOrder::Drawn`, and `orderNextGroup` casts the checked id back to
    // that type. The captions must therefore follow the order of the enum: the third one gets
    // `Drawn` + 2.
    for (int id = int(GroupOrder::Drawn);
         const char *caption : {"Rozlosovat", "Přiřadit dle bodů:", "Přiřadit dle CZ bodů",
                                "Dle kritéria vzestupně", "Dle kritéria sestupně"})
        controls->addWidget(addOption(*m_groupOrder, id++, caption));
    controls->addLayout(row({label("Skupinu :", m_orderedLetter), m_orderedLetter,
                             label("Od pořadí startu:", m_startOrder.next), m_startOrder.next, stretch}));

    return panel("Určit pořadí startu:", "conPS", controls,
                 {{"Provést", "comProved", [this] { orderNextGroup(); }},
                  {"Přiřadit &ručně ", "comPridat", [this] { numberSelected(m_startOrder); }},
                  {"Vymazat u LS", "Command1", [this] { clearGroupsStartOrder(); }},
                  {"Rozestupy", "Command2", [this] { makeGaps(); }},
                  {"Vše smazat", "comSmazat", [this] { clearStartOrder(); }}},
                 m_startOrder.overwrite);
}

QWidget *Priprava1::bibPanel()
{
    m_missingBibs->setObjectName("misCisla");
    options().bindText("LOSMISCISLA", m_missingBibs);
    return panel(
        "Zadat startovní číslo:", "conSC",
        column({row({label("Aktuální startovní číslo:", m_bibs.next), m_bibs.next, stretch}), m_skipsMissing,
                label("Chybějící čísla (oddělená čárkou)", m_missingBibs), m_missingBibs}),
        {{"Přiřadit ", "comPrirad", [this] { giveBibs(); }},
         {"Přiřadit ručně &SČ", "comPridat", [this] { giveBibToSelected(); }},
         {"Vše smazat", "comSmazat", [this] { clearNumbers(m_bibs); }}},
        m_bibs.overwrite);
}

void Priprava1::makeGroup()
{
    // The result is the choice to offer next, so pressing the button repeatedly carries on with
    // the following group.
    m_group->setChoice(formGroup(entries(), m_group->choice(), m_overwritesGroup->isChecked()));
    showEntriesAscending();
}

void Priprava1::clearAllGroups()
{
    // Ticking the overwrite box counts as consent, and the question is then skipped.
    if (!m_overwritesGroup->isChecked()
        && !ask({"Chystáte se vymazat losovací skupinu u všech závodníků . Pokračovat ?",
                 "Opravdu si přejete vymazat losovací skupinu? "}))
        return;
    clearGroups(entries());
    // Worked out anew from the cleared entries, the same way as when the window opened.
    m_group->setChoice(firstGroupChoice(entries(), race().losujese));
    showEntries();
}

void Priprava1::addSelectedToGroup()
{
    // The chooser is not moved on, so further selections go to the same group until the user
    // changes it.
    assignToSelected(&Zavodnik::losskupina, m_group->choice().letter, *m_overwritesGroup,
                     {"Chystáte se přepsat losovací skupinu u závodníka. Pokračovat ?",
                      "Opravdu si přejete přepsat losovací skupinu? "});
}

void Priprava1::orderNextGroup()
{
    // One press handles one group, beginning at the letter and number in the controls. The step
    // returned holds where the next group begins, and it is put back into the same two controls.
    const StartOrderStep next =
        orderGroup(entries(), {m_orderedLetter->letter(), m_startOrder.next->value()},
                   GroupOrder(m_groupOrder->checkedId()), *QRandomGenerator::system());
    m_orderedLetter->setLetter(next.letter);
    m_startOrder.next->advanceTo(next.first);
    showEntriesAscending();
}

void Priprava1::clearStartOrder()
{
    // The letter goes back to its default only when the numbers were really cleared; if the user
    // declines, the work continues where it was.
    if (clearNumbers(m_startOrder))
        m_orderedLetter->setLetter(StartOrderStep().letter);
}

void Priprava1::clearGroupsStartOrder()
{
    // Read once, so the group named in the question is the one that gets cleared. Unlike
    // `clearAllGroups`, this asks even when overwriting is ticked.
    const QString letter = m_orderedLetter->letter();
    if (!ask({"Chystáte se vymazat pořadí startu u losovací skupiny " + letter + ". Pokračovat ?",
              m_startOrder.beforeClearing.title}))
        return;
    clearStartOrderOfGroup(entries(), letter);
    showEntries();
}

void Priprava1::makeGaps()
{
    if (!ask(
            {"Chystáte se vytvořit rozestupy v pořadí startu tak, aby do mezer bylo možné přidat další závodníky. Pokračovat ?",
             "Opravdu si přejete vytvořit rozestupy? "}))
        return;
    spreadStartOrder(entries());
    showEntries();
}

void Priprava1::giveBibs()
{
    // With the box unticked the numbers typed in the field are ignored but stay there for later.
    const QString missing = m_skipsMissing->isChecked() ? m_missingBibs->text() : QString();
    // Numbering starts at the value shown, and the control then moves to the number returned, from
    // which a later press continues.
    m_bibs.next->advanceTo(assignBibs(entries(), m_bibs.next->value(), missing));
    showEntriesAscending();
}

void Priprava1::giveBibToSelected()
{
    // Checked here because `numberSelected` also serves the start order, to which the demands on a
    // bib do not apply.
    requireWearable(m_bibs.next->value());
    numberSelected(m_bibs);
}

// Skiers leave the race only if each question asked is answered with yes; one refusal keeps them
// all. With 5 of 40 lacking a bib there is one question, with 25 of 40 a second one follows, and
// with none lacking nothing is asked.
WithoutBib Priprava1::askAboutUnnumbered()
{
    const bool leave =
        countWithoutBib(entries()) > 0
        && confirm(this,
                   "Někteří závodníci nemají přiřazeno startovní číslo. Vymazat tyto závodníky ze závodu ?",
                   "Opravdu si přejete ukončit prezentaci? ")
        && (!mostHaveNoBib(entries())
            || confirm(this,
                       "Chystáte se vymazat více než polovinu závodníků ze závodu ? "
                       "Je to opravdu to, co chcete provést ? ",
                       "!!! Ještě jedno varování !!!"));
    return leave ? WithoutBib::LeaveRace : WithoutBib::Stay;
}

void Priprava1::closing()
{
    // Asked before `storeWith`, so the storing itself does not wait for an answer.
    const WithoutBib unnumbered = askAboutUnnumbered();
    storeWith([&] { storeDraw(office().db(), entries(), unnumbered); });
}

} // namespace quendo
