/*
 * Carries out the changes of a competitor's run and keeps what depends on them in step. The single
 * moves only describe an edit; move() applies it to the stored record, has the race entry and the
 * ranking follow in the same transaction, and afterwards tells the order of the course. A restart
 * goes past move(), so the records from before and after it are compared to bring that order up to
 * date. Refusals are thrown from inside the edit, before the record is written.
 */
#include "timing/timed_run.h"

#include "library/race_tables.h"
#include "library/ranking.h"
#include "library/roll_up.h"
#include "library/times.h"
#include "platform/database.h"
#include "timing/raw_lines.h"
#include "timing/run_setup.h"

namespace quendo {

using namespace status;

std::vector<Zavodnik> wearersOf(Database &db, RaceKey race, int startnr)
{
    if (startnr == 0)
        return {};
    return db.select<Zavodnik>("WHERE sz = ? AND zavod = ? AND startnr = ? ORDER BY kod", race, startnr);
}

// A series or race that is not found counts as a default record instead of failing. The order of
// the course begins from the latest start stored for this run.
TimedRun::TimedRun(Database &db, RunKey key)
    : m_db(db)
    , m_key(key)
    , m_typmereni(db.find<Souborzavodu>(key.race.sz).value_or(Souborzavodu()).typmereni.trimmed())
    , m_fvalue(db.find<Zavody>(key.race).value_or(Zavody()).fvalue)
    , m_courseOrder(db.scalar<Time>(
          "SELECT MAX(start) FROM kolozavodnika WHERE sz = ? AND zavod = ? AND kz = ?", key.race, key.kz))
{}

Kolozavodnika TimedRun::recordOf(int kod) const
{
    if (auto record = m_db.find<Kolozavodnika>(m_key.race, kod, m_key.kz))
        return *record;
    throw Failure("Data pro závodníka neúplná", "DNS1");
}

void TimedRun::move(int kod, const std::function<void(Kolozavodnika &)> &edit)
{
    const auto [before, after] = m_db.transaction([&] {
        const Kolozavodnika before = recordOf(kod);
        Kolozavodnika record = before;
        m_db.change(record, edit);
        UpdateStatusZavodnika(m_db, m_key.race, kod);
        updateporadi();
        return std::pair(before, record);
    });
    // Reached only when the transaction has gone through: if the edit throws, the order of the
    // course and lastzav stay as they were.
    m_courseOrder.note(before, after);
    m_lastzav = kod;
}

void TimedRun::setStatus(int kod, QLatin1String runStatus)
{
    move(kod, [&](Kolozavodnika &record) { record.status = runStatus; });
}

void TimedRun::start(int kod, Time timeOfDay)
{
    move(kod, [&](Kolozavodnika &record) {
        record.status = OTC;
        record.start = timeOfDay;
    });
}

void TimedRun::passIntermediate(int kod, Time timeOfDay)
{
    move(kod, [&](Kolozavodnika &record) {
        record.status = OTC;
        record.im1 = timeOfDay;
        record.timeim1 = timeOfDay - record.start;
    });
}

void TimedRun::finish(const Kolozavodnika &asked, Time timeOfDay)
{
    move(asked.kod, [&](Kolozavodnika &record) {
        if (timeOfDay < record.start) {
            throw Refusal(QString("%1 (%2).\nSamotný čas kola lze zadat tlačítkem Oprava záznamu.")
                              .arg(finishTooEarly, Domin(record.start, "hh:mm:ss.dd")));
        }
        // A finish 0.004 s after the start passes the check above, yet comes to no time in
        // hundredths; the next check catches it.
        const Time runTime = hundredths(timeOfDay - record.start);
        if (runTime == Time()) // an Enter too many
            throw Refusal(noRunTime);
        if (record.radekcil != asked.radekcil)
            setLineState(m_db, record.radekcil, NewLine);
        record.status = QLF;
        record.finish = timeOfDay;
        record.timefinish = runTime;
        record.radekcil = 0;
    });
}

void TimedRun::disqualify(int kod, const GateReport &report)
{
    move(kod, [&](Kolozavodnika &record) {
        record.status = DSQ;
        report.writeInto(record);
    });
}

void TimedRun::requalify(int kod)
{
    move(kod, [](Kolozavodnika &record) {
        if (hundredths(record.timefinish) == Time()) // disqualified on the course
            throw Refusal(noRunTime);
        record.status = QLF;
        record.branka = 0;
    });
}

void TimedRun::takeStartBack(int kod)
{
    takeBack(kod, WFS, &Kolozavodnika::radekstart);
}

void TimedRun::takeFinishBack(int kod)
{
    takeBack(kod, OTC, &Kolozavodnika::radekcil);
}

void TimedRun::takeBack(int kod, QLatin1String runStatus, qint64 Kolozavodnika::*line)
{
    move(kod, [&](Kolozavodnika &record) {
        record.status = runStatus;
        // The record lets go of the line as the line becomes new, both within the transaction of
        // move(). At 0 there is no line to release.
        if (record.*line > 0)
            setLineState(m_db, std::exchange(record.*line, 0), NewLine);
    });
}

int TimedRun::restart()
{
    const std::vector<Kolozavodnika> before = records();
    const int incomplete = restartRun(m_db, m_key);
    takeIn(before);
    return incomplete;
}

std::vector<Kolozavodnika> TimedRun::records() const
{
    return m_db.select<Kolozavodnika>("WHERE sz = ? AND zavod = ? AND kz = ?", m_key.race, m_key.kz);
}

void TimedRun::takeIn(const std::vector<Kolozavodnika> &before)
{
    // The pointers lead into `before`, which must not change while the map is in use.
    std::map<int, const Kolozavodnika *> was;
    for (const Kolozavodnika &record : before)
        was[record.kod] = &record;
    for (const Kolozavodnika &record : records()) {
        if (const auto old = was.find(record.kod); old != was.end())
            m_courseOrder.note(*old->second, record);
    }
}

void TimedRun::updateporadi()
{
    const auto time = m_key.kz == 1 ? &Zavodnik::timesofar : &Zavodnik::totaltime;
    // move() calls this within its own transaction, so the two nest.
    m_db.transaction([&] {
        // Only the finishers are read: the ranking runs at every impulse.
        const QString finished = m_key.kz == 1 ? "status1 = ?" : "status2 = ?";
        std::vector<Zavodnik> ranked = finishers(
            m_db.select<Zavodnik>("WHERE sz = ? AND zavod = ? AND " + finished + " ORDER BY sz, zavod, kod",
                                  m_key.race, QString(status::QLF)),
            m_key.kz);
        for (int pos = 0; auto &entry : ranked) {
            const Time best = ranked.front().*time;
            // Without a best time above zero there is nothing to compare with, and the stored
            // points are kept.
            const Points points = best > Time() ? racePoints(entry.*time, best, m_fvalue) : entry.racepoints;
            // Only what differs is written. When a new finisher comes fourth of five, the first
            // three keep their places and the former fourth is rewritten as fifth.
            if (++pos != entry.pos || points != entry.racepoints) {
                m_db.change(entry, [&](Zavodnik &edited) {
                    edited.pos = pos;
                    edited.racepoints = points;
                });
            }
        }
    });
}

} // namespace quendo
