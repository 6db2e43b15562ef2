#include "platform/ui/application.h"

#include "platform/failure.h"
#include "platform/ui/messages.h"
#include "platform/ui/qt_texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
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

/// Tells a file's type by its name alone. Qt's own provider reads a piece of every file in the folder
/// shown, zavod.db among them; and the first close of that file by this process, whoever opened it, ends
/// the locks that SQLite holds on it, so that other programs could write into the race behind our back.
class TypeByName : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
};

/// Every file dialog, ours and those that Qt opens itself (the print dialog's choice of a file), looks at
/// no file's content. It lists the folder only once it is shown.
class FileDialogsByName : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QFileDialog *>(watched);
                dialog && dialog->iconProvider() != &m_types)
                dialog->setIconProvider(&m_types);
        }
        return false;
    }

private:
    TypeByName m_types;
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
