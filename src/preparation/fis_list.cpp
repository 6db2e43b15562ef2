/*
 * Joins two tab-separated files into one points list. The points file is read first, into a map
 * from competitor number to standings; the competitors file is then walked row by row, and each
 * row looks up its standings by the same number. Both passes call passHeading before
 * readRemaining, and both note their unreadable rows in the omissions of one ListBuilder.
 */
#include "library/categories.h"
#include "preparation/list_builder.h"
#include "preparation/list_rows.h"

#include <QFileInfo>

#include <algorithm>
#include <unordered_map>

namespace quendo {
namespace {

/// A column that the import reads, and how its heading begins.
struct FisColumn
{
    int index;
    QStringView heading;

    operator int() const { return index; }
};

namespace alcom {
constexpr FisColumn competitor{0, u"competitor"};
constexpr FisColumn fiscode{2, u"fiscode"};
constexpr FisColumn lastname{3, u"lastname"};
constexpr FisColumn firstname{4, u"firstname"};
constexpr FisColumn gender{5, u"gender"};
constexpr FisColumn birthdate{6, u"birthdate"};
constexpr FisColumn nationcode{7, u"nation"};
} // namespace alcom

namespace alpts {
constexpr FisColumn competitor{2, u"competitor"};
constexpr FisColumn discipline{3, u"discipline"};
constexpr FisColumn fispoints{4, u"fispoints"};
constexpr FisColumn position{5, u"position"};
} // namespace alpts

// The place of a code here is the index into ListStandings, so both must keep the same order: "GS"
// is 2, the giant slalom.
constexpr std::array<QStringView, listDisciplines> disciplineCodes{u"DH", u"SL", u"GS", u"SG"};

/// Goes to the first row of data, and makes sure that the file has these columns.
void passHeading(ListRows &row, std::initializer_list<FisColumn> columns)
{
    row.next();
    // A first cell that is no whole number marks a heading, whose names are then checked. A file
    // that starts with data is checked for its number of columns alone.
    const bool isHeading = !wholeIn(row.cell(0));
    for (const FisColumn &column : columns) {
        if (column >= row.size()
            || (isHeading && !row.cell(column).startsWith(column.heading, Qt::CaseInsensitive)))
            throw row.wrongKind();
    }
    // Without a heading the current row is data already, and readRemaining starts with the row at
    // hand, so going on would lose it.
    if (isHeading)
        row.next();
}

struct CompetitorPoints
{
    ListStandings standings;
    // Tells a row that said "none" from no row at all, as the standings look alike in both cases.
    std::array<bool, listDisciplines> isRead{};
};

/// By the competitor's number within the pair. Of two rows of one discipline the first counts.
std::unordered_map<int, CompetitorPoints> readPoints(const ListFile &file, Omissions &omissions)
{
    using namespace alpts;
    ListRows row(file, u'\t', Quoting::DoubleQuotes);
    passHeading(row, {competitor, discipline, fispoints, position});

    std::unordered_map<int, CompetitorPoints> points;
    row.readRemaining(omissions, [&] {
        if (row.isCutOff())
            return false;
        const auto number = wholeIn(row.cell(competitor));
        const auto index =
            std::ranges::find(disciplineCodes, row.cell(discipline).trimmed()) - disciplineCodes.begin();
        // An unknown code gives index 4, the end of the array. Such a row counts as read if its
        // number is readable, so it is not reported as an omission.
        if (!number || index == listDisciplines) // the combined, or no discipline at all
            return number.has_value();
        const auto standing = standingIn(row.cell(fispoints), row.cell(position));
        if (row.size() <= position || !standing)
            return false;
        if (CompetitorPoints &his = points[*number]; !std::exchange(his.isRead[index], true))
            his.standings[index] = *standing;
        return true;
    });
    return points;
}

QString nameIn(const ListRows &row, int column)
{
    QString name = row.text(column);
    return name.contains(u'\\') ? name.replace(R"(\')", "'") : name;
}

} // namespace

FisPairNames fisPairNames(const QString &chosenPath)
{
    constexpr int sectorLength = 2;
    constexpr int longestListNumber = 10;
    constexpr int endingLength = 3; // "com" or "pts"
    const QString stem = QFileInfo(chosenPath).completeBaseName();
    const bool hasEnding = stem.size() == 8 || stem.size() == 9;
    // "AL512com" has 8 characters and leaves "AL512", which gives "AL512com.csv" and
    // "AL512pts.csv". A stem of another length keeps up to 12 characters.
    const QString pair = hasEnding ? stem.chopped(endingLength) : stem.left(sectorLength + longestListNumber);
    return {pair + "com.csv", pair + "pts.csv"};
}

bool mayBelongToFisPair(const ListFile &file)
{
    return isText(file.bytes) && file.bytes.contains('\t');
}

PointsList readFisPair(const ListFile &competitors, const ListFile &points,
                       std::span<const Kategorie> categories)
{
    using namespace alcom;
    ListRows row(competitors, u'\t', Quoting::DoubleQuotes);
    passHeading(row, {competitor, fiscode, lastname, firstname, gender, birthdate, nationcode});

    ListBuilder builder(listWithUsualValues("F", "DJ", "FIS"));
    auto pointsOf = readPoints(points, builder.omissions());
    row.readRemaining(builder.omissions(), [&] {
        const auto number = wholeIn(row.cell(competitor));
        const auto code = codeIn(row.cell(fiscode));
        // "1985-03-12" gives 1985. Without a "-" indexOf returns -1 and left takes the whole cell,
        // so a bare year works too; a blank cell gives 0.
        const auto year = wholeIn(row.cell(birthdate).left(row.cell(birthdate).indexOf(u'-')), 0);
        const QStringView sex = row.cell(gender).left(1);
        const bool isWoman = sex == u'W' || sex == u'L'; // "L" in older lists
        if (row.isCutOff() || row.size() <= nationcode || !number || !code || !year
            || (sex != u'M' && !isWoman))
            return false;

        // For a number that the points file lacks, the map creates standings without points or
        // positions, so the skier is still listed.
        Skier skier = listedSkier(*code, pointsOf[*number].standings);
        skier.prijmeni = nameIn(row, lastname);
        skier.jmeno = nameIn(row, firstname);
        skier.p = !isWoman;
        skier.rocnik = *year;
        skier.kat = GetKatLyzare(categories, skier.rocnik, skier.p);
        skier.nat = row.text(nationcode);
        builder.add(std::move(skier), row.cell(fiscode));
        return true;
    });

    PointsList list = builder.take({competitors.path});
    // Sorting a std::list is stable and relinks its nodes, so men and women each stay in file
    // order and no Skier is moved.
    list.skiers.sort([](const Skier &one, const Skier &other) { return one.p && !other.p; }); // men first
    return list;
}

} // namespace quendo
