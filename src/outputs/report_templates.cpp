/*
 * Finds which form and title an output uses, and handles the names of form files. `reportTemplate`
 * reduces a row of the table to the one form and title that its status selects; the other
 * functions look a form up in a folder or bring its name into the stored shape.
 */
#include "outputs/report_templates.h"

#include "platform/database.h"
#include "platform/files.h"

namespace quendo {

ReportTemplate reportTemplate(Database &db, const QString &id)
{
    const auto rows = db.select<Reporty>("WHERE id = ? ORDER BY rowid", id);
    if (rows.empty())
        return {};
    // If an ID occurs more than once, the row with the lowest rowid wins.
    const Reporty &row = rows.front();
    switch (row.status) {
    case StandardCz:
        return {row.status, row.pathdefcz, row.nazevcz};
    case UserGb:
        return {row.status, row.pathuprgb, row.nazevgb};
    case UserCz:
        return {row.status, row.pathuprcz, row.nazevcz};
    // Text mode ends here too: it keeps its own status but carries the standard GB form and title.
    default:
        return {row.status, row.pathdefgb, row.nazevgb};
    }
}

std::vector<Reporty> reportTemplates(Database &db)
{
    return db.select<Reporty>("ORDER BY id, rowid");
}

std::optional<QString> locateForm(const QDir &folder, const QString &form)
{
    const auto path = locate(folder, form);
    // A folder of that name does not count as a form.
    return path && QFileInfo(*path).isFile() ? path : std::nullopt;
}

void requireForm(const QDir &folder, const QString &form)
{
    if (!locateForm(folder, form))
        throw Failure("Zkontrolujte nastavení sestav", "Soubor se sestavou neexistuje");
}

QString formFileName(const QString &typed)
{
    constexpr QLatin1String extension(".frx");
    const QString name = typed.trimmed();
    // So "list" becomes "list.frx", while "LIST.FRX" stays as it is.
    return name.isEmpty() || name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

QString pickedFormName(const QDir &folder, const QString &path)
{
    const QString lowered = path.toLower();
    // The lower-case name is taken only if looking it up leads back to the picked file; if nothing
    // is found, the path stays as picked.
    return QFileInfo(locate(folder, lowered).value_or(QString())) == QFileInfo(path) ? lowered : path;
}

} // namespace quendo
