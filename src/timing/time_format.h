#pragma once

#include "library/units.h"

namespace quendo {

/// In which parts a time is typed. The numbers are those of the setting `RUCNIFORM`.
enum class TimeFormat {
    Seconds = 1, ///< 71.30
    Minutes = 2, ///< 1:11.30
    Hours = 3,   ///< 10:01:11.30
};

/// A time as it is typed. Minutes and seconds above 59 simply count.
struct TimeParts
{
    int hours = 0;
    int minutes = 0;
    Time seconds;

    /// Of the time rounded to hundredths.
    static TimeParts of(Time time);

    Time total() const;
};

} // namespace quendo
