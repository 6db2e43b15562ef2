#pragma once

#include "library/units.h"

namespace quendo {

/// In which parts a time is typed. The numbers are those of the setting `RUCNIFORM`.
enum class TimeFormat {
    Seconds = 1, ///< 71.30
    Minutes = 2, ///< 1:11.30
    Hours = 3,   ///< 10:01:11.30
};

/// What a time counts from.
enum class Counting {
    SinceMidnight, ///< a start or a finish: a time of day
    SinceStart,    ///< an intermediate or a run time
};

/// A time as it is typed. Minutes and seconds above 59 simply count.
struct TimeParts
{
    int hours = 0;
    int minutes = 0;
    Time seconds;

    /// Of the time rounded to hundredths, as the format shows it. A time since the start typed in seconds
    /// is seconds alone. Any other time is split into hours, minutes and seconds, a part that the format
    /// hides too, so that a time of day keeps its hours when only its seconds are typed.
    static TimeParts of(Time time, TimeFormat format, Counting counting);

    Time total() const;
};

} // namespace quendo
