#pragma once

#include "library/office.h"
#include "lists/grid.h"
#include "platform/ui/fields.h"

#include <algorithm>

namespace quendo {

/// A list over the rows of a table, and fields that show its current row. Whatever the user changes in
/// either is stored at once.
template <StoredRow R>
class TableEditor
{
public:
    using Load = std::function<std::vector<R>(Database &)>;
    using Change = std::function<void(Database &, R &, const QString &field, const Value &)>;

    TableEditor(const ListClass &listClass, Office &office, Load load,
                Change change = &Database::changeField<R>)
        : m_db(office.db())
        , m_load(std::move(load))
        , m_change(std::move(change))
        , m_list(new Grid(listClass, office))
        , m_fields([this](const QString &field, const Value &value) {
            store(m_list->currentRow().value(), field, value);
        })
    {
        m_list->onEdited(std::bind_front(&TableEditor::store, this));
        QObject::connect(m_list, &Grid::moved, m_list, [this] { showCurrent(); });
    }
    ~TableEditor() = default;
    Q_DISABLE_COPY_MOVE(TableEditor)

    Grid *list() const { return m_list; }
    FieldSet &fields() { return m_fields; }
    /// The panel of the fields, which is disabled while there is no row.
    void setDetailPanel(QWidget *panel) { m_detailPanel = panel; }

    std::optional<R> current() const { return currentOf(*m_list, m_rows); }

    /// Reads the table again and stands on that row, wherever it now is.
    void refresh(const std::optional<R> &standOn = {})
    {
        m_rows = m_load(m_db);
        m_list->zap(m_rows);
        if (standOn)
            m_list->setCurrentRow(int(std::ranges::find(m_rows, standOn->rowid, &R::rowid) - m_rows.begin()));
        showCurrent();
    }

private:
    void store(int row, const QString &field, const Value &value)
    {
        R edited = m_rows[row];
        m_change(m_db, edited, field, value);
        refresh(edited);
    }

    void showCurrent()
    {
        const auto row = current();
        m_fields.show(row.value_or(R()));
        if (m_detailPanel)
            m_detailPanel->setEnabled(row.has_value());
    }

    Database &m_db;
    Load m_load;
    Change m_change;
    Grid *m_list;
    FieldSet m_fields;
    QWidget *m_detailPanel = nullptr;
    std::vector<R> m_rows;
};

} // namespace quendo
