#include "platform/ui/file_picker.h"

#include <QFileDialog>

namespace quendo {

std::optional<QString> pickFile(QWidget *parent, const QDir &folder, const FileRequest &request)
{
    QFileDialog dialog(parent, request.title, folder.absolutePath());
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
