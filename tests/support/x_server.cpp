#include "support/x_server.h"

#include <stdexcept>

namespace quendo {

XServer::XServer()
{
    // It prints the display that it found free. Without -noreset it would start over after each xdotool.
    m_server.start("Xvfb",
                   {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1366x768x24"});
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(120'000))
            throw std::runtime_error("waited in vain for Xvfb: " + m_server.errorString().toStdString());
    }
    m_display = ':' + m_server.readLine().trimmed();
}

XServer::~XServer()
{
    m_server.terminate();
    m_server.waitForFinished();
}

} // namespace quendo
