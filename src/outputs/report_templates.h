#pragma once

#include "library/reference_tables.h"

#include <QDir>

// Table `reporty`: whether an output is a text list or a graphic report, by which form and title.

namespace quendo {

class Database;

/// The values of a template's `status`. Any higher one prints the standard GB form.
enum OutputMode : int { TextMode = 1, StandardGb, StandardCz, UserGb, UserCz };

/// What the output mode of a template selects.
struct ReportTemplate
{
    int mode = TextMode;
    QString form;
    QString title;

    bool isGraphic() const { return mode > TextMode; }
    bool hasCzechTitle() const { return mode == StandardCz || mode == UserCz; }
    /// The language of the words that an output adds. In an unknown mode it is not that of the title.
    bool hasEnglishAdditions() const { return mode == StandardGb || mode == UserGb; }
};

/// Without a row it is the text list, and names no form.
ReportTemplate reportTemplate(Database &db, const QString &id);

/// Every template, in the order of the report IDs.
std::vector<Reporty> reportTemplates(Database &db);

/// The path of the form, if there is such a file. Letter case does not matter.
std::optional<QString> locateForm(const QDir &folder, const QString &form);

/// Throws the Failure that sends the user to the templates if the form does not exist.
void requireForm(const QDir &folder, const QString &form);

/// The name with the extension of a form, unless it has it or is empty.
QString formFileName(const QString &typed);

/// How a picked file is stored: in lower case, unless that would name another file.
QString pickedFormName(const QDir &folder, const QString &path);

} // namespace quendo
