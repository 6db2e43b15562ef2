#pragma once

#include "platform/failure.h"
#include "platform/report/report_data.h"
#include "results/header_record.h"

namespace quendo {

/// One graphic report, ready to be run: which form, over what.
struct ReportContent
{
    QString form; ///< the file, as its template names it
    Header header;
    std::map<QString, Records> tables = {};
    std::map<QString, Value> values = {};
    /// What went wrong on the way without stopping the report; the user is to be told.
    std::optional<Failure> warning = {};

    /// With the formats that every form may use. Each shows nothing for a value that means "none":
    /// `time` "1:04.62", `gap` "+0.35", `points` "35.20", `number` "12", `code` a competitor code.
    ReportData data() const;
};

} // namespace quendo
