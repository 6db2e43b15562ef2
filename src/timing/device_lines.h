#pragma once

#include "library/units.h"

#include <QStringView>

namespace quendo {

/// The channels of a TAG Heuer that the start gate and the finish beam are wired to.
struct Channels
{
    int start = 1;
    int finish = 1;
};

/// What a device's line says.
struct Impulse
{
    enum class Kind {
        Unknown,    ///< also a line that should carry a time and has no well-formed one
        Start,      ///< at a time of day
        FalseStart, ///< takes a start back; with a time, that of the start
        Finish,     ///< at a time of day
        Crossing,   ///< of the finish line, for a device whose net time follows in a line of its own
        NetTime,
        DidNotStart,
        DidNotFinish,
        Disqualified,
        Service, ///< known, and of no use to us
    };

    Kind kind = Kind::Unknown;
    Time time;
    int startnr = 0;               ///< 0 when the line names nobody
    bool isOnStartChannel = false; ///< both may be set, and whatever the kind
    bool isOnFinishChannel = false;
};

// Each of these takes a line as it is stored, and any other text without harm.

Impulse readRaceTime(QStringView line, Channels = {});
Impulse readREI2(QStringView line, Channels = {});
Impulse readTagHeuer(QStringView line, Channels channels);
/// A TAG Heuer that sends times of day only.
Impulse readHeuerDay(QStringView line, Channels channels);

/// The columns `first` to `last` of a line, counted from 1; fewer where the line is shorter.
QStringView columnsOf(QStringView line, int first, int last);

} // namespace quendo
