#include "lists/grid.h"

#include "library/office.h"
#include "lists/quick_text_delegate.h"
#include "platform/ui/messages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace quendo {
namespace {

class CellDelegate : public QuickTextDelegate
{
public:
    explicit CellDelegate(ListModel *model)
        : QuickTextDelegate(model)
        , m_model(model)
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        m_model->columns()[index.column()].input->restrict(*editor);
        return editor;
    }

protected:
    /// The cell that typing would go into stands out of its highlighted row.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state.testFlag(QStyle::State_HasFocus) && index.flags().testFlag(Qt::ItemIsEditable)) {
            option->state.setFlag(QStyle::State_Selected, false);
            option->backgroundBrush = option->palette.base();
        }
    }

    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event)))
            return false; // the grid takes Enter
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    const ListModel *m_model;
};

bool isMovement(const QKeyEvent *event)
{
    return event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown;
}

} // namespace

Grid::Grid(const ListClass &listClass, Office &office)
    : m_office(office)
    , m_widthKey(listClass.widthKey)
    , m_model(new ListModel(listClass.columns, this))
    , m_widths(listClass.columns.size())
    , m_wasDragged(listClass.columns.size())
{
    setObjectName(m_widthKey);
    QTableView::setModel(m_model);
    setItemDelegate(new CellDelegate(m_model));
    setUpLook(listClass);
    layOutScrollBarsOnlyToShowOrHide();
    if (!m_widthKey.isEmpty()) {
        for (int column = 1; int &width : m_widths) {
            const int stored = office.settings().number(columnWidthKey(m_widthKey, column++));
            width = stored > 0 ? stored : listClass.defaultWidth;
        }
    }
    fitColumns();

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grid::sortBy);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (column >= 0) // a quick second click is a click like the first
            sortBy(column);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_isHostActing)
            takeDraggedWidth(column, width);
    });
    // The model changes the number of rows at the end alone, and announces every other cell that it changes.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this,
                [this](const QModelIndex &, int first, int last) { layOutRows(first, last); });
    connect(m_model, &ListModel::shifted, this, &Grid::shiftRows);
    connect(m_model, &ListModel::edited, this, [this](int row, const QString &field, const Value &value) {
        m_pendingEdit = Edit{row, field, value};
        if (state() != EditingState) // a check box; an editor must close before a message may take its focus
            storePendingEdit();
    });
}

void Grid::setUpLook(const ListClass &listClass)
{
    constexpr int rowPadding = 5;
    constexpr int markerWidth = 14;
    constexpr int narrowestColumn = 8;

    QFont cells = font();
    cells.setPointSize(listClass.fontSize);
    QFont header = font();
    header.setPointSize(listClass.headerFontSize);
    setFont(cells);
    m_model->setFonts(cells, header);

    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel); // columns that do not fit the window are scrolled to

    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this,
               nullptr); // a header sorts; it selects nothing
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(narrowestColumn);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setFont(header);
    verticalHeader()->setFixedWidth(markerWidth);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, &Grid::touched);
}

/// Each layout of the scroll bars raises one above the other, which paints both again when both show, and Qt
/// lays them out whenever the range of the vertical one changes: with every row that comes or goes in a list
/// longer than its window. Only a change that shows or hides the vertical one needs a layout.
void Grid::layOutScrollBarsOnlyToShowOrHide()
{
    if (disconnect(verticalScrollBar(), SIGNAL(rangeChanged(int, int)), this,
                   SLOT(_q_showOrHideScrollBars())))
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &Grid::showOrHideVerticalScrollBar,
                Qt::QueuedConnection);
}

void Grid::showOrHideVerticalScrollBar()
{
    const QScrollBar &bar = *verticalScrollBar();
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    const bool isNeeded =
        policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && bar.minimum() < bar.maximum());
    if (isNeeded != bar.isVisibleTo(this))
        QMetaObject::invokeMethod(this, "_q_showOrHideScrollBars");
}

