/*
 * Declares the window over the table of points lists; the import handlers can share `runImport`,
 * which takes the importer itself as a function pointer of type `Import`.
 */
#pragma once

#include "preparation/points_lists.h"
#include "preparation/ui/table_editor.h"

namespace quendo {

/// The points-list manager.
class ListinyForm : public Form
{
    Q_OBJECT

public:
    ListinyForm(Office &office, QWidget *parent);

private:
    using Import = ImportedList (*)(Office &, const ListFile &);

    QWidget *detailPanel();
    QLayout *valueTable();

    std::optional<ListFile> chooseFile(const QString &prompt, const QString &extension);
    void importPackage();
    void importNational();
    void importFis();
    void runImport(Import importList, const ListFile &file);
    void deleteList();

    // Held by reference, so the office must outlive the form.
    Office &m_office;
    TableEditor<Listiny> m_lists;
};

} // namespace quendo
