#pragma once

#include "library/keys.h"
#include "library/office.h"
#include "library/reference_tables.h"

// The event "TISKSEZ", by which the lists of registered skiers and the referee report log what stopped them.

namespace quendo {

void logStoppedOutput(Office &office, RaceKey race, const QString &popis, Zavodlog::Severity severity,
                      const QString &starah = {});

/// The category of the race. A missing series, race or category gives nothing, and a row in the event log.
std::optional<Kategorie> categoryOrLogged(Office &office, RaceKey race);

} // namespace quendo
