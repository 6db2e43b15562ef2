/*
 * Reads a national list, one skier to a row with cells separated by semicolons, into a PointsList.
 * ListRows supplies the cells, the lambda turns a row into a Skier or rejects it as unreadable,
 * and ListBuilder gathers the results together with the omissions.
 */
#include "library/categories.h"
#include "preparation/list_builder.h"
#include "preparation/list_rows.h"

namespace quendo {
namespace {

enum NationalColumn : int { Code, Surname, FirstName, Sex, Year, Club = 6, Region, DownhillPoints };

/// Two digits or four; 0 where the file gives none.
std::optional<int> yearOfBirthIn(QStringView cell)
{
    if (cell.trimmed().isEmpty())
        return 0;
    const auto year = wholeIn(cell);
    // 51 to 99 become 1951 to 1999, and 0 to 50 become 2000 to 2050. Numbers of three digits are
    // rejected below.
    if (year && *year < 100)
        return *year + (*year > 50 ? 1900 : 2000);
    return year >= 1000 && year <= 9999 ? year : std::nullopt;
}

} // namespace

PointsList readNationalList(const ListFile &file, std::span<const Kategorie> categories)
{
    ListRows row(file, u';', Quoting::None);
    if (!row.next())
        throw row.wrongKind();
    if (row.lineNumber() == 1) // the heading, whatever it holds
        row.next();

    ListBuilder builder(listWithUsualValues("S", "ZM", QString(nationalFormatName).toUpper()));
    row.readRemaining(builder.omissions(), [&] {
        const auto code = codeIn(row.cell(Code));
        const auto year = yearOfBirthIn(row.cell(Year));
        const auto standings = standingsIn(row, DownhillPoints);
        // The size has to be checked separately: a missing year cell reads as empty, which
        // yearOfBirthIn() accepts as 0.
        if (row.isCutOff() || row.size() <= Year || !code || !year || !standings)
            return false;

        Skier skier = listedSkier(*code, *standings);
        skier.prijmeni = row.text(Surname);
        skier.jmeno = row.text(FirstName);
        skier.p = row.cell(Sex).startsWith(u'M');
        skier.rocnik = *year;
        // Needs rocnik and p, so both are set before it.
        skier.kat = GetKatLyzare(categories, skier.rocnik, skier.p);
        skier.nat = "CZE";
        // With Quoting::None the quotes are still part of the cell.
        skier.tj = row.text(Club).remove(u'"');
        skier.kr = row.text(Region);
        builder.add(std::move(skier), row.cell(Code));
        return true;
    });
    return builder.take({file.path});
}

} // namespace quendo
