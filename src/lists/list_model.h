#pragma once

#include "library/collation.h"
#include "lists/list_class.h"

#include <QAbstractTableModel>
#include <QFont>

#include <functional>

namespace quendo {

/// The rows of a Grid, in the order that its header asks for. A "source row" is a position among the
/// rows as they were given; the model's own rows are positions on the screen.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using CellTest = std::function<bool(int sourceRow, const QString &field)>;

    ListModel(std::vector<Column> columns, QObject *parent);

    const std::vector<Column> &columns() const { return m_columns; }
    const Records &records() const { return m_look.records; }
    /// The source rows from the top of the screen down.
    const std::vector<int> &order() const { return m_look.order; }
    const Value &valueAt(const QModelIndex &index) const;

    /// Changes the rows in place, without a reset, so that the view keeps its widths, focus and scrolling,
    /// and announces only the cells that now look different.
    void setRecords(Records records);
    void setFonts(const QFont &cells, const QFont &header);
    void setLastzav(int kod);
    void setMarkedRow(int row);
    void setEditableWhen(CellTest test) { m_isEditable = std::move(test); }

    /// Ascending, descending, unsorted, and round again. A column that does not sort only clears the marks.
    void cycleSort(int column);
    void sortAscending();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Changes nothing: the edit is only announced, and comes back with the next rows.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    void edited(int sourceRow, const QString &field, const quendo::Value &value);
    /// The rows on the screen moved `by` rows down, or up when it is negative: a row came in at the top or
    /// the first went. Comes before the cells that look different even so are announced.
    void shifted(int by);

private:
    /// All that decides what a cell shows, but for the order of the rows and the fonts.
    struct Look
    {
        Records records;
        std::vector<int> fieldOfColumn;
        int codeField = -1;
        std::vector<int> order;
        int lastzav = 0;

        const Value &value(int row, int column) const;
        bool isOf(int row, int kod) const;
        bool isBold(int row) const { return isOf(row, lastzav); }
        /// Of the same code as that row of `other`.
        bool isSameRow(int row, const Look &other, int otherRow) const;
    };

    /// Sorts the rows, and announces what that changed since `before`; all of them without it.
    void arrange(const Look *before = nullptr);
    /// Texts in Czech, numbers as numbers.
    bool isBefore(const Value &left, const Value &right) const;
    void announceChange();
    /// The cell looks as that of the row `was` of `before` did.
    bool looksAlike(int row, const Look &before, int was, int column) const;
    /// 1 when a row came in at the top, -1 when the first went, else 0.
    int shiftSince(const Look &before) const;
    /// Only the cells that look different from `before`, so that the view paints those alone.
    void announceChangesSince(const Look &before);

    std::vector<Column> m_columns;
    Look m_look;
    int m_shownRows = 0;

    TextOrder m_textOrder{Collation::Czech}; ///< the one of the text lists
    int m_sortColumn = -1;
    bool m_isDescending = false;
    bool m_isSortMarked = false;

    QFont m_cellFont;
    QFont m_headerFont;
    int m_markedRow = -1;
    CellTest m_isEditable;
};

} // namespace quendo
