/*
 * Feeds a table view from a set of records whose rows stay where they are; sorting only rearranges
 * a list of row numbers. New records replace the whole look, the order is rebuilt, and the old
 * look is compared with the new one so that unchanged cells are not announced. The number of rows
 * told to the view is kept apart from the records and changes only at the end of the list. Edits
 * are not written here but emitted for the host to store.
 */
#include "lists/list_model.h"

#include <QSize>

#include <algorithm>
#include <numeric>

namespace quendo {

ListModel::ListModel(std::vector<Column> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
{}

const Value &ListModel::valueAt(const QModelIndex &index) const
{
    return m_look.value(index.row(), index.column());
}

const Value &ListModel::Look::value(int row, int column) const
{
    static const Value blank = QString();
    // The row is tested first: before any records arrive, fieldOfColumn is empty and must not be
    // indexed. A column whose field the records lack shows blank.
    if (row >= std::ssize(order) || fieldOfColumn[column] < 0)
        return blank;
    return records.rows[order[row]][fieldOfColumn[column]];
}

// A kod of 0 matches no row. The row is not checked against the order, so callers must pass one
// that exists.
bool ListModel::Look::isOf(int row, int kod) const
{
    return kod != 0 && codeField >= 0 && records.rows[order[row]][codeField] == Value(kod);
}

void ListModel::setRecords(Records records)
{
    // Identical records cause no signal and no new sort.
    if (records.fields == m_look.records.fields && records.rows == m_look.records.rows)
        return;
    const int rows = int(records.rows.size());
    // Rows go while the old look is still in place, and come only after the new one is, so the
    // view finds values for every row it counts. From 5 rows to 3, rows 3 and 4 are removed first.
    if (rows < m_shownRows) {
        beginRemoveRows({}, rows, m_shownRows - 1);
        m_shownRows = rows;
        endRemoveRows();
    }

    const Look before = std::exchange(m_look, {.records = std::move(records), .lastzav = m_look.lastzav});
    m_look.codeField = m_look.records.indexOf(u"kod");
    m_look.fieldOfColumn.clear();
    for (const Column &column : m_columns)
        m_look.fieldOfColumn.push_back(m_look.records.indexOf(column.field));
    arrange(&before);

    if (rows > m_shownRows) {
        beginInsertRows({}, m_shownRows, rows - 1);
        m_shownRows = rows;
        endInsertRows();
    }
}

void ListModel::setFonts(const QFont &cells, const QFont &header)
{
    m_cellFont = cells;
    m_headerFont = header;
    announceChange();
}

void ListModel::setLastzav(int kod)
{
    const int was = std::exchange(m_look.lastzav, kod);
    for (int row = 0; row < m_shownRows && kod != was; ++row) {
        if (m_look.isOf(row, was) || m_look.isOf(row, kod))
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void ListModel::setMarkedRow(int row)
{
    // The exchange runs first, so both the row that loses the marker and the one that gains it are
    // announced with the new value already set. A row of -1 is skipped.
    for (const int changed : {std::exchange(m_markedRow, row), row}) {
        if (changed >= 0 && changed < m_shownRows)
            emit headerDataChanged(Qt::Vertical, changed, changed);
    }
}

// Clicks on one sortable column go from ascending to descending to the order as given, where
// m_sortColumn is -1. A column that cannot be sorted clears the header's mark but keeps the order,
// and the next click on the sorted column starts again at ascending.
void ListModel::cycleSort(int column)
{
    const bool isMarked = m_isSortMarked && column == m_sortColumn;
    m_isSortMarked = m_columns[column].sorting != Column::Sorting::None;
    if (m_isSortMarked) {
        m_sortColumn = isMarked && m_isDescending ? -1 : column;
        m_isDescending = isMarked && !m_isDescending;
    }
    arrange();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ListModel::sortAscending()
{
    m_isDescending = false;
    arrange();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ListModel::arrange(const Look *before)
{
    std::vector<int> &order = m_look.order;
    order.resize(m_look.records.rows.size());
    std::iota(order.begin(), order.end(), 0);
    // An empty list is left out because fieldOfColumn may not be filled yet. A ByRow column needs
    // no sort, as the order already counts up from 0.
    if (m_sortColumn >= 0 && !order.empty()) {
        if (const int field = m_look.fieldOfColumn[m_sortColumn];
            m_columns[m_sortColumn].sorting == Column::Sorting::ByValue)
            std::ranges::stable_sort(order, [&](int a, int b) {
                return isBefore(m_look.records.rows[a][field], m_look.records.rows[b][field]);
            });
        // Equal rows are reversed too: values 5, 3, 5 give rows 1, 0, 2 ascending and 2, 0, 1
        // descending.
        if (m_isDescending)
            std::ranges::reverse(order);
    }
    if (before != nullptr)
        announceChangesSince(*before);
    else
        announceChange();
}

bool ListModel::isBefore(const Value &left, const Value &right) const
{
    const auto *leftText = std::get_if<QString>(&left);
    const auto *rightText = std::get_if<QString>(&right);
    return leftText && rightText ? m_textOrder(*leftText, *rightText) : left < right;
}

void ListModel::announceChange()
{
    if (m_shownRows > 0)
        emit dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
}

bool ListModel::looksAlike(int row, const Look &before, int was, int column) const
{
    return before.value(was, column) == m_look.value(row, column);
}

bool ListModel::Look::isSameRow(int row, const Look &other, int otherRow) const
{
    return codeField >= 0 && other.codeField >= 0 && row < std::ssize(order) && otherRow >= 0
           && otherRow < std::ssize(other.order)
           && records.rows[order[row]][codeField]
                  == other.records.rows[other.order[otherRow]][other.codeField];
}

// Looks only for one row gained or lost at the top, by comparing kod. With 7, 8, 9 before and 5,
// 7, 8, 9 now, the new row 1 matches the old row 0, giving 1.
int ListModel::shiftSince(const Look &before) const
{
    if (m_look.isSameRow(0, before, 0))
        return 0;
    if (m_look.isSameRow(1, before, 0))
        return 1; // one came in at the top
    if (m_look.isSameRow(0, before, 1))
        return -1; // the first went
    return 0;
}

void ListModel::announceChangesSince(const Look &before)
{
    const int shift = shiftSince(before);
    if (shift != 0)
        emit shifted(shift);
    // Rows beyond m_shownRows are left to the insertion that follows. Each row is compared with
    // the one whose picture the shift brought there; a row with no such predecessor, or with
    // changed boldness, is announced whole.
    const int columns = columnCount();
    for (int row = 0; row < m_shownRows; ++row) {
        const int was = row - shift;
        int first = 0;
        int last = columns - 1;
        if (was >= 0 && was < std::ssize(before.order) && before.isBold(was) == m_look.isBold(row)) {
            // Narrows the range from both ends: differences in columns 3 and 5 announce 3 to 5. If
            // all are alike, first passes last and nothing is announced.
            while (first <= last && looksAlike(row, before, was, first))
                ++first;
            while (last > first && looksAlike(row, before, was, last))
                --last;
        }
        if (first <= last)
            emit dataChanged(index(row, first), index(row, last));
    }
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    const Value &value = valueAt(index);
    const bool *ticked = std::get_if<bool>(&value);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A logical value gives no text, so only its check box shows.
        return ticked ? QVariant() : displayText(value);
    case Qt::CheckStateRole:
        return ticked ? QVariant(*ticked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        if (const Qt::Alignment alignment = m_columns[index.column()].alignment)
            return int(Qt::AlignVCenter | alignment);
        return int(Qt::AlignVCenter | (isNumber(value) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::FontRole:
        if (m_look.isBold(index.row())) {
            QFont bold = m_cellFont;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::SizeHintRole)
        return QSize(0, 0); // the view fixes it, and would measure every row at each move of the marker
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QString(section == m_markedRow ? "►" : "") : QVariant();
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (role != Qt::FontRole)
        return {};
    QFont font = m_headerFont;
    font.setBold(m_isSortMarked && section == m_sortColumn);
    font.setItalic(font.bold() && m_isDescending);
    return font;
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    const Column &column = m_columns[index.column()];
    // The test gets the row's position among the records given, not its place on the screen. A
    // logical cell is made checkable instead of editable, so no text editor opens on it.
    if (column.input && (!m_isEditable || m_isEditable(m_look.order[index.row()], column.field)))
        flags |= std::holds_alternative<bool>(valueAt(index)) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

// The cell keeps its old value until the host gives new records. Entering the same value emits
// nothing yet still returns true; text that does not parse returns false.
bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const Column &column = m_columns[index.column()];
    const std::optional<Value> entered = role == Qt::CheckStateRole ? Value(value.toInt() == Qt::Checked)
                                                                    : column.input->parse(value.toString());
    if (entered && *entered != valueAt(index))
        emit edited(m_look.order[index.row()], column.field, *entered);
    return entered.has_value();
}

} // namespace quendo
