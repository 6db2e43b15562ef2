#pragma once

#include "lists/grid.h"
#include "timing/status_lists.h"

namespace quendo {

/// The seven grids of a run. They belong to the window into whose layout the host puts them.
class StatusGrids
{
public:
    /// Makes another window's list class out of the timing form's.
    using Twin = ListClass (*)(ListClass);

    StatusGrids(Office &office, int kz, Twin twin = nullptr);

    Grid *operator[](StatusList list) const { return m_grids[list]; }

    /// Shows the lists with the rows of `lastzav` in bold. The on-course list and the ranking stand on
    /// their first rows; each of the others stands on him if it holds him.
    void zap(StatusLists lists, int lastzav);

    /// Moves the running times on, and nothing else.
    void advanceClock();

    /// The row on which the list stands; nothing when it is empty.
    std::optional<StatusRow> current(StatusList list) const;

    void saveWidths() const;

private:
    PerStatusList<Grid *> m_grids;
    StatusLists m_lists;
};

} // namespace quendo
