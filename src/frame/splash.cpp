/*
 * Lays out a picture, the program version and one button that closes the dialog through accept().
 */
#include "frame/splash.h"

#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

namespace quendo {

// Customizing the hints and asking only for a title drops the usual close button from the title
// bar.
Splash::Splash()
    : QDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle("QUENDO");

    QPixmap product(":/pictures/quendo.jpg");
    // Two image pixels make one logical pixel: a picture 800 pixels wide takes up 400.
    product.setDevicePixelRatio(2);
    auto *picture = new QLabel;
    picture->setPixmap(product);
    picture->setScaledContents(true);

    const QString version = QCoreApplication::applicationVersion();
    auto *ok = new Button("OK", [this] { accept(); });
    ok->setDefault(true);

    setLayout(column({
        picture,
        row({label(version.isEmpty() ? "Verzi programu nebylo možné zjistit"
                                     : "Verze programu :     " + version),
             stretch, ok}),
    }));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quendo
