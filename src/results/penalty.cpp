/*
 * Ranks the entries of a race, gives them race and cup points, and works out the race penalty from
 * two groups of them. storePenalty reads the race, takes over the values of its points list and
 * passes everything to computePenalty, which works on values alone and touches no database; the
 * outcome then goes back in one transaction. The ranking has to come first, because the groups
 * copy the race points it sets. The steps after it rely on finish order, which comes from
 * finishers() and survives the filter for eligible entries.
 */
#include "results/penalty.h"

#include "library/race_tables.h"
#include "library/ranking.h"
#include "library/skier_tables.h"
#include "platform/database.h"

#include <algorithm>
#include <span>

namespace quendo {
namespace {

constexpr size_t topGroupSize = 10;
constexpr size_t countedRows = 5;

/// One more than the number of those who were faster.
int placeAmong(const std::vector<Zavodnik> &inFinishOrder, Time totaltime)
{
    // The binary search needs ascending total times. It stops at the first of equal ones, so a tie
    // shares a place: among times 50, 51, 51 and 53 the places are 1, 2, 2 and 4.
    const auto firstEqual = std::ranges::lower_bound(inFinishOrder, totaltime, {}, &Zavodnik::totaltime);
    return int(firstEqual - inFinishOrder.begin()) + 1;
}

int cupPointsOf(int place, std::span<const Pohar> cupPoints)
{
    // A plain search, so the rows may come in any order. If a place occurs twice, the first row
    // counts; a place without a row earns 0.
    const auto row = std::ranges::find(cupPoints, place, &Pohar::misto);
    return row == cupPoints.end() ? 0 : row->body;
}

std::vector<Zavodnik> eligible(std::vector<Zavodnik> entries)
{
    // Erasing keeps the order of the rest, so a list in finish order stays in finish order.
    std::erase_if(entries, std::not_fn(&Zavodnik::isEligible));
    return entries;
}

/// A time of 0 is no time to measure the others by.
std::optional<Time> bestTime(const std::vector<Zavodnik> &eligibleFinishers)
{
    // The front is the fastest only because the list is in finish order. The test for an empty
    // list must stand first, since front() of an empty vector is undefined.
    if (eligibleFinishers.empty() || eligibleFinishers.front().totaltime <= Time())
        return std::nullopt;
    return eligibleFinishers.front().totaltime;
}

/// Every finisher takes a place, but only the eligible ones take a place in the cup.
std::vector<Zavodnik> withPlacesAndPoints(std::vector<Zavodnik> entries, int fvalue,
                                          std::span<const Pohar> cupPoints)
{
    // Both lists are copies made before the loop, so changing the entries does not disturb the
    // places looked up in them.
    const auto allFinishers = finishers(entries, 2);
    const auto eligibleFinishers = eligible(allFinishers);
    const auto best = bestTime(eligibleFinishers);
    for (Zavodnik &entry : entries) {
        // Cleared for everybody, so that a place from an earlier computation does not stay with
        // someone who is no longer a finisher.
        entry.pos = entry.pohar = 0;
        if (entry.status2 != status::QLF)
            continue;
        // The two places can differ: behind one ineligible winner, the fastest eligible entry gets
        // pos 2 but the cup points of place 1.
        entry.pos = placeAmong(allFinishers, entry.totaltime);
        entry.racepoints = best && entry.isEligible() ? racePoints(entry.totaltime, *best, fvalue) : noPoints;
        if (entry.isEligible())
            entry.pohar = cupPointsOf(placeAmong(eligibleFinishers, entry.totaltime), cupPoints);
    }
    return entries;
}

std::optional<Points> penaltyCode(const std::vector<Zavodnik> &entries,
                                  const std::vector<Zavodnik> &eligibleFinishers)
{
    // Too few finishers is reported ahead of too few with points. A fastest time of 0 leads to the
    // same code as a short list.
    if (eligibleFinishers.size() < countedRows || !bestTime(eligibleFinishers))
        return tooFewFinishers;
    // Counts among all entries, whether or not they finished or are eligible.
    if (std::ranges::count_if(entries, [](const Zavodnik &entry) { return entry.body < 999.98_pts; }) < 3)
        return tooFewWithPoints;
    return std::nullopt;
}

/// Of equal list points the slower comes first.
std::pair<Points, Time> listPointsOrder(const Zavodnik &entry)
{
    // Pairs compare by points first, then by time, and the minus sign turns the time round: with
    // equal points, -61 sorts before -60.
    return {entry.body, -entry.totaltime};
}

std::vector<Best5CilRow> topGroup(const std::vector<Zavodnik> &eligibleFinishers, Points maxvalue)
{
    // With seven finishers this takes index 6, the last one. The list must not be empty, or size()
    // - 1 would wrap around; penaltyCode has already turned such a race away.
    const Time tenth = eligibleFinishers[std::min(topGroupSize, eligibleFinishers.size()) - 1].totaltime;
    std::vector<Best5CilRow> group;
    for (const Zavodnik &entry : eligibleFinishers) {
        // Strictly slower, so those tied with the tenth stay in and the group can exceed ten.
        if (entry.totaltime > tenth)
            break;
        group.push_back({entry, {}, {raceOf(entry).text()}});
        // Caps the copy in the group; the entry itself keeps its full race points.
        group.back().racepoints = std::min(entry.racepoints, maxvalue);
    }
    return group;
}

template <class Row>
std::span<Row> countedPartOf(std::vector<Row> &rows)
{
    // A view of the rows, not a copy: changes go through to them, and the vector must stay alive
    // and unresized while the view is used.
    return {rows.data(), std::min(rows.size(), countedRows)};
}

/// Counts the five with the best list points within the max value. Where there are not five such, the
/// slowest of the others make up the number, at the max value.
void markCounted(std::vector<Best5CilRow> &group, Points maxvalue)
{
    // References, so that the marks land in the group itself. The group must not grow while they
    // are held.
    std::vector<std::reference_wrapper<Best5CilRow>> candidates;
    for (Best5CilRow &row : group) {
        if (row.body <= maxvalue)
            candidates.emplace_back(row);
    }
    std::ranges::stable_sort(candidates, {}, [](const Best5CilRow &row) { return listPointsOrder(row); });
    // The group is in finish order, so walking backwards meets the slowest first. These rows are
    // added after the sort and so never displace one within the max value: with three such rows,
    // the two slowest of the others are taken.
    for (auto row = group.rbegin(); row != group.rend(); ++row) {
        if (row->body > maxvalue)
            candidates.emplace_back(*row);
    }
    for (Best5CilRow &row : countedPartOf(candidates)) {
        row.proprir = true;
        // Changes just the rows that were added to make up the number; the rest are within the max
        // value already.
        row.body = std::min(row.body, maxvalue);
    }
}

std::vector<Best5StartRow> bestStarters(const std::vector<Zavodnik> &entries, Points maxvalue)
{
    auto starters = eligible(entries);
    // Anyone with a run 1 status other than DNS has started, so those who dropped out can count
    // here though not in the top group.
    std::erase_if(starters, [](const Zavodnik &entry) {
        return entry.status1.isEmpty() || entry.status1 == status::DNS;
    });
    // Sorted by the uncapped points; the cap is applied to the copies afterwards.
    std::ranges::stable_sort(starters, {}, listPointsOrder);

    std::vector<Best5StartRow> best;
    for (const Zavodnik &entry : countedPartOf(starters)) {
        best.push_back({entry, {raceOf(entry).text()}});
        best.back().body = std::min(entry.body, maxvalue);
    }
    return best;
}

/// Rounded once, at the end.
Points calculatedPenalty(Points sum, const PenaltyValues &values)
{
    const Points added = values.adder - (values.zvprirazce ? values.zvalue : Points());
    // The sum is divided by ten but the added part is not, so that part is multiplied by ten
    // beforehand. In units, a sum of 1234 with 60 added gives (1234 + 600) / 10 = 183.4, stored as
    // 183.
    return Points::fromUnits(roundedQuotient(sum.units() + 10 * added.units(), 10));
}

/// Where a points list keeps the values of one discipline.
struct DisciplineValues
{
    QStringView disciplina;
    int Listiny::*fvalue;
    int Listiny::*maxvalue;
    Points Listiny::*zvalueOfMen;
    Points Listiny::*zvalueOfWomen;
};

// A discipline that has no row here keeps the values of the race itself.
constexpr DisciplineValues disciplineValues[] = {
    {u"SJ", &Listiny::fsj, &Listiny::maxsj, &Listiny::zsjm, &Listiny::zsjw},
    {u"SL", &Listiny::fsl, &Listiny::maxsl, &Listiny::zslm, &Listiny::zslw},
    {u"OS", &Listiny::fos, &Listiny::maxos, &Listiny::zosm, &Listiny::zosw},
    {u"SO", &Listiny::fso, &Listiny::maxso, &Listiny::zsom, &Listiny::zsow},
};

/// Without a main points list the race keeps the values that were typed in.
Zavody withListValues(Database &db, Zavody race, bool isOfMen)
{
    const int listina = db.find<Souborzavodu>(race.sz).value_or(Souborzavodu()).listina;
    const auto list = listina > 0 ? db.find<Listiny>(listina) : std::nullopt;
    for (const DisciplineValues &values : disciplineValues) {
        if (list && values.disciplina == race.disciplina) {
            race.fvalue = *list.*values.fvalue;
            race.maxvalue = *list.*values.maxvalue;
            race.zvalue = *list.*(isOfMen ? values.zvalueOfMen : values.zvalueOfWomen);
        }
    }
    return race;
}

/// In a race of one run, those who finished it are the finishers of the race, and nobody else is. The times
/// of a second run timed before the race was cut to one run count no more.
void makeRun1Final(Zavodnik &entry)
{
    entry.totaltime = entry.timesofar;
    entry.time2k = entry.timeim12 = Time();
    // A status2 of QLF is what makes a finisher, so a leftover one has to go when run 1 was not
    // finished. Other values of status2 stay.
    if (entry.status1 == status::QLF)
        entry.status = entry.status2 = status::QLF;
    else if (entry.status2 == status::QLF)
        entry.status2.clear();
}

} // namespace

Penalty computePenalty(std::vector<Zavodnik> entries, const PenaltyValues &values,
                       std::span<const Pohar> cupPoints)
{
    Penalty penalty;
    penalty.values = values;
    penalty.entries = withPlacesAndPoints(std::move(entries), values.fvalue, cupPoints);

    // Picked anew from the ranked entries, since a list made before the ranking would lack the
    // race points.
    const auto eligibleFinishers = eligible(finishers(penalty.entries, 2));
    if (const auto code = penaltyCode(penalty.entries, eligibleFinishers)) {
        penalty.isCode = true;
        penalty.calcpenalty = penalty.applpenalty = *code;
        return penalty;
    }

    penalty.Best5Cil = topGroup(eligibleFinishers, values.maxvalue);
    // Must run before the sums, which add the marked rows and expect their list points to be
    // capped.
    markCounted(penalty.Best5Cil, values.maxvalue);
    for (const Best5CilRow &row : penalty.Best5Cil) {
        if (row.proprir) {
            penalty.lnbest5lb += row.body;
            penalty.lnbest5race += row.racepoints;
        }
    }
    penalty.Best5Start = bestStarters(penalty.entries, values.maxvalue);
    for (const Best5StartRow &row : penalty.Best5Start)
        penalty.lnbest5start += row.body;

    penalty.calcpenalty = calculatedPenalty(penalty.sum(), values);
    // A calculated 18.00 with a minimum of 23.00 is applied as 23.00.
    penalty.applpenalty = std::max(penalty.calcpenalty, values.minprir);
    return penalty;
}

Penalty storePenalty(Database &db, RaceKey key)
{
    const auto storedRace = db.find<Zavody>(key);
    if (!storedRace)
        throw Failure("Informace o závodu nenalezeny");
    const auto category = db.find<Kategorie>(storedRace->kategorie).value_or(Kategorie());
    Zavody race = withListValues(db, *storedRace, category.muz);

    // Kept unchanged beside the working copy, because each update is given both the old row and
    // the new one.
    const auto storedEntries = db.rows<Zavodnik>(key);
    auto entries = storedEntries;
    if (race.hasOneRun())
        std::ranges::for_each(entries, makeRun1Final);

    const PenaltyValues values{.fvalue = race.fvalue,
                               .maxvalue = Points::fromWhole(race.maxvalue),
                               .zvalue = race.zvalue,
                               .zvprirazce = category.zvprirazce,
                               .adder = race.adder,
                               .minprir = Points::fromWhole(race.minprir)};
    // The span looks into the temporary list of rows, which lives until the end of this statement
    // and so outlasts the call.
    Penalty penalty = computePenalty(std::move(entries), values, db.rows<Pohar>());
    race.calcpenalty = penalty.calcpenalty;
    race.applpenalty = penalty.applpenalty;

    // Pairing by index works because computePenalty keeps the number and order of the entries. One
    // transaction keeps the penalty of the race in step with the points of its entries.
    db.transaction([&] {
        db.update(*storedRace, race);
        for (size_t index = 0; index < storedEntries.size(); ++index)
            db.update(storedEntries[index], penalty.entries[index]);
    });
    return penalty;
}

} // namespace quendo
