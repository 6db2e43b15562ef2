/*
 * Computes cup standings from the stored `racers` rows and hands them to a report as records. The
 * overall and team standings also replace the table of Racersall, and the team cup goes through a
 * second table, Pomrac, from which it can be printed again without being recomputed. The rows are
 * stamped with the key of the report's header, so the header must be filled first. The import at
 * the end works the other way, feeding the results of a race into `racers`.
 */
#include "outputs/cup_standings.h"

#include "library/entry_tables.h"
#include "library/office.h"
#include "library/race_tables.h"
#include "library/texts.h"

#include <set>

namespace quendo {
namespace {

// Pairs the discipline codes of `racers` with the sums of a team. The list also sets which
// disciplines a skier needs to count for his team, so another row here would tighten that
// condition.
constexpr std::pair<QStringView, int CupPoints::*> teamDisciplines[] = {
    {u"DH", &CupPoints::dh},
    {u"SL", &CupPoints::sl},
    {u"GS", &CupPoints::os},
    {u"SG", &CupPoints::so},
};

/// Replaces the rows of the table.
template <StoredRow R>
void refill(Database &db, const std::vector<R> &rows)
{
    // Emptying and filling form one transaction, so a failure between them does not leave the
    // table half filled. Callers such as `addTeamCup` already have a transaction open, so
    // transactions must be able to nest.
    db.transaction([&] {
        db.removeAll<R>();
        for (const R &row : rows)
            db.insert(row);
    });
}

Headraces headingOf(const std::vector<Races> &races)
{
    Headraces heading;
    for (int number = 1; number <= std::min(int(races.size()), Headraces::capacity); ++number) {
        const Races &race = races[number - 1];
        // The field names run one ahead of the race number: race 1 goes into `race2no`, `race2dat`
        // and `race2pl`. Races beyond the capacity are left out.
        const QString prefix = "race" + QString::number(number + 1);
        setField(heading, QString(prefix + "no"), number);
        setField(heading, QString(prefix + "dat"), race.racedate);
        setField(heading, QString(prefix + "pl"),
                 QString("%1 (%2)").arg(race.place.trimmed(), race.nation.trimmed()));
    }
    return heading;
}

std::vector<Racers> disciplineStanding(std::vector<Racers> racers, const QString &disc, CupScoring scoring)
{
    // The totals need the rows of all disciplines, so they are taken before the other disciplines
    // are erased below.
    std::map<int, int> totals;
    for (const Racersall &skier : overallStanding(racers, scoring))
        totals[skier.fiscode] = skier.over;

    std::erase_if(racers, [&](const Racers &row) { return row.disc != disc || row.*scoring.points <= 0; });
    for (Racers &row : racers)
        row.over = totals[row.fiscode];
    // The total decides just the order among equal points. The ranks are then given from the
    // points alone, so skiers with 100 points each and totals of 300 and 250 are not ranked apart
    // by the total.
    std::ranges::stable_sort(racers, std::greater(),
                             [&](const Racers &row) { return std::pair(row.*scoring.points, row.over); });
    giveSharedRanks(racers, scoring.points, &Racers::rank);
    return racers;
}

std::vector<Pomrac> teamPoints(const std::vector<Racers> &racers, QString Racers::*team)
{
    // The set holds views into the strings of `racers`, which must stay unchanged while it is in
    // use.
    std::set<std::pair<int, QStringView>> ridden;
    for (const Racers &row : racers)
        ridden.emplace(row.fiscode, row.disc);

    std::map<QString, Pomrac> teams;
    for (const Racers &row : racers) {
        const auto rides = [&](const auto &discipline) {
            return ridden.contains({row.fiscode, discipline.first});
        };
        // A row is enough, even one without points: a skier with rows in DH, SL and GS but none in
        // SG adds nothing to his team.
        if (!std::ranges::all_of(teamDisciplines, rides))
            continue;
        for (const auto &[disc, sum] : teamDisciplines) {
            if (disc == row.disc)
                teams[row.*team].*sum += row.wcpoints;
        }
    }

    std::vector<Pomrac> rows;
    for (auto &[name, points] : teams) {
        // Holds whatever `team` selected, so a ski brand also ends up in `nation`.
        points.nation = name;
        rows.push_back(points);
    }
    return rows;
}

void addRacersall(ReportContent &report, Database &db, std::vector<Racersall> rows)
{
    // The sort is stable, so rows that arrive ranked by the total keep their order and their ranks
    // still match.
    std::ranges::stable_sort(rows, std::greater(), &Racersall::over);
    for (Racersall &row : rows)
        row.key = report.header.key;
    refill(db, rows);
    report.tables["racersall"] = toRecords(rows);
}

} // namespace

void addDisciplineStanding(ReportContent &report, const OutputJob &job, CupScoring scoring)
{
    Database &db = job.office.db();
    const QString disc = internationalDiscipline(db.find<Zavody>(job.race).value_or(Zavody()).disciplina);
    const std::vector heading{headingOf(db.select<Races>("WHERE discipline = ? ORDER BY rowid", disc))};
    refill(db, heading);

    auto rows = disciplineStanding(db.rows<Racers>(), disc, scoring);
    for (Racers &row : rows)
        row.key = report.header.key;
    // Replaces the whole set of tables, so anything put into the report's tables earlier is lost.
    report.tables = {{"racersdisc", toRecords(rows)}, {"headraces", toRecords(heading)}};
}

void addOverallStanding(ReportContent &report, const OutputJob &job, CupScoring scoring, WithoutPoints skiers)
{
    Database &db = job.office.db();
    db.transaction([&] {
        // This fills the table with all skiers; `addRacersall` then replaces them with the rows
        // that are listed, now with their keys.
        auto rows = refillRacersall(db, scoring);
        if (skiers == WithoutPoints::Removed)
            std::erase_if(rows, [](const Racersall &row) { return row.over == 0; });
        addRacersall(report, db, std::move(rows));
    });
}

void addTeamCup(ReportContent &report, const OutputJob &job, QString Racers::*team)
{
    Database &db = job.office.db();
    db.transaction([&] {
        // The sums must be stored first, because the next call reads them back from the table.
        refill(db, teamPoints(db.rows<Racers>(), team));
        addLastTeamCup(report, job);
    });
}

void addLastTeamCup(ReportContent &report, const OutputJob &job)
{
    Database &db = job.office.db();
    std::vector<Racersall> rows;
    for (const Pomrac &team : db.rows<Pomrac>())
        rows.push_back({{team, {.over = team.dh + team.sl + team.os + team.so}}});
    std::ranges::stable_sort(rows, std::greater(), &Racersall::over);
    // Teams with equal totals get different ranks here: 500, 500 and 300 are ranked 1, 2 and 3.
    for (int rank = 0; auto &row : rows)
        row.rank = ++rank;
    addRacersall(report, db, std::move(rows));
}

void importCupPoints(Database &db, RaceKey race)
{
    constexpr int cancelledPercent = 20;
    const QString slalom = "SL";
    db.transaction([&] {
        for (const Zavodnik &entry : db.rows<Zavodnik>(race)) {
            // An entry without points is passed over, so a `race2` already stored for that skier
            // stays.
            if (entry.pohar <= 0)
                continue;
            // If a skier has several slalom rows, the oldest by rowid takes the points.
            const auto known =
                db.select<Racers>("WHERE fiscode = ? AND disc = ? ORDER BY rowid", entry.kod, slalom);
            Racers racer = !known.empty() ? known.front()
                                          : db.insert(Racers{.fiscode = entry.kod,
                                                             .lastname = entry.prijmeni,
                                                             .firstname = entry.jmeno,
                                                             .nation = entry.nat,
                                                             .disc = slalom,
                                                             .stdcat = "WCSL"});
            db.change(racer, [&](Racers &row) {
                // Set and not added to, so importing the same race again gives the same result.
                row.race2 = entry.pohar;
                row.wcpoints = row.race1 + row.race2;
            });
        }
        // Comes after the import because the points include `race2`, and covers skiers who were
        // not in the race too.
        for (Racers &racer : db.select<Racers>("WHERE disc = ?", slalom)) {
            db.change(racer, [&](Racers &row) {
                // A base of 253 gives 50.6, rounded to 51, and so 202 points before the two races
                // are added. The product is taken in 64 bits so that a large base cannot overflow.
                const int cancelled = int(roundedQuotient(qint64(row.base) * cancelledPercent, 100));
                row.cancelled = QString::number(cancelled);
                row.points = row.base - cancelled + row.race1 + row.race2;
            });
        }
    });
}

} // namespace quendo
