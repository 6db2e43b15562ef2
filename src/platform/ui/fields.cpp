#include "platform/ui/fields.h"

#include "platform/ui/messages.h"

#include <QKeyEvent>

#include <algorithm>

namespace quendo {
namespace {

bool isPassing(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
           || reason == Qt::MenuBarFocusReason;
}

bool hasDefaultButton(const QWidget *window)
{
    return std::ranges::any_of(window->findChildren<QPushButton *>(), &QPushButton::isDefault);
}

} // namespace

Field::Field(Value blank)
    : m_value(std::move(blank))
{}

void Field::setValue(const Value &value)
{
    m_value = value;
    display();
}

bool Field::store(QWidget *self, const Value &edited)
{
    const Value before = m_value;
    setValue(edited);
    if (edited == before || !m_store || attempt(self->window(), [&] { m_store(edited); }))
        return true;
    setValue(before);
    return false;
}

TextField::TextField(Input input)
    : Field(*input.parse({}))
    , m_input(input)
{
    m_input.restrict(*this);
    if (!m_input.widestText().isEmpty())
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool TextField::commit()
{
    if (!isModified())
        return true;
    setModified(false);
    const QString typed = text();
    if (const auto edited = m_input.parse(typed))
        return store(this, *edited);
    display();
    complain(window(), QString("Datum %1 není platné. Zadejte je ve tvaru den.měsíc.rok.").arg(typed),
             "Neplatné datum");
    return false;
}

QSize TextField::sizeHint() const
{
    constexpr int frameAndCursor = 14;
    QSize hint = QLineEdit::sizeHint();
    if (const QString widest = m_input.widestText(); !widest.isEmpty())
        hint.setWidth(fontMetrics().horizontalAdvance(widest) + frameAndCursor);
    return hint;
}

QSize TextField::minimumSizeHint() const
{
    return QLineEdit::minimumSizeHint().boundedTo(sizeHint());
}

void TextField::display()
{
    setModified(false);
    const QString shown = quendo::displayText(value());
    if (shown == text())
        return;
    setText(shown);
    if (hasFocus())
        selectAll();
    else
        setCursorPosition(0);
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (isPassing(event->reason()) && (isModified() || hasSelectedText()))
        return;
    selectAll();
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
    emit entered();
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!window()->isVisible())
        return;
    if (isPassing(event->reason())) {
        if (m_input.parse(text())) // half a date may wait for the user to come back
            commit();
    } else if (commit()) {
        setCursorPosition(0);
        emit left();
    }
}

void TextField::mousePressEvent(QMouseEvent *event)
{
    if (!std::exchange(m_enteredByClick, false)) // the entering click would drop the selection
        QLineEdit::mousePressEvent(event);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter || hasDefaultButton(window()))
        QLineEdit::keyPressEvent(event);
    else if (commit() && hasFocus())
        focusNextChild();
}

ChoiceField::ChoiceField(std::vector<Choice> choices)
    : Field(QString())
{
    constexpr int shortestLine = 4;
    constexpr int linesInView = 20;
    setSizeAdjustPolicy(choices.empty() ? AdjustToMinimumContentsLengthWithIcon : AdjustToContents);
    setMinimumContentsLength(choices.empty() ? shortestLine : 0);
    setMaxVisibleItems(linesInView);
    setFocusPolicy(Qt::StrongFocus);
    setChoices(std::move(choices));
    connect(this, &QComboBox::activated, this,
            [this](int index) { store(this, Value(m_choices[index].value)); });
}

void ChoiceField::setChoices(std::vector<Choice> choices)
{
    if (choices == m_choices)
        return;
    m_choices = std::move(choices);
    clear();
    for (const Choice &choice : m_choices)
        addItem(choice.text);
    ChoiceField::display();
}

void ChoiceField::display()
{
    const auto chosen = std::ranges::find(m_choices, value(), &Choice::value);
    setCurrentIndex(chosen == m_choices.end() ? -1 : int(chosen - m_choices.begin()));
}

void ChoiceField::wheelEvent(QWheelEvent *event)
{
    event->ignore(); // a choice is stored at once, so a stray turn of the wheel must not make one
}

CheckField::CheckField(const QString &caption)
    : QCheckBox(caption)
    , Field(false)
{
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) { store(this, ticked); });
}

void CheckField::display()
{
    setChecked(valueAs<bool>(value()));
}

FieldSet::FieldSet(Store store)
    : m_store(std::move(store))
{}

template <class Control>
Control *FieldSet::add(const QString &field, Control *control)
{
    control->setObjectName(field);
    if (m_store)
        control->onEdited([store = m_store, field](const Value &value) { store(field, value); });
    m_fields[field] = control;
    return control;
}

TextField *FieldSet::text(const QString &field, Input input)
{
    return add(field, new TextField(input));
}

ChoiceField *FieldSet::choice(const QString &field, std::vector<ChoiceField::Choice> choices)
{
    return add(field, new ChoiceField(std::move(choices)));
}

CheckField *FieldSet::check(const QString &field, const QString &caption)
{
    return add(field, new CheckField(caption));
}

void FieldSet::show(const QStringList &names, const Record &values)
{
    for (const auto &[name, field] : m_fields) {
        if (const qsizetype index = names.indexOf(name); index >= 0)
            field->setValue(values[index]);
    }
}

} // namespace quendo
