#pragma once

#include "platform/report/report_data.h"

namespace quendo {

/// The form that prints one page of a text list.
inline constexpr auto sheetForm = "sestava.frx";

/// The pages of a text list, each as the table `sestava` with a row for every line in its field `radek`.
/// A page ends with the line that holds a form feed, or with the list.
std::vector<ReportData> sheetsOf(const QString &text);

} // namespace quendo
