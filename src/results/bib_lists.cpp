/*
 * Prints entries with their bib numbers, divided by region field, by club or nation, or by that
 * and category over a whole day. Each public function builds a ListContext, a Grouping and a
 * PageWriter, then leaves sorting and layout to writeGroups(). The finished pages go to
 * list.write() under a pair of file prefixes.
 */
#include "library/series.h"
#include "results/list_blocks.h"
#include "results/list_columns.h"
#include "results/list_context.h"

namespace quendo {
namespace {

/// How a list of bib numbers divides its entries.
struct Grouping
{
    std::function<QString(const Zavodnik &)> groupOf;
    bool isNamedInRow = false; ///< a group is named in its first row, not in a heading
    bool byCategory = false;   ///< within each group
};

QString heading(const QString &text)
{
    return RadekSestavy({{2, text}});
}

void writeGroups(PageWriter &pages, const ListContext &list, std::vector<Zavodnik> entries,
                 const Grouping &grouping)
{
    const auto categoryOf = [&](const Zavodnik &entry) {
        return grouping.byCategory ? entry.kat : QString();
    };
    // The group comes first in the sort key because the loop below finds a new group only by
    // comparing neighbours. Without division by category that part of the key is empty, and the
    // surname decides next.
    entries = byTexts(std::move(entries), list.collation(), [&](const Zavodnik &entry) {
        return QStringList{grouping.groupOf(entry), categoryOf(entry), entry.prijmeni, entry.jmeno};
    });

    // Points into `entries`, so the vector must not change during the loop. Null marks the first
    // entry, which opens both a group and a category.
    const Zavodnik *previous = nullptr;
    for (const Zavodnik &entry : entries) {
        const QString group = grouping.groupOf(entry);
        const bool isNewGroup = !previous || grouping.groupOf(*previous) != group;
        const bool isNewCategory = grouping.byCategory && (!previous || previous->kat != entry.kat);
        previous = &entry;

        // A change of both group and category leaves two empty rows, a change of one of them
        // leaves one.
        if (isNewGroup)
            pages.writeRow({});
        if (isNewCategory)
            pages.writeRow({});
        // This has to precede the question about the top of the page, since it may begin a new
        // one.
        pages.openPage();

        // A group is named again when it runs over a page. With A, A, B and a page break after the
        // first A, all three rows name their group; without the break only the first and third do.
        const bool namesGroup = isNewGroup || pages.isAtTopOfPage();
        if (namesGroup && !grouping.isNamedInRow)
            pages.writeHeading(heading(group));
        // The category is repeated under each group heading, even if the previous group ended in
        // the same category.
        if (grouping.byCategory && (namesGroup || isNewCategory))
            pages.writeHeading(heading(GetKatSlovy(list.db(), entry.kat, list.language())));
        pages.writeCounted(RadekSestavy({{2, namesGroup && grouping.isNamedInRow ? group : QString()},
                                         {15, codeText(entry.kod)},
                                         {23, nameOf(entry)},
                                         {50, numberText(entry.startnr)}}));
    }
}

// The result holds a reference to `list`, so the context has to outlive the Grouping. The callers
// declare it first.
Grouping byNationOrClub(const ListContext &list)
{
    return {[&list](const Zavodnik &entry) { return list.oddil(entry); }};
}

} // namespace

WrittenList TiskSLk(Office &office, const ListRequest &request)
{
    const ListContext list(office, request);
    PageWriter pages(list, ListCode::SLK, titleBlock(list, list.category(), 96));
    // The member pointer serves as the grouping function; both flags keep their default of false.
    writeGroups(pages, list, list.entries(), {&Zavodnik::kr});
    return list.write({"SLKR", "SLREG"}, pages.finish());
}

WrittenList TiskSLo(Office &office, const ListRequest &request)
{
    const ListContext list(office, request);
    Grouping grouping = byNationOrClub(list);
    // In a FIS series the group stands in column 2 of its first row; in others it gets a heading
    // of its own.
    grouping.isNamedInRow = list.series().isFis();

    PageWriter pages(list, ListCode::SLO, titleBlock(list, list.category(), 96));
    writeGroups(pages, list, list.entries(), grouping);
    return list.write({"SLODD", "SLNAT"}, pages.finish());
}

WrittenList TiskSLSUM(Office &office, const ListRequest &request)
{
    const ListContext list(office, request);
    Grouping grouping = byNationOrClub(list);
    grouping.byCategory = true;

    // Entries are collected race by race, so a skier entered in two races of the day has two rows.
    // writeGroups() sorts the joined list, so the order of the races does not matter here.
    std::vector<Zavodnik> entries;
    for (const Zavody &race : racesOfDay(list.db(), list.key()))
        std::ranges::move(list.db().rows<Zavodnik>(raceOf(race)), std::back_inserter(entries));

    PageWriter pages(list, ListCode::SLO, titleBlock(list, dateText(list.race().dateofrace), 79));
    writeGroups(pages, list, std::move(entries), grouping);
    return list.write({"SUMSC", "SUMSN"}, pages.finish());
}

} // namespace quendo
