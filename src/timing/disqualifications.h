#pragma once

#include "library/entry_tables.h"
#include "timing/gate_report.h"

// The gate judges' reports of one run of all races of a day, collected in table `disky`.

namespace quendo {

class Database;

/// The values of `Disky::jizbyla`.
enum DiskyState : int { NobodyFound = 0, ConfirmedEarlier = 1, FinisherFound = 2 };

inline constexpr auto categoryNeeded = "Je potřeba zadat kategorii";

/// Starts the table anew with the run's disqualifications in the series' races of that day.
void beginDisqualifications(Database &db, RunKey run);

/// Adds a row for a competitor yet to be named.
void addDisqualification(Database &db, const GateReport &report);

/// A disqualification that was confirmed earlier is refused.
void removeDisqualification(Database &db, const Disky &row);

/// The bib number and the category: the cells that say whose row it is.
bool namesCompetitor(QStringView field);

/// A row keeps a bib number without a competitor only while several wear it.
bool awaitsCategory(const Disky &row);

/// `TextKat`: fills the row with the finisher who wears its bib number, in any race held on the day of
/// `race`. Whoever the row held before leaves it; a category typed into it stays as typed. Returns what to
/// tell the user; empty when all is well.
QString TextKat(Database &db, RaceKey race, Disky &row);

/// Stores an edited cell, through `TextKat` if it names the competitor, and returns what that says.
QString editDisqualification(Database &db, RaceKey race, Disky row, const QString &field, const Value &value);

/// Writes every row into its run record of run `kz`, all or nothing. Returns the rows whose competitor
/// has no such record.
std::vector<Disky> confirmDisqualifications(Database &db, int kz);

} // namespace quendo
