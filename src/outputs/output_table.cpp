/*
 * Builds the constant table that ties each button of the panel to its report ID or fixed form, its
 * traits, the function that adds its detail tables and its text lists. Small factories wrap plain
 * functions into the std::function types of Output and fill in what related outputs share, so the
 * table itself reads as data. findOutput searches it from the top and takes the first match, so
 * the order matters where an ID occurs twice. Nothing is read from the database here; the wrapped
 * functions run when an output is asked for with a job.
 */
#include "library/office.h"
#include "outputs/combinations.h"
#include "outputs/cup_standings.h"
#include "outputs/list_tables.h"
#include "outputs/outputs.h"
#include "outputs/performance.h"
#include "outputs/result_tables.h"

// Every output that is a text list or a graphic report, as rows of data.

namespace quendo {
namespace {

using enum Output::Trait;

// Adapts a procedure that takes an office and a ListRequest to the signature of TextList. The
// request is made from the job at each call, so it carries the page settings and the collation of
// that job.
template <class Procedure>
Output::TextList list(Procedure write)
{
    return [write](const OutputJob &job) { return write(job.office, job.listRequest()); };
}

// The same list fills all three slots, so the grouping makes no difference and Output::textList
// finds a list for each of them.
template <class Procedure>
std::array<Output::TextList, 3> inAnyGrouping(Procedure write)
{
    return {list(write), list(write), list(write)};
}

// Takes the whole job instead of going through `list`, because a ListRequest does not carry the
// four ticked disciplines.
std::optional<WrittenList> registeredSkiers(const OutputJob &job)
{
    const OutputOptions &ticked = job.options;
    return TiskSEZ(job.office, job.listRequest(), {ticked.chSJ, ticked.chSL, ticked.chOS, ticked.chSO});
}

// TiskPrir returns more than the list; only the list is passed on, to fit what `list` expects.
WrittenList penaltyList(Office &office, const ListRequest &request)
{
    return TiskPrir(office, request).list;
}

// Binds the trailing arguments by value, so they live as long as the table. For example,
// with(addPerformance, 1, PerformanceOrder::AllByBib) later calls addPerformance(report, job, 1,
// PerformanceOrder::AllByBib).
template <class Add, class... Arguments>
Output::Details with(Add add, Arguments... arguments)
{
    return [=](ReportContent &report, const OutputJob &job) { add(report, job, arguments...); };
}

// `more` is added to the four common traits. `count` points to the option whose number goes into
// the title: with AFTER1 at 15 an English title ends in " - after 15 Competitors". Left null, the
// title gets no such suffix.
Output resultsOfRun1(const char *caption, const char *control, const char *id, Output::Traits more = {},
                     int OutputOptions::*count = nullptr)
{
    return {.caption = caption,
            .control = control,
            .id = id,
            .traits = RollsUp | DaySet | Signed | NationOrClub | more,
            .details = addResultsOfRun1,
            .textLists = inAnyGrouping(TiskV1),
            .count = count};
}

// The collation is set on purpose even though it is the default of a job: it ends the Czech order
// that an earlier output such as "SumarCisel" switched on.
Output finalResults(const char *caption, const char *control, const char *id,
                    int OutputOptions::*count = nullptr)
{
    return {.caption = caption,
            .control = control,
            .id = id,
            .traits = RollsUp | DaySet | Signed | NationOrClub | Maximised,
            .details = addFinalResults,
            .textLists = inAnyGrouping(TiskV2),
            .count = count,
            .collation = Collation::CharacterCode};
}

// Both combinations share the ID "32S", so a search by ID finds the one that stands first in the
// table, which has no export. The other is found by its button name.
Output combination(const char *caption, const char *control,
                   void (*exportInstead)(const OutputJob &) = nullptr)
{
    return {.caption = caption,
            .control = control,
            .id = "32S",
            .traits = DaySet | Signed | PreviewOnly,
            .details = addCombination,
            .textLists = inAnyGrouping(TiskSL0),
            .exportInstead = exportInstead};
}

// The ID stays empty, which makes chosenTemplate return `fixed` and leaves the button name as the
// way to find the output. There are no text lists, so textList throws its Refusal. `more` defaults
// to Standing; the performance reports pass empty traits and so do not depend on `CheckWC`.
Output fixedForm(const char *caption, const char *control, const char *form, const char *title,
                 Output::Details details, Output::Traits more = Standing)
{
    return {.caption = caption,
            .control = control,
            .traits = PreviewOnly | more,
            .details = std::move(details),
            .fixed = {StandardGb, form, title}};
}

} // namespace

// The table is built at the first call and never changes, so references and pointers to its
// elements stay valid afterwards. Entries without member names rely on the order of the members of
// Output, so a member inserted before `textLists` would shift their values. The text lists stand
// in the order nation, region, club: "51B" has none by nation, TiskSLk by region and TiskSLo by
// club, and "51C" has one by club only.
const std::vector<Output> &outputs()
{
    // Shared by the forms of both cup standings, discipline and overall.
    constexpr auto worldCup = "FIS WORLD CUP STANDINGS";
    constexpr auto nationsCup = "NATIONS CUP LADIES";
    // clang-format off
    static const std::vector<Output> table{
        {.caption = "Seznam závodníků ", .control = "Command1", .id = "32E",
         .traits = RollsUp | Grouped | Declaration, .details = addRegisteredSkiers,
         .textLists = {registeredSkiers, list(TiskSLk), registeredSkiers},
         .withoutDeclaration = list(TiskProhl)},
        {"Seznam dle bodů", "Command3", "45A", DaySet | Signed, addEntriesByPoints, inAnyGrouping(TiskSL0)},
        {"Jazyky", "Jazyky", "45B", DaySet | Signed, addEntriesByPoints},
        {"Startovní listina 1. kolo", "Command2", "51A", RollsUp | DaySet | Signed | NationOrClub,
         addStartList1, inAnyGrouping(TiskSL1)},
        {"Startovní listina 2. kolo", "Command4", "52A", RollsUp | DaySet | Signed | NationOrClub,
         addStartList2, inAnyGrouping(TiskSL2)},
        {"Souhrnná SL", "SouhrnnaSL1", "51D", RollsUp | Signed | NationOrClub, addSummaryStartList1},
        {"Souhrnná SL 2. k.", "SouhrnnaSL2", "52D", RollsUp | Signed | NationOrClub, addSummaryStartList2},
        {"Seznam start. čísel", "SeznamCisel", "51B", RollsUp | DaySet | Signed | Grouped | PreviewInDaySet,
         addBibNumbers, {nullptr, list(TiskSLk), list(TiskSLo)}},
        {.caption = "Sumář st. čísel ", .control = "SumarCisel", .id = "51C",
         .traits = RollsUp | Grouped | Declaration | PreviewOnly, .details = addBibNumbersOfDay,
         .textLists = {nullptr, nullptr, list(TiskSLSUM)}, .collation = Collation::Czech},

        resultsOfRun1("Oficiální výsledky 1. kola", "Command18", "71A"),
        resultsOfRun1("Neoficiální výsl. 1.k",      "Command7",  "71B", TrimmedTitle),
        resultsOfRun1("Průběž. výsl. 1.k",          "Command17", "71C", {}, &OutputOptions::AFTER1),
        finalResults("Oficiální výsledky ",         "Command19", "72A"),
        finalResults("Neoficiální výsledky ",       "Command20", "72B"),
        finalResults("Průběžné výsledky 2.kolo",    "Command8",  "72C", &OutputOptions::AFTER2),
        {"Přirážka", "Command6", penaltyReport, RollsUp | DaySet, addPenalty, inAnyGrouping(penaltyList)},

        combination("Kombinace",     "Command9"),
        combination("Kombinace Vše", "Command16", exportClubCombination),

        fixedForm("Performance 1", "Command21", "77a1.frx", "PERFORMANCE ANALYSIS 1",
                  with(addPerformance, 1, PerformanceOrder::FinishersByPosition), {}),
        fixedForm("Performance 2", "Command22", "77a1.frx", "PERFORMANCE ANALYSIS 2",
                  with(addPerformance, 1, PerformanceOrder::AllByBib), {}),
        fixedForm("Stnd Disc", "Command26", "c25a.frx", worldCup,
                  with(addDisciplineStanding, worldCupScoring)),
        fixedForm("Stnd Over", "Command27", "c25b.frx", worldCup,
                  with(addOverallStanding, worldCupScoring, WithoutPoints::Removed)),
        fixedForm("WCSL Disc", "Command28", "c26a.frx", "FIS WCSL LIST",
                  with(addDisciplineStanding, wcslScoring)),
        fixedForm("WCSL O",    "Command29", "c26b.frx", "OVERALL WCSL LIST",
                  with(addOverallStanding, wcslScoring, WithoutPoints::Listed)),
        fixedForm("NAT L",     "Command30", "c27a.frx", nationsCup, with(addTeamCup, &Racers::nation)),
        fixedForm("NAT O",     "Command31", "c27a.frx", nationsCup, addLastTeamCup),
        fixedForm("MAN O",     "Command32", "c27a.frx", nationsCup, addLastTeamCup),
        fixedForm("MAN L",     "Command33", "c27a.frx", nationsCup, with(addTeamCup, &Racers::ski)),
    };
    // clang-format on
    return table;
}

} // namespace quendo
