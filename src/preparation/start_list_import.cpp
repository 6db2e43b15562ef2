/*
 * Takes imported rows from loading to registration, with `zpr` as the state that links the steps.
 * Loading leaves the rows unprocessed, and comparing them with a points list marks them different,
 * similar or confirmed. The remaining ones can be confirmed from a list entry or without a code.
 * pridejimport then registers the confirmed rows, telling the two kinds apart by whether the code
 * is 0.
 */
#include "preparation/start_list_import.h"

#include "library/office.h"
#include "library/reference_tables.h"
#include "preparation/registration.h"
#include "preparation/skier_search.h"
#include "preparation/soundex.h"

namespace quendo {
namespace {

/// A code up to this one is no code of a points list, but a club's own numbering.
constexpr int highestPrivateCode = 1000;

// Two ways lead to a match: both names of the row begin with the listed ones, as when the row has
// a second surname added, or the names sound close enough taken together.
bool areAlike(const CharacterMaps &characters, const Impzav &row, const Vlb &entry)
{
    // Each pair of names yields 0 to 4, so first names that agree fully (4) need surnames that
    // agree in two places.
    constexpr int closeEnough = 6; // of 8
    const auto plain = [&](const QString &name) { return plainName(characters, name); };
    const auto begins = [&](const QString &name, const QString &listed) {
        return plain(name).startsWith(plain(listed));
    };
    const auto closeness = [&](const QString &name, const QString &listed) {
        return soundexCloseness(plain(name), plain(listed));
    };
    return (begins(row.jmeno, entry.jmeno) && begins(row.prijmeni, entry.prijmeni))
           || closeness(row.jmeno, entry.jmeno) + closeness(row.prijmeni, entry.prijmeni) >= closeEnough;
}

/// The code of the one entry whose first name and surname contain those of the row.
std::optional<int> onlyNamesake(const CharacterMaps &characters, const Impzav &row,
                                const std::vector<SkierName> &listed)
{
    const QString jmeno = plainName(characters, row.jmeno);
    const QString prijmeni = plainName(characters, row.prijmeni);
    // An empty text is contained in any name, so a row lacking one of its names would match on the
    // other alone.
    if (jmeno.isEmpty() || prijmeni.isEmpty())
        return std::nullopt;
    std::optional<int> kod;
    for (const SkierName &name : listed) {
        if (!name.prijmeni.contains(prijmeni) || !name.jmeno.contains(jmeno))
            continue;
        // A second match makes the name ambiguous, and then no code is better than a guessed one.
        if (kod)
            return std::nullopt;
        kod = name.kod;
    }
    return kod;
}

Skier personOf(const Impzav &row)
{
    return {.kat = row.kat,
            .jmeno = row.jmeno,
            .prijmeni = row.prijmeni,
            .rocnik = row.rocnik,
            .nat = row.nat,
            .tj = row.tj,
            .kr = row.kr,
            .over = row.z1};
}

} // namespace

std::vector<Impzav> importRows(Database &db)
{
    return db.select<Impzav>("ORDER BY kod, rowid");
}

void keepStates(std::vector<Impzav> &rows, StateFilter filter)
{
    // The state serves as the bit number in the filter. With no bit or all bits set there is
    // nothing to sift out.
    if (filter.any() && !filter.all())
        std::erase_if(rows, [&](const Impzav &row) { return !filter.test(row.zpr); });
}

std::optional<int> rowFromId(const std::vector<Impzav> &rows, int id)
{
    // Pairs sort false before true, so ids below the wanted one come last. For id 4 among 3, 5 and
    // 9 the smallest pair is (false, 5). If all ids are lower, the smallest pair still has a lower
    // id, and nothing is returned.
    const auto nearest = std::ranges::min_element(
        rows, {}, [id](const Impzav &row) { return std::pair(row.id < id, row.id); });
    return nearest == rows.end() || nearest->id < id ? std::nullopt
                                                     : std::optional(int(nearest - rows.begin()));
}

void loadImportRows(Database &db, const std::vector<Impzav> &rows, bool keepPresent)
{
    db.transaction([&] {
        if (!keepPresent)
            deleteImportRows(db);
        resetImportStates(db);
        // New ids go on from the highest one kept: after 7 come 8 and 9.
        for (int id = db.scalar<int>("SELECT max(id) FROM impzav"); Impzav row : rows) {
            row.id = ++id;
            row.zpr = Unprocessed;
            db.insert(row);
        }
    });
}

void compareWithList(Office &office, int listid)
{
    Database &db = office.db();
    const CharacterMaps &characters = office.characters();
    const auto listed = plainNamesOfList(office, listid);
    db.transaction([&] {
        for (Impzav &row : db.select<Impzav>("WHERE zpr = ? ORDER BY rowid", int(Unprocessed))) {
            // Code 1001 is looked up as it stands, while 1000 or 0 is ignored in favour of a
            // search by name.
            const bool goesByCode = row.kod > highestPrivateCode;
            const auto kod = goesByCode ? row.kod : onlyNamesake(characters, row, listed);
            const auto entry = kod ? db.find<Vlb>(listid, *kod) : std::nullopt;
            // A code may be mistyped, so a row found by code must also have exactly the listed
            // names to be confirmed; otherwise it is at most similar. A row found by name has
            // passed that test by being the only namesake.
            if (entry && (!goesByCode || (row.jmeno == entry->jmeno && row.prijmeni == entry->prijmeni)))
                confirmFromList(db, row, *entry);
            else
                db.changeField(row, u"zpr",
                               int(entry && areAlike(characters, row, *entry) ? Similar : Different));
        }
    });
}

void confirmFromList(Database &db, Impzav row, const Vlb &entry)
{
    db.change(row, [&](Impzav &edited) {
        copyFields(edited, entry);
        edited.zpr = Confirmed; // the entry's field of that name means something else
    });
}

bool confirmWithoutCode(Database &db, Impzav row)
{
    if (row.jmeno.isEmpty() || row.prijmeni.isEmpty() || !db.find<Kategorie>(row.kat))
        return false;
    db.change(row, [](Impzav &edited) {
        // Code 0 tells pridejimport to register the row as an unlisted skier, so a code that the
        // row had is given up here.
        edited.kod = 0;
        edited.zpr = Confirmed;
    });
    return true;
}

int confirmRestWithoutCode(Database &db)
{
    return db.transaction([&] {
        int failed = 0;
        // Relies on Confirmed being the highest of the states.
        for (const Impzav &row : db.select<Impzav>("WHERE zpr < ?", int(Confirmed)))
            failed += confirmWithoutCode(db, row) ? 0 : 1;
        return failed;
    });
}

void resetImportStates(Database &db)
{
    db.execute("UPDATE impzav SET zpr = ?", int(Unprocessed));
}

void deleteImportRow(Database &db, const Impzav &row)
{
    db.transaction([&] {
        db.remove(row);
        // Closes the gap in the ids: without row 3, rows 4 and 5 become 3 and 4.
        db.execute("UPDATE impzav SET id = id - 1 WHERE id > ?", row.id);
    });
}

void deleteImportRows(Database &db)
{
    db.removeAll<Impzav>();
}

std::optional<std::vector<Vlb>> pridejimport(Database &db, const Souborzavodu &series,
                                             const ImportProgress &progress)
{
    auto rows = importRows(db);
    std::erase_if(rows, [](const Impzav &row) { return row.zpr != Confirmed; });
    std::optional<std::vector<Vlb>> lastFound;
    db.transaction([&] {
        for (int number = 1; const Impzav &row : rows) {
            progress(number++, int(rows.size()));
            if (row.kod == 0) {
                registerUnlisted(db, series, personOf(row));
            } else if (!isRegistered(db, series.sz, row.kod)) {
                const Hits hits = searchByCode(db, series, row.kod);
                // Kept even if the row is then skipped because only the secondary list has him.
                lastFound = hits.culyzfound;
                if (hits.areOnlySecondary)
                    continue; // the main list lacks him
                for (Skier skier : hits.culyzfound) {
                    skier.over = row.z1;
                    pridejho(db, series.sz, skier);
                }
            }
        }
    });
    return lastFound;
}

} // namespace quendo
