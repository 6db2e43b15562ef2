/*
 * Prepares, reads and stores the courses, setters and jury of one race. initdata() has to come
 * first: it creates the missing rows and returns the number of runs that raceParameters() takes.
 * storeRaceParameters() only updates rows that exist and inserts none.
 */
#include "preparation/race_parameters.h"

#include "platform/database.h"

namespace quendo {
namespace {

template <StoredRow R, class... Key>
void addIfMissing(Database &db, const Key &...key)
{
    const TableLayout &table = TableLayout::of<R>();
    // The arguments must match the key columns of the table in number and order.
    db.insertIfMissing(table, table.key(), parameters(key...));
}

template <StoredRow R, class... Key>
void overwrite(Database &db, const R &row, const Key &...keyAfterRace)
{
    // The stored row is looked up by the key of the edited one; if it is gone, the edit is
    // dropped.
    if (const auto stored = db.find<R>(raceOf(row), keyAfterRace...))
        db.update(*stored, row);
}

} // namespace

bool RaceParameters::operator==(const RaceParameters &other) const
{
    const auto same = [&](auto rows) { return toRecords(this->*rows).rows == toRecords(other.*rows).rows; };
    return same(&RaceParameters::courses) && same(&RaceParameters::setters) && same(&RaceParameters::jury);
}

std::optional<int> initdata(Database &db, RaceKey race)
{
    const auto found = db.find<Zavody>(race);
    if (!found)
        return std::nullopt;
    const int runs = found->runCount();
    db.transaction([&] {
        for (int juryid = Jury::Delegate; juryid <= Jury::FinishReferee; ++juryid)
            addIfMissing<Jury>(db, race, juryid);
        for (int kz = 1; kz <= runs; ++kz) {
            addIfMissing<Kolozavodu>(db, race, kz);
            // Six setter rows for each run, so a race of two runs has twelve.
            for (const char *setid : setterIds)
                addIfMissing<Setters>(db, race, kz, QString(setid));
        }
        // Clears what is left if the race had two runs before.
        if (runs == 1) {
            db.removeAll<Kolozavodu>(race, 2);
            db.removeAll<Setters>(race, 2);
        }
    });
    return runs;
}

RaceParameters raceParameters(Database &db, RaceKey race, int runs)
{
    const QString ofRuns = "WHERE sz = ? AND zavod = ? AND kz BETWEEN 1 AND ?";
    // The fixed order puts "0" ahead of the letters and keeps rows in the same places for
    // operator==.
    return {db.select<Kolozavodu>(ofRuns + " ORDER BY kz", race, runs),
            db.select<Setters>(ofRuns + " ORDER BY kz, setid", race, runs), db.rows<Jury>(race)};
}

void storeRaceParameters(Database &db, const RaceParameters &edited)
{
    db.transaction([&] {
        for (const Kolozavodu &course : edited.courses)
            overwrite(db, course, course.kz);
        for (const Setters &setter : edited.setters)
            overwrite(db, setter, setter.kz, setter.setid);
        for (const Jury &member : edited.jury)
            overwrite(db, member, member.juryid);
    });
}

} // namespace quendo
