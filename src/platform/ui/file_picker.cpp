#include "platform/ui/file_picker.h"

#include "platform/files.h"
#include "platform/ui/messages.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace quendo {
namespace {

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

/// Throws a Refusal for a file that the dialog may not give.
using PathCheck = void (*)(const QDir &folder, const QString &path);

/// Refuses the program's own databases, and stays open for another choice: reading one of them would
/// end the program's hold on it, and writing one would destroy the race. It lists by name from the start,
/// so that not even the file that it is opened on is read.
class OwnFilesRefused : public QFileDialog
{
public:
    OwnFilesRefused(QWidget *parent, const QString &title, const QDir &folder, PathCheck refuse)
        : QFileDialog(parent, title, folder.absolutePath())
        , m_folder(folder)
        , m_refuse(refuse)
    {
        for (auto *files : findChildren<QFileSystemModel *>())
            listByName(*files);
        setOption(QFileDialog::DontUseNativeDialog); // a native one ignores the prompt
        setWindowModality(Qt::WindowModal);
        setViewMode(QFileDialog::List); // the details are clipped, and in the language of the system
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || attempt(this, [&] { m_refuse(m_folder, chosen.constFirst()); }))
            QFileDialog::accept();
    }

    std::optional<QString> chosen()
    {
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        return selectedFiles().constFirst();
    }

private:
    QDir m_folder;
    PathCheck m_refuse;
};

} // namespace

void listByName(QFileSystemModel &files)
{
    static TypeByName types;
    if (files.iconProvider() != &types)
        files.setIconProvider(&types);
}

std::optional<QString> pickFile(QWidget *parent, const QDir &folder, const FileRequest &request)
{
    OwnFilesRefused dialog(parent, request.title, folder, &refuseHeldInput);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QString("%1 (*.%2)").arg(request.extensions.join(", ").toUpper(), request.extensions.join(" *.")),
         "Všechny soubory (*)"});
    dialog.setLabelText(QFileDialog::FileName, request.prompt);
    dialog.setLabelText(QFileDialog::Accept, request.acceptCaption);
    return dialog.chosen();
}

std::optional<QString> pickOutput(QWidget *parent, const QDir &folder, const QString &title,
                                  const QString &offered)
{
    OwnFilesRefused dialog(parent, title, folder, &refuseHeldOutput);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the caller asks, when it is to be written
    if (!offered.isEmpty())
        dialog.selectFile(folder.absoluteFilePath(offered));
    return dialog.chosen();
}

} // namespace quendo
