#pragma once

#include "platform/report/form_file.h"

#include <QMap>

namespace quendo {

/// An element of a form file.
struct FormElement
{
    QString name;
    QMap<QString, QString> attributes;
    QString text;
    std::vector<FormElement> children;
    Place place;
};

/// The root of the file, with every `<include>` replaced by its block, every `$parameter` by its value
/// and every `[česky|English]` by the wording in the form's language.
FormElement resolvedSource(const FormFile &file, const FileFinder &find);

/// The file that the element's attribute `file` names. Throws if there is none.
FormFile fileNamedBy(const FormElement &element, const FileFinder &find);

} // namespace quendo
