#pragma once

#include <QLatin1String>

/// The statuses of a competitor in one run. A blank status is a run that was never opened.
namespace quendo::status {

inline constexpr QLatin1String WFS("WFS"); ///< waiting for the start
inline constexpr QLatin1String OTC("OTC"); ///< on the course
inline constexpr QLatin1String QLF("QLF"); ///< finished with a time
inline constexpr QLatin1String DNS("DNS"); ///< did not start
inline constexpr QLatin1String DNF("DNF"); ///< did not finish
inline constexpr QLatin1String DSQ("DSQ"); ///< disqualified
inline constexpr QLatin1String DNQ("DNQ"); ///< not qualified, by a correction
inline constexpr QLatin1String NQL("NQL"); ///< the run-2 record of somebody who did not finish run 1
inline constexpr QLatin1String NST("NST"); ///< `status2` of an entry while its run 1 is not finished

} // namespace quendo::status
