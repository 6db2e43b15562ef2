#pragma once

#include "outputs/output_job.h"
#include "outputs/report_content.h"
#include "outputs/report_templates.h"
#include "results/text_lists.h"

#include <QFlags>

namespace quendo {

/// A button of the output panel that gives a text list or a graphic report.
struct Output
{
    enum Trait {
        RollsUp = 1 << 0,      ///< for a single race too; in a day set every output does
        DaySet = 1 << 1,       ///< honours "Sada sestav (jeden den)"
        Signed = 1 << 2,       ///< the footer has the delegate's line
        NationOrClub = 1 << 3, ///< sets the header's `nattj`
        Grouped = 1 << 4,      ///< sets the header's `Razeni`
        Declaration = 1 << 5,  ///< the title says when "Jen bez prohlášení" is ticked
        TrimmedTitle = 1 << 6,
        PreviewOnly = 1 << 7, ///< whatever direct print says
        PreviewInDaySet = 1 << 8,
        Maximised = 1 << 9, ///< the preview of a single race
        Standing = 1 << 10, ///< acts only while `CheckWC` is ticked
    };
    Q_DECLARE_FLAGS(Traits, Trait)

    /// Nothing when the data allow no list.
    using TextList = std::function<std::optional<WrittenList>(const OutputJob &)>;
    /// Adds the detail tables, and what follows from them, to a report that has its header record.
    using Details = std::function<void(ReportContent &, const OutputJob &)>;

    QString caption;
    QString control; ///< the button's object name
    QString id;      ///< the report ID of its template; empty for an output with a fixed form
    Traits traits;
    Details details;
    /// The list for each Grouping. Where there is none, the output is graphic only.
    std::array<TextList, 3> textLists = {};
    TextList withoutDeclaration = {};    ///< goes before them when "Jen bez prohlášení" is ticked
    int OutputOptions::*count = nullptr; ///< the competitors that the title speaks of
    /// The collation that it switches on, for itself and for all outputs after it.
    std::optional<Collation> collation = {};
    /// Is done instead of the graphic report of a single race.
    void (*exportInstead)(const OutputJob &) = nullptr;
    ReportTemplate fixed = {}; ///< of an output without a report ID

    bool runsForDay(const OutputOptions &options) const { return options.chkSada && traits.testFlag(DaySet); }
    bool printsDirectly(const OutputOptions &options) const;
    /// Throws the Refusal of an output that is graphic only.
    TextList textList(const OutputOptions &options) const;
    ReportTemplate chosenTemplate(Database &db) const;
    ReportContent report(const OutputJob &job, const ReportTemplate &chosen) const;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Output::Traits)

const std::vector<Output> &outputs();

/// By its report ID or by the name of its button; null if there is none.
const Output *findOutput(const QString &name);
/// The same, and throws a Failure if there is none.
const Output &outputNamed(const QString &name);

/// What the forms of a report ID, or of the output with that button, receive for the job's race.
ReportData reportData(const OutputJob &job, const QString &name);

} // namespace quendo
