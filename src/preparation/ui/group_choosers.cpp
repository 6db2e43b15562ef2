/*
 * Lets the user describe a draw group: a letter, one of six options, and the bounds that two of
 * those options take. GroupChooser moves all this in and out as one GroupChoice, with the option's
 * enumerator serving as the button's id. The letter box holds its text to a single capital or
 * nothing.
 */
#include "preparation/ui/group_choosers.h"

#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

namespace quendo {
namespace {

/// One letter or none, turned into a capital as it is typed.
class CapitalValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // With "A" in the box, typing B after it gives "AB" and position 2, which leaves "B"; typing
    // it in front gives "BA" and position 1, again "B".
    State validate(QString &text, int &position) const override
    {
        // The letter just typed takes the place of the old one.
        text = (text.size() > 1 ? text.left(position).right(1) : text).toUpper().trimmed();
        position = int(text.size());
        return text.isEmpty() || (text >= u"A" && text <= u"Z") ? Acceptable : Invalid;
    }
};

} // namespace

LetterBox::LetterBox()
{
    constexpr int listedLetters = 20;
    setObjectName("combo1");
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setValidator(new CapitalValidator(this));
    setMinimumContentsLength(2);
    setMaxVisibleItems(listedLetters);
    for (int index = 0; index < listedLetters; ++index)
        addItem(QChar(u'A' + index));
}

void LetterBox::setLetter(const QString &letter)
{
    // U to Z are not listed, so findText() gives -1 for them and the selection is cleared. The
    // text is set afterwards because changing the index overwrites it.
    setCurrentIndex(findText(letter));
    setEditText(letter);
}

GroupChooser::GroupChooser()
    : m_letter(new LetterBox)
    , m_options(new QButtonGroup(this))
{
    constexpr Input points = Input::decimal(3);
    m_options->setObjectName("og1");
    const auto option = std::bind_front(addOption, std::ref(*m_options));

    auto *others = new QGridLayout;
    // addOption() checks the first button of the group, so this one is the initial choice,
    // although it stands below the two rows with bounds.
    others->addWidget(option(GroupChoice::WithoutPoints, "Bezbodových"), 0, 0);
    others->addWidget(option(GroupChoice::Remaining, "Zbylých"), 1, 0);
    others->addWidget(option(GroupChoice::OnlyNationalPoints, "Bezbodových s CZ body"), 0, 1);
    others->addWidget(option(GroupChoice::WithCriterion, "S kritériem"), 1, 1);
    setLayout(column({
        row({label("Skupinu :", m_letter), m_letter, label("ze závodníků :"), stretch}),
        row({option(GroupChoice::NextByPoints, "Od"), m_bounds.text("o1od", points), label("bodů dalších"),
             m_bounds.text("o1dalsich", Input::digits(3)), stretch}),
        row({option(GroupChoice::PointsRange, "Od"), m_bounds.text("o2od", points), label("do"),
             m_bounds.text("o2do", points), label("bodů"), stretch}),
        others,
    }));
    layout()->setContentsMargins({});
}

GroupChoice GroupChooser::choice() const
{
    GroupChoice chosen{.letter = m_letter->letter(), .option = GroupChoice::Option(m_options->checkedId())};
    m_bounds.readInto(chosen);
    return chosen;
}

void GroupChooser::setChoice(const GroupChoice &choice)
{
    m_letter->setLetter(choice.letter);
    // The choice must carry an option that has a button here, for button() returns null for an
    // unknown id.
    m_options->button(choice.option)->setChecked(true);
    m_bounds.show(choice);
}

} // namespace quendo
