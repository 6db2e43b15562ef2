/*
 * Picks the entries of a race by run status and puts them in order with stable sorts, so that full
 * ties stay as given. Race points are computed in whole units.
 */
#include "library/ranking.h"

#include <algorithm>

namespace quendo {

std::vector<Zavodnik> withStatus(std::vector<Zavodnik> entries, int kz, QLatin1String runStatus)
{
    std::erase_if(entries, [&](const Zavodnik &entry) { return entry.statusIn(kz) != runStatus; });
    return entries;
}

std::vector<Zavodnik> byTime(std::vector<Zavodnik> entries, Time Zavodnik::*time)
{
    // Negating the bib lets one ascending sort put bib 40 before bib 12 at equal times.
    std::ranges::stable_sort(
        entries, {}, [time](const Zavodnik &entry) { return std::pair(entry.*time, -entry.startnr); });
    return entries;
}

std::vector<Zavodnik> byBibDescending(std::vector<Zavodnik> entries)
{
    std::ranges::stable_sort(entries, std::greater(), &Zavodnik::startnr);
    return entries;
}

std::vector<Zavodnik> finishers(std::vector<Zavodnik> entries, int kz)
{
    return byTime(withStatus(std::move(entries), kz, status::QLF),
                  kz == 1 ? &Zavodnik::timesofar : &Zavodnik::totaltime);
}

Points racePoints(Time time, Time best, int fvalue)
{
    // Multiplies before dividing: 6600 against 6000 units with F 1000 gives 100 points.
    return Points::fromUnits(roundedQuotient((time - best).units() * fvalue * Points::scale, best.units()));
}

} // namespace quendo
