/*
 * Fills a report with the detail tables of the results of run 1, of the final results, or of the
 * penalty. The two kinds of results share `addResults`, which splits the entries of a race by
 * status and places them among the whole race. Final results and the penalty first call
 * `TiskPrir`, which changes the stored race, so the header's penalty fields are read again after
 * it and the final entries are loaded only then.
 */
#include "outputs/result_tables.h"

#include "library/office.h"
#include "library/ranking.h"
#include "outputs/printed_entries.h"
#include "outputs/report_templates.h"
#include "results/text_lists.h"

namespace quendo {
namespace {

/// A table of those who have no result.
struct Section
{
    const char *table;
    // The run whose status decides, which may differ from the run being printed: the final results
    // also list those who dropped out in run 1.
    int kz;
    QLatin1String runStatus;
};

constexpr Section sectionsOfRun1[] = {
    {"pomdns", 1, status::DNS},
    {"pomdnf", 1, status::DNF},
    {"pomdsq", 1, status::DSQ},
};

constexpr Section finalSections[] = {
    {"pomdns1", 1, status::DNS}, {"pomdnf1", 1, status::DNF}, {"pomdsq1", 1, status::DSQ},
    {"pomdnq2", 2, status::DNQ}, {"pomdns2", 2, status::DNS}, {"pomdnf2", 2, status::DNF},
    {"pomdsq2", 2, status::DSQ},
};

void addResults(ReportContent &report, std::vector<Zavodnik> entries, int kz,
                std::span<const Section> sections)
{
    // Places come from all `entries`, not from `selected`, so each table agrees with the others.
    const auto add = [&](const char *table, const std::vector<Zavodnik> &selected) {
        auto rows = printedEntries(report.header, selected);
        givePlaces(rows, entries, kz);
        report.tables[table] = toRecords(rows);
    };
    // Sorting comes before the first `add`, as every table is selected from this vector. Being
    // stable, it keeps entries with the same start number in the order in which they were loaded.
    std::ranges::stable_sort(entries, {}, &Zavodnik::startnr);
    add("pomqlf", finishers(entries, kz));
    for (const Section &section : sections)
        add(section.table, withStatus(entries, section.kz, section.runStatus));
}

template <class R>
Records withPrintedTexts(const Header &header, const std::vector<R> &group)
{
    std::vector<Joined<R, PrintedTexts>> rows;
    for (const R &row : group)
        rows.push_back({row, printedTexts(header, row)});
    return toRecords(rows);
}

/// The computation has changed the race since the header was filled.
void rereadPenalty(Header &header, const OutputJob &job)
{
    // The race has to exist still; `value()` throws if it is gone.
    const Zavody race = job.office.db().find<Zavody>(job.race).value();
    header.fvalue = race.fvalue;
    header.maxvalue = race.maxvalue;
    header.zvalue = race.zvalue;
    header.calcpenalty = race.calcpenalty;
    header.appen = race.applpenalty;
}

} // namespace

void addResultsOfRun1(ReportContent &report, const OutputJob &job)
{
    addResults(report, job.office.db().rows<Zavodnik>(job.race), 1, sectionsOfRun1);
}

void addFinalResults(ReportContent &report, const OutputJob &job)
{
    // A changed copy, so the language of the job itself stays as the user has it.
    ListRequest inEnglish = job.listRequest();
    inEnglish.language = Language::English;
    try {
        TiskPrir(job.office, inEnglish);
    } catch (const DatabaseFailure &) {
        throw;
    } catch (const Failure &unwrittenList) { // the places and points are stored all the same
        report.warning = unwrittenList;
    }
    rereadPenalty(report.header, job);

    // Loaded after the computation, to pick up the places and points that it stored.
    auto entries = job.office.db().rows<Zavodnik>(job.race);
    for (Zavodnik &entry : entries) {
        // Cleared before the sum, so without cup points in the header neither the rows nor the
        // total show any.
        if (!report.header.pohar)
            entry.pohar = 0;
        report.header.soucPohar += entry.pohar; // only finishers have any
    }
    addResults(report, std::move(entries), 2, finalSections);
}

void addPenalty(ReportContent &report, const OutputJob &job)
{
    const Penalty penalty = TiskPrir(job.office, job.listRequest()).penalty;
    rereadPenalty(report.header, job);
    // A code is printed on another form. The caller therefore has to take the form from the
    // report, not from the template it started with.
    if (penalty.isCode) {
        const ReportTemplate forCode = reportTemplate(job.office.db(), penaltyCodeReport);
        report.form = forCode.form;
        report.header.tit3 = forCode.title;
    }
    report.tables = {{"Best5Cil", withPrintedTexts(report.header, penalty.Best5Cil)},
                     {"Best5Start", withPrintedTexts(report.header, penalty.Best5Start)}};
    // The tenth is computed on whole units of points, so it is rounded once, to the precision that
    // points can hold. `vypprir` is 0 for a computed penalty, which tells the two cases apart.
    report.values = {{"lnbest5lb", penalty.lnbest5lb},
                     {"lnbest5start", penalty.lnbest5start},
                     {"lnbest5race", penalty.lnbest5race},
                     {"lnsum", penalty.sum()},
                     {"lntenth", Points::fromUnits(roundedQuotient(penalty.sum().units(), 10))},
                     {"lnadder", penalty.values.adder},
                     {"lnzvalue", penalty.values.zvalue},
                     {"zvprirazce", penalty.values.zvprirazce},
                     {"vypprir", penalty.isCode ? penalty.calcpenalty.wholePart() : 0}};
}

} // namespace quendo
