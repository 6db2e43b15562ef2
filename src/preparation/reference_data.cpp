/*
 * Adds, changes and deletes categories and cup points, and logs the deletions. A category code may
 * occur once, and the blank code of a newly added category falls under the same rule.
 */
#include "preparation/reference_data.h"

#include "library/office.h"

namespace quendo {
namespace {

void requireFreeCode(Database &db, const QString &kat)
{
    if (!db.find<Kategorie>(kat))
        return;
    throw Refusal(kat.isEmpty() ? "Jedna kategorie bez označení již existuje. Nejprve ji vyplňte nebo smažte."
                                : QString("Kategorie %1 již existuje.").arg(kat));
}

} // namespace

Kategorie addCategory(Database &db)
{
    requireFreeCode(db, "");
    // Placed one after the highest poradi: after 7 comes 8.
    return db.insert(Kategorie{.poradi = db.scalar<int>("SELECT max(poradi) FROM kategorie") + 1});
}

void changeCategory(Database &db, Kategorie &category, const QString &field, const Value &value)
{
    // Writing the same code again is let through, as the check would otherwise find the category
    // itself.
    if (field == u"kat" && value != Value(category.kat))
        requireFreeCode(db, valueAs<QString>(value));
    db.changeField(category, field, value);
}

void deleteCategory(Office &office, const Kategorie &category)
{
    office.db().remove(category);
    office.log().write({.ID = "KATREM", .popis = "Kategorie úspěšně smazána"});
}

std::vector<Pohar> cupPointsByPlace(Database &db)
{
    return db.select<Pohar>("ORDER BY misto, rowid");
}

Pohar addCupPoints(Database &db)
{
    return db.insert(Pohar());
}

std::optional<Pohar> deleteCupPoints(Office &office, const Pohar &row)
{
    office.db().remove(row);
    office.log().write({.ID = "POHARREM", .popis = "Pohárové body úspěšně smazány"});
    // Works on the rowid of the row just deleted. After the last row there is no following one,
    // even if earlier rows remain.
    const auto following = office.db().select<Pohar>("WHERE rowid > ? ORDER BY rowid LIMIT 1", row.rowid);
    return following.empty() ? std::nullopt : std::optional(following.front());
}

} // namespace quendo
