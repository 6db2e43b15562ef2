/*
 * Finds tables, values and formats by name whatever the letter case, returning pointers into the
 * data itself.
 */
#include "platform/report/report_data.h"

namespace quendo {
namespace {

template <class T>
const T *named(const std::map<QString, T> &map, const QString &name)
{
    // The map sorts by exact case, so `find` would not do; among keys differing only in case the
    // first wins.
    for (const auto &[key, value] : map) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

} // namespace

const Records *ReportData::table(const QString &name) const
{
    return name.compare(u"header", Qt::CaseInsensitive) == 0 ? &header : named(tables, name);
}

const Value *ReportData::value(const QString &name) const
{
    return named(values, name);
}

const ValueFormat *ReportData::format(const QString &name) const
{
    return named(formats, name);
}

} // namespace quendo
