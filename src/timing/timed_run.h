#pragma once

#include "library/entry_tables.h"
#include "timing/course_order.h"
#include "timing/gate_report.h"

#include <functional>
#include <optional>
#include <vector>

namespace quendo {

class Database;

inline constexpr auto finishTooEarly = "Cílový čas nemůže být dřívější než čas startu";
/// A finisher with no run time would lead the race.
inline constexpr auto noRunTime = "Závodník v cíli musí mít čas jízdy.";

/// The entries that wear this number in the race, one unless categories share their numbers. Nobody
/// wears 0.
std::vector<Zavodnik> wearersOf(Database &db, RaceKey race, int startnr);

/// The run being timed. Each move of a competitor is one transaction: his run record, his race entry
/// and the places of everybody change together or not at all.
class TimedRun
{
public:
    TimedRun(Database &db, RunKey key);

    Database &db() const { return m_db; }
    RunKey key() const { return m_key; }
    /// The timing type of the series.
    const QString &typmereni() const { return m_typmereni; }
    /// The code of the competitor moved last; 0 at first.
    int lastzav() const { return m_lastzav; }

    /// Throws a Failure if he has none.
    Kolozavodnika recordOf(int kod) const;

    /// Lets `edit` change his run record as it is stored now.
    void move(int kod, const std::function<void(Kolozavodnika &)> &edit);

    void setStatus(int kod, QLatin1String runStatus);
    void start(int kod, Time timeOfDay);
    void passIntermediate(int kod, Time timeOfDay);
    /// `asked` is his record as it was when the operator began to type the time. A finish that a device
    /// has given him since goes back among the new lines. A finish before the start is refused.
    void finish(const Kolozavodnika &asked, Time timeOfDay);
    void disqualify(int kod, const GateReport &report);
    void requalify(int kod);

    // The line that gave the start or the finish is new again, to be assigned to somebody else.
    void takeStartBack(int kod);
    void takeFinishBack(int kod);

    /// Numbers the finishers 1, 2, 3... without shared places, and gives them all race points.
    void updateporadi();

    /// Puts everybody who may start the run back on the start. Returns how many have no run record.
    int restart();

    /// In which order the racers went on the course. Every move above tells it.
    CourseOrder &courseOrder() { return m_courseOrder; }
    /// The run records as they stand, to tell afterwards what was written past these moves.
    std::vector<Kolozavodnika> records() const;
    /// Tells the order of the course what has been written into the run records since `before` was read.
    void takeIn(const std::vector<Kolozavodnika> &before);

private:
    void takeBack(int kod, QLatin1String runStatus, qint64 Kolozavodnika::*line);

    Database &m_db;
    RunKey m_key;
    QString m_typmereni;
    int m_fvalue;
    int m_lastzav = 0;
    CourseOrder m_courseOrder;
};

} // namespace quendo
