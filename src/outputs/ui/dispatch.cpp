/*
 * Carries out an output for one race or for all races of its day. `run` settles everything that
 * the races share, namely the template, the text list and the collation, and then delivers race by
 * race. `deliverList` writes a list, opens it and prints copies, while `deliverReport` builds a
 * graphic report and prints or previews it. The collation and the preview size persist from one
 * output to the next.
 */
#include "outputs/ui/dispatch.h"

#include "library/roll_up.h"
#include "library/series.h"
#include "outputs/list_sheets.h"
#include "outputs/ui/delivery.h"
#include "platform/report/ui/printing.h"
#include "platform/ui/messages.h"

namespace quendo {

Dispatch::Dispatch(QWidget *parent, Office &office)
    : m_parent(parent)
    , m_office(office)
{}

void Dispatch::run(const Output &output, RaceKey race, const OutputOptions &options)
{
    // Outputs marked as standings do nothing unless `CheckWC` is ticked.
    if (output.traits.testFlag(Output::Standing) && !options.CheckWC)
        return;
    Database &db = m_office.db();
    if (output.traits.testFlag(Output::RollsUp))
        rollUpRace(db, race);

    const ReportTemplate chosen = output.chosenTemplate(db);
    Output::TextList textList;
    // A missing form is found here, once, before the first race of a day set is touched.
    if (chosen.isGraphic())
        requireForm(m_office.folder(), chosen.form);
    else
        textList = output.textList(options);
    // Has to precede the deliveries, as `job` hands the current collation to them. An output
    // without a collation of its own keeps the last one.
    m_collation = output.collation.value_or(m_collation);

    const auto deliver = [&](RaceKey each) {
        // Without a text list the output goes to `deliverReport`, even if the template is in text
        // mode.
        if (textList)
            deliverList(textList, job(each, options));
        else
            deliverReport(output, chosen, job(each, options));
    };
    if (!output.runsForDay(options))
        return deliver(race);
    for (const Zavody &ofDay : racesOfDay(db, race)) {
        attempt(m_parent->window(), [&] {
            // Each race of the day is rolled up just before its delivery, whether or not the
            // output has the `RollsUp` trait.
            rollUpRace(db, raceOf(ofDay));
            deliver(raceOf(ofDay));
        });
    }
}

OutputJob Dispatch::job(RaceKey race, const OutputOptions &options) const
{
    return {m_office, race, options, m_collation};
}

void Dispatch::deliverList(const Output::TextList &write, const OutputJob &job)
{
    const std::optional<WrittenList> list = write(job);
    // The output had nothing to write, so there is nothing to open or print.
    if (!list)
        return;
    tell(m_parent->window(), list->warning);
    showFile(m_parent->window(), list->path);
    if (job.options.print.PrimyTisk)
        printCopies(*list, job.options.print.PocKop);
}

void Dispatch::deliverReport(const Output &output, const ReportTemplate &chosen, const OutputJob &job)
{
    const bool isSingleRace = !output.runsForDay(job.options);
    // Replaces the report entirely, but only for a single race; a day set still goes through the
    // report.
    if (isSingleRace && output.exportInstead)
        return output.exportInstead(job);
    // Set before the preview opens. A day set does not maximise by itself, but keeps the size that
    // an earlier output has set.
    if (isSingleRace && output.traits.testFlag(Output::Maximised))
        m_previewSize = Preview::Size::Maximised;

    const ReportContent content = output.report(job, chosen);
    // The warning is told first, and the report is still delivered.
    tell(m_parent->window(), content.warning);
    requireForm(m_office.folder(), content.form); // a penalty code has a form of its own
    const Report report = Report::load(m_office.folder(), content.form, content.data());
    if (output.printsDirectly(job.options))
        printWithDialog(m_parent->window(), report, content.header.tit3, m_office.folder());
    else
        Preview::show(m_parent->window(), report, content.header.tit3, m_office.folder(), m_previewSize);
}

void Dispatch::printCopies(const WrittenList &list, int copies)
{
    requireForm(m_office.folder(), sheetForm);
    // The sheets are loaded once and printed set by set: two copies of three sheets come out as 1,
    // 2, 3, 1, 2, 3.
    std::vector<Report> sheets;
    for (const ReportData &sheet : sheetsOf(list.text))
        sheets.push_back(Report::load(m_office.folder(), sheetForm, sheet));
    for (int copy = 0; copy < copies; ++copy) {
        for (const Report &sheet : sheets)
            printOnDefaultPrinter(sheet, QFileInfo(list.path).completeBaseName());
    }
}

} // namespace quendo
