/*
 * Writes the stored entries to a spreadsheet or a text file under a fixed name, both through one
 * query.
 */
#include "outputs/entry_exports.h"

#include "library/roll_up.h"
#include "platform/delimited_writer.h"
#include "platform/files.h"
#include "platform/spreadsheet_writer.h"

namespace quendo {
namespace {

Records exportedEntries(const OutputJob &job)
{
    // `job.race` fills the first two placeholders, series and race. The day set fills the third,
    // and when true makes the race condition hold for the whole series.
    return toRecords(job.office.db().select<Zavodnik>("WHERE sz = ? AND (zavod = ? OR ?) ORDER BY rowid",
                                                      job.race, job.options.chkSada));
}

} // namespace

QString exportEntriesAsSpreadsheet(const OutputJob &job)
{
    constexpr auto name = "zavodnik.xls";
    // Must come before the entries are read, or the file would miss what the roll-up changes.
    rollUpRace(job.office.db(), job.race);
    writeSpreadsheet(outputPath(job.office.folder(), name), exportedEntries(job));
    return name;
}

QString exportEntriesAsText(const OutputJob &job)
{
    constexpr auto name = "zavodnik.txt";
    writeFile(outputPath(job.office.folder(), name), delimitedText(exportedEntries(job)));
    return name;
}

} // namespace quendo
