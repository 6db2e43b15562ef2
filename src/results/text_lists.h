#pragma once

#include "library/collation.h"
#include "library/list_lines.h"
#include "library/texts.h"
#include "platform/failure.h"
#include "results/penalty.h"

// The eleven fixed-width text lists. Each procedure writes its file into the working folder, whole or
// not at all, and throws a Failure if it cannot. The caller rolls the race up before, and opens and
// prints the list after.

namespace quendo {

class Office;

/// What every list is asked with.
struct ListRequest
{
    RaceKey race;
    PrintSettings page = {};
    Collation collation = Collation::CharacterCode;
    /// Left out, it is English in a FIS series and Czech in any other.
    std::optional<Language> language = {};
};

/// A list as it stands in its file.
struct WrittenList
{
    QString path;
    /// Lines end in CR LF. The last line of a page ends in a form feed before that; a penalty list that
    /// shows a code has no footer, and so no form feed.
    QString text;
    /// What went wrong on the way without stopping the list; the user is to be told.
    std::optional<Failure> warning = {};
};

/// The start lists of run 1 and run 2.
WrittenList TiskSL1(Office &office, const ListRequest &request);
WrittenList TiskSL2(Office &office, const ListRequest &request);

/// Equal points go by name.
std::vector<Zavodnik> byListPoints(std::vector<Zavodnik> entries, Collation collation);

/// The entries of the race by their list points.
WrittenList TiskSL0(Office &office, const ListRequest &request);

/// The disciplines whose points a list shows.
struct ShownDisciplines
{
    bool sj = false;
    bool sl = false;
    bool os = false;
    bool so = false;
};

/// The skiers of the series who have the sex of the race's category: all, and those without a
/// declaration. A missing series, race or category gives a row in the event log and no list.
std::optional<WrittenList> TiskSEZ(Office &office, const ListRequest &request, ShownDisciplines shown);
std::optional<WrittenList> TiskProhl(Office &office, const ListRequest &request);

/// Bib numbers: by region; by nation or club; and of all races of the day, by nation or club and category.
WrittenList TiskSLk(Office &office, const ListRequest &request);
WrittenList TiskSLo(Office &office, const ListRequest &request);
WrittenList TiskSLSUM(Office &office, const ListRequest &request);

/// The results of run 1.
WrittenList TiskV1(Office &office, const ListRequest &request);

/// The final results. Runs `TiskPrir` first, whose failure to write becomes the list's `warning`.
/// If the file of the results cannot be created, nothing is computed: whoever goes on to hand out the
/// points all the same calls `storePenalty`.
WrittenList TiskV2(Office &office, const ListRequest &request);

struct PenaltyList
{
    Penalty penalty;
    WrittenList list;
};

/// `storePenalty`, and the list that shows the computation. If the list fails, the penalty stays stored.
PenaltyList TiskPrir(Office &office, const ListRequest &request);

} // namespace quendo
