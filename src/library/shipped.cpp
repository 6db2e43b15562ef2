/*
 * Fills gaps in the database and the working folder from resources built into the program. Rows
 * and column widths come from tab-separated files through one common reader, while other files are
 * copied as they are.
 */
#include "library/shipped.h"

#include "library/reference_tables.h"
#include "library/settings.h"
#include "platform/files.h"

#include <QDirIterator>

namespace quendo {
namespace {

/// The lines of a shipped file, split at tabs, without empty lines and "#" comments.
QList<QStringList> shippedLines(const QString &name)
{
    const QString path = ":/rows/" + name + ".tsv";
    // A table without a shipped file is a normal case and simply gets no rows.
    if (!QFile::exists(path))
        return {};
    QList<QStringList> lines;
    for (const QString &line : QString::fromUtf8(readFile(path)).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            lines.append(line.split(u'\t'));
    }
    return lines;
}

} // namespace

void addShippedRows(Database &db, const TableLayout &table)
{
    QList<QStringList> lines = shippedLines(table.name());
    if (lines.isEmpty())
        return;
    const QStringList fields = lines.takeFirst();
    // A line may stop early: with five named fields and three values, only the first three fields
    // are passed on. It must not hold more values than the first line has names.
    for (const QStringList &line : std::as_const(lines))
        db.insertIfMissing(table, fields.first(line.size()), Record(line.begin(), line.end()));
}

void addShippedWidths(Database &db)
{
    for (const QStringList &line : shippedLines("widths")) {
        // Entry 0 is the key prefix, so the index of each width is also its column number: a line
        // of X, 80 and 120 sets X01 to 80 and X02 to 120.
        for (int column = 1; column < line.size(); ++column) {
            db.insertIfMissing(TableLayout::of<Ids>(), {"table", "param"},
                               {columnWidthKey(line.first(), column), storedNumber(line[column].toInt())});
        }
    }
}

void addShippedFiles(const QDir &folder)
{
    const QDir shipped(":/folder");
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = shipped.relativeFilePath(files.next());
        if (locate(folder, name))
            continue;
        // The subfolder must exist before the file can be written into it.
        folder.mkpath(QFileInfo(name).path());
        writeFile(folder.filePath(name), readFile(files.filePath()));
    }
}

} // namespace quendo
