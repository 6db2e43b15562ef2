#pragma once

#include "library/keys.h"
#include "library/units.h"

// The header record: what every graphic report prints of its race besides the competitors.

// clang-format off
namespace quendo {

class Database;

struct HeaderTitles
{
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (QString, key),        // the race key
        (QString, tit1),       // titles of the series
        (QString, tit2),
        (QString, tit3),       // title of the report
        (QString, timing),
        (QString, processing),
        (QString, foot1l),     // date / place(nation) / codex
        (QString, foot1r),     // the line that the delegate signs
        (int, pockol),         // number of runs
        (bool, prirazka),      // the race awards race points,
        (bool, pohar),         // and cup points
        (QString, disce),      // discipline and category, in English and in Czech
        (QString, discc),
        (QString, katege),
        (QString, kategc),
        (QString, weath),
        (QString, snow),
        (QString, tmpst),      // temperatures at the start and the finish
        (QString, tmpfi),
        (Points, appen),       // applied penalty, or a penalty code
        (int, fvalue))
};

/// A field that ends in `nm` is a name, one in `nt` a nation.
struct HeaderJury
{
    QUENDO_FIELDS(
        (QString, tdnm), (QString, tdnt), (QString, tdnr), // technical delegate, and his code
        (QString, refnm), (QString, refnt),                // referee
        (QString, asrnm), (QString, asrnt),                // assistant referee
        (QString, cornm), (QString, cornt))                // chief of race
};

/// The digit in a field's name is the run.
struct HeaderCourse
{
    QUENDO_FIELDS(
        (QString, cname),
        (QString, homnr),
        (int, stalt), (int, fialt), (int, vdrop),     // altitudes
        (int, ngat1), (int, tngt1), (QString, sttm1), // gates, turning gates, start time
        (int, ngat2), (int, tngt2), (QString, sttm2),
        (QString, cs1nm), (QString, cs1nt),           // course setter
        (QString, fa1nm), (QString, fa1nt),           // forerunners A to D
        (QString, fb1nm), (QString, fb1nt),
        (QString, fc1nm), (QString, fc1nt),
        (QString, fd1nm), (QString, fd1nt),
        (QString, cs2nm), (QString, cs2nt),
        (QString, fa2nm), (QString, fa2nt),
        (QString, fb2nm), (QString, fb2nt),
        (QString, fc2nm), (QString, fc2nt),
        (QString, fd2nm), (QString, fd2nt))
};

/// Further fields of the series, the race and the course of run 1, under their own names.
struct HeaderRace
{
    QUENDO_FIELDS(
        (QString, titleofrace3),
        (QString, place),
        (QString, nat),
        (QString, organizer),
        (QString, organizer2),
        (QString, timingnat),
        (QString, processingnat),
        (bool, fis),              // the series is of the race type "FIS"
        (int, listina),
        (int, list2),
        (QDate, dateofrace),
        (QString, codex),
        (QString, typzavodu),     // of the race
        (QString, airtemp),
        (QString, snowtemp),
        (Points, adder),
        (Points, zvalue),
        (int, maxvalue),
        (int, minprir),
        (Points, calcpenalty),
        (int, length))
};

/// Left blank for the output to set.
struct HeaderAdditions
{
    QUENDO_FIELDS(
        (int, nattj),      // print 1 the nation, 2 the club, 3 both
        (QString, Razeni), // what the rows are grouped by
        (Time, besttime),  // best time of run 1 among the starters of run 2
        (int, soucPohar))  // sum of the cup points printed
};
// clang-format on

struct Header : Joined<HeaderTitles, HeaderJury, HeaderCourse, HeaderRace, HeaderAdditions>
{};

/// Whether the footer has a line for the technical delegate to sign.
enum class TdLine { Without, With };

/// What does not exist, be it the race itself, leaves its fields blank.
Header fillheader(Database &db, RaceKey race, TdLine tdLine, const QString &title);

} // namespace quendo
