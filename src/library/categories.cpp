/*
 * Reads categories and disciplines in set orders and picks a skier's category from a list already
 * in memory.
 */
#include "library/categories.h"

#include "platform/database.h"

#include <algorithm>

namespace quendo {

std::vector<Kategorie> categoriesInDisplayOrder(Database &db)
{
    // The rowid settles equal `poradi`, so the order is repeatable.
    return db.select<Kategorie>("ORDER BY poradi, rowid");
}

std::vector<Kategorie> categoriesInStoredOrder(Database &db)
{
    return db.select<Kategorie>("ORDER BY rowid");
}

std::vector<Discipliny> disciplinesInStoredOrder(Database &db)
{
    return db.select<Discipliny>("ORDER BY rowid");
}

QString GetKatLyzare(std::span<const Kategorie> categories, int yearOfBirth, bool isMan)
{
    // Both limits are inclusive: with 1990-1995 listed before 1995-2000, the year 1995 gets the
    // first.
    const auto found = std::ranges::find_if(categories, [&](const Kategorie &category) {
        return category.muz == isMan && category.od <= yearOfBirth && yearOfBirth <= category.do_;
    });
    return found == categories.end() ? QString() : found->kat;
}

} // namespace quendo
