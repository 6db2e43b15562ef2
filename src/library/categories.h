#pragma once

#include "library/reference_tables.h"

#include <span>

namespace quendo {

class Database;

/// As every choice of categories lists them.
std::vector<Kategorie> categoriesInDisplayOrder(Database &db);

/// In the order in which they were added, which decides between two that cover the same year.
std::vector<Kategorie> categoriesInStoredOrder(Database &db);

/// As the choice of disciplines lists them.
std::vector<Discipliny> disciplinesInStoredOrder(Database &db);

/// Code of the first category of that sex whose years include the year of birth; empty if none does.
QString GetKatLyzare(std::span<const Kategorie> categories, int yearOfBirth, bool isMan = true);

} // namespace quendo
