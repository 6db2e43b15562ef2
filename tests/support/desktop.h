#pragma once

#include "support/x_server.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace quendo {

/// The application on an invisible 1366 x 768 screen, with a home folder of its own.
/// QUENDO_SCREEN=1920x1080 gives another size, and QUENDO_SCREEN=1366x768,800x600 a second screen on the
/// right of the first. QUENDO_PLATFORM=xcb puts it on an X server of its own instead, under the desktop
/// that XDG_CURRENT_DESKTOP names (none if it is empty), whose theme then supplies the icons of files as on
/// a user's machine.
class Desktop
{
public:
    Desktop(int &argc, char **argv);

private:
    /// The invisible screen, where no desktop theme speaks.
    void useOffscreen();

    QTemporaryDir m_home;
    std::optional<XServer> m_xServer;
    std::unique_ptr<QApplication> m_application;
};

} // namespace quendo
