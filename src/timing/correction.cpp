/*
 * Applies a correction from the office to one run record. correctRun refuses unsound times first,
 * then updates the record and the competitor's status in one transaction. It does not call
 * isOvertaken, so a caller that wants to know about newer times must ask beforehand.
 */
#include "timing/correction.h"

#include "library/roll_up.h"
#include "library/times.h"
#include "platform/database.h"
#include "timing/timed_run.h"

namespace quendo {
namespace {

bool writesTimes(const Correction &correction)
{
    return correction.status == status::OTC || correction.status == status::QLF;
}

/// A run time typed without any finish is sound, whatever the start.
bool finishesBeforeStart(const Correction &correction)
{
    // With a start at 10:00:00, no finish and a run time of 1:05, the finish of 0 lies before the
    // start, yet the correction is accepted.
    const bool hasOnlyRunTime = correction.finish == Time() && correction.timefinish > Time();
    return correction.timefinish < Time() || (correction.finish < correction.start && !hasOnlyRunTime);
}

Kolozavodnika corrected(Kolozavodnika record, const Correction &correction)
{
    if (correction.status.isEmpty())
        return record;
    record.status = correction.status;
    // OTC changes the start alone and QLF all four times; with any other status the times stay as
    // they were.
    if (writesTimes(correction))
        record.start = correction.start;
    if (correction.status == status::QLF) {
        record.timeim1 = correction.timeim1;
        record.finish = correction.finish;
        record.timefinish = correction.timefinish;
    }
    (correction.status == status::DSQ ? correction.report : GateReport()).writeInto(record);
    return record;
}

} // namespace

Time offeredRunTime(Time start, Time finish)
{
    return hundredths(finish - start);
}

bool isOvertaken(Database &db, const Kolozavodnika &shown, const Correction &correction)
{
    const auto times = [](const Kolozavodnika &run) {
        return std::tuple(run.start, run.timeim1, run.finish, run.timefinish);
    };
    const auto stored = db.find<Kolozavodnika>(raceOf(shown), shown.kod, shown.kz);
    // A record that is no longer stored does not count as overtaken.
    return writesTimes(correction) && stored && times(*stored) != times(shown);
}

void correctRun(Database &db, const Kolozavodnika &shown, const Correction &correction)
{
    if (correction.status == status::QLF && finishesBeforeStart(correction))
        throw Refusal(QString(finishTooEarly) + u'.');
    if (correction.status == status::QLF && correction.timefinish == Time())
        throw Refusal(noRunTime);
    db.transaction([&] {
        db.update(shown, corrected(shown, correction));
        UpdateStatusZavodnika(db, raceOf(shown), shown.kod);
    });
}

} // namespace quendo
