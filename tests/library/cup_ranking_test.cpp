/*
 * Fills the points table with a few skiers and checks the overall standing computed from it under
 * two scorings. The constructor inserts one row per skier and discipline, refillRacersall computes
 * totals and ranks, and stored() turns the result into short lines. Both scorings run one after
 * the other on the same database, so the second check also shows that the first standing was
 * replaced.
 */
#include "library/cup_ranking.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;

class CupRanking : public OfficeTest
{
protected:
    CupRanking()
    {
        // Adam has two SL rows, and the first one counts: his World Cup total is 60 + 40 = 100,
        // without the 7. Bém reaches the same 100 in one discipline, which gives the shared rank.
        const Racers rows[]{
            {.fiscode = 1, .lastname = "Adam", .disc = "SL", .wcpoints = 60, .points = 10},
            {.fiscode = 2, .lastname = "Bém", .disc = "DH", .wcpoints = 100, .points = 20},
            {.fiscode = 1, .lastname = "Adam", .disc = "GS", .wcpoints = 40, .points = 5},
            {.fiscode = 1, .lastname = "Adam", .disc = "SL", .wcpoints = 7, .points = 7}, // not his first
            {.fiscode = 3, .lastname = "Cón", .disc = "SG", .wcpoints = 90},
            {.fiscode = 4, .lastname = "Dub", .disc = "KB", .wcpoints = 80, .points = 30},
        };
        for (const Racers &row : rows)
            db().insert(row);
    }

    // One line per skier: name, total/rank, then points/rank for sl and for kb.
    QStringList stored()
    {
        QStringList lines;
        for (const Racersall &row : db().rows<Racersall>()) {
            lines.append(QString("%1 %2/%3 sl %4/%5 kb %6/%7")
                             .arg(row.lastname)
                             .arg(row.over)
                             .arg(row.rank)
                             .arg(row.sl)
                             .arg(row.slp)
                             .arg(row.kb)
                             .arg(row.kbp));
        }
        return lines;
    }
};

TEST_F(CupRanking, EachScoringReplacesTheStandingAndEqualPointsShareARank)
{
    // Two skiers share rank 1, so Cón follows with 3. Dub's 80 points in KB earn him a rank there
    // but add nothing to his total here.
    refillRacersall(db(), worldCupScoring);
    EXPECT_THAT(stored(), ElementsAre("Adam 100/1 sl 60/1 kb 0/2", "Bém 100/1 sl 0/2 kb 0/2",
                                      "Cón 90/3 sl 0/2 kb 0/2", "Dub 0/4 sl 0/2 kb 80/1"));

    // The other scoring reads points instead of wcpoints and does count KB, so Dub leads with 30
    // and Adam has 10 + 5 = 15.
    refillRacersall(db(), wcslScoring);
    EXPECT_THAT(stored(), ElementsAre("Adam 15/3 sl 10/1 kb 0/2", "Bém 20/2 sl 0/2 kb 0/2",
                                      "Cón 0/4 sl 0/2 kb 0/2", "Dub 30/1 sl 0/2 kb 30/1"));

    // One row per skier, not per discipline: six inserted rows give four. The slalom field stays 0
    // here even though Adam has slalom points.
    const auto skiers = db().rows<Pomrac>();
    ASSERT_EQ(skiers.size(), 4);
    EXPECT_EQ(skiers[0].lastname, "Adam");
    EXPECT_EQ(skiers[0].sl, 0);
}

} // namespace
} // namespace quendo
