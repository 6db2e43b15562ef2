#pragma once

#include "lists/grid.h"
#include "timing/status_lists.h"

#include <QTimer>

namespace quendo {

/// A list, and the side list that takes those who drop out of it.
struct ListPair
{
    StatusList main;
    StatusList side;
};

/// From the top of a window down. The ranking is in no pair.
inline constexpr std::array<ListPair, 3> listPairs{{{StatusList::CUWFS, StatusList::CUDNS},
                                                    {StatusList::CUOTC, StatusList::CUDNF},
                                                    {StatusList::CUQLF, StatusList::CUDSQ}}};

/// The seven grids of a run, the counters of all but the ranking, and the running clock. The host lays
/// the widgets out; they go with this object.
class StatusGrids
{
public:
    /// What stands before the count, for each of `listPairs`.
    struct Captions
    {
        const char *main;
        const char *side;
    };
    using Counters = std::array<Captions, listPairs.size()>;
    /// Makes another window's list class out of the timing form's.
    using Twin = ListClass (*)(ListClass);
    /// Brings the running times of the on-course list up to the time of day.
    using Clock = void (*)(StatusRows &onCourse, Time now);

    StatusGrids(Office &office, int kz, const Counters &counters, Twin twin = nullptr,
                Clock clock = advanceClock);
    ~StatusGrids();
    Q_DISABLE_COPY_MOVE(StatusGrids)

    Grid *operator[](StatusList list) const { return m_grids[list].get(); }
    QLabel *counter(StatusList list) const { return m_counters[list].get(); }

    /// Shows the lists with the rows of `lastzav` in bold. The ranking stands on its first row, and the
    /// on-course list on `nextFinisher` if it holds him, else on its first row too; each of the others
    /// stands on `lastzav` if it holds him, else on its first row.
    void zap(StatusLists lists, int lastzav, std::optional<int> nextFinisher = std::nullopt);

    /// The row on which the list stands; nothing when it is empty.
    std::optional<StatusRow> current(StatusList list) const;

    /// In one transaction.
    void saveWidths() const;

private:
    Office &m_office;
    PerStatusList<std::unique_ptr<Grid>> m_grids;
    PerStatusList<std::unique_ptr<QLabel>> m_counters;
    PerStatusList<const char *> m_captions;
    StatusLists m_lists;
    Clock m_clock;
    QTimer m_tmCas;
};

} // namespace quendo
