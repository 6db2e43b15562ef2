/*
 * Prints the entries of a race by points, and two lists of the series' skiers: with points per
 * discipline, or without a signed declaration. The skier lists share writeSkierList(), which takes
 * the sex from the race's category, lets skierLines() filter, sort and lay out the rows, and
 * writes them. What differs between them is passed in as a SkierList. The list of entries goes its
 * own way through byListPoints().
 */
#include "library/skier_tables.h"
#include "results/list_blocks.h"
#include "results/list_columns.h"
#include "results/list_context.h"
#include "results/missing_data.h"

namespace quendo {
namespace {

/// What tells the two lists of the series' skiers apart.
struct SkierList
{
    FilePrefix prefix;
    ListCode code;
    int subtitle;
    std::function<bool(const Lyzari &)> isListed;
    std::function<Columns(const Lyzari &)> furtherColumns;
};

QStringList skierLines(const ListContext &list, const SkierList &kind, bool men)
{
    auto skiers = list.db().rows<Lyzari>(list.key().sz);
    // The category's sex is applied before the list's own condition, so even a list of everybody
    // holds only men or only women.
    std::erase_if(skiers, [&](const Lyzari &skier) { return skier.p != men || !kind.isListed(skier); });
    skiers = byTexts(std::move(skiers), list.collation(), [&](const Lyzari &skier) {
        return QStringList{list.oddil(skier), skier.prijmeni, skier.jmeno};
    });

    PageWriter pages(list, kind.code, seriesBlock(list, kind.subtitle));
    QString group;
    for (const Lyzari &skier : skiers) {
        // exchange() stores the new group and returns the old one for the comparison. Clubs A, A,
        // B give true, false, true, provided A is not empty.
        const bool isNewGroup = std::exchange(group, list.oddil(skier)) != list.oddil(skier);
        // Called on a line of its own because it has to run for each skier; inside the condition
        // below, a new group would skip it.
        const bool isNewPage = pages.openPage();
        const Columns who{
            {2, isNewGroup || isNewPage ? group : QString()}, {15, codeText(skier.kod)}, {23, nameOf(skier)}};
        pages.writeCounted(RadekSestavy(who + kind.furtherColumns(skier)));
    }
    return pages.finish();
}

// Returns nothing if no category is found, and then no list is written. A failed write is logged
// and thrown on, so the caller still learns of it.
std::optional<WrittenList> writeSkierList(Office &office, const ListRequest &request, const SkierList &kind)
{
    const auto category = categoryOrLogged(office, request.race);
    if (!category)
        return std::nullopt;
    const ListContext list(office, request);
    const QStringList lines = skierLines(list, kind, category->muz);
    try {
        return list.write(kind.prefix, lines);
    } catch (const Failure &failure) {
        logStoppedOutput(office, request.race, failure.text(), Zavodlog::Failed);
        throw;
    }
}

} // namespace

// Sorts twice: by name, then stably by points, so equal points keep the order of names. B with
// 12.5, C with 8 and A with 12.5 come out as C, A, B.
std::vector<Zavodnik> byListPoints(std::vector<Zavodnik> entries, Collation collation)
{
    entries = byTexts(std::move(entries), collation, [](const Zavodnik &entry) {
        return QStringList{entry.prijmeni, entry.jmeno};
    });
    std::ranges::stable_sort(entries, {}, &Zavodnik::body);
    return entries;
}

WrittenList TiskSL0(Office &office, const ListRequest &request)
{
    constexpr int firstShownCode = 200;
    // Exactly 990 points are still printed, anything above leaves the column blank.
    const auto shown = [](Points points) { return points > 990_pts ? QString() : pointsText(points); };

    const ListContext list(office, request);
    // One flag chooses both the list code and the extra column, so the two cannot disagree. It
    // needs a second list in the series and Czech as the language.
    const bool hasNationalPoints = list.series().list2 > 0 && list.language() == Language::Czech;
    PageWriter pages(list, hasNationalPoints ? ListCode::SL3 : ListCode::SL0,
                     titleBlock(list, list.category(), 52));
    for (const Zavodnik &entry : byListPoints(list.entries(), list.collation())) {
        Columns columns{{9, codeText(entry.kod, firstShownCode)},
                        {17, nameOf(entry)},
                        {45, list.oddil(entry)},
                        {60, shown(entry.body)}};
        if (hasNationalPoints)
            columns.push_back({70, shown(entry.bodycz)});
        pages.writeRow(RadekSestavy(columns));
    }
    return list.write({"SEZLB", "LSTFP"}, pages.finish());
}

std::optional<WrittenList> TiskSEZ(Office &office, const ListRequest &request, ShownDisciplines shown)
{
    // A discipline that is switched off becomes an empty text at its fixed position, so the other
    // columns do not move. The limit is not that of TiskSL0(): 995 points are printed here and
    // left blank there.
    const auto text = [](bool isShown, Points points) {
        return isShown && points < 999.9_pts ? pointsText(points) : QString();
    };
    const auto points = [&](const Lyzari &skier) {
        return Columns{{45, text(shown.sj, skier.sj)},
                       {54, text(shown.sl, skier.sl)},
                       {63, text(shown.os, skier.os)},
                       {72, text(shown.so, skier.so)}};
    };
    const auto everybody = [](const Lyzari &) { return true; };
    return writeSkierList(office, request, {{"SEZTJ", "LISTC"}, ListCode::SEZ, 86, everybody, points});
}

std::optional<WrittenList> TiskProhl(Office &office, const ListRequest &request)
{
    // The same flag that fills the box in the skier's panel decides here: a skier is listed while
    // `prohlaseni` is false. No columns follow the name.
    const auto hasNotSigned = [](const Lyzari &skier) { return !skier.prohlaseni; };
    const auto nothing = [](const Lyzari &) { return Columns(); };
    return writeSkierList(office, request, {{"SEZBP", "LSTND"}, ListCode::PRO, 101, hasNotSigned, nothing});
}

} // namespace quendo
