/*
 * Sorts the competitors of a run into lists by status and turns their times into the text that is
 * shown. One query reads the race, each entry goes to the list of its status in this run, and the
 * on-course rows are then completed from their run records. The running clocks need the start and
 * the difference taken there, so they are computed after that step; advanceClock can later repeat
 * them alone, without the database.
 */
#include "timing/status_lists.h"

#include "library/texts.h"
#include "platform/database.h"

#include <algorithm>

namespace quendo {
namespace {

using enum StatusList;

constexpr auto runTimeMask = "m:ss.dd";
constexpr auto clockMask = "hh:mm:ss.ddopt";

// An entry whose status is not here, such as NQL or an empty one, comes into no list. CUPOR is
// absent because it is filled from CUQLF.
constexpr std::array<std::pair<QLatin1String, StatusList>, 6> listOfStatus{{{status::WFS, CUWFS},
                                                                            {status::OTC, CUOTC},
                                                                            {status::QLF, CUQLF},
                                                                            {status::DNS, CUDNS},
                                                                            {status::DNF, CUDNF},
                                                                            {status::DSQ, CUDSQ}}};

/// What the lists take of a race entry: a list is read at every impulse, and most of the entry is not shown.
struct ListedEntry
{
    // clang-format off
    QUENDO_FIELDS( // in the order of the table
        (int, kod),
        (QString, jmeno),
        (QString, prijmeni),
        (QString, nat),
        (QString, tj),
        (int, bib),
        (int, startnr),
        (int, bib2),
        (Time, timesofar),
        (Time, time2k),
        (Time, totaltime),
        (QString, status1),
        (QString, status2),
        (int, branka),
        (int, pos),
        (Points, racepoints))
    // clang-format on

    const QString &statusIn(int kz) const { return kz == 1 ? status1 : status2; }
};

QString timeText(Time time, const QString &mask)
{
    return Domin(time, mask, Fraction::Rounded, LeadingZero::Blanked);
}

/// Most entries have no run time yet.
QString runTimeText(Time time)
{
    // The text for no time is made once and reused, which spares up to three formattings for each
    // row.
    static const QString none = timeText(Time(), runTimeMask);
    return time == Time() ? none : timeText(time, runTimeMask);
}

StatusRow rowOf(const ListedEntry &entry)
{
    return {.kod = entry.kod,
            .startnr = entry.startnr,
            .bib = entry.bib,
            .bib2 = entry.bib2,
            .pos = entry.pos,
            .jmeno = celejm(entry.jmeno, entry.prijmeni),
            .nat = entry.nat,
            .tj = entry.tj,
            .racepoints = entry.racepoints,
            .branka = entry.branka,
            .timesofar = runTimeText(entry.timesofar),
            .time2k = runTimeText(entry.time2k),
            .totaltime = runTimeText(entry.totaltime)};
}

StatusRows withRunRecords(Database &db, RunKey run, const StatusRows &rows)
{
    StatusRows joined;
    for (StatusRow row : rows) {
        const auto record = db.find<Kolozavodnika>(run.race, row.kod, run.kz);
        // Whoever is on course by his entry but has no run record drops out of the list.
        if (!record)
            continue;
        row.start = timeText(record->timeim1, run.kz == 1 ? "m:ss.ddopt" : clockMask);
        row.startTm = timeText(record->start, clockMask);
        // Kept as a time beside its text, because advanceClock reckons with it.
        row.nstart = record->start;
        row.timediff = record->timediff;
        row.radekstart = record->radekstart;
        joined.push_back(std::move(row));
    }
    return joined;
}

void sortLists(StatusLists &lists, int kz)
{
    const auto startOrder = startOrderIn(kz);
    std::ranges::stable_sort(lists[CUWFS], {}, startOrder);
    // Ordered by the intermediate time as text; equal ones, such as those of racers who have none
    // yet, follow the start order.
    std::ranges::stable_sort(lists[CUOTC], {},
                             [&](const StatusRow &row) { return std::tie(row.start, row.*startOrder); });
    // Descending, so that the latest starter comes first: the scoreboard cuts its finishers from
    // this end.
    std::ranges::stable_sort(lists[CUQLF], std::greater(), startOrder);
    std::ranges::stable_sort(lists[CUPOR], {}, &StatusRow::pos);
    for (const StatusList list : {CUDNS, CUDNF, CUDSQ})
        std::ranges::stable_sort(lists[list], {}, &StatusRow::bib);
}

} // namespace

QString runText(Office &office, RunKey run)
{
    constexpr int length = 50;
    return GetZavSlovy(office, run.race, length) + " - kolo " + QString::number(run.kz);
}

int StatusRow::*startOrderIn(int kz)
{
    return kz == 1 ? &StatusRow::bib : &StatusRow::bib2;
}

StatusLists updatujcursory(Database &db, RunKey run, Time now)
{
    StatusLists lists;
    static const QString sql = "SELECT " + fieldNames<ListedEntry>().join(", ")
                               + " FROM zavodnik WHERE sz = ? AND zavod = ? ORDER BY kod";
    for (const ListedEntry &entry : db.query<ListedEntry>(sql, run.race)) {
        for (const auto &[runStatus, list] : listOfStatus) {
            if (entry.statusIn(run.kz) == runStatus)
                lists[list].push_back(rowOf(entry));
        }
    }
    // Copied before the sorting, because the same finishers stand by place in one list and by
    // start order in the other.
    lists[CUPOR] = lists[CUQLF];
    lists[CUOTC] = withRunRecords(db, run, lists[CUOTC]);
    advanceClock(lists[CUOTC], now);
    sortLists(lists, run.kz);
    return lists;
}

void advanceClock(StatusRows &onCourse, Time now)
{
    // A start at 10:03:30 with no timediff gives 1 min 30 s at 10:05:00. With an empty nstart
    // nothing is taken off, and the result is the time of day.
    for (StatusRow &row : onCourse)
        row.aktTm = timeText(now + row.timediff - row.nstart, clockMask);
}

} // namespace quendo
