/*
 * Turns the first sheet of a spreadsheet into import rows. A heading is dropped first, then each
 * row is either converted whole or noted among the omissions, so one bad number does not stop the
 * rest of the file.
 */
#include "preparation/start_list_file.h"

#include "library/keys.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/spreadsheet_reader.h"
#include "preparation/list_cells.h"

#include <QFileInfo>

#include <algorithm>

namespace quendo {
namespace {

// The order is that of the columns in the sheet, and ColumnCount must stay last. importRow takes
// cells by these positions without checking the size, so it needs rows of that many cells.
enum SheetColumn { Kod, Jmeno, Prijmeni, Tj, Rocnik, Kat, Nat, Kr, Z1, ColumnCount };

/// Nothing but digits, since the cells were typed by hand; 0 for an empty one.
std::optional<int> numberIn(const QString &cell, int digits)
{
    // An empty cell passes both tests and toInt() makes it 0. With four digits allowed, "2005"
    // gives 2005, while "20055" and "-5" give nothing.
    return cell.size() <= digits && std::ranges::all_of(cell, isDigit) ? std::optional(cell.toInt())
                                                                       : std::nullopt;
}

/// A mistyped code ("15500l") is not words: its row must be reported, not taken for a heading.
bool holdsWords(const QString &cell)
{
    return std::ranges::any_of(cell, [](QChar character) { return character.isLetter(); })
           && std::ranges::none_of(cell, isDigit);
}

std::optional<Impzav> importRow(const QStringList &cells)
{
    constexpr int shortNumber = 4;
    const auto kod = numberIn(cells[Kod], codeDigits);
    const auto rocnik = numberIn(cells[Rocnik], shortNumber);
    const auto z1 = numberIn(cells[Z1], shortNumber);
    if (!kod || !rocnik || !z1)
        return std::nullopt;
    return Impzav{.kod = *kod,
                  .jmeno = cells[Jmeno],
                  .prijmeni = cells[Prijmeni],
                  .tj = cells[Tj],
                  .rocnik = *rocnik,
                  .kat = cells[Kat],
                  .nat = cells[Nat],
                  .kr = cells[Kr],
                  .z1 = *z1};
}

} // namespace

StartListFile readStartList(const QString &path)
{
    auto sheet = readSpreadsheet(path, ColumnCount);
    // Only the first row can be a heading. Each row carries its own number, so erasing one does
    // not shift the numbers noted for unreadable rows.
    if (!sheet.empty() && holdsWords(sheet.front().cells[Kod]))
        sheet.erase(sheet.begin());

    const QString name = QFileInfo(path).fileName();
    StartListFile file;
    for (const auto &[number, cells] : sheet) {
        if (const auto row = importRow(cells))
            file.rows.push_back(*row);
        else
            file.omissions.noteUnreadable(name, number, cells.join(u' '));
    }
    if (file.rows.empty()) {
        throw Failure(
            QString("Soubor %1 neobsahuje startovní listinu. První list musí mít sloupce kód, jméno, "
                    "příjmení, oddíl, ročník, kategorie, stát, kraj a kritérium.")
                .arg(name),
            fileFailureTitle);
    }
    return file;
}

} // namespace quendo
