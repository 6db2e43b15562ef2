/*
 * Turns rows of one skier in one discipline into one row per skier with points, total and ranks.
 * overallStanding() does this in memory: it gathers the skiers and their points in one pass, fills
 * the totals in a second and ranks last, because ranks need all the rows. refillRacersall() runs
 * it on the stored rows and replaces two tables with the result.
 */
#include "library/cup_ranking.h"

#include "platform/database.h"

#include <map>
#include <set>

namespace quendo {
namespace {

struct CupDiscipline
{
    const char *disc;
    int Racersall::*points;
    int Racersall::*rank;
};

// Codes and fields are not named alike: "GS" fills `os` and "SG" fills `so`.
constexpr CupDiscipline cupDisciplines[]{
    {"DH", &Racersall::dh, &Racersall::dhp}, {"SL", &Racersall::sl, &Racersall::slp},
    {"GS", &Racersall::os, &Racersall::osp}, {"SG", &Racersall::so, &Racersall::sop},
    {"KB", &Racersall::kb, &Racersall::kbp},
};

template <std::derived_from<CupPoints> R>
R skierOf(const auto &row)
{
    R skier;
    skier.fiscode = row.fiscode;
    skier.lastname = row.lastname;
    skier.firstname = row.firstname;
    skier.nation = row.nation;
    return skier;
}

} // namespace

std::vector<Racersall> overallStanding(const std::vector<Racers> &racers, CupScoring scoring)
{
    std::vector<Racersall> standing;
    std::set<std::tuple<int, QString, QString, QString>> seen;
    std::map<std::pair<int, QString>, int> firstPoints;
    for (const Racers &row : racers) {
        // try_emplace keeps the first row's points and ignores later rows of the same code and
        // discipline.
        firstPoints.try_emplace({row.fiscode, row.disc}, row.*scoring.points);
        if (seen.emplace(row.fiscode, row.lastname, row.firstname, row.nation).second)
            standing.push_back(skierOf<Racersall>(row));
    }

    for (Racersall &skier : standing) {
        // operator[] yields 0 for a discipline in which the code has no row.
        for (const CupDiscipline &discipline : cupDisciplines)
            skier.*discipline.points = firstPoints[{skier.fiscode, discipline.disc}];
        // With dh 100, sl 80 and kb 50 the total is 180, or 230 when the combined counts.
        skier.over = skier.dh + skier.sl + skier.os + skier.so + (scoring.combinedCounts ? skier.kb : 0);
    }

    giveSharedRanks(standing, &Racersall::over, &Racersall::rank);
    for (const CupDiscipline &discipline : cupDisciplines)
        giveSharedRanks(standing, discipline.points, discipline.rank);
    return standing;
}

std::vector<Racersall> refillRacersall(Database &db, CupScoring scoring)
{
    // One transaction, so a failure on the way leaves both tables as they were.
    return db.transaction([&] {
        db.removeAll<Pomrac>();
        db.removeAll<Racersall>();
        auto standing = overallStanding(db.rows<Racers>(), scoring);
        for (Racersall &skier : standing) {
            db.insert(skierOf<Pomrac>(skier));
            skier = db.insert(skier);
        }
        return standing;
    });
}

} // namespace quendo