void Grid::zap(Records rows)
{
    const QScopedValueRollback acting(m_isHostActing, true);
    executeDelayedItemsLayout(); // whatever else asked for a layout gets all that it asked for
    const int row = currentRow().value_or(-1);
    const int screenRow = currentIndex().row();
    m_shiftedBy = 0;
    m_model->setRecords(std::move(rows));
    // The highlighted row moved with the rest, and the current one took the look of another.
    if (m_shiftedBy != 0) {
        updateRow(screenRow);
        updateRow(screenRow + m_shiftedBy);
    }
    if (row < 0)
        standOnFirst();
    else if (currentRow() != row)
        setCurrentRow(std::min(row, rowCount() - 1));
    if (m_widthKey.isEmpty())
        fitColumns();
}

void Grid::vyp()
{
    zap(Records());
}

void Grid::sortAscending()
{
    const auto row = currentRow();
    m_model->sortAscending();
    setCurrentRow(row.value_or(0));
}

std::optional<int> Grid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? std::optional(order()[current.row()]) : std::nullopt;
}

std::optional<Value> Grid::currentValue(QStringView field) const
{
    const auto row = currentRow();
    const int index = m_model->records().indexOf(field);
    return row && index >= 0 ? std::optional(m_model->records().rows[*row][index]) : std::nullopt;
}

void Grid::setCurrentRow(int row)
{
    if (const auto found = std::ranges::find(order(), row); found != order().end())
        moveTo(int(found - order().begin()), currentIndex().column());
}

void Grid::standOnFirst()
{
    if (rowCount() > 0)
        setCurrentRow(order().front());
}

bool Grid::standOn(QStringView field, const Value &value)
{
    const Records &records = m_model->records();
    const int index = records.indexOf(field);
    const auto found = std::ranges::find_if(
        order(), [&](int row) { return index >= 0 && records.rows[row][index] == value; });
    if (found == order().end())
        return false;
    setCurrentRow(*found);
    return true;
}

bool Grid::commit()
{
    m_lastEditWasStored = true;
    if (QWidget *editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return m_lastEditWasStored;
}

void Grid::saveWidths() const
{
    m_office.db().transaction([this] {
        for (int column = 1; const int width : m_widths)
            m_office.settings().setpar(columnWidthKey(m_widthKey, column++), width);
    });
}

QSize Grid::sizeHint() const
{
    const int trim = verticalHeader()->width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {std::reduce(m_widths.begin(), m_widths.end(), trim), QTableView::sizeHint().height()};
}

/// After a change of the number of rows, only the rows that came or went are painted again.
void Grid::doItemsLayout()
{
    if (!m_countedRows) {
        QTableView::doItemsLayout();
        return;
    }
    if (!fitVerticalScrollBar())
        updateGeometries();
    verticalHeader()->setUpdatesEnabled(true); // QTableView stops its updates while rows go
    const auto [first, last] = *m_countedRows;
    const int top = first == 0 ? 0 : rowViewportPosition(first - 1) + rowHeight(first - 1);
    viewport()->update(0, top, viewport()->width(),
                       (last - first + 1) * verticalHeader()->defaultSectionSize());
}

/// While both scroll bars show, the vertical one takes the rows as QTableView would give them to it, and
/// nothing else is laid out. False, with nothing done, in any other case.
bool Grid::fitVerticalScrollBar()
{
    QScrollBar &bar = *verticalScrollBar();
    if (!bar.isVisibleTo(this) || !horizontalScrollBar()->isVisibleTo(this) || state() == EditingState
        || verticalScrollMode() != ScrollPerItem || verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
        return false;
    const int inView = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
    if (rowCount() <= inView) // the vertical one goes
        return false;
    bar.setRange(0, rowCount() - inView);
    bar.setPageStep(inView);
    return true;
}

void Grid::layOutRows(int first, int last)
{
    const QScopedValueRollback counted(m_countedRows, std::optional(std::pair(first, last)));
    executeDelayedItemsLayout();
}

/// Moves what the rows show on the screen rather than painting them again.
void Grid::shiftRows(int by)
{
    if (state() == EditingState) { // the editor would stay where it is
        viewport()->update();
        return;
    }
    m_shiftedBy += by;
    viewport()->scroll(0, by * verticalHeader()->defaultSectionSize(), viewport()->rect());
    if (by > 0 && rowCount() > 0) // what moved below the last row
        viewport()->update(0, rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1),
                           viewport()->width(), viewport()->height());
}

void Grid::updateRow(int screenRow)
{
    if (screenRow >= 0 && screenRow < rowCount())
        viewport()->update(0, rowViewportPosition(screenRow), viewport()->width(), rowHeight(screenRow));
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    m_model->setMarkedRow(currentIndex().row());
    if (!m_isHostActing && current.isValid())
        emit moved();
}

void Grid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    storePendingEdit();
    const bool isTab = hint == QAbstractItemDelegate::EditNextItem;
    if (m_lastEditWasStored && (isTab || hint == QAbstractItemDelegate::EditPreviousItem))
        moveToEditableCell(isTab ? 1 : -1);
}

