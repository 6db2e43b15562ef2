#pragma once

#include "library/units.h"

#include <QString>

namespace quendo {

enum class Fraction { Truncated, Rounded };
enum class LeadingZero { Kept, Blanked };

/// A time as text. The mask holds "h" or "hh", "m" or "mm", "s" to "sss", and "d" with an optional count
/// of decimals (two without one); "opt" leaves out hours and minutes of zero. A part that does not fit
/// its digits shows as asterisks.
///
///     Domin(83.456_sec, "m:ss.ddopt") == "1:23.45"
QString Domin(Time time, const QString &mask, Fraction fraction = Fraction::Truncated,
              LeadingZero zero = LeadingZero::Kept);

/// Reads h:m:s, m:s or s, with a decimal point or comma. A part that is no number counts as 0.
Time Dosec(QString text);

/// A run or intermediate time as the race entry holds it and the ranking shows it: cut, never rounded up.
Time hundredths(Time time);

/// The computer's clock, in seconds since midnight.
Time timeOfDay();

} // namespace quendo
