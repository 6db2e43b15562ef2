#pragma once

#include "platform/table.h"

// The cup standings. Their disciplines are "DH", "SL", "GS", "SG" and "KB", the combined.

// clang-format off
namespace quendo {

/// One skier's standing in one discipline of the cup.
struct Racers
{
    static constexpr Table table{"racers"};
    QUENDO_FIELDS(
        (int, fiscode),
        (QString, lastname),
        (QString, firstname),
        (QString, nation),
        (QString, ski),
        (QString, disc),
        (QString, stdcat),
        (int, race1),         // cup points of two races
        (int, race2),
        (int, wcpoints),      // World Cup points
        (int, base),          // base points of the WCSL list,
        (QString, cancelled), // the part of them that is struck off,
        (int, points),        // and the list's points
        (int, rank),
        (QString, key),
        (int, over))
    qint64 rowid = 0;
};

/// A skier, a nation or a ski brand with the points per discipline.
struct CupPoints
{
    QUENDO_FIELDS(
        (int, fiscode),
        (QString, lastname),
        (QString, firstname),
        (QString, nation),
        (QString, ski),
        (int, dh),
        (int, sl),
        (int, os),
        (int, so))
};

/// The rows that the last standing was made from.
struct Pomrac : CupPoints
{
    static constexpr Table table{"pomrac"};
    qint64 rowid = 0;
};

struct CupRanks
{
    QUENDO_FIELDS(
        (int, kb),      // points in the combined
        (int, over),    // total, and the rank by it
        (int, rank),
        (int, dhp),     // ranks per discipline
        (int, slp),
        (int, osp),
        (int, sop),
        (int, kbp),
        (QString, key))
};

/// A row of the overall standing made last.
struct Racersall : Joined<CupPoints, CupRanks>
{
    static constexpr Table table{"racersall"};
    qint64 rowid = 0;
};

/// A race of the cup.
struct Races
{
    static constexpr Table table{"races"};
    QUENDO_FIELDS((QString, discipline), (QDate, racedate), (QString, place), (QString, nation))
    qint64 rowid = 0;
};

/// The heading of a discipline's standing: number, date and place of each race, the first as `race2`.
struct Headraces
{
    static constexpr int capacity = 12;

    static constexpr Table table{"headraces"};
    QUENDO_FIELDS(
        (QString, race2no), (QString, race2dat), (QString, race2pl),
        (QString, race3no), (QString, race3dat), (QString, race3pl),
        (QString, race4no), (QString, race4dat), (QString, race4pl),
        (QString, race5no), (QString, race5dat), (QString, race5pl),
        (QString, race6no), (QString, race6dat), (QString, race6pl),
        (QString, race7no), (QString, race7dat), (QString, race7pl),
        (QString, race8no), (QString, race8dat), (QString, race8pl),
        (QString, race9no), (QString, race9dat), (QString, race9pl),
        (QString, race10no), (QString, race10dat), (QString, race10pl),
        (QString, race11no), (QString, race11dat), (QString, race11pl),
        (QString, race12no), (QString, race12dat), (QString, race12pl),
        (QString, race13no), (QString, race13dat), (QString, race13pl))
    qint64 rowid = 0;
};

} // namespace quendo
// clang-format on
