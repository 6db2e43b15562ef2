/*
 * Shows messages in two ways: boxes that wait for an answer, and banners laid over a window.
 * inform(), warn(), complain() and confirm() all go through showMessage(), and attempt() turns a
 * caught exception into a complain() box. WaitMessage and showNotice() place their banners with
 * present(); the first lasts as long as its object, the second removes itself.
 */
#include "platform/ui/messages.h"

#include "platform/failure.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>

namespace quendo {
namespace {

class Banner : public QLabel
{
public:
    explicit Banner(QWidget *window)
        : QLabel(window)
    {
        setObjectName("banner");
        setTextFormat(Qt::PlainText);
        // Clicks reach whatever lies beneath the banner.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet(
            "background: #fff6c8; color: black; border: 1px solid #8a7a30; padding: 10px 18px; font-weight: bold");
    }
};

void present(QLabel &banner, const QString &text)
{
    banner.setText(text);
    banner.adjustSize();
    // The centre depends on the size, so the text is set and the size adjusted first. A banner of
    // 200 x 40 in a window of 800 x 600 lands at 300, 280.
    banner.move(banner.parentWidget()->rect().center() - banner.rect().center());
    banner.show();
    banner.raise();
}

class Notice : public Banner
{
public:
    explicit Notice(QWidget *window)
        : Banner(window)
    {
        // The loop also meets this new notice, which does no harm: present() shows it afterwards.
        for (QObject *sibling : window->children()) {
            if (auto *notice = dynamic_cast<Notice *>(sibling))
                notice->hide(); // an earlier one would peep out from behind
        }
        // The filter sits on the application because the key or click may go to any widget. Qt
        // drops it when the notice is destroyed.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool isKey = event->type() == QEvent::KeyPress;
        // A notice already hidden, but not yet deleted, must let every event pass.
        if (!isVisible() || (!isKey && event->type() != QEvent::MouseButtonPress))
            return false;
        hide();
        // Deleting at once would destroy the object while its own method is running.
        deleteLater();
        // Esc is how one puts a message away; it must not also leave the form and drop what was typed there.
        return isKey && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    }
};

/// A box as wide as a short text would cut off its title, which says half of what we have to say.
void leaveRoomForTitle(QMessageBox &box)
{
    constexpr int titleButtons = 110;
    const int width =
        box.fontMetrics().horizontalAdvance(box.windowTitle()) * 4 / 3 + titleButtons; // in bold
    // QMessageBox sets its size from its layout, so the width is forced by a spacer in an extra
    // row across all columns. A title 300 pixels wide asks for 510.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(message.icon, message.title.isEmpty() ? QApplication::applicationName() : message.title,
                    message.text, message.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    leaveRoomForTitle(box);
    box.setDefaultButton(message.defaultButton);
    // Without a parent there is no window to block, so the whole application is blocked.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // Bound to the box, the timer lapses if the user answers first.
    if (message.closeAfter.count() > 0)
        QTimer::singleShot(message.closeAfter, &box, &QDialog::accept);
    box.exec();
    // A box closed by its timer has no clicked button, and the result is NoButton.
    return box.standardButton(box.clickedButton());
}

void inform(QWidget *parent, const QString &text, const QString &title, std::chrono::milliseconds closeAfter)
{
    showMessage(parent,
                {.text = text, .title = title, .icon = QMessageBox::Information, .closeAfter = closeAfter});
}

void warn(QWidget *parent, const QString &text, const QString &title, std::chrono::milliseconds closeAfter)
{
    showMessage(parent,
                {.text = text, .title = title, .icon = QMessageBox::Warning, .closeAfter = closeAfter});
}

void complain(QWidget *parent, const QString &text, const QString &title)
{
    showMessage(parent, {text, title, QMessageBox::Critical});
}

bool confirm(QWidget *parent, const QString &text, const QString &title,
             QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon)
{
    // Esc counts as No, the only button with a refusing role.
    return showMessage(parent, {text, title, icon, QMessageBox::Yes | QMessageBox::No, defaultButton})
           == QMessageBox::Yes;
}

bool attempt(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const Failure &failure) {
        // A Failure brings its own text and title; another exception gets a general sentence with
        // its what() in brackets.
        complain(parent, failure.text(), failure.title());
    } catch (const std::exception &error) {
        complain(parent, QString("Akci se nepodařilo dokončit.\n(%1)").arg(error.what()), "Chyba programu");
    }
    return false;
}

WaitMessage::WaitMessage(QWidget *parent, const QString &text)
    : m_label(new Banner(parent->window()))
{
    // Qt stacks override cursors, so this call needs exactly the one restore in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    present(*m_label, text);
    // repaint() draws at once; an ordinary update would wait for the event loop, which the coming
    // work holds up.
    parent->window()->repaint(); // all of it: the question that was just answered has left a hole
}

WaitMessage::~WaitMessage()
{
    // If the window was destroyed first, it took the label along and the QPointer is null, so
    // nothing is deleted twice.
    delete m_label;
    QApplication::restoreOverrideCursor();
}

void WaitMessage::setText(const QString &text)
{
    present(*m_label, text);
    m_label->repaint();
}

void showNotice(QWidget *parent, const QString &text, std::chrono::milliseconds duration)
{
    auto *notice = new Notice(parent->window());
    present(*notice, text);
    // Bound to the notice, the timer lapses if a key or click has already removed it.
    QTimer::singleShot(duration, notice, &QObject::deleteLater);
}

} // namespace quendo
