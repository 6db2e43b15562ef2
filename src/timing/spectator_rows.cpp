#include "timing/spectator_rows.h"

#include <algorithm>

namespace quendo {

StatusLists presentationLists(StatusLists lists, int kz)
{
    StatusRows &onCourse = lists[StatusList::CUOTC];
    if (kz == 1)
        std::ranges::stable_sort(onCourse, {},
                                 [](const StatusRow &row) { return std::tie(row.startTm, row.bib); });
    else
        std::ranges::stable_sort(onCourse, {}, &StatusRow::bib2);
    return lists;
}

StatusRows topRows(StatusRows rows, int count, int StatusRow::*orderedBy)
{
    size_t kept = std::min(size_t(std::max(count, 0)), rows.size());
    while (kept > 0 && kept < rows.size() && rows[kept].*orderedBy == rows[kept - 1].*orderedBy)
        ++kept;
    rows.resize(kept);
    return rows;
}

} // namespace quendo
