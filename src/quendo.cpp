/*
 * Starts the program and keeps it running until the main window reports that it was closed. A
 * Failure on the way is reported and turned into a failing exit code.
 */
#include "frame/main_window.h"
#include "frame/splash.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

using namespace quendo;

int main(int argc, char **argv)
{
    // Asked before QApplication is built, because Qt ends the process itself when it finds no
    // display.
    if (!hasDisplay()) {
        reportFatal(Failure("QUENDO nemá displej, na kterém by zobrazilo svá okna."));
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    prepareApplication(application);
    QApplication::setApplicationVersion(QUENDO_VERSION);
    QApplication::setWindowIcon(QIcon(":/pictures/ski.ico"));
    // The splash closes before the main window is shown, and that must not count as the end of the
    // program.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        Office office(QDir::current());
        MainWindow frmmain(office);
        QObject::connect(&frmmain, &MainWindow::closed, &application,
                         [] { QApplication::exit(EXIT_SUCCESS); });
        Splash().exec();
        frmmain.show();
        return QApplication::exec();
    } catch (const Failure &failure) {
        reportFatal(failure);
        return EXIT_FAILURE;
    }
}
