#pragma once

#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <functional>

namespace quendo {

/// A message box. It is window-modal, shows its text as plain text, and waits for the answer.
struct Message
{
    QString text;
    QString title; ///< the program's name when empty
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    std::chrono::milliseconds closeAfter{}; ///< when not zero, the box closes by itself
};

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message);

void inform(QWidget *parent, const QString &text, const QString &title = {},
            std::chrono::milliseconds closeAfter = {});
void warn(QWidget *parent, const QString &text, const QString &title = {},
          std::chrono::milliseconds closeAfter = {});
/// With the stop icon.
void complain(QWidget *parent, const QString &text, const QString &title = {});
/// Asks with "Ano" and "Ne"; true for "Ano".
bool confirm(QWidget *parent, const QString &text, const QString &title,
             QMessageBox::StandardButton defaultButton = QMessageBox::No,
             QMessageBox::Icon icon = QMessageBox::Question);

/// The one place where failures end: runs the action, and tells the user if it threw. By then its
/// transaction is rolled back. False after a failure.
bool attempt(QWidget *parent, const std::function<void()> &action);

/// A slot that runs `action` under `attempt()`: no exception may travel through Qt's event loop.
template <std::invocable Action>
auto guarded(QWidget *parent, Action action)
{
    return [parent, action] { attempt(parent, action); };
}

/// A text over the window, and the busy pointer, for as long as this object lives. It runs no event
/// loop, so it is safe inside a transaction.
class WaitMessage
{
public:
    WaitMessage(QWidget *parent, const QString &text);
    ~WaitMessage();
    Q_DISABLE_COPY_MOVE(WaitMessage)

    void setText(const QString &text);

private:
    QPointer<QLabel> m_label;
};

/// A text over the window that blocks nothing and goes after `duration`, a key or a click.
void showNotice(QWidget *parent, const QString &text, std::chrono::milliseconds duration);

} // namespace quendo
