#pragma once

#include "library/entry_tables.h"
#include "library/texts.h"
#include "results/header_record.h"

// A race entry as a row of a report's detail table.

namespace quendo {

/// Relates a row to the header record.
struct DetailKey
{
    QUENDO_FIELDS((QString, KEY))
};

/// What a form cannot work out for itself.
struct PrintedTexts
{
    // clang-format off
    QUENDO_FIELDS(
        (QString, celejm), // full name
        (QString, oddil))  // nation, club or both, by the header's `nattj`; without one by the race type
    // clang-format on
};

/// Equal times share a place; 0 is no place.
struct PrintedPlaces
{
    // clang-format off
    QUENDO_FIELDS(
        (int, misto),   // in the results being printed,
        (Time, ztrata), // and the gap to the best there
        (int, misto1),  // by the time of run 1 alone,
        (int, misto2))  // and of run 2 alone
    // clang-format on
};

using PrintedEntry = Joined<DetailKey, Zavodnik, PrintedTexts, PrintedPlaces>;

QString nationOrClub(const Header &header, const QString &nation, const QString &club);

/// Of a race entry or a registered skier.
PrintedTexts printedTexts(const Header &header, const auto &skier)
{
    return {celejm(skier.jmeno, skier.prijmeni), nationOrClub(header, skier.nat, skier.tj)};
}

// Without places.
PrintedEntry printedEntry(const Header &header, const Zavodnik &entry);
std::vector<PrintedEntry> printedEntries(const Header &header, const std::vector<Zavodnik> &entries);

/// Gives the rows their places in both runs among all the entries of their race, and their place and gap
/// after run `kz`.
void givePlaces(std::vector<PrintedEntry> &rows, const std::vector<Zavodnik> &race, int kz);

} // namespace quendo
