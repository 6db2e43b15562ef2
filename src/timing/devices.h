#pragma once

#include "timing/device_lines.h"
#include "timing/framing.h"
#include "timing/time_format.h"

#include <span>
#include <vector>

namespace quendo {

/// What the operator has set on a device's panel.
struct DeviceOptions
{
    bool processesAll = false;
    bool processesStarts = false;
    bool processesFinishes = false;
    Channels channels;

    /// Whether a line is applied as it arrives. If not, it waits for the operator.
    bool processAtOnce(const Impulse &impulse) const;
};

/// One kind of timing device: all in which it differs from the others.
struct Device
{
    /// How a line finds its competitor.
    enum class Assignment {
        ByQueue, ///< the row on which the waiting list or the on-course list stands
        ByBib,
    };

    /// A check box that has lines processed at once.
    struct Switch
    {
        QString setting; ///< after the device's prefix
        QString caption;
        bool DeviceOptions::*option;
    };

    QString typmereni;
    QString title;
    QString settingsPrefix;
    QString defaultSpeed;
    Framing framing;
    Impulse (*read)(QStringView line, Channels channels);
    Assignment assignment;
    TimeFormat timeFormat; ///< in which times are typed by hand beside it
    std::vector<Switch> switches;
    QString pollCaption;

    bool hasChannels = false;
    bool repeatsLines = false; ///< it can send a line again, with "55" at its head
    bool exportsLines = false;
    bool hasOfflineData = false;     ///< its stored lines can be applied afterwards, all at once
    bool refreshesOnlyOnUse = false; ///< a line that is not used leaves the status lists standing
    bool assignsAtOwnClock = false;  ///< a start assigned by hand takes both clocks as equal
    bool cutsRunTime = false;        ///< the difference of two times of day, to hundredths
};

std::span<const Device> devices();

/// The device of a timing type; null for timing by hand and for "File".
const Device *deviceOf(const QString &typmereni);

} // namespace quendo
