#pragma once

#include <QProcess>

namespace quendo {

/// An X server of its own (Xvfb, 1366 x 768, without a window manager) for as long as this object lives.
/// Throws if it does not start.
class XServer
{
public:
    XServer();
    ~XServer();
    Q_DISABLE_COPY_MOVE(XServer)

    /// As DISPLAY names it: ":5".
    const QString &display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace quendo
