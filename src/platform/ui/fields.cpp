/*
 * Input controls that each hold a value and send the user's changes along one path: the control
 * reads its input, `Field::store` shows the new value and calls the callback, and a refusal brings
 * the old value back. Values set by the program are only displayed and do not reach the callback.
 * Text is stored when the focus leaves, a choice or a tick at once. `FieldSet` creates the
 * controls by field name, connects them to a shared callback if it has one, and fills them from a
 * row.
 */
#include "platform/ui/fields.h"

#include "platform/ui/messages.h"

#include <QKeyEvent>

#include <algorithm>

namespace quendo {
namespace {

// The focus goes to another window, a popup or a menu and is likely to come back, so this does not
// count as leaving the field.
bool isPassing(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
           || reason == Qt::MenuBarFocusReason;
}

/// Enter leads on to the next control, unless it belongs to a default button.
bool leadsOn(const QKeyEvent *event, const QWidget *window)
{
    return isEnter(event)
           && std::ranges::none_of(window->findChildren<QPushButton *>(), &QPushButton::isDefault);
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
    // The new value is already set when the callback runs. An unchanged value is displayed afresh
    // but not stored again.
    if (edited == before || !m_store || attempt(self->window(), [&] { m_store(edited); }))
        return true;
    setValue(before);
    return false;
}

// The blank value is what the input makes of an empty text, so parsing an empty text must succeed.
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
    // Cleared before anything can show a message: the message takes the focus, and the nested
    // `focusOutEvent` must find nothing left to store.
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
    // Setting the same text again would lose the cursor position and the selection.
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
    // Back from another window, the user finds the typing or the selection as it was, and
    // `entered` is not emitted.
    if (isPassing(event->reason()) && (isModified() || hasSelectedText()))
        return;
    selectAll();
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
    emit entered();
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A window being hidden also takes the focus away; nothing is stored or refused then.
    if (!window()->isVisible())
        return;
    if (isPassing(event->reason())) {
        storeUnfinished();
    } else if (commit()) {
        setCursorPosition(0);
        emit left();
    } else if (event->reason() == Qt::MouseFocusReason) {
        // A click has already moved the focus, so it is fetched back. Tab and Enter need no such
        // step, as `focusNextPrevChild` commits before it moves.
        setFocus();
    }
}

/// The user may never come back, so what can be stored is. If they do, they type on where they stopped.
void TextField::storeUnfinished()
{
    const QString typed = text();
    const int cursor = cursorPosition();
    const auto edited = m_input.parse(typed);
    // Parsing comes first so that a half-typed date raises no message while the user switches
    // windows. The typed text is put back only if the callback left the stored value in place.
    if (isModified() && edited && commit() && value() == *edited) {
        setText(typed);
        setCursorPosition(cursor);
        setModified(true);
    }
}

bool TextField::isUnfinished() const
{
    return isModified() && window()->focusWidget() == this && !hasFocus();
}

bool TextField::focusNextPrevChild(bool next)
{
    const bool mayLeave = commit() && window()->focusWidget() == this; // storing may have moved the focus
    // Returning true without moving tells Qt that the key is dealt with, so the focus stays where
    // it is.
    return !mayLeave || QLineEdit::focusNextPrevChild(next);
}

void TextField::mousePressEvent(QMouseEvent *event)
{
    // The click that brought the focus is swallowed, or it would undo the selection just made. The
    // next press works as usual.
    m_keepsSelection = std::exchange(m_enteredByClick, false);
    if (!m_keepsSelection)
        QLineEdit::mousePressEvent(event);
}

void TextField::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_keepsSelection)
        QLineEdit::mouseMoveEvent(event);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    // This goes through `focusNextPrevChild`, so Enter commits just as Tab does.
    if (leadsOn(event, window()))
        focusNextChild();
    else
        QLineEdit::keyPressEvent(event);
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
    // `activated` comes only from the user's choice, so the index set in `display` stores nothing.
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
    // The value survives the change of list and is looked up among the new choices.
    ChoiceField::display();
}

void ChoiceField::display()
{
    const auto chosen = std::ranges::find(m_choices, value(), &Choice::value);
    setCurrentIndex(chosen == m_choices.end() ? -1 : int(chosen - m_choices.begin()));
}

void ChoiceField::keyPressEvent(QKeyEvent *event)
{
    if (leadsOn(event, window()))
        focusNextChild();
    else
        QComboBox::keyPressEvent(event);
}

void ChoiceField::wheelEvent(QWheelEvent *event)
{
    event->ignore(); // a choice is stored at once, so a stray turn of the wheel must not make one
}

CheckField::CheckField(const QString &caption)
    : QCheckBox(caption)
    , Field(false)
{
    // `clicked` is not emitted by `setChecked`, so displaying a value does not store it.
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
    // The set keeps a plain pointer and never deletes the control, which must outlive any use of
    // the set.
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
        const qsizetype index = names.indexOf(name);
        // Fields missing from the row are left alone. Unfinished typing is kept while the incoming
        // value equals the stored one; a different value replaces it.
        if (index >= 0 && !(field->isUnfinished() && field->value() == values[index]))
            field->setValue(values[index]);
    }
}

} // namespace quendo
