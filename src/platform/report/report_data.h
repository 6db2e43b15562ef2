#pragma once

#include "platform/value.h"

#include <functional>
#include <map>

namespace quendo {

/// How a form shows a field that it writes as `{totaltime:time}`.
using ValueFormat = std::function<QString(const Value &)>;

/// All that a report form can print. A form finds every name here whatever its letter case.
struct ReportData
{
    Records header;                         ///< one row, or none
    std::map<QString, Records> tables;      ///< the detail tables, their rows in printing order
    std::map<QString, Value> values;        ///< read like fields of the header
    std::map<QString, ValueFormat> formats; ///< so that a time reads the same in every output

    // Null for a name that is not here. The header is also the table "header".
    const Records *table(const QString &name) const;
    const Value *value(const QString &name) const;
    const ValueFormat *format(const QString &name) const;
};

} // namespace quendo
