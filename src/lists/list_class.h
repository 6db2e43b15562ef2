#pragma once

#include "platform/ui/input.h"

#include <QString>

#include <optional>
#include <vector>

namespace quendo {

/// A column of a list: `Column{"tj", "Oddíl"}.sortable().editable(Input::text())`.
struct Column
{
    enum class Sorting { None, ByValue, ByRow };

    QString field;
    QString caption;
    Sorting sorting = Sorting::None;
    std::optional<Input> input; ///< set when the user may change the cell
    bool grows = false;
    Qt::Alignment alignment = {}; ///< when not set, numbers stand to the right and all else to the left

    /// A click on the header sorts by the cell's value, or into the order in which the rows were given.
    Column sortable(Sorting how = Sorting::ByValue) const { return with(&Column::sorting, how); }
    /// A logical field needs no input: it is a check box.
    Column editable(Input typed = {}) const { return with(&Column::input, typed); }
    /// Takes a share of the room that the list has beyond the widths of its columns.
    Column growing() const { return with(&Column::grows, true); }
    Column centred() const { return with(&Column::alignment, Qt::AlignHCenter); }
    /// For a number that comes as text, such as a time.
    Column numeric() const { return with(&Column::alignment, Qt::AlignRight); }
    Column captioned(const QString &text) const { return with(&Column::caption, text); }

private:
    template <class Member, class T>
    Column with(Member Column::*member, const T &value) const
    {
        Column changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// One kind of list. Its shipped column widths stand in data/rows/widths.tsv.
struct ListClass
{
    /// Prefix of the settings that keep the column widths. Without one the columns fit their content.
    QString widthKey;
    std::vector<Column> columns;
    int defaultWidth = 60; ///< of a column whose setting is missing or 0; 0 hides it
    int fontSize = 8;
    int headerFontSize = 8;
};

} // namespace quendo
