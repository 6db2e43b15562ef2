#include "platform/ui/application.h"

#include "platform/failure.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTextStream>
#include <QTranslator>

namespace quendo {
namespace {

/// The same look on every desktop, so that the shipped column widths fit everywhere.
class Style : public QProxyStyle
{
public:
    Style()
        : QProxyStyle("Fusion")
    {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        switch (hint) {
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ComboBox_Popup:
        case SH_DialogButtonLayout: // "Ano" before "Ne"
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

} // namespace

void prepareApplication(QApplication &application)
{
    QApplication::setApplicationName("QUENDO");
    QApplication::setStyle(new Style);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setPointSize(9);
    QApplication::setFont(font);

    auto *czech = new QTranslator(&application);
    if (czech->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(czech);
}

bool hasDisplay()
{
#ifdef Q_OS_LINUX
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void reportFatal(const Failure &failure)
{
    QTextStream(stderr) << failure.text() << Qt::endl;
    if (qApp && QApplication::platformName() != u"offscreen")
        complain(nullptr, failure.text(), failure.title());
}

} // namespace quendo
