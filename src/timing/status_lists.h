#pragma once

#include "library/entry_tables.h"
#include "library/times.h"

#include <array>

namespace quendo {

class Database;
class Office;

/// The seven lists of a run: waiting, on course, finished, ranking, and those who did not start,
/// did not finish or were disqualified.
enum class StatusList { CUWFS, CUOTC, CUQLF, CUPOR, CUDNS, CUDNF, CUDSQ };

inline constexpr std::array allStatusLists{StatusList::CUWFS, StatusList::CUOTC, StatusList::CUQLF,
                                           StatusList::CUPOR, StatusList::CUDNS, StatusList::CUDNF,
                                           StatusList::CUDSQ};

/// One T for each of the seven lists.
template <class T>
class PerStatusList
{
public:
    T &operator[](StatusList list) { return m_members[size_t(list)]; }
    const T &operator[](StatusList list) const { return m_members[size_t(list)]; }

private:
    std::array<T, allStatusLists.size()> m_members{};
};

/// A competitor as the lists show him.
struct StatusRow
{
    // clang-format off
    QUENDO_FIELDS(
        (int, kod),
        (int, startnr),
        (int, bib),
        (int, bib2),
        (int, pos),
        (QString, jmeno),     // the full name
        (QString, nat),
        (QString, tj),
        (Points, racepoints),
        (int, branka),
        (QString, timesofar),
        (QString, time2k),
        (QString, totaltime),
        (QString, start),     // on course only: the intermediate time,
        (QString, startTm),   // the start as a time of day,
        (QString, aktTm))     // and the running time
    // clang-format on
    Time nstart;
    Time timediff;
    qint64 radekstart = 0; ///< the line that gave his start, 0 for none

    bool operator==(const StatusRow &) const = default;
};

using StatusRows = std::vector<StatusRow>;
using StatusLists = PerStatusList<StatusRows>;

/// The run as the captions of its windows name it.
QString runText(Office &office, RunKey run);

/// The field that holds the start order of run `kz`.
int StatusRow::*startOrderIn(int kz);

/// The lists of a run, from one read of its race. Places and points are the stored ones.
StatusLists updatujcursory(Database &db, RunKey run, Time now = timeOfDay());

/// Brings the running times of the on-course list up to `now`.
void advanceClock(StatusRows &onCourse, Time now = timeOfDay());

} // namespace quendo
