/*
 * Carries a competitor's run records over into his race entry, first the times and then the
 * statuses. Both database functions load entries and records and pass them to rollUp, which pairs
 * them by code and run and stores what rolledUp returns. An entry without a record of run 1 gets
 * the status ERR1 and keeps everything else.
 */
#include "library/roll_up.h"

#include "library/times.h"
#include "platform/database.h"

#include <algorithm>

namespace quendo {
namespace {

using namespace status;

bool isOneOf(const QString &value, std::initializer_list<QLatin1String> statuses)
{
    return std::ranges::any_of(statuses, [&](QLatin1String candidate) { return value == candidate; });
}

void takeTimes(Zavodnik &entry, const Kolozavodnika &run1, const Kolozavodnika *run2)
{
    // The total starts as the time of run 1, so it is complete for a single run; 60.00 and 61.00
    // end as 121.00.
    entry.timesofar = entry.totaltime = hundredths(run1.timefinish);
    entry.timeim11 = hundredths(run1.timeim1);
    entry.rozhodci = run1.rozhodci;
    entry.pravidlo = run1.pravidlo;
    if (!run2)
        return;
    entry.time2k = hundredths(run2->timefinish);
    entry.timeim12 = hundredths(run2->timeim1);
    entry.totaltime += entry.time2k;
    // What run 1 noted has precedence here, but a disqualification in run 2 replaces it in
    // takeStatusOfRun2.
    if (entry.rozhodci.isEmpty())
        entry.rozhodci = run2->rozhodci;
    if (entry.pravidlo.isEmpty())
        entry.pravidlo = run2->pravidlo;
}

void takeStatusOfRun2(Zavodnik &entry, const Kolozavodnika &run2)
{
    if (isOneOf(run2.status, {WFS, OTC, QLF, DNS, DNF, DSQ, DNQ, NQL})) {
        // NQL is stored as DNQ, and the overall status is formed from that stored value.
        entry.status2 = run2.status == NQL ? DNQ : run2.status;
        entry.status = entry.status2 + u'2';
    } else {
        // The overall status keeps what run 1 gave it.
        entry.status2.clear();
    }
    if (run2.status == DSQ) {
        entry.branka = run2.branka;
        entry.rozhodci = run2.rozhodci;
        entry.pravidlo = run2.pravidlo;
    }
}

/// `records` are in key order: by code, then by run.
void rollUp(Database &db, const std::vector<Zavodnik> &entries, const std::vector<Kolozavodnika> &records)
{
    const auto recordOf = [&](int kod, int kz) -> const Kolozavodnika * {
        const auto key = [](const Kolozavodnika &record) { return std::pair(record.kod, record.kz); };
        // A binary search, which relies on the key order of the records.
        const auto found = std::ranges::lower_bound(records, std::pair(kod, kz), {}, key);
        return found != records.end() && key(*found) == std::pair(kod, kz) ? &*found : nullptr;
    };
    for (const Zavodnik &entry : entries)
        db.update(entry, rolledUp(entry, recordOf(entry.kod, 1), recordOf(entry.kod, 2)));
}

} // namespace

Zavodnik rolledUp(Zavodnik entry, const Kolozavodnika *run1, const Kolozavodnika *run2)
{
    if (!run1) {
        entry.status = "ERR1";
        return entry;
    }
    takeTimes(entry, *run1, run2);

    if (run1->status.isEmpty()) {
        entry.status1.clear();
        entry.status.clear();
    } else if (isOneOf(run1->status, {WFS, OTC, QLF, DNS, DNF, DSQ, DNQ})) {
        entry.status1 = run1->status;
        entry.status = run1->status + u'1';
        if (run1->status == DSQ)
            entry.branka = run1->branka;
        // Without QLF in run 1 the status of a run 2 record is ignored, though takeTimes has
        // already taken its times.
        if (run1->status != QLF)
            entry.status2 = NST;
        else if (run2)
            takeStatusOfRun2(entry, *run2);
    }
    return entry;
}

void UpdateStatusZavodnika(Database &db, RaceKey race, int kod)
{
    rollUp(db, db.rows<Zavodnik>(race, kod), db.rows<Kolozavodnika>(race, kod));
}

void rollUpRace(Database &db, RaceKey race)
{
    db.transaction([&] { rollUp(db, db.rows<Zavodnik>(race), db.rows<Kolozavodnika>(race)); });
}

} // namespace quendo
