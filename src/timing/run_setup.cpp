/*
 * Gives the records of a run their statuses, cautiously at an opening and by force at a restart.
 * Both functions walk the entries of the race inside one transaction and judge run 2 by the
 * entry's status1, so initprokolo rolls the race up before it reads the rows, and again once it
 * has changed the records.
 */
#include "timing/run_setup.h"

#include "library/roll_up.h"
#include "platform/database.h"

namespace quendo {
namespace {

using namespace status;

Kolozavodnika recordMadeSure(Database &db, const Zavodnik &entry, int kz)
{
    if (auto record = db.find<Kolozavodnika>(raceOf(entry), entry.kod, kz))
        return *record;
    return db.insert(Kolozavodnika{.sz = entry.sz, .zavod = entry.zavod, .kod = entry.kod, .kz = kz});
}

} // namespace

void initprokolo(Database &db, RunKey run)
{
    db.transaction([&] {
        rollUpRace(db, run.race);
        for (const Zavodnik &entry : db.rows<Zavodnik>(run.race)) {
            Kolozavodnika record = recordMadeSure(db, entry, run.kz);
            const bool mayStart = run.kz == 1 || entry.status1 == QLF;
            // In run 2 a racer at NQL whose status1 has become QLF goes to WFS, while a qualified
            // one at DSQ keeps it. Whoever is not QLF in run 1 gets NQL, whatever he had.
            const bool isUnhandled = record.status.isEmpty() || (run.kz == 2 && record.status == NQL);
            if (!mayStart || isUnhandled)
                db.change(record, [&](Kolozavodnika &edited) { edited.status = mayStart ? WFS : NQL; });
        }
        rollUpRace(db, run.race);
    });
}

int restartRun(Database &db, RunKey run)
{
    return db.transaction([&] {
        int incomplete = 0;
        for (const Zavodnik &entry : db.rows<Zavodnik>(run.race)) {
            if (run.kz == 2 && entry.status1 != QLF)
                continue;
            if (auto record = db.find<Kolozavodnika>(run.race, entry.kod, run.kz)) {
                db.change(*record, [](Kolozavodnika &edited) {
                    edited.status = WFS;
                    edited.start = edited.finish = edited.timefinish = Time();
                });
            } else {
                ++incomplete;
            }
            UpdateStatusZavodnika(db, run.race, entry.kod);
        }
        return incomplete;
    });
}

} // namespace quendo
