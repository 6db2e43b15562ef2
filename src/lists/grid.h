#pragma once

#include "lists/list_model.h"
#include "platform/row.h"
#include "platform/ui/form.h"

#include <QTableView>

namespace quendo {

class Office;

/// The one list of the program; a ListClass says which. It shows the rows that its host gives it and
/// changes none: an edit goes to the host, which stores it and gives the rows again.
/// Every row number here is a position among the rows given, however the user has sorted them.
class Grid : public QTableView, public Editor
{
    Q_OBJECT

public:
    using Store = std::function<void(int row, const QString &field, const Value &value)>;

    Grid(const ListClass &listClass, Office &office);

    /// Shows the rows. Widths, sorting, focus and the number of the current row stay.
    void zap(Records rows);
    template <Row R>
    void zap(const std::vector<R> &rows)
    {
        zap(toRecords(rows));
    }
    /// Shows no rows.
    void vyp();

    int rowCount() const { return m_model->rowCount(); }
    /// The rows from the top of the screen down.
    const std::vector<int> &order() const { return m_model->order(); }
    /// Turns a descending sort into the ascending one.
    void sortAscending();

    /// Nothing only when the list is empty.
    std::optional<int> currentRow() const;
    /// A field of the current row, shown or not.
    std::optional<Value> currentValue(QStringView field) const;
    void setCurrentRow(int row);
    void standOnFirst();
    /// Makes the first row with that value current. False, and no move, if there is none.
    bool standOn(QStringView field, const Value &value);

    /// Rows with this `kod` are bold.
    void setLastzav(int kod) { m_model->setLastzav(kod); }

    /// `store` runs under `attempt()` once the cell's editor has closed.
    void onEdited(Store store) { m_store = std::move(store); }
    /// Narrows the editable columns down to the cells that pass the test.
    void setEditableWhen(ListModel::CellTest test) { m_model->setEditableWhen(std::move(test)); }
    /// `append` runs when the user moves down from the last row.
    void onAppend(std::function<void()> append) { m_append = std::move(append); }

    bool commit() override;
    void saveWidths() const;
    QSize sizeHint() const override;
    void doItemsLayout() override;

signals:
    /// The user has moved to another row or column. Moves by the host are silent.
    void moved();
    /// The user has clicked or pressed a key in the list, whether that moved anything or not.
    void touched();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Edit
    {
        int row;
        QString field;
        Value value;
    };

    void setUpLook(const ListClass &listClass);
    void layOutScrollBarsOnlyToShowOrHide();
    void showOrHideVerticalScrollBar();
    void fitColumns();
    void takeDraggedWidth(int column, int width);
    void sortBy(int column);
    void moveTo(int screenRow, int column);
    /// To the right for a `step` of 1, to the left for -1. False if the row has no such cell.
    bool moveToEditableCell(int step);
    void storePendingEdit();
    bool fitVerticalScrollBar();
    void layOutRows(int first, int last);
    void shiftRows(int by);
    void updateRow(int screenRow);

    Office &m_office;
    QString m_widthKey;
    ListModel *m_model;
    std::vector<int> m_widths;      ///< as stored or dragged, without what growing adds
    std::vector<bool> m_wasDragged; ///< such a column stays as the user left it
    bool m_isHostActing = false;
    /// Set while the view is laid out again for the rows that came or went at the end.
    std::optional<std::pair<int, int>> m_countedRows;
    int m_shiftedBy = 0;

    Store m_store;
    std::function<void()> m_append;
    std::optional<Edit> m_pendingEdit;
    bool m_lastEditWasStored = true;
};

/// The one of `rows`, which the list was given, that it stands on.
template <class R>
std::optional<R> currentOf(const Grid &list, const std::vector<R> &rows)
{
    const auto row = list.currentRow();
    return row ? std::optional(rows[*row]) : std::nullopt;
}

} // namespace quendo
