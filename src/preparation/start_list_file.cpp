#include "preparation/start_list_file.h"

#include "library/keys.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/spreadsheet_reader.h"

#include <QFileInfo>

#include <algorithm>

namespace quendo {
namespace {

enum SheetColumn { Kod, Jmeno, Prijmeni, Tj, Rocnik, Kat, Nat, Kr, Z1, ColumnCount };

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// 0 for an empty cell.
std::optional<int> numberIn(const QString &cell, int digits)
{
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

QString warningOf(const std::vector<SheetRow> &passedOver)
{
    constexpr int longestQuote = 200;
    if (passedOver.empty())
        return {};
    return QString(
               "Počet vynechaných řádků s nečitelným kódem nebo číslem : %1\nPrvní z nich je řádek %2 : %3")
        .arg(passedOver.size())
        .arg(passedOver.front().number)
        .arg(passedOver.front().cells.join(u' ').simplified().left(longestQuote));
}

} // namespace

StartListFile readStartList(const QString &path)
{
    auto sheet = readSpreadsheet(path, ColumnCount);
    if (!sheet.empty() && holdsWords(sheet.front().cells[Kod]))
        sheet.erase(sheet.begin());

    std::vector<Impzav> rows;
    std::vector<SheetRow> passedOver;
    for (const SheetRow &sheetRow : sheet) {
        if (const auto row = importRow(sheetRow.cells))
            rows.push_back(*row);
        else
            passedOver.push_back(sheetRow);
    }
    if (rows.empty()) {
        throw Failure(
            QString("Soubor %1 neobsahuje startovní listinu. První list musí mít sloupce kód, jméno, "
                    "příjmení, oddíl, ročník, kategorie, stát, kraj a kritérium.")
                .arg(QFileInfo(path).fileName()),
            fileFailureTitle);
    }
    return {std::move(rows), warningOf(passedOver)};
}

} // namespace quendo
