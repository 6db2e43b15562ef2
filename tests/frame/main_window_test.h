#pragma once

#include "frame/main_window.h"
#include "support/office_test.h"

namespace quendo {

class MainWindowTest : public OfficeTest
{
protected:
    /// Opens the main window on what the tables hold now.
    MainWindow &start()
    {
        m_window.emplace(office());
        user.open(*m_window);
        return *m_window;
    }

    /// Leaves by "Ukončit program", and starts the program again.
    MainWindow &exitAndStart()
    {
        user.click(*m_window, "Ukončit program");
        EXPECT_FALSE(m_window->isVisible());
        m_window.reset();
        restart();
        return start();
    }

    MainWindow &window() { return *m_window; }

    template <class Widget = QWidget>
    Widget &inSeries(const QString &name)
    {
        return child<Widget>(child(*m_window, "conSZ"), name);
    }

    template <class Widget = QWidget>
    Widget &inRace(const QString &name)
    {
        return child<Widget>(child(*m_window, "conZav"), name);
    }

private:
    std::optional<MainWindow> m_window;
};

} // namespace quendo
