/*
 * Fills the grids and counters of a run from one set of lists and moves the running times on
 * between refreshes. The constructor picks each grid's list class by run number; zap then takes
 * over new lists and redraws the grids whose rows differ. The timer changes the on-course rows of
 * m_lists in place and redraws them, so m_lists stays equal to what the grids show, which the
 * comparison in zap relies on.
 */
#include "timing/ui/status_grids.h"

#include "library/office.h"
#include "library/texts.h"
#include "lists/timing_lists.h"

#include <QLabel>

namespace quendo {
namespace {

using namespace std::chrono_literals;
using enum StatusList;

constexpr int countWidth = 3;

struct ClassesOfList
{
    StatusList list;
    const ListClass &run1;
    const ListClass &run2;
};

// The lists of CUDNS, CUDNF and CUDSQ use the same class for both runs.
constexpr std::array<ClassesOfList, allStatusLists.size()> listClasses{{{CUWFS, grdWFS1, grdWFS2},
                                                                        {CUOTC, grdOTC1, grdOTC2},
                                                                        {CUQLF, grdQLF1, grdQLF2},
                                                                        {CUPOR, grdPOR1, grdPOR2},
                                                                        {CUDNS, grdDNS1, grdDNS1},
                                                                        {CUDNF, grdDNF1, grdDNF1},
                                                                        {CUDSQ, grdDSQ1, grdDSQ1}}};

} // namespace

StatusGrids::StatusGrids(Office &office, int kz, const Counters &counters, Twin twin, Clock clock)
    : m_office(office)
    , m_clock(clock)
{
    for (const auto &[list, run1, run2] : listClasses) {
        const ListClass &listClass = kz == 1 ? run1 : run2;
        m_grids[list] = std::make_unique<Grid>(twin ? twin(listClass) : listClass, office);
    }
    // pair counts along with listPairs and is advanced only at its second use, so both captions
    // come from the same entry. The ranking is in no pair and its counter stays null.
    for (size_t pair = 0; const auto &[main, side] : listPairs) {
        m_captions[main] = counters[pair].main;
        m_captions[side] = counters[pair++].side;
        m_counters[main].reset(heading({}));
        m_counters[side].reset(heading({}));
    }

    // The clock moves the running times on, and nothing else.
    m_tmCas.callOnTimeout([this] {
        m_clock(m_lists[CUOTC], timeOfDay());
        m_grids[CUOTC]->zap(m_lists[CUOTC]);
    });
    m_tmCas.start(500ms);
}

StatusGrids::~StatusGrids() = default;

void StatusGrids::zap(StatusLists lists, int lastzav, std::optional<int> nextFinisher)
{
    const auto standsOn = [&](StatusList list) -> std::optional<int> {
        return list == CUPOR ? std::nullopt : list == CUOTC ? nextFinisher : std::optional(lastzav);
    };
    // The old lists are kept for the comparison below while m_lists already holds the new ones.
    const StatusLists shown = std::exchange(m_lists, std::move(lists));
    for (const StatusList list : allStatusLists) {
        Grid &grid = *m_grids[list];
        if (m_lists[list] != shown[list]) // most lists stay as they were after an impulse
            grid.zap(m_lists[list]);
        grid.setLastzav(lastzav);
        // Done for unchanged grids too, as lastzav or nextFinisher may differ. Without a code,
        // which is always so for the ranking, standOn is skipped and the first row is taken.
        if (const auto kod = standsOn(list); !kod || !grid.standOn(u"kod", *kod))
            grid.standOnFirst();
        if (m_counters[list])
            m_counters[list]->setText(m_captions[list] + rightAligned(grid.rowCount(), countWidth));
    }
}

std::optional<StatusRow> StatusGrids::current(StatusList list) const
{
    return currentOf(*m_grids[list], m_lists[list]);
}

void StatusGrids::saveWidths() const
{
    m_office.db().transaction([this] {
        for (const StatusList list : allStatusLists)
            m_grids[list]->saveWidths();
    });
}

} // namespace quendo