/// Tab goes through the editable cells of a row, typed into or not, before it leaves the list.
bool Grid::event(QEvent *event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && currentIndex().flags().testFlag(Qt::ItemIsEditable)
        && moveToEditableCell(key == Qt::Key_Tab ? 1 : -1))
        return true;
    return QTableView::event(event);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event) || event->key() == Qt::Key_Space)
        emit touched();
    if (isEnter(event)) {
        if (commit())
            moveToEditableCell(1);
    } else if (!isMovement(event)) {
        QTableView::keyPressEvent(event);
    } else if (commit()) {
        if (event->key() == Qt::Key_Down && m_append && currentIndex().row() == rowCount() - 1)
            attempt(window(), m_append);
        else
            QTableView::keyPressEvent(event);
        emit touched();
    }
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    if (currentIndex().isValid() && !selectionModel()->hasSelection()) // after a click beside the rows
        moveTo(currentIndex().row(), currentIndex().column());
    emit touched();
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void Grid::fitColumns()
{
    constexpr int contentPadding = 10;
    const QScopedValueRollback acting(m_isHostActing, true);
    const int columns = m_model->columnCount();
    const auto grows = [this](int column) {
        return m_model->columns()[column].grows && m_widths[column] > 0 && !m_wasDragged[column];
    };
    int growing = 0;
    for (int column = 0; column < columns; ++column) {
        if (m_widthKey.isEmpty() && !m_wasDragged[column])
            m_widths[column] =
                std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column))
                + contentPadding;
        growing += grows(column) ? 1 : 0;
    }

    int spare = std::max(0, viewport()->width() - std::reduce(m_widths.begin(), m_widths.end()));
    for (int column = 0; column < columns; ++column) {
        const bool isShown = m_widths[column] > 0;
        const int share = growing > 0 && grows(column) ? spare / growing-- : 0;
        spare -= share;
        setColumnHidden(column, !isShown);
        if (isShown)
            setColumnWidth(column, m_widths[column] + share);
    }
}

void Grid::takeDraggedWidth(int column, int width)
{
    m_widths[column] = width;
    m_wasDragged[column] = true;
    if (horizontalHeader()->length() > viewport()->width()) // the growing columns give their share back
        fitColumns();
}

void Grid::sortBy(int column)
{
    if (!commit())
        return;
    const auto row = currentRow();
    m_model->cycleSort(column);
    if (!row)
        return;
    if (m_model->columns()[column].sorting == Column::Sorting::None)
        moveTo(rowAt(0), 0);
    else
        moveTo(int(std::ranges::find(order(), *row) - order().begin()), 0);
    emit moved();
}

/// The list scrolls up or down to the row, and stays where the user scrolled it sideways.
void Grid::moveTo(int screenRow, int column)
{
    const QScopedValueRollback acting(m_isHostActing, true);
    const int across = horizontalScrollBar()->value();
    const QModelIndex cell = m_model->index(screenRow, std::max(column, 0));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(cell);
    horizontalScrollBar()->setValue(across);
}

bool Grid::moveToEditableCell(int step)
{
    const auto beside = [step](const QModelIndex &cell) {
        return cell.siblingAtColumn(cell.column() + step);
    };
    for (QModelIndex cell = beside(currentIndex()); cell.isValid(); cell = beside(cell)) {
        if (m_model->columns()[cell.column()].input && !isColumnHidden(cell.column())) {
            setCurrentIndex(cell);
            return true;
        }
    }
    return false;
}

void Grid::storePendingEdit()
{
    const auto edit = std::exchange(m_pendingEdit, std::nullopt);
    m_lastEditWasStored =
        !edit || !m_store || attempt(window(), [&] { m_store(edit->row, edit->field, edit->value); });
}

} // namespace quendo
