#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace quendo {

/// The application on an invisible 1366 x 768 screen, with a home folder of its own.
/// QUENDO_SCREEN=1920x1080 gives another size, and QUENDO_SCREEN=1366x768,800x600 a second screen on the
/// right of the first.
class Desktop
{
public:
    Desktop(int &argc, char **argv);

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_application;
};

} // namespace quendo
