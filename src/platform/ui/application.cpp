#include "platform/ui/application.h"

#include "platform/failure.h"
#include "platform/ui/messages.h"
#include "platform/ui/qt_texts.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileSystemModel>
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

/// Tells a file's type, and chooses its icon, by its name alone. Qt's own providers read a piece of every
/// file in the folder shown, zavod.db among them: for its type everywhere, and for its icon under the
/// desktop themes of the GNOME family. The first close of that file by this process, whoever opened it,
/// ends the locks that SQLite holds on it, so that other programs could write into the race behind our
/// back. Listing a folder of large files reads none of them either.
class TypeByName : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = typeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

    QIcon icon(const QFileInfo &info) const override
    {
        if (!info.isFile()) // a folder or a drive is told by what the system says of it, unopened
            return QFileIconProvider::icon(info);
        const QMimeType type = typeOf(info);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
    }

    using QFileIconProvider::icon;

private:
    static QMimeType typeOf(const QFileInfo &info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

/// Every list of files, in our file dialogs and in those that Qt opens itself (the print dialog's choice of
/// a file, and the completer of its file name), looks at no file's content. A dialog lists its folder only
/// once it is shown, and a completer only once a key is typed.
class FileDialogsByName : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            for (auto *files : watched->findChildren<QFileSystemModel *>()) {
                if (files->iconProvider() != &m_types)
                    files->setIconProvider(&m_types);
            }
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
