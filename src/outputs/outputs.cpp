/*
 * Turns a chosen output and a job into a titled report, and finds outputs by name. `report` fills
 * the header first, then sets the fields that the traits call for, and lets `details` add the
 * tables last, since these read the header and may change it. `reportData` runs the whole path
 * from a name to the data of a form.
 */
#include "outputs/outputs.h"

#include "library/office.h"
#include "outputs/result_tables.h"

namespace quendo {
namespace {

// A count takes precedence over the other cases, so an output that has one ignores Declaration and
// TrimmedTitle.
QString titleOf(const Output &output, const ReportTemplate &chosen, const OutputOptions &options)
{
    if (output.count) {
        const QString suffix = chosen.hasCzechTitle() ? " - po %1 závodnících " : " - after %1 Competitors";
        return withoutTrailingBlanks(chosen.title) + suffix.arg(options.*output.count);
    }
    if (output.traits.testFlag(Output::Declaration) && options.chProhl)
        return chosen.title.trimmed()
               + (chosen.hasEnglishAdditions() ? "- without Declaration !" : "- bez Prohlášení !");
    return output.traits.testFlag(Output::TrimmedTitle) ? withoutTrailingBlanks(chosen.title) : chosen.title;
}

QString groupingText(Grouping grouping, bool isEnglish)
{
    constexpr std::array english{"Nation", "County", "Sport Club"};
    constexpr std::array czech{"Stát", "Kraj", "Oddíl"};
    // Grouping starts at 1 and the arrays at 0: Club is 3 and gives index 2, "Sport Club" or
    // "Oddíl". A value outside the enum makes `at` throw.
    return (isEnglish ? english : czech).at(int(grouping) - 1);
}

} // namespace

bool Output::printsDirectly(const OutputOptions &options) const
{
    return options.print.PrimyTisk && !traits.testFlag(PreviewOnly)
           && !(traits.testFlag(PreviewInDaySet) && runsForDay(options));
}

Output::TextList Output::textList(const OutputOptions &options) const
{
    if (options.chProhl && withoutDeclaration)
        return withoutDeclaration;
    // An empty slot tests false, and the output is then graphic only for this grouping.
    if (const TextList &list = textLists.at(int(options.grouping) - 1))
        return list;
    throw Refusal("Změňte prosím nastavení sestavy",
                  "Tato sestava je k dispozici pouze v novém (grafickém) formátu");
}

ReportTemplate Output::chosenTemplate(Database &db) const
{
    return id.isEmpty() ? fixed : reportTemplate(db, id);
}

ReportContent Output::report(const OutputJob &job, const ReportTemplate &chosen) const
{
    ReportContent content{chosen.form, fillheader(job.office.db(), job.race,
                                                  traits.testFlag(Signed) ? TdLine::With : TdLine::Without,
                                                  titleOf(*this, chosen, job.options))};
    if (traits.testFlag(NationOrClub))
        content.header.nattj = job.options.nattj;
    if (traits.testFlag(Grouped))
        content.header.Razeni = groupingText(job.options.grouping, chosen.hasEnglishAdditions());
    details(content, job);
    return content;
}

const Output *findOutput(const QString &name)
{
    // The penalty code report has no entry of its own and is served by the penalty output.
    const QString sought = name == penaltyCodeReport ? penaltyReport : name;
    const auto found = std::ranges::find_if(
        outputs(), [&](const Output &output) { return output.id == sought || output.control == sought; });
    // An empty name has to be refused, because it would match the empty ID of the first output
    // with a fixed form.
    return name.isEmpty() || found == outputs().end() ? nullptr : &*found;
}

const Output &outputNamed(const QString &name)
{
    if (const Output *found = findOutput(name))
        return *found;
    throw Failure(QString("Sestavu s identifikátorem „%1“ žádný výstup netiskne.").arg(name));
}

ReportData reportData(const OutputJob &job, const QString &name)
{
    const Output &output = outputNamed(name);
    return output.report(job, output.chosenTemplate(job.office.db())).data();
}

} // namespace quendo
