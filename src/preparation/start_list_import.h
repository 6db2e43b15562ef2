#pragma once

#include "library/race_tables.h"
#include "library/skier_tables.h"

#include <bitset>
#include <functional>

// The rows of `impzav`: matching them with the main points list, settling and registering them.
// Each function does all or nothing.

namespace quendo {

class Office;

/// The values of `Impzav::zpr`.
enum ImportState : int { Unprocessed, Different, Similar, Confirmed, ImportStateCount };

/// By their codes.
std::vector<Impzav> importRows(Database &db);

/// A choice among the states. One without any stands for all of them.
using StateFilter = std::bitset<ImportStateCount>;

void keepStates(std::vector<Impzav> &rows, StateFilter filter);

/// Position of the row with that `id`, or else with the next higher one.
std::optional<int> rowFromId(const std::vector<Impzav> &rows, int id);

/// Adds the rows to those kept, or in their place. All rows are unprocessed afterwards.
void loadImportRows(Database &db, const std::vector<Impzav> &rows, bool keepPresent);

/// Gives every unprocessed row its state. A row that surely is an entry of the list takes its data.
void compareWithList(Office &office, int listid);

/// The row becomes the entry, whatever it said before.
void confirmFromList(Database &db, Impzav row, const Vlb &entry);

/// Confirms the row as a skier without points. False if it lacks a name or a known category.
bool confirmWithoutCode(Database &db, Impzav row);

/// The same for every row that is not confirmed yet. Returns the number of those that fail.
int confirmRestWithoutCode(Database &db);

void resetImportStates(Database &db);

/// The later rows move up by one `id`.
void deleteImportRow(Database &db, const Impzav &row);
void deleteImportRows(Database &db);

/// Told of each row before it is registered, with its number counted from 1.
using ImportProgress = std::function<void(int number, int count)>;

/// Registers the confirmed rows. Those with a code that is registered already, or that the main list
/// lacks, are skipped. Returns what the last search for a code found, if there was one.
std::optional<std::vector<Vlb>> pridejimport(Database &db, const Souborzavodu &series,
                                             const ImportProgress &progress);

} // namespace quendo
