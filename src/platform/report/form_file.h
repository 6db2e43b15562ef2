#pragma once

#include "platform/report/report_form.h"

#include <QDir>

#include <functional>
#include <optional>

namespace quendo {

struct FormFile
{
    QString path;
    QByteArray content;
};

/// Finds a block or a picture that the file at `namedIn` names.
using FileFinder = std::function<std::optional<FormFile>(const QString &name, const QString &namedIn)>;

/// Reaches other files through `find` alone. Whatever the bytes, it returns or throws a `formFault`.
ReportForm readForm(const FormFile &file, const FileFinder &find = {});

/// The form as one file that needs no other: its blocks and pictures are written into it.
QByteArray writeForm(const ReportForm &form);

/// Reads the file that `locate(folder, name)` finds. What it includes is looked for beside the including
/// file and then in `folder`, so a copy of a form works anywhere.
ReportForm loadForm(const QDir &folder, const QString &name);

} // namespace quendo
