#include "support/readers.h"

#include "platform/files.h"
#include "support/programs.h"

#include <QTemporaryDir>
#include <QUrl>

namespace quendo {

QString pythonOutput(const QString &script, const QStringList &arguments)
{
    // The system's own Python is the one that sees Debian's modules.
    return outputOf("/usr/bin/python3", QStringList{"-c", "import sys\n" + script} + arguments);
}

QStringList spreadsheetRows(const QString &path)
{
    constexpr auto script = R"(
import xlrd
book = xlrd.open_workbook(sys.argv[1])
assert book.biff_version in (50, 70), book.biff_version
shown = {
    xlrd.XL_CELL_EMPTY: str,
    xlrd.XL_CELL_TEXT: "'{}'".format,
    xlrd.XL_CELL_NUMBER: "{:.15g}".format,
    xlrd.XL_CELL_BOOLEAN: lambda value: "TRUE" if value else "FALSE",
    xlrd.XL_CELL_DATE: lambda value: xlrd.xldate_as_datetime(value, book.datemode).date().isoformat(),
}
for sheet in book.sheets():
    for row in sheet.get_rows():
        print("|".join(shown[cell.ctype](cell.value) for cell in row))
)";
    return pythonOutput(script, {path}).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray savedByLibreOffice(const QString &path, const QString &format)
{
    // With a shared profile, a second LibreOffice would hand its work to the first and end at once.
    const QTemporaryDir scratch;
    outputOf("soffice",
             {"-env:UserInstallation=" + QUrl::fromLocalFile(scratch.filePath("profile")).toString(),
              "--headless", "--convert-to", format, "--outdir", scratch.path(), path});
    return readFile(scratch.filePath(QFileInfo(path).completeBaseName() + u'.' + format.section(u':', 0, 0)));
}

} // namespace quendo
