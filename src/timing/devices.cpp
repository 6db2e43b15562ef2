/*
 * Holds the table of supported timing devices and the rule for applying a line as soon as it
 * arrives. An entry ties together how bytes are cut into lines, which function reads a line into
 * an Impulse and how that impulse finds its competitor, so that other code can follow these fields
 * instead of device names. The table is static: it is built on first use, and spans and pointers
 * into it stay valid while the program runs.
 */
#include "timing/devices.h"

#include <algorithm>

namespace quendo {

bool DeviceOptions::processAtOnce(const Impulse &impulse) const
{
    // With only processesStarts set, a finish gives false and waits for the operator; processesAll
    // lets an impulse through whatever its channel flags say.
    return processesAll || (processesStarts && impulse.isOnStartChannel)
           || (processesFinishes && impulse.isOnFinishChannel);
}

std::span<const Device> devices()
{
    // Shared by the two devices that assign by queue. It must be declared before the table, which
    // copies it into their entries.
    static const std::vector<Device::Switch> startAndFinish{
        {"ZPRST", "Zpracovávat start", &DeviceOptions::processesStarts},
        {"ZPRCI", "Zpracovávat cíl", &DeviceOptions::processesFinishes}};

    // Flags that an entry doesn't name keep the false they have in Device.
    static const std::vector<Device> all{
        {.typmereni = "RaceTime",
         .title = "Měření Microgate RaceTime2",
         .settingsPrefix = "RACETIME",
         .defaultSpeed = "1200",
         .framing = {.terminator = '\r', .keepsTerminator = true, .sendsDownloads = true},
         .read = readRaceTime,
         .assignment = Device::Assignment::ByQueue,
         .timeFormat = TimeFormat::Hours,
         .switches = startAndFinish,
         .pollCaption = "Kontrola měření",
         .repeatsLines = true,
         .exportsLines = true,
         .assignsAtOwnClock = true},
        {.typmereni = "REI2",
         .title = "Měření Microgate REI2",
         .settingsPrefix = "REI2",
         .defaultSpeed = "1200",
         .framing = {.terminator = '\n', .keepsTerminator = true},
         .read = readREI2,
         .assignment = Device::Assignment::ByBib,
         .timeFormat = TimeFormat::Minutes,
         .switches = {{"ZPRAC", "Online", &DeviceOptions::processesAll}},
         .pollCaption = "Poll na měření",
         .hasOfflineData = true,
         .refreshesOnlyOnUse = true},
        {.typmereni = "TagHeuer",
         .title = "Měření TAG Heuer",
         .settingsPrefix = "TAGHEUER",
         .defaultSpeed = "9600",
         .framing = {.terminator = '\r', .keepsTerminator = false},
         .read = readTagHeuer,
         .assignment = Device::Assignment::ByBib,
         .timeFormat = TimeFormat::Minutes,
         .switches = {{"ZPRAC", "Zpracovávat", &DeviceOptions::processesAll}},
         .pollCaption = "Kontrola měření",
         .hasChannels = true},
        {.typmereni = "HeuerDay",
         .title = "Měření TAG Heuer - průběžný čas",
         .settingsPrefix = "HEUERDAY",
         .defaultSpeed = "9600",
         .framing = {.terminator = '\r', .keepsTerminator = false},
         .read = readHeuerDay,
         .assignment = Device::Assignment::ByQueue,
         .timeFormat = TimeFormat::Hours,
         .switches = startAndFinish,
         .pollCaption = "Poll na měření",
         .hasChannels = true,
         .cutsRunTime = true},
    };
    return all;
}

const Device *deviceOf(const QString &typmereni)
{
    const auto all = devices();
    // The comparison is exact, so a type in another letter case finds nothing.
    const auto found = std::ranges::find(all, typmereni, &Device::typmereni);
    return found == all.end() ? nullptr : &*found;
}

} // namespace quendo
