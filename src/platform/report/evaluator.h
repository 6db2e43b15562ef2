#pragma once

#include "platform/report/expressions.h"
#include "platform/report/report_data.h"

#include <QHash>

namespace quendo {

/// Where in the data and in the pages a band is printed.
struct Position
{
    const Records *table = nullptr;
    size_t row = 0;
    size_t count = 0;      ///< rows of the group in a group's band, else of the table
    size_t rowInGroup = 0; ///< in the innermost group
    int page = 1;
    int pages = 1;
};

/// Gives the names in a form their values. A name is sought among the counters (`#page`), then in the
/// current row, the header and the named values; `table.field` reads the first row of any table.
/// An unknown name throws a `formFault`, whether or not its table has rows.
class Evaluator
{
public:
    explicit Evaluator(const ReportData &data);

    const Records &table(const QString &name, const Place &place) const;
    Value value(const QString &name, const Position &position, const Place &place);
    QString text(const QString &text, const Position &position, const Place &place);
    bool holds(const QString &condition, const Position &position, const Place &place);

private:
    std::optional<Value> field(const Records &table, size_t row, const QString &name);
    QString formatted(const Value &value, const QString &format, const Place &place) const;

    const ReportData &m_data;
    // Every row asks for the same few things.
    QHash<QString, std::vector<TextPiece>> m_texts;
    QHash<QString, Condition> m_conditions;
    QHash<std::pair<const Records *, QString>, int> m_columns;
};

} // namespace quendo
