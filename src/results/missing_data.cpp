/*
 * Looks up series, race and category in that order and stops at the first that is missing, so one
 * failed call logs one event. The caller gets an empty optional and needs no log entry of its own.
 */
#include "results/missing_data.h"

#include "library/race_tables.h"

namespace quendo {

void logStoppedOutput(Office &office, RaceKey race, const QString &popis, Zavodlog::Severity severity,
                      const QString &starah)
{
    office.log().write({.sz = race.sz,
                        .zavod = race.zavod,
                        .ID = "TISKSEZ",
                        .popis = popis,
                        .starah = starah,
                        .severity = severity});
}

std::optional<Kategorie> categoryOrLogged(Office &office, RaceKey race)
{
    Database &db = office.db();
    if (!db.find<Souborzavodu>(race.sz)) {
        // Logged with race number 0, since the fault concerns the whole series.
        logStoppedOutput(office, {race.sz, 0}, "Data o souboru závodů nenalezena", Zavodlog::DataMissing);
        return std::nullopt;
    }
    const auto row = db.find<Zavody>(race);
    if (!row) {
        logStoppedOutput(office, race, "Data o závodu nenalezena", Zavodlog::DataMissing);
        return std::nullopt;
    }
    auto category = db.find<Kategorie>(row->kategorie);
    // The unknown category code goes along in starah, and the empty optional is returned below.
    if (!category)
        logStoppedOutput(office, race, "Data o kategorii nenalezena", Zavodlog::DataMissing, row->kategorie);
    return category;
}

} // namespace quendo
