#pragma once

#include "library/entry_tables.h"

namespace quendo {

class Database;

/// The entry with the times, statuses and disqualification of its run records. Null is a missing record.
Zavodnik rolledUp(Zavodnik entry, const Kolozavodnika *run1, const Kolozavodnika *run2);

/// Rolls one competitor's run records up into his race entry, if he has one.
void UpdateStatusZavodnika(Database &db, RaceKey race, int kod);

/// The same for every entry of the race, as one transaction.
void rollUpRace(Database &db, RaceKey race);

} // namespace quendo
