/*
 * Builds the surroundings of the test program and then the application in them. Qt reads the
 * environment when QApplication is constructed, so each variable must be set before that. The
 * members are destroyed in reverse order: the application goes first, then the X server it may be
 * using, then the home folder.
 */
#include "support/desktop.h"

#include "platform/files.h"
#include "platform/ui/application.h"

#include <cstdio>

namespace quendo {

Desktop::Desktop(int &argc, char **argv)
{
    const QDir home(m_home.path());
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("CUPS_SERVER", QFile::encodeName(home.filePath("cups.sock"))); // never a real printer
    qputenv("LC_ALL", "C.UTF-8");
    // Without the XDG variables, programs fall back to folders below HOME, which is now the
    // temporary one. Without the display variables, nothing reaches the screen of whoever runs the
    // tests.
    for (const char *name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        qunsetenv(name);

    if (qEnvironmentVariable("QUENDO_PLATFORM") == u"xcb") {
        m_xServer.emplace();
        qputenv("DISPLAY", m_xServer->display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        if (qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP"))
            qunsetenv("XDG_CURRENT_DESKTOP");
    } else {
        useOffscreen();
    }

    m_application = std::make_unique<QApplication>(argc, argv);
    prepareApplication(*m_application);
}

void Desktop::useOffscreen()
{
    const QDir home(m_home.path());
    QStringList screens;
    // x adds up the widths, so "1366x768,800x600" gives test0 at 0 and test1 at 1366.
    for (int x = 0; const QString &screen : qEnvironmentVariable("QUENDO_SCREEN", "1366x768").split(u',')) {
        const QStringList size = screen.split(u'x');
        screens += QString(R"({"name": "test%1", "x": %2, "y": 0, "width": %3, "height": %4,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(screens.size())
                       .arg(x)
                       .arg(size.first(), size.last());
        x += size.first().toInt();
    }
    const QString screen = home.filePath("screen.json");
    writeFile(screen, QString(R"({"screens": [%1]})").arg(screens.join(u',')).toUtf8());
    // The plugin reads this file as the application starts, so it has to be written by now.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen));

    // The invisible screen remarks on every window-manager hint that it has no use for.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (!text.startsWith(u"This plugin does not support"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
}

} // namespace quendo
