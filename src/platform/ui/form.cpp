/*
 * Builds windows, buttons and layouts in which a value still being typed is stored before anything
 * acts on it. A click or Enter leads to Button::run(), which calls commitEdits() and then runs the
 * action under attempt(). Closing a Form passes through done() to prepareToClose(), which commits
 * the same way, runs closing() and, if that fails, asks whether to leave anyway. The helpers below
 * create widgets without a parent; they gain one when their layout is set on a widget.
 */
#include "platform/ui/form.h"

#include "platform/ui/messages.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace quendo {
namespace {

QBoxLayout *filled(QBoxLayout *box, std::initializer_list<LayoutPart> parts)
{
    // A part with neither widget nor layout becomes a stretch, so a null widget pointer leaves an
    // empty stretch of its factor instead of crashing.
    for (const LayoutPart &part : parts) {
        if (part.widget)
            box->addWidget(part.widget, part.stretch);
        else if (part.layout)
            box->addLayout(part.layout, part.stretch);
        else
            box->addStretch(part.stretch);
    }
    return box;
}

} // namespace

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool commitEdits(QWidget *widget)
{
    // The focus may lie in an inner part of an editor, so the search climbs from there to the
    // window's edge.
    for (QWidget *focused = widget->window()->focusWidget(); focused && !focused->isWindow();
         focused = focused->parentWidget()) {
        // The nearest Editor decides the result; those further out are not asked.
        if (auto *editor = dynamic_cast<Editor *>(focused))
            return editor->commit();
        // The climb goes on after a spin box, so an Editor around it stores the number just
        // interpreted.
        if (auto *spinner = qobject_cast<QAbstractSpinBox *>(focused))
            spinner->interpretText();
    }
    return true;
}

bool prepareToClose(QWidget *window, const std::function<void()> &closing)
{
    // A refused value keeps the window open without a question. The question comes only after
    // `closing` failed and attempt() has told why.
    return commitEdits(window)
           && (attempt(window, closing)
               || confirm(window, "Změny se nepodařilo uložit. Zavřít okno bez uložení ?",
                          "Opravdu si přejete zavřít okno ? "));
}

Button::Button(const QString &caption, std::function<void()> action)
    : Button(caption, {}, std::move(action))
{}

Button::Button(const QString &caption, const QString &objectName, std::function<void()> action)
    : QPushButton(caption)
    , m_action(std::move(action))
{
    setObjectName(objectName);
    // In a dialog, push buttons are auto-default, and Enter in a field would press one of them.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &Button::run);
}

void Button::run()
{
    if (commitEdits(this))
        attempt(window(), m_action);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    // QPushButton answers Enter by itself only as a default or auto-default button, which the
    // constructor turned off.
    if (isEnter(event))
        click();
    else
        QPushButton::keyPressEvent(event);
}

Form::Form(const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowModality(Qt::WindowModal);
}

void Form::done(int result)
{
    // Messages shown while closing run an event loop, from which a second request to close can
    // arrive; it is ignored.
    if (m_isClosing)
        return;
    // The flag falls back to false on return, so a form that stayed open can be closed later.
    const QScopedValueRollback closingNow(m_isClosing, true);
    if (prepareToClose(this, [this] { closing(); }))
        QDialog::done(result);
}

void Form::setVisible(bool visible)
{
    // Applies only until the form has a size, so one shown again keeps the user's. On a screen
    // 1920 wide, Qt's limit would be 1280.
    if (visible && !testAttribute(Qt::WA_Resized)) // Qt would stop at two thirds of the screen
        resize(sizeHint().boundedTo(screen()->availableSize()));
    QDialog::setVisible(visible);
}

Button *Form::backButton(const QString &caption)
{
    return new Button(caption, [this] { reject(); });
}

void Form::standInTaskBar()
{
    // Changing the flags hides a visible window, so this belongs before the form is shown.
    setWindowFlags(Qt::Window);
    // After such a window, the desktop would bring up whichever lies beneath it.
    if (QWidget *opener = parentWidget() ? parentWidget()->window() : nullptr) {
        // With `opener` as context, the connection ends if that window is destroyed first.
        connect(this, &QDialog::finished, opener, [opener] {
            opener->raise();
            opener->activateWindow();
        });
    }
}

void Form::makeRoomForCaption()
{
    constexpr int titleBarButtons = 180;
    // Measured at the time of the call, so the content must already be in place. A caption 400
    // pixels wide asks for at least 580.
    setMinimumWidth(
        std::max(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + titleBarButtons));
}

QLabel *label(const QString &text, QWidget *buddy)
{
    auto *result = new QLabel(text);
    result->setTextFormat(Qt::PlainText);
    result->setBuddy(buddy);
    return result;
}

QLabel *heading(const QString &text, QWidget *buddy)
{
    QLabel *result = label(text, buddy);
    // Only the weight is set here; family and size still come from the parent.
    QFont bold;
    bold.setBold(true);
    result->setFont(bold);
    return result;
}

QGroupBox *namedPanel(const QString &name, QLayout *content, const QString &caption)
{
    auto *panel = new QGroupBox(caption);
    panel->setObjectName(name);
    panel->setLayout(content);
    return panel;
}

QAbstractButton *addOption(QButtonGroup &group, int id, const QString &caption)
{
    auto *option = new QRadioButton(caption);
    // Asked before the option joins the group, for afterwards the group is never empty.
    option->setChecked(group.buttons().isEmpty());
    group.addButton(option, id);
    return option;
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

LayoutPart::LayoutPart(QWidget *widget, int stretch)
    : widget(widget)
    , stretch(stretch)
{}

LayoutPart::LayoutPart(QLayout *layout, int stretch)
    : layout(layout)
    , stretch(stretch)
{}

QBoxLayout *row(std::initializer_list<LayoutPart> parts)
{
    return filled(new QHBoxLayout, parts);
}

QBoxLayout *column(std::initializer_list<LayoutPart> parts)
{
    return filled(new QVBoxLayout, parts);
}

} // namespace quendo
