#pragma once

#include "library/units.h"
#include "platform/table.h"

// Points lists, and the skiers taken from them.

// clang-format off
namespace quendo {

class Database;

/// What a points list says of a skier, and what registration copies from it.
/// The disciplines are `sj` downhill, `sl` slalom, `os` giant slalom and `so` super-G.
struct Skier
{
    QUENDO_FIELDS(
        (int, kod),          // competitor code
        (int, kodcz),
        (bool, p),           // a man
        (QString, kat),
        (QString, jmeno),    // first name
        (QString, prijmeni), // surname
        (int, rocnik),       // year of birth
        (QString, nat),
        (int, odd),
        (QString, tj),       // club
        (Points, sj),        // points of the main list
        (Points, sl),
        (Points, os),
        (Points, so),
        (Points, sjcz),      // points of the secondary list
        (Points, slcz),
        (Points, oscz),
        (Points, socz),
        (int, sjp),          // positions in the main list
        (int, slp),
        (int, osp),
        (int, sop),
        (int, sjczp),        // positions in the secondary list
        (int, slczp),
        (int, osczp),
        (int, soczp),
        (QString, status),
        (int, kc),
        (bool, zpr),         // counts for the penalty
        (bool, prohlaseni),  // has signed the declaration
        (QString, kr),       // region
        (QString, ski),
        (int, over),         // draw criterion, and the rank by it
        (int, overp),
        (int, wcsj),         // Top points
        (int, wcsl),
        (int, wcos),
        (int, wcso),
        (int, wcsjp),        // their ranks
        (int, wcslp),
        (int, wcosp),
        (int, wcsop))
};

struct OfPointsList
{
    QUENDO_FIELDS((int, listina))
};

struct OfSeries
{
    QUENDO_FIELDS((int, sz))
};

/// Top points in the combined, and their rank.
struct CombinedTopPoints
{
    QUENDO_FIELDS((int, wckb), (int, wckbp))
};

/// A skier's entry in one points list.
struct Vlb : Joined<OfPointsList, Skier>
{
    static constexpr Table table{"vlb", {"listina", "kod"}};
    qint64 rowid = 0;
};

/// A skier registered for a series.
struct Lyzari : Joined<OfSeries, Skier, CombinedTopPoints>
{
    static constexpr Table table{"lyzari", {"sz", "kod"}};
    qint64 rowid = 0;

    /// `RecValLyzari`: fills an empty year of birth, and then an empty category from it.
    static void rowRule(Database &db, Lyzari &skier);
};

/// A points list.
struct Listiny
{
    static constexpr Table table{"listiny", {"listina"}};
    QUENDO_FIELDS(
        (int, listina),    // our number of the list
        (QString, typ),
        (int, cislo),      // its published number
        (QString, kat),
        (QDate, od),       // valid from and to
        (QDate, do_),
        (QDate, uzaverka), // closing date
        (int, fsj),        // F values
        (int, fsl),
        (int, fos),
        (int, fso),
        (int, maxsj),      // max values
        (int, maxsl),
        (int, maxos),
        (int, maxso),
        (Points, zsjm),    // Z values of men
        (Points, zslm),
        (Points, zosm),
        (Points, zsom),
        (Points, zsjw),    // Z values of women
        (Points, zslw),
        (Points, zosw),
        (Points, zsow),
        (QString, nazev),  // name
        (int, pocet))      // number of entries
    qint64 rowid = 0;
};

/// A row of a start list read from a spreadsheet.
struct Impzav
{
    static constexpr Table table{"impzav"};
    QUENDO_FIELDS(
        (int, kod),
        (QString, jmeno),
        (QString, prijmeni),
        (QString, tj),
        (int, rocnik),
        (QString, kat),
        (QString, nat),
        (QString, kr),
        (int, z1),           // draw criterion
        (int, id),
        (int, zpr),          // import state, 0 to 3
        (int, odd),
        (Points, sj),
        (Points, sl),
        (Points, os),
        (Points, so))
    qint64 rowid = 0;
};

} // namespace quendo
// clang-format on
