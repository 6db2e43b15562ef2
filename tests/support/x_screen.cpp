/*
 * Runs the program as a separate process on the display of m_server and drives it from outside
 * with xdotool. startQuendo() finds the start window, passStartWindow() needs that window to reach
 * the main one, press() and type() then act on whatever has the focus, and exitQuendo() leaves
 * through the menu. A step that fails or takes too long throws an exception that says what was
 * awaited.
 */
#include "support/x_screen.h"

#include <QDeadlineTimer>

#include <stdexcept>

namespace quendo {
namespace {

constexpr int patienceMs = 120'000;

void require(bool happened, const QString &what)
{
    if (!happened)
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

} // namespace

XScreen::XScreen()
{
    m_environment.insert("DISPLAY", m_server.display());
    // An inherited platform such as "offscreen" would keep the windows away from the X server.
    m_environment.remove("QT_QPA_PLATFORM");
    m_quendo.setProcessEnvironment(m_environment);
    m_quendo.setProcessChannelMode(QProcess::ForwardedChannels);
}

XScreen::~XScreen()
{
    m_quendo.terminate();
    m_quendo.waitForFinished();
}

void XScreen::startQuendo(const QString &command, const QString &folder)
{
    m_quendo.setWorkingDirectory(folder);
    // With exec the program takes the place of the shell, so terminate() and the exit code concern
    // the program itself.
    m_quendo.start("sh", {"-c", "exec " + command});
    // The "$" leaves out the main window, whose title goes on after the name.
    m_startWindow = awaitWindow("^QUENDO$");
}

void XScreen::passStartWindow()
{
    require(xdotool({"windowfocus", m_startWindow, "key", "Return"}).has_value(), "the start window's focus");
    require(xdotool({"windowfocus", awaitWindow("^QUENDO - ")}).has_value(), "the main window's focus");
}

void XScreen::press(const QStringList &keys)
{
    require(xdotool(QStringList("key") + keys).has_value(), keys.join(u' '));
}

void XScreen::type(const QString &text)
{
    require(xdotool({"type", text}).has_value(), text);
}

int XScreen::exitQuendo()
{
    press({"alt+s", "Left", "Up", "Return"}); // round to the last menu, and to its last line
    require(m_quendo.waitForFinished(patienceMs) && m_quendo.exitStatus() == QProcess::NormalExit,
            "the program's orderly end");
    return m_quendo.exitCode();
}

std::optional<QString> XScreen::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start("xdotool", arguments);
    require(process.waitForFinished(patienceMs), "xdotool");
    // A search that finds no window ends with a nonzero code, so this is an answer and not an
    // error; awaitWindow() then tries again.
    return process.exitCode() == 0 ? std::optional<QString>(process.readAll().trimmed()) : std::nullopt;
}

/// Not by "search --sync", which looks only twice a second and would not notice that the program has ended.
QString XScreen::awaitWindow(const QString &titlePattern)
{
    for (const QDeadlineTimer deadline(patienceMs);;) {
        if (const auto window = xdotool({"search", "--onlyvisible", "--limit", "1", "--name", titlePattern}))
            return *window;
        // waitForFinished(1) is both the short pause between two searches and the check that the
        // program still runs. If it ends meanwhile, the wait fails at once and not only after two
        // minutes.
        require(!deadline.hasExpired() && !m_quendo.waitForFinished(1), "the window " + titlePattern);
    }
}

} // namespace quendo
