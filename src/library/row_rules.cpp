/*
 * Fills in what a series or a skier was left without; fields that hold something are not touched.
 */
#include "library/categories.h"
#include "library/race_tables.h"
#include "library/skier_tables.h"

namespace quendo {

void Souborzavodu::rowRule(Database &, Souborzavodu &series)
{
    if (series.typmereni.isEmpty())
        series.typmereni = "Ruční";
    if (series.formatcasu.isEmpty())
        series.formatcasu = "m:ss.d2";
}

void Lyzari::rowRule(Database &db, Lyzari &skier)
{
    // Done before the category, which GetKatLyzare works out from the year of birth.
    if (skier.rocnik == 0)
        skier.rocnik = noYearOfBirth;
    if (skier.kat.isEmpty())
        skier.kat = GetKatLyzare(categoriesInStoredOrder(db), skier.rocnik, skier.p);
}

} // namespace quendo
