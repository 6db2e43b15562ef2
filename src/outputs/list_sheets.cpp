/*
 * Cuts a CRLF text list into one ReportData per page; the next page opens at the line after a form
 * feed, so one in the last line adds no empty page.
 */
#include "outputs/list_sheets.h"

namespace quendo {

std::vector<ReportData> sheetsOf(const QString &text)
{
    QStringList lines = text.split("\r\n");
    if (lines.last().isEmpty())
        lines.removeLast();

    std::vector<ReportData> sheets;
    bool startsPage = true;
    for (QString &line : lines) {
        if (startsPage)
            sheets.push_back({.tables = {{"sestava", {{"radek"}, {}}}}});
        startsPage = line.contains(u'\f');
        sheets.back().tables["sestava"].rows.push_back({line.remove(u'\f')});
    }
    return sheets;
}

} // namespace quendo
