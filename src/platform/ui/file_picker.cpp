#include "platform/ui/file_picker.h"

#include "platform/files.h"
#include "platform/ui/messages.h"

#include <QFileDialog>

namespace quendo {
namespace {

/// Refuses the program's own databases, and stays open for another choice: reading one of them would
/// end the program's hold on it.
class OwnFilesRefused : public QFileDialog
{
public:
    OwnFilesRefused(QWidget *parent, const QString &title, const QDir &folder)
        : QFileDialog(parent, title, folder.absolutePath())
        , m_folder(folder)
    {}

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || attempt(this, [&] { refuseHeldInput(m_folder, chosen.constFirst()); }))
            QFileDialog::accept();
    }

private:
    QDir m_folder;
};

} // namespace

std::optional<QString> pickFile(QWidget *parent, const QDir &folder, const FileRequest &request)
{
    OwnFilesRefused dialog(parent, request.title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // a native one ignores the prompt
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List); // the details are clipped, and in the language of the system
    dialog.setNameFilters(
        {QString("%1 (*.%2)").arg(request.extensions.join(", ").toUpper(), request.extensions.join(" *.")),
         "Všechny soubory (*)"});
    dialog.setLabelText(QFileDialog::FileName, request.prompt);
    dialog.setLabelText(QFileDialog::Accept, request.acceptCaption);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace quendo
