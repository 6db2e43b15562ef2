#pragma once

#include "platform/ui/fields.h"
#include "preparation/start_list_import.h"

class QButtonGroup;

namespace quendo {

class Grid;
class SearchField;

/// The start-list import: loads a spreadsheet, matches its rows with a points list, and lets the user
/// settle those that did not match.
class ImpzavForm : public Form
{
    Q_OBJECT

public:
    ImpzavForm(Office &office, int listid, QWidget *parent = nullptr);

    /// Runs the form. True if the user wants the confirmed rows registered.
    static bool askImportovat(Office &office, int listid, QWidget *parent);

protected:
    void closing() override;

private:
    enum RunningSearch { ByCode = 1, ByName, None };

    QWidget *listsPanel();
    QLayout *searchControls();
    QLayout *stateBoxes();
    QWidget *detailPanel();
    /// A button that changes rows and then gives the import list the focus.
    Button *rowsButton(const QString &caption, void (ImpzavForm::*action)());

    void refresh();
    void showAllRows();
    void showRows();
    void showCurrent();
    void rowChanged();
    std::optional<Impzav> currentRow() const;
    void edit(int row, const QString &field, const Value &value);

    void findByCode();
    void findByName();
    void showMatches(std::vector<Vlb> entries);

    void load();
    void compare();
    void confirmCurrentFromList();
    void confirmCurrentWithoutCode();
    void deleteCurrent();
    void confirmRest();
    void reset();
    void deleteAll();
    void registerConfirmed();

    Office &m_office;
    Database &m_db;
    int m_listid;
    bool m_importovat = false;

    std::vector<Impzav> m_rows; ///< those that pass the filter
    StateFilter m_filter;
    std::vector<Vlb> m_impculyzfound;

    Grid *m_list;
    Grid *m_matches;
    std::array<QCheckBox *, ImportStateCount> m_stateBoxes{};
    QLabel *m_total;
    SearchField *m_hljmeno = nullptr;
    QButtonGroup *m_runningSearch;
    FieldSet m_fields;
    QWidget *m_detail = nullptr;
};

} // namespace quendo
