#pragma once

#include "platform/table.h"

// The vocabulary of the program: tables that belong to no one series.

// clang-format off
namespace quendo {

/// A category of skiers.
struct Kategorie
{
    static constexpr Table table{"kategorie", {"kat"}};
    QUENDO_FIELDS(
        (int, poradi),         // display order
        (QString, kat),        // code
        (bool, muz),           // men
        (QString, textc),      // Czech
        (QString, shorttextc),
        (QString, texta),      // English
        (QString, shorttexta),
        (int, od),             // first and last year of birth
        (int, do_),
        (bool, zvprirazce),    // the penalty subtracts the Z value
        (QString, addcatid1),  // companion categories, whose races its skiers ride too
        (QString, addcatid2),
        (QString, addcatid3),
        (QString, addcatid4))
    qint64 rowid = 0;
};

/// A discipline: "SJ" downhill, "SL" slalom, "OS" giant slalom, "SO" super-G.
struct Discipliny
{
    static constexpr Table table{"discipliny", {"id"}};
    QUENDO_FIELDS(
        (QString, id),
        (QString, textc),
        (QString, texta),
        (QString, shorttextc),
        (QString, shorttexta))
    qint64 rowid = 0;
};

/// A timing type.
struct Typymereni
{
    static constexpr Table table{"typymereni"};
    QUENDO_FIELDS(
        (QString, nazev), // what the user sees
        (QString, port))  // what the series stores
    qint64 rowid = 0;
};

/// The numbers of the jury's members.
struct Juryid
{
    static constexpr Table table{"juryid", {"id"}};
    QUENDO_FIELDS((int, id))
    qint64 rowid = 0;
};

/// The cup points of one place.
struct Pohar
{
    static constexpr Table table{"pohar"};
    QUENDO_FIELDS(
        (int, misto), // place
        (int, body))  // points
    qint64 rowid = 0;
};

/// One character of the character maps.
struct Kody
{
    static constexpr Table table{"kody"};
    QUENDO_FIELDS(
        (QString, znak), // the character
        (QString, bez))  // its plain form; "*" also removes it from display texts
    qint64 rowid = 0;
};

/// A caption of the text lists in both languages.
struct Resource
{
    static constexpr Table table{"resource", {"id"}};
    QUENDO_FIELDS((int, id), (QString, textc), (QString, texta))
    qint64 rowid = 0;
};

/// The template of one output: whether it is a text list or a report, and by which form.
struct Reporty
{
    static constexpr Table table{"reporty"};
    QUENDO_FIELDS(
        (QString, id),        // report ID, such as "51A"
        (QString, nazevcz),   // titles
        (QString, nazevgb),
        (QString, pathdefgb), // standard forms
        (QString, pathdefcz),
        (QString, pathuprgb), // the user's forms
        (QString, pathuprcz),
        (int, status))        // output mode, 1 to 5
    qint64 rowid = 0;
};

/// A setting or a counter.
struct Ids
{
    static constexpr Table table{"ids", {"table"}};
    QUENDO_FIELDS(
        (QString, table_), // the key
        (QString, param),  // value of a setting
        (qint64, nextid))  // next value of a counter
    qint64 rowid = 0;
};

} // namespace quendo
// clang-format on
