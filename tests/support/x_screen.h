#pragma once

#include "support/x_server.h"

#include <QProcess>

namespace quendo {

/// An X server of its own (Xvfb, without a window manager), and QUENDO as a process on it.
/// Whatever does not come about throws.
class XScreen
{
public:
    XScreen();
    ~XScreen();
    Q_DISABLE_COPY_MOVE(XScreen)

    /// Runs a shell command in the folder, and returns as soon as the start window is shown.
    void startQuendo(const QString &command, const QString &folder);

    /// Presses "OK" in the start window, and waits for the main window.
    void passStartWindow();

    /// Keys as xdotool names them: "alt+s", "Return".
    void press(const QStringList &keys);
    void type(const QString &text);

    /// Chooses "Ukončení programu" from the menu, and returns the exit code.
    int exitQuendo();

private:
    /// Nothing if it did not succeed.
    std::optional<QString> xdotool(const QStringList &arguments);
    QString awaitWindow(const QString &titlePattern);

    XServer m_server;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_quendo;
    QString m_startWindow;
};

} // namespace quendo
