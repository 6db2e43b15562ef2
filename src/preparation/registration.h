#pragma once

#include "library/race_tables.h"
#include "library/skier_tables.h"

// Registering skiers for a series, changing and removing them. Each function does all or nothing.

namespace quendo {

class Office;

/// In the order of their registration.
std::vector<Lyzari> registeredSkiers(Database &db, int sz);

bool isRegistered(Database &db, int sz, int kod);

/// Registers the skier and enters him into his races. False if the series has his code already.
bool pridejho(Database &db, int sz, const Skier &skier);

/// Registers somebody who stands in no points list, under the next own code and without points.
/// Of `person` the names, category, year of birth, nation, club, region and criterion count.
Skier registerUnlisted(Database &db, const Souborzavodu &series, const Skier &person);

/// Registers "Nový Závodník" of that category, in the club and nation of `neighbour`.
Skier addUnlistedSkier(Database &db, const Souborzavodu &series, const QString &kat, const Skier &neighbour);

/// For any field but the code. A new category enters the skier into its races.
void changeSkier(Database &db, Lyzari skier, const QString &field, const Value &value);

/// The skier's entries and run records take the new code too. Returns the number of those run records.
int changeCode(Database &db, Lyzari skier, int kod);

/// Removes the skier with his entries and run records, or everybody if no code is given, and logs it.
void removeSkiers(Office &office, int sz, std::optional<int> kod);

/// Deletes a skier who rides no race, and the run records that he left behind.
void dropSkier(Database &db, const Lyzari &skier);

/// Names as international lists write them: no diacritics, the surname in capitals.
void removeDiacritics(Office &office, int sz);

/// Overwrites each of the skiers with what a search for his code finds, if anything.
/// Returns what was found for the last of them.
std::vector<Vlb> refreshFromLists(Database &db, const Souborzavodu &series, std::vector<Lyzari> skiers);

/// Gives the skiers who stand in the cup their Top points, and the total as their draw criterion.
void refreshTopPoints(Database &db, int sz);

} // namespace quendo
