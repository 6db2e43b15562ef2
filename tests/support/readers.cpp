/*
 * Reads files with xlrd, LibreOffice, xmllint and Python's email module, and gives what they saw
 * in a form that a test can compare. Each reader ends in outputOf(), the Python ones by way of
 * pythonOutput(), so a script that raises an exception fails the test. documentLines() takes two
 * steps: LibreOffice converts the document to flat XML, and a script walks through that.
 */
#include "support/readers.h"

#include "platform/files.h"
#include "support/programs.h"

#include <QTemporaryDir>
#include <QUrl>

namespace quendo {

// With -c, sys.argv[0] is "-c" itself, so a script finds the first argument in sys.argv[1].
QString pythonOutput(const QString &script, const QStringList &arguments)
{
    // The system's own Python is the one that sees Debian's modules.
    return outputOf("/usr/bin/python3", QStringList{"-c", "import sys\n" + script} + arguments);
}

QStringList spreadsheetRows(const QString &path)
{
    // A cell type outside the table, such as an error cell, raises a KeyError and so fails the
    // test. The number format drops needless zeros: 3.0 appears as 3.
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
    // A row that prints as an empty line, such as one with a single empty cell, is dropped here.
    return pythonOutput(script, {path}).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray savedByLibreOffice(const QString &path, const QString &format)
{
    // With a shared profile, a second LibreOffice would hand its work to the first and end at once.
    const QTemporaryDir scratch;
    QStringList arguments{"-env:UserInstallation="
                              + QUrl::fromLocalFile(scratch.filePath("profile")).toString(),
                          "--headless",
                          "--convert-to",
                          format,
                          "--outdir",
                          scratch.path(),
                          path};
    if (path.endsWith(".csv"))
        arguments.prepend("--infilter=CSV:44,34,76"); // commas, double quotes, UTF-8
    outputOf("soffice", arguments);
    // LibreOffice names its result after the source: "a.b.csv" saved as "txt:Text" becomes
    // "a.b.txt".
    return readFile(scratch.filePath(QFileInfo(path).completeBaseName() + u'.' + format.section(u':', 0, 0)));
}

QStringList documentLines(const QString &path)
{
    // words() joins an element's own text with that of its children and the text after each child.
    // A run of blanks is an element that may carry its length as an attribute, so a count of 3
    // gives three blanks and no count gives one.
    constexpr auto script = R"py(
from xml.etree import ElementTree
def words(node):
    if node.tag.endswith("}s"):
        return " " * int(next(iter(node.attrib.values()), 1))
    if node.tag.endswith("}line-break"):
        return ": "
    return (node.text or "") + "".join(words(child) + (child.tail or "") for child in node)
for block in ElementTree.parse(sys.argv[1]).find("{*}body/{*}text"):
    if block.tag.endswith("}p"):
        print(words(block))
    for row in block.findall(".//{*}table-row"):
        print("|".join(words(cell) for cell in row.findall("{*}table-cell/{*}p")).rstrip("|"))
)py";
    const QTemporaryDir scratch;
    writeFile(scratch.filePath("flat.xml"), savedByLibreOffice(path, "fodt"));
    // Empty parts stay, since they stand for empty paragraphs and rows. The newline after the last
    // printed line therefore adds one more empty string at the end.
    return pythonOutput(script, {scratch.filePath("flat.xml")}).split(u'\n');
}

QStringList xpath(const QString &path, const QString &expression)
{
    return outputOf("xmllint", {"--xpath", expression, path}).split(u'\n', Qt::SkipEmptyParts);
}

QStringList mailLines(const QString &path)
{
    // A mail line may have 998 characters besides its CRLF. The strict policy raises an exception
    // on a malformed message instead of merely noting the defect.
    constexpr auto script = R"py(
import email, email.policy, pathlib
file = pathlib.Path(sys.argv[1])
assert max(map(len, file.read_bytes().split(b"\r\n"))) <= 998
message = email.message_from_bytes(file.read_bytes(), policy=email.policy.strict)
for name, value in message.items():
    if name not in ("MIME-Version", "Content-Type"):
        print(f"{name}: {value}")
print(f"text '{message.get_body().get_content()}'")
for part in message.iter_attachments():
    name = part.get_filename()
    print(name, "intact" if part.get_payload(decode=True) == file.with_name(name).read_bytes() else "differs")
)py";
    return pythonOutput(script, {path}).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace quendo
