#pragma once

#include "platform/decimal.h"

namespace quendo {

/// A duration, or a time of day since midnight, in seconds with thousandths.
using Time = Decimal<3>;

/// List points, race points or a penalty, with hundredths.
using Points = Decimal<2>;

consteval Time operator""_sec(const char *digits)
{
    return Time::fromLiteral(digits);
}

consteval Points operator""_pts(const char *digits)
{
    return Points::fromLiteral(digits);
}

inline constexpr Points noPoints = 999.99_pts;
inline constexpr int noPosition = 9999;
inline constexpr int noYearOfBirth = 1900;

} // namespace quendo
