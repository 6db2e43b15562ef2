#pragma once

#include "library/entry_tables.h"
#include "timing/devices.h"

#include <optional>

namespace quendo {

class TimedRun;

/// The codes of the competitors on whom the waiting list and the on-course list stand.
struct Queues
{
    std::optional<int> waiting;
    std::optional<int> onCourse;
};

/// Applies the stored lines of one device to a run. A line and all that follows from it is one
/// transaction; a line that takes nobody keeps its state.
class LineProcessor
{
public:
    LineProcessor(TimedRun &run, const Device &device);

    /// A line that has just arrived, if the options have it processed at once. `now` is the computer's
    /// clock. These two return whether the timing form is to be refreshed, which resets the queues.
    bool zpracujcas(const Radkymereni &line, const DeviceOptions &options, const Queues &queues, Time now);
    /// A line that the operator has chosen, whatever its state.
    bool assign(qint64 radek, Channels channels, const Queues &queues, Time now);

    /// All new lines of the run. The racers are down by then, so times of day are only ticked off.
    void processOfflineData();

private:
    bool apply(qint64 radek, const Impulse &impulse, const Queues &queues, Time now);
    std::optional<Kolozavodnika> recordFor(const Impulse &impulse, const Queues &queues) const;
    void write(Kolozavodnika &record, qint64 radek, const Impulse &impulse, Time now) const;

    TimedRun &m_run;
    const Device &m_device;
};

} // namespace quendo
