/*
 * Splits a time into the parts in which it is typed, and adds such parts up again.
 */
#include "timing/time_format.h"

namespace quendo {
namespace {

constexpr qint64 secondsPerMinute = 60;
constexpr qint64 secondsPerHour = 3600;

} // namespace

TimeParts TimeParts::of(Time time, TimeFormat format, Counting counting)
{
    // Rounded before the split, or 59.996 s would give 0 min 60.00 s instead of 1 min 0.00 s.
    time = time.rounded(2);
    TimeParts parts;
    if (format == TimeFormat::Seconds && counting == Counting::SinceStart) {
        parts.seconds = time;
        return parts;
    }
    parts.hours = int(time.wholePart() / secondsPerHour);
    parts.minutes = int(time.wholePart() % secondsPerHour / secondsPerMinute);
    // The seconds are still zero here, so total() gives the hours and minutes alone: 4271.30 s
    // leaves 11.30 s.
    parts.seconds = time - parts.total();
    return parts;
}

Time TimeParts::total() const
{
    return Time::fromWhole(hours * secondsPerHour + minutes * secondsPerMinute) + seconds;
}

} // namespace quendo
