#include "timing/ui/status_grids.h"

#include "lists/timing_lists.h"

namespace quendo {
namespace {

using enum StatusList;

struct ClassesOfList
{
    StatusList list;
    const ListClass &run1;
    const ListClass &run2;
};

constexpr std::array<ClassesOfList, allStatusLists.size()> listClasses{{{CUWFS, grdWFS1, grdWFS2},
                                                                        {CUOTC, grdOTC1, grdOTC2},
                                                                        {CUQLF, grdQLF1, grdQLF2},
                                                                        {CUPOR, grdPOR1, grdPOR2},
                                                                        {CUDNS, grdDNS1, grdDNS1},
                                                                        {CUDNF, grdDNF1, grdDNF1},
                                                                        {CUDSQ, grdDSQ1, grdDSQ1}}};

} // namespace

StatusGrids::StatusGrids(Office &office, int kz, Twin twin)
{
    for (const auto &[list, run1, run2] : listClasses) {
        const ListClass &listClass = kz == 1 ? run1 : run2;
        m_grids[list] = new Grid(twin ? twin(listClass) : listClass, office);
    }
}

void StatusGrids::zap(StatusLists lists, int lastzav)
{
    m_lists = std::move(lists);
    for (const StatusList list : allStatusLists) {
        Grid &grid = *m_grids[list];
        grid.zap(m_lists[list]);
        grid.setLastzav(lastzav);
        if (list == CUOTC || list == CUPOR || !grid.standOn(u"kod", lastzav))
            grid.standOnFirst();
    }
}

void StatusGrids::advanceClock()
{
    quendo::advanceClock(m_lists[CUOTC]);
    m_grids[CUOTC]->zap(m_lists[CUOTC]);
}

std::optional<StatusRow> StatusGrids::current(StatusList list) const
{
    const auto row = m_grids[list]->currentRow();
    return row ? std::optional(m_lists[list][*row]) : std::nullopt;
}

void StatusGrids::saveWidths() const
{
    for (const StatusList list : allStatusLists)
        m_grids[list]->saveWidths();
}

} // namespace quendo
