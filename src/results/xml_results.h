#pragma once

#include "library/race_tables.h"

namespace quendo {

class Office;

/// What stands as a competitor's nation, numbered as the option of the output panel.
enum class NationText { Nation = 1, Club, NationAndClub };

/// "CZE", the codex and ".xml", without the characters that no file name may hold.
QString xmlFileName(const Zavody &race);

/// Writes the results of the race in the FIS layout into the working folder, and returns the path.
/// The race must be rolled up and have its penalty stored.
QString SaveXML(Office &office, RaceKey race, NationText lnXmlNatTj);

} // namespace quendo
