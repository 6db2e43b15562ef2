/*
 * Builds the panel of a skier's data and switches it between a registered skier, a search hit and
 * nobody. The controls are created through `m_fields`, which fills them from a Skier and hands
 * edits to the store function given to the constructor. showRegistered() and showHit() differ only
 * in the colour they pass to showSkier(). showNobody() empties and disables the panel, and the
 * next showSkier() enables it again.
 */
#include "preparation/ui/skier_detail.h"

#include "library/keys.h"
#include "preparation/discipline_fields.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace quendo {
namespace {

constexpr QColor registeredColour(0, 64, 0);
constexpr QColor hitColour(128, 0, 0);
constexpr QColor missingColour(255, 140, 140); // light enough to read both on

constexpr Input shortNumber = Input::digits(4);

/// Opens a closed list on the keys that would step through it. Each step would be a choice, and each
/// category passed on the way would take the skier out of his races.
class OpenBeforeChoosing : public QObject
{
public:
    explicit OpenBeforeChoosing(QComboBox *list)
        : QObject(list)
        , m_list(list)
    {}

protected:
    // Returning true keeps the key from the closed list, and false lets it through. Events other
    // than key presses are not touched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto &key = static_cast<QKeyEvent &>(*event);
        // Qt numbers Home, End, the four arrows, Page Up and Page Down consecutively, so this
        // range covers those eight keys.
        const bool moves = key.key() >= Qt::Key_Home && key.key() <= Qt::Key_PageDown;
        // Space, Tab and Enter have text that trims to nothing, and Escape gives a control
        // character, so these keep their usual effect. A letter or digit counts. front() is
        // reached only when the text is not empty.
        const bool spells = !key.text().trimmed().isEmpty() && key.text().front().isPrint();
        if (!moves && !spells)
            return false;
        m_list->showPopup();
        // The opened list gets the same key, so the first letter typed or the first arrow pressed
        // is not lost.
        QCoreApplication::sendEvent(m_list->view(), event);
        return true;
    }

private:
    QComboBox *m_list;
};

} // namespace

// `m_fields` has to stay the first member declared: members are initialised in the order of
// declaration, and the controls after it are made by it.
SkierDetail::SkierDetail(std::vector<ChoiceField::Choice> categories, FieldSet::Store store)
    : m_fields(std::move(store))
    , m_code(m_fields.text("kod", Input::digits(codeDigits)))
    , m_surname(m_fields.text("prijmeni"))
    , m_zpr(m_fields.check("zpr", "Do přirážky"))
    , m_prohlaseni(m_fields.check("prohlaseni", "Prohlášení "))
{
    setObjectName("conDetail");
    QGroupBox *topPoints = pointsGroup("Body:", "wc%1", shortNumber);
    TextField *over = m_fields.text("over", shortNumber);
    TextField *overp = m_fields.text("overp", shortNumber);
    TextField *ski = m_fields.text("ski");
    setLayout(column({personalFields(std::move(categories)),
                      row({pointsGroup("Hlavní listina:", "%1", Input::decimal(3)),
                           pointsGroup("Vedlejší listina:", "%1cz", Input::decimal(3)), topPoints}),
                      row({label("Losovací kritérium:", over), over, overp, ski, stretch}),
                      row({m_zpr, m_prohlaseni})}));
    // Hidden fields still belong to `m_fields`, so they are filled along with the visible ones.
    for (QWidget *neverShown : std::initializer_list<QWidget *>{topPoints, overp, ski})
        neverShown->hide();

    // Only the Button role is set here, so the box goes on inheriting the text colour that
    // showSkier() gives the panel. The red appears only while the background is filled, which is
    // switched per skier.
    for (CheckField *box : {m_zpr, m_prohlaseni}) {
        QPalette red;
        red.setColor(QPalette::Button, missingColour);
        box->setPalette(red);
        box->setBackgroundRole(QPalette::Button);
        box->setForegroundRole(QPalette::WindowText);
    }
}

QLayout *SkierDetail::personalFields(std::vector<ChoiceField::Choice> categories)
{
    auto *form = new QFormLayout;
    // Puts the field and whatever stands beside it on one form line, with the caption tied to the
    // field alone.
    const auto add = [form](const QString &caption, QWidget *field,
                            std::initializer_list<LayoutPart> beside = {}) {
        QBoxLayout *line = row({field});
        if (beside.size() > 0)
            line->addLayout(row(beside));
        form->addRow(label(caption, field), line);
    };
    TextField *nat = m_fields.text("nat", Input::text(3));
    TextField *kr = m_fields.text("kr", Input::text(2));
    nat->setToolTip("Stát");
    kr->setToolTip("Kraj");
    ChoiceField *kat = m_fields.choice("kat", std::move(categories));
    // The filter is a child of the list and is deleted with it.
    kat->installEventFilter(new OpenBeforeChoosing(kat));

    add("Kód : ", m_code, {stretch});
    add("Příjmení :", m_surname);
    add("Jméno :", m_fields.text("jmeno"));
    add("Oddíl:", m_fields.text("tj"), {nat, kr});
    add("Kategorie", kat);
    add("Ročník:", m_fields.text("rocnik", shortNumber), {m_fields.check("p", "Muž"), stretch});
    return form;
}

/// `fieldPattern` makes the name of the points field from a discipline's; its position adds a "p".
QGroupBox *SkierDetail::pointsGroup(const QString &title, const QString &fieldPattern, Input input)
{
    auto *group = new QGroupBox(title);
    auto *grid = new QGridLayout(group);
    for (int line = 0; const DisciplineFields &discipline : disciplineFields) {
        const QString field = discipline.fieldName(fieldPattern);
        TextField *points = m_fields.text(field, input);
        grid->addWidget(label(QString(discipline.id) + u':', points), line, 0);
        grid->addWidget(points, line, 1);
        // The position's name is the points field's name plus "p": beside a field `slcz` stands
        // `slczp`. The line number advances here, after its last use in the row.
        grid->addWidget(m_fields.text(field + u'p', shortNumber), line++, 2);
    }
    return group;
}

void SkierDetail::showRegistered(const Skier &skier)
{
    showSkier(skier, registeredColour);
}

void SkierDetail::showHit(const Skier &hit)
{
    showSkier(hit, hitColour);
}

// Clearing comes after showing an empty Skier, because its default values can still leave text
// such as a zero in number fields. The search for text fields is recursive and so reaches those in
// the points groups and the hidden ones. The red backgrounds go too, since with nobody shown
// nothing is missing.
void SkierDetail::showNobody()
{
    m_fields.show(Skier());
    for (TextField *field : findChildren<TextField *>())
        field->clear();
    for (CheckField *box : {m_zpr, m_prohlaseni})
        box->setAutoFillBackground(false);
    setEnabled(false);
}

void SkierDetail::showSkier(const Skier &skier, const QColor &colour)
{
    // The Disabled group is left out, so a disabled panel keeps the usual greyed text instead of
    // the colour of the last skier.
    QPalette coloured;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        coloured.setColor(QPalette::Active, role, colour);
        coloured.setColor(QPalette::Inactive, role, colour);
    }
    setPalette(coloured);
    setEnabled(true);
    m_fields.show(skier);
    // This follows m_fields.show(), as it reads the ticks just set: an unticked box is filled with
    // red, a ticked one is not.
    for (CheckField *box : {m_zpr, m_prohlaseni})
        box->setAutoFillBackground(!box->isChecked());
}

} // namespace quendo
