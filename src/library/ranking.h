#pragma once

#include "library/entry_tables.h"

namespace quendo {

/// The entries whose status in run `kz` is `runStatus`, in the order given.
std::vector<Zavodnik> withStatus(std::vector<Zavodnik> entries, int kz, QLatin1String runStatus);

/// Fastest first; of equal times the higher bib number comes first.
std::vector<Zavodnik> byTime(std::vector<Zavodnik> entries, Time Zavodnik::*time);

/// The highest bib number first, as those without a time are listed.
std::vector<Zavodnik> byBibDescending(std::vector<Zavodnik> entries);

/// Those who finished run `kz`, in their order: after run 1 by its time, after run 2 by the total.
std::vector<Zavodnik> finishers(std::vector<Zavodnik> entries, int kz);

/// (time / best - 1) x F, halves rounded away from zero. `best` must be above 0.
Points racePoints(Time time, Time best, int fvalue);

} // namespace quendo
