#pragma once

#include "library/reference_tables.h"

// Keeping the categories and the cup points.

namespace quendo {

class Database;
class Office;

/// Adds a blank category at the end of the display order. Refused while another one has no code.
Kategorie addCategory(Database &db);

/// Refused for a code that another category has.
void changeCategory(Database &db, Kategorie &category, const QString &field, const Value &value);

/// Races, skiers and other categories keep its code.
void deleteCategory(Office &office, const Kategorie &category);

std::vector<Pohar> cupPointsByPlace(Database &db);

/// Adds a row of place 0 with no points.
Pohar addCupPoints(Database &db);

/// Returns the row that was stored next after it, if there is one.
std::optional<Pohar> deleteCupPoints(Office &office, const Pohar &row);

} // namespace quendo
