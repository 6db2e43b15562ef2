/*
 * Turns the first sheet of a workbook into rows of text. The file's bytes go through plainWorkbook
 * into a temporary copy, which readFirstSheet reads with FreeXL. If either step yields nothing,
 * the same Failure is thrown.
 */
#include "platform/spreadsheet_reader.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/plain_workbook.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <freexl.h>

namespace quendo {
namespace {

QString textOf(const FreeXL_CellValue &cell)
{
    constexpr int digitsThatExcelShows = 15;
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        // Fifteen digits hide binary rounding: 0.30000000000000004 becomes 0.3.
        return QString::number(cell.value.double_value, 'g', digitsThatExcelShows);
    default:
        return QString::fromUtf8(cell.value.text_value).simplified();
    }
}

std::optional<std::vector<SheetRow>> readFirstSheet(const QString &path, int columns)
{
    const void *book = nullptr;
    // Captures the handle by reference, so it closes the book that freexl_open sets below, on
    // every return path.
    const auto closeBook = qScopeGuard([&] { freexl_close(book); });
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_open(QFile::encodeName(path), &book) != FREEXL_OK
        || freexl_select_active_worksheet(book, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(book, &rowCount, &columnCount) != FREEXL_OK)
        return std::nullopt;

    std::vector<SheetRow> rows;
    for (unsigned row = 0; row < rowCount; ++row) {
        // Starts with blank cells, so a sheet narrower than asked still gives full rows; columns
        // beyond the count are ignored.
        QStringList cells(columns);
        for (unsigned short column = 0; column < std::min<int>(columns, columnCount); ++column) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return std::nullopt;
            cells[column] = textOf(cell);
        }
        // Rows with nothing but blanks are dropped, yet the numbers still follow the sheet: index
        // 4 is stored as row 5.
        if (cells.count(QString()) < columns)
            rows.push_back({int(row) + 1, cells});
    }
    return rows;
}

} // namespace

std::vector<SheetRow> readSpreadsheet(const QString &path, int columns)
{
    if (const auto plain = plainWorkbook(readFile(path), columns)) {
        const QTemporaryDir scratch; // FreeXL reads nothing but files
        if (!scratch.isValid())
            throw Failure("Nelze vytvořit dočasnou složku: " + scratch.errorString(), fileFailureTitle);
        const QString copy = scratch.filePath("sheet.xls");
        writeFile(copy, *plain);
        // The book is closed again when this returns, before the scratch folder is deleted with
        // its copy.
        if (auto rows = readFirstSheet(copy, columns))
            return std::move(*rows);
    }
    throw Failure(QString("Soubor %1 není sešit Excelu 97-2003, nebo je poškozený či chráněný heslem. "
                          "Uložte jej znovu jako typ \"Excel 97-2003 (.xls)\".")
                      .arg(QFileInfo(path).fileName()),
                  fileFailureTitle);
}

} // namespace quendo
