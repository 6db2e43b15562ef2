/*
 * Supplies a report with its header, tables and values, together with the named formats that turn
 * a value into printed text. The formats return an empty text for a value that stands for nothing,
 * so a form needs no conditions of its own.
 */
#include "outputs/report_content.h"

#include "library/times.h"

namespace quendo {
namespace {

QString timeText(const Value &value)
{
    const Time time = valueAs<Time>(value);
    if (time == Time())
        return {};
    return Domin(time, "hh:mm:ss.ddopt", Fraction::Truncated, LeadingZero::Blanked).trimmed();
}

QString gapText(const Value &value)
{
    // Only a positive gap gets the plus sign. The leader's zero gap goes through `timeText` and
    // comes out empty.
    return valueAs<Time>(value) > Time() ? u'+' + timeText(value) : timeText(value);
}

QString pointsText(const Value &value)
{
    const auto points = valueAs<Points>(value);
    return points == noPoints ? QString() : points.text();
}

QString numberText(const Value &value)
{
    const int number = valueAs<int>(value);
    return number == 0 ? QString() : QString::number(number);
}

QString codeText(const Value &value)
{
    return valueAs<int>(value) < firstListedCode ? QString() : numberText(value);
}

} // namespace

ReportData ReportContent::data() const
{
    // The header goes in as a table of a single record.
    return {.header = toRecords(std::vector{header}),
            .tables = tables,
            .values = values,
            .formats = {{"time", timeText},
                        {"gap", gapText},
                        {"points", pointsText},
                        {"number", numberText},
                        {"code", codeText}}};
}

} // namespace quendo
