#pragma once

#include "library/keys.h"
#include "library/status.h"
#include "library/units.h"
#include "platform/table.h"

// The competitors of a race, and how their runs went.

// clang-format off
namespace quendo {

/// A registered skier's entry in one race. Its times and statuses are rolled up from Kolozavodnika.
struct Zavodnik
{
    static constexpr Table table{"zavodnik", {"sz", "zavod", "kod"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, kod),
        (QString, jmeno),      // copies of the registered skier's fields
        (QString, prijmeni),
        (QString, nat),
        (QString, tj),
        (int, rocnik),
        (bool, p),
        (QString, kat),
        (QString, kr),
        (int, over),
        (int, overp),
        (QString, ski),
        (int, zpr),            // 3 when he counts for the penalty, else 0
        (Points, body),        // in the race's discipline: list points,
        (Points, bodycz),      // national points,
        (int, bodyp),          // list position,
        (int, wc),             // Top points and their rank
        (int, wcp),
        (QString, losskupina), // draw group
        (int, bib),            // start order of run 1, not the number worn
        (int, startnr),        // the number worn, 0 for none
        (int, wcdraw),         // criterion of the draw
        (int, bib2),           // start order of run 2
        (Time, timesofar),     // time of run 1
        (Time, time2k),        // time of run 2
        (Time, totaltime),
        (Time, timeim11),      // intermediate times of run 1 and run 2
        (Time, timeim12),
        (QString, status1),
        (QString, status2),
        (QString, status),     // the deciding status and the digit of its run: "QLF2"
        (int, branka),         // of a disqualification: gate,
        (QString, rozhodci),   // gate judge,
        (QString, pravidlo),   // rule
        (int, pos),            // place, 0 for none
        (Points, racepoints),
        (int, pohar))          // cup points
    qint64 rowid = 0;

    /// Only an eligible entry earns race points and cup points and counts in the penalty.
    bool isEligible() const { return zpr > 2; }
    const QString &statusIn(int kz) const { return kz == 1 ? status1 : status2; }
};

/// One competitor's one run.
struct Kolozavodnika
{
    static constexpr Table table{"kolozavodnika", {"sz", "zavod", "kod", "kz"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, kod),
        (int, kz),
        (QString, status),
        (Time, start),        // times of day
        (Time, finish),
        (Time, timefinish),   // run time
        (Time, timediff),     // the device's clock minus the computer's, at the start
        (qint64, radekstart), // the raw lines that gave the start and the finish, 0 for none
        (qint64, radekcil),
        (Time, im1),          // intermediate time of day
        (Time, timeim1),      // the same, from the start
        (int, branka),
        (QString, rozhodci),
        (QString, pravidlo))
    qint64 rowid = 0;
};

/// A line as a timing device sent it.
struct Radkymereni
{
    static constexpr Table table{"radkymereni", {"sz", "zavod", "kz", "radek"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, kz),
        (qint64, radek),   // line number, unique over all races
        (QString, line),
        (int, zpracovano)) // 0 new, 1 used, 2 ignored, 4 cancelled
    qint64 rowid = 0;
};

/// A disqualification being entered.
struct Disky
{
    static constexpr Table table{"disky"};
    QUENDO_FIELDS(
        (int, startc),       // the number worn
        (QString, kat),
        (int, kod),
        (QString, jmeno),
        (QString, prijmeni),
        (int, branka),
        (QString, rozhodci),
        (QString, pravidlo),
        (int, sz),
        (int, zavod),
        (int, jizbyla))      // 0 nobody found yet, 1 confirmed earlier, 2 found
    qint64 rowid = 0;
};

} // namespace quendo
// clang-format on
