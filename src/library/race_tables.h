#pragma once

#include "library/keys.h"
#include "library/units.h"
#include "platform/table.h"

// Series, races, and what describes a race apart from its competitors.

// clang-format off
namespace quendo {

class Database;

/// A series of races: one organiser, one place, common titles.
struct Souborzavodu
{
    static constexpr Table table{"souborzavodu", {"sz"}};
    QUENDO_FIELDS(
        (int, sz),                // series number
        (QString, place),
        (QString, organizer),
        (QString, organizer2),
        (QString, titleofrace1),
        (QString, titleofrace2),
        (QString, titleofrace3),
        (QString, nat),
        (QString, timing),        // timing firm
        (QString, timingnat),
        (QString, processing),    // who processes the results
        (QString, processingnat),
        (QString, typmereni),     // timing type, a `port` of Typymereni
        (QString, typzavodu),     // race type: "FIS" or "VEKA"
        (int, listina),           // main points list, 0 for none
        (int, list2),             // secondary (national) points list, 0 for none
        (QString, formatcasu))    // time format; nothing reads it
    qint64 rowid = 0;

    bool isFis() const { return typzavodu == u"FIS"; }
    /// Race points, and so the penalty, need a main points list.
    bool hasPointsList() const { return listina > 0; }

    /// `RecValSouborZavodu`: fills an empty timing type and time format.
    static void rowRule(Database &db, Souborzavodu &series);
};

/// A race of a series: one date, one category, one discipline.
struct Zavody
{
    static constexpr Table table{"zavody", {"sz", "zavod"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),          // race number within the series
        (QDate, dateofrace),
        (QString, kategorie),  // a `kat` of Kategorie
        (QString, disciplina), // an `id` of Discipliny
        (QString, codex),      // official race number
        (QString, typzavodu),  // the race's own type text
        (int, pocetkol),       // number of runs
        (int, losujese),       // size of the drawn top group of run 1
        (int, otacise),        // how many of the best start run 2 in reverse order
        (Points, adder),
        (Points, zvalue),
        (int, fvalue),
        (int, maxvalue),
        (Points, calcpenalty), // -999 and -998 are codes, not penalties
        (Points, applpenalty),
        (int, minprir),        // minimum penalty
        (QString, weather),
        (QString, snow),
        (QString, airtemp),
        (QString, snowtemp),
        (QString, starttemp),
        (QString, finishtemp),
        (bool, pohar),         // awards cup points
        (bool, prirazka))      // awards race points
    qint64 rowid = 0;

    /// Only 1 means one run. Races added by earlier versions hold 0, and if some rules took that for one
    /// run and others for two, such a race would be prepared for one run and then ranked without a single
    /// finisher. So 0, like any number but 1, is a race of two runs, the usual race; so is a race not found.
    bool hasOneRun() const { return pocetkol == 1; }
    /// 1 or 2.
    int runCount() const { return hasOneRun() ? 1 : 2; }
};

/// The course of one run.
struct Kolozavodu
{
    static constexpr Table table{"kolozavodu", {"sz", "zavod", "kz"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, kz),               // run number
        (QString, homolnr),
        (QString, nameofcourse),
        (int, start),            // altitudes
        (int, finish),
        (int, drop),
        (int, length),
        (int, gates),
        (int, gateswithchange),
        (QString, starttime))
    qint64 rowid = 0;
};

/// The course setter or a forerunner of one run.
struct Setters
{
    static constexpr Table table{"setters", {"sz", "zavod", "kz", "setid"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, kz),
        (QString, setid), // "0" the setter, "A" to "E" the forerunners
        (QString, name),
        (QString, nat))
    qint64 rowid = 0;
};

/// A member of a race's jury.
struct Jury
{
    /// The values of `juryid`.
    enum Role : int {
        Delegate = 1,
        Referee,
        AssistantReferee,
        ChiefOfRace,
        ChiefOfCourse,
        StartReferee,
        FinishReferee
    };

    static constexpr Table table{"jury", {"sz", "zavod", "juryid"}};
    QUENDO_FIELDS(
        (int, sz),
        (int, zavod),
        (int, juryid),
        (QString, first),
        (QString, last),
        (QString, nat),
        (QString, code))  // the member's official number
    qint64 rowid = 0;
};

} // namespace quendo
// clang-format on
