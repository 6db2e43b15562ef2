#pragma once

#include "library/cup_ranking.h"
#include "outputs/output_job.h"
#include "outputs/report_content.h"

// The standings of the cup, made from table `racers`. The header record is filled before.

namespace quendo {

/// `racersdisc`, those with points in the race's discipline, and `headraces`, its races.
void addDisciplineStanding(ReportContent &report, const OutputJob &job, CupScoring scoring);

enum class WithoutPoints { Listed, Removed };

/// `racersall`, by the total.
void addOverallStanding(ReportContent &report, const OutputJob &job, CupScoring scoring,
                        WithoutPoints skiers);

/// `racersall` with a row for each nation or ski brand. Only skiers who have a row in all four
/// disciplines count.
void addTeamCup(ReportContent &report, const OutputJob &job, QString Racers::*team);

/// `racersall` from whatever the last standing left in `pomrac`.
void addLastTeamCup(ReportContent &report, const OutputJob &job);

/// Takes the cup points of the race into `racers` as those of the second slalom, whatever the race's
/// discipline, and brings the WCSL points of all slalom rows up to date.
void importCupPoints(Database &db, RaceKey race);

} // namespace quendo
