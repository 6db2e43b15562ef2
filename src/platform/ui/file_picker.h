#pragma once

#include <QDir>

#include <optional>

class QFileSystemModel;
class QWidget;

namespace quendo {

struct FileRequest
{
    QString prompt;         ///< stands beside the file name
    QStringList extensions; ///< without the point
    QString title = "Výběr souboru";
    QString acceptCaption = "Vybrat";
};

/// Lets the user pick a file, starting in the working folder `folder`. Its databases are refused.
std::optional<QString> pickFile(QWidget *parent, const QDir &folder, const FileRequest &request);

/// Lets the user name a file to write, offering `offered` (in `folder` unless it holds a folder of its
/// own). The databases of the working folder `folder` are refused.
std::optional<QString> pickOutput(QWidget *parent, const QDir &folder, const QString &title,
                                  const QString &offered);

/// Has `files` tell the type and the icon of each file by its name, without opening it.
void listByName(QFileSystemModel &files);

} // namespace quendo
