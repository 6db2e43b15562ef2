#pragma once

#include "outputs/outputs.h"
#include "platform/report/ui/preview.h"

namespace quendo {

/// Runs an output as its template says: as a text list that is opened and printed in copies, or as a
/// graphic report that is previewed or printed; for one race or for each race of the day.
class Dispatch
{
public:
    Dispatch(QWidget *parent, Office &office);

    /// A failure in one race of a day set is told, and the next race follows.
    void run(const Output &output, RaceKey race, const OutputOptions &options);

    /// With the collation that the outputs so far have left in force.
    OutputJob job(RaceKey race, const OutputOptions &options) const;

private:
    void deliverList(const Output::TextList &write, const OutputJob &job);
    void deliverReport(const Output &output, const ReportTemplate &chosen, const OutputJob &job);
    void printCopies(const WrittenList &list, int copies);

    QWidget *m_parent;
    Office &m_office;
    Collation m_collation = Collation::CharacterCode;
    Preview::Size m_previewSize = Preview::Size::Normal; ///< once maximised, it stays so
};

} // namespace quendo
