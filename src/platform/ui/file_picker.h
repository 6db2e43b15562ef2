#pragma once

#include <QDir>

#include <optional>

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

} // namespace quendo
