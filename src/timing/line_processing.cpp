/*
 * Turns stored device lines into changes of run records. A line enters on arrival through
 * zpracujcas(), by the operator's choice through assign(), or in bulk through
 * processOfflineData(). The device's reader makes an Impulse of it, and apply() finds the run
 * record, by bib number or by queue, and changes it through TimedRun::move(). The state of the
 * line is set along with the record, and a line that finds nobody stays as it was, so it can be
 * assigned later.
 */
#include "timing/line_processing.h"

#include "library/times.h"
#include "platform/database.h"
#include "timing/raw_lines.h"
#include "timing/timed_run.h"

namespace quendo {
namespace {

using enum Impulse::Kind;

/// The racer on the course whose start a false start takes back: he whose start was at the time that it
/// repeats. Nobody when none, or two, started then.
std::optional<int> falselyStarted(Database &db, const RunKey &run, Time start)
{
    std::optional<int> started;
    for (const Kolozavodnika &record : db.rows<Kolozavodnika>(run.race)) {
        // The start must be equal to the full precision, and only racers still on the course
        // count.
        if (record.kz == run.kz && record.status == status::OTC && record.start == start) {
            if (started)
                return std::nullopt;
            started = record.kod;
        }
    }
    return started;
}

/// The run record of the one who wears the number in the run. Of two, the device cannot say which; one
/// who did not qualify has no part in run 2.
std::optional<Kolozavodnika> takingPart(Database &db, const RunKey &run, int startnr)
{
    // Those who did not qualify are left out before counting, so a number shared by one of them
    // and one other racer still finds the other.
    std::vector<Kolozavodnika> records;
    for (const Zavodnik &wearer : wearersOf(db, run.race, startnr)) {
        if (auto record = db.find<Kolozavodnika>(run.race, wearer.kod, run.kz);
            record && record->status != status::NQL)
            records.push_back(*record);
    }
    return records.size() == 1 ? std::optional(records.front()) : std::nullopt;
}

/// A run time of nothing, or of less, would win the race.
bool givesNoRunTime(const Impulse &impulse, const Kolozavodnika &record)
{
    // Compared in hundredths, because a difference of 0.003 s would otherwise pass as positive and
    // still show as 0.00.
    return (impulse.kind == Finish && hundredths(impulse.time - record.start) <= Time())
           || (impulse.kind == NetTime && hundredths(impulse.time) == Time());
}

} // namespace

// Both references are kept, so the run and the device must outlive the processor.
LineProcessor::LineProcessor(TimedRun &run, const Device &device)
    : m_run(run)
    , m_device(device)
{}

bool LineProcessor::zpracujcas(const Radkymereni &line, const DeviceOptions &options, const Queues &queues,
                               Time now)
{
    const Impulse impulse = m_device.read(line.line, options.channels);
    if (impulse.kind == Start) // one sent on the course by hand from now on went after this one
        m_run.courseOrder().startLineCame(impulse.time);
    // The start was announced above even if the line now waits. A waiting line still asks for a
    // refresh, unless the device refreshes only on use.
    if (!options.processAtOnce(impulse))
        return !m_device.refreshesOnlyOnUse;
    // A finish for a number that nobody wears changes nothing, yet returns true for a TAG Heuer
    // and false for a REI2. An unreadable line returns false for both.
    return apply(line.radek, impulse, queues, now)
           || (impulse.kind != Unknown && !m_device.refreshesOnlyOnUse);
}

bool LineProcessor::assign(qint64 radek, Channels channels, const Queues &queues, Time now)
{
    const auto line = findLine(m_run.db(), radek);
    if (!line)
        return false;
    const Impulse impulse = m_device.read(line->line, channels);
    // Passing the impulse's own time as `now` makes the `timediff` of a start zero in write().
    return apply(radek, impulse, queues, m_device.assignsAtOwnClock ? impulse.time : now);
}

void LineProcessor::processOfflineData()
{
    Database &db = m_run.db();
    db.transaction([&] {
        for (const Radkymereni &line : newLines(db, m_run.key())) {
            const Impulse impulse = m_device.read(line.line, {});
            // Starts never reach apply() from here, so the empty `now` is not used. The queues are
            // empty too, so only a device that assigns by bib number finds its racers.
            if (impulse.kind == Start || impulse.kind == Crossing)
                setLineState(db, line.radek, UsedLine);
            else
                apply(line.radek, impulse, {}, {});
        }
    });
}

bool LineProcessor::apply(qint64 radek, const Impulse &impulse, const Queues &queues, Time now)
{
    Database &db = m_run.db();
    // Handled before the search for a record, because a service line belongs to no competitor and
    // would otherwise stay new.
    if (impulse.kind == Service) {
        setLineState(db, radek, IgnoredLine);
        return true;
    }
    const auto record = impulse.kind == Unknown ? std::nullopt : recordFor(impulse, queues);
    if (!record || givesNoRunTime(impulse, *record))
        return false;
    // The record was needed only to show that the number takes part; a crossing of an unknown
    // number stays new.
    if (impulse.kind == Crossing) {
        setLineState(db, radek, UsedLine);
        return true;
    }
    // The line is ticked off inside the change, so that the record and the state of its line are
    // stored together.
    m_run.move(record->kod, [&](Kolozavodnika &edited) {
        write(edited, radek, impulse, now);
        setLineState(db, radek, UsedLine);
    });
    return true;
}

std::optional<Kolozavodnika> LineProcessor::recordFor(const Impulse &impulse, const Queues &queues) const
{
    const RunKey run = m_run.key();
    if (m_device.assignment == Device::Assignment::ByBib)
        return takingPart(m_run.db(), run, impulse.startnr);
    // A false start goes by its time, as its racer has already been sent on the course. A start
    // takes the waiting racer, and the remaining kinds take the one on the course.
    const std::optional<int> kod = impulse.kind == FalseStart ? falselyStarted(m_run.db(), run, impulse.time)
                                   : impulse.kind == Start    ? queues.waiting
                                                              : queues.onCourse;
    return kod ? m_run.db().find<Kolozavodnika>(run.race, *kod, run.kz) : std::nullopt;
}

void LineProcessor::write(Kolozavodnika &record, qint64 radek, const Impulse &impulse, Time now) const
{
    // Leaves the times alone, so a finish must set them itself.
    const auto endRun = [&](QLatin1String runStatus) {
        record.status = runStatus;
        record.radekcil = radek;
    };
    switch (impulse.kind) {
    case Start:
        record.status = status::OTC;
        record.start = impulse.time;
        // Device clock less computer clock: a start at 10:00:05 handled at 10:00:02 gives 3 s.
        record.timediff = impulse.time - now;
        record.radekstart = radek;
        break;
    case FalseStart:
        record.status = status::WFS;
        record.start = record.timediff = Time();
        // By queue the link to a start line is cleared; by bib it points to the false start's
        // line.
        record.radekstart = m_device.assignment == Device::Assignment::ByBib ? radek : 0;
        break;
    case Finish:
        record.finish = impulse.time;
        record.timefinish = impulse.time - record.start;
        // Cut after the subtraction: cutting both times of day first could shift the result by a
        // hundredth.
        if (m_device.cutsRunTime)
            record.timefinish = hundredths(record.timefinish);
        endRun(status::QLF);
        break;
    case NetTime:
        // A zero start keeps the run time equal to finish less start, as with a finish impulse.
        record.start = Time();
        record.finish = record.timefinish = impulse.time;
        endRun(status::QLF);
        break;
    case DidNotStart:
        endRun(status::DNS);
        break;
    case DidNotFinish:
        endRun(status::DNF);
        break;
    case Disqualified:
        endRun(status::DSQ);
        break;
    // apply() returns before write() for these kinds.
    case Unknown:
    case Crossing:
    case Service:
        break;
    }
}

} // namespace quendo
