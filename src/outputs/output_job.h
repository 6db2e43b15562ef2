#pragma once

#include "library/office.h"
#include "results/text_lists.h"

namespace quendo {

enum class Grouping { Nation = 1, Region, Club };

/// The options of the system panel that take part in every output.
struct PrintOptions
{
    bool PrimyTisk = false; ///< direct print
    int PocKop = 1;         ///< copies of a text list printed directly
    PrintSettings page = {};
};

/// The options of the output panel at the moment of a click.
struct OutputOptions
{
    // The disciplines whose points the list of registered skiers shows.
    bool chSJ = false;
    bool chSL = false;
    bool chOS = false;
    bool chSO = false;
    bool chProhl = false; ///< only the skiers without a declaration
    bool chkSada = false; ///< the day set: once for every race of the selected race's day
    Grouping grouping = Grouping::Nation;
    int nattj = 1; ///< print 1 the nation, 2 the club, 3 both

    // How many competitors the titles of the interim results speak of.
    int AFTER1 = 0;
    int AFTER2 = 0;

    // The first and the last race of the summary start lists.
    int SL1OD = 0;
    int SL1DO = 0;
    int SL2OD = 0;
    int SL2DO = 0;

    bool CheckWC = true; ///< the cup standings are switched on

    PrintOptions print = {};
};

/// One output's work on one race.
struct OutputJob
{
    Office &office;
    RaceKey race;
    OutputOptions options = {};
    Collation collation = Collation::CharacterCode;

    ListRequest listRequest() const { return {race, options.print.page, collation}; }
};

} // namespace quendo
