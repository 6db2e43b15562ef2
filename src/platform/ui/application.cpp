#include "platform/ui/application.h"

#include "platform/failure.h"
#include "platform/ui/file_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/qt_texts.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QListView>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QTextStream>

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

/// A click first takes the focus from a field, which may answer with a message. Qt delivers the press only
/// after that, when its release is long gone: a button would stay down and a list would drop open.
class SpentClickFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonPress && event->spontaneous()
               && !QApplication::mouseButtons().testFlag(static_cast<QMouseEvent *>(event)->button());
    }
};

/// Every list of files that Qt makes itself, such as the completer of the print dialog's file name, looks
/// at no file's content: a completer lists a folder only once a key is typed. Our file dialogs do so from
/// the start. The side bar of every file dialog is as wide as its places, whose icons are larger under some
/// desktop themes.
class FileDialogsByName : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            for (auto *files : watched->findChildren<QFileSystemModel *>())
                listByName(*files);
            for (auto *places : watched->findChildren<QListView *>("sidebar"))
                places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth());
        }
        return false;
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
    application.installEventFilter(new SpentClickFilter(&application));
    application.installEventFilter(new FileDialogsByName(&application));
    // A desktop's own file dialog would read the files that it lists, and ignores our prompts.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    translateQt(application);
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
