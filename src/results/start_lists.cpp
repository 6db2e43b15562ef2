/*
 * Prints the start lists of the two runs, one row for each starter, with dotted fields left to be
 * filled in. Both take their entries from starters(), which selects and sorts by number fields of
 * the entry, and hand the rows to a PageWriter that breaks them into pages.
 */
#include "results/list_blocks.h"
#include "results/list_columns.h"
#include "results/list_context.h"

namespace quendo {
namespace {

/// The entries for which the field `required` is set, in the order of the field `order`.
std::vector<Zavodnik> starters(const ListContext &list, int Zavodnik::*required, int Zavodnik::*order)
{
    auto entries = list.entries();
    // A number of 0 or less counts as not set, so an entry with bib2 = 0 is left out of the list
    // of run 2.
    std::erase_if(entries, [&](const Zavodnik &entry) { return entry.*required <= 0; });
    // Stable, so entries with equal numbers stay in the order in which the list context gave them.
    std::ranges::stable_sort(entries, {}, order);
    return entries;
}

} // namespace

WrittenList TiskSL1(Office &office, const ListRequest &request)
{
    const ListContext list(office, request);
    PageWriter pages(list, ListCode::SL1, TiskHlavicky(list, ListCode::SL1));
    // startnr decides who is listed, bib in what order.
    for (const Zavodnik &entry : starters(list, &Zavodnik::startnr, &Zavodnik::bib)) {
        pages.writeRow(RadekSestavy({{5, numberText(entry.startnr)},
                                     {10, codeText(entry.kod)},
                                     {18, nameOf(entry)},
                                     {40, list.oddil(entry)},
                                     {55, "........"},
                                     {70, "........"}}));
    }
    return list.write({"SL1", "SL1"}, pages.finish());
}

WrittenList TiskSL2(Office &office, const ListRequest &request)
{
    const ListContext list(office, request);
    PageWriter pages(list, ListCode::SL2, TiskHlavicky(list, ListCode::SL2));
    // Here bib2 both selects and sorts; startnr is merely printed beside it.
    for (const Zavodnik &entry : starters(list, &Zavodnik::bib2, &Zavodnik::bib2)) {
        pages.writeRow(RadekSestavy({{2, numberText(entry.bib2)},
                                     {7, numberText(entry.startnr)},
                                     {12, nameOf(entry)},
                                     {35, list.oddil(entry)},
                                     timeEndingAt(59, entry.timesofar, LeadingZero::Kept),
                                     {63, "......."},
                                     {73, "......."}}));
    }
    return list.write({"SL2", "SL2"}, pages.finish());
}

} // namespace quendo
