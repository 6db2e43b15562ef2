#pragma once

#include "platform/report/ui/form_draft.h"
#include "platform/ui/form.h"

#include <QDir>

namespace quendo {

class BandView;
class SelectionPanel;

/// The window in which a user changes a report form. Saving writes the form, with its blocks and
/// pictures, into its own file and touches no other.
class Designer : public Form
{
    Q_OBJECT

public:
    /// Opens the file at `path` as `loadForm` does, or throws. The catalog's data fill the preview.
    Designer(QWidget *parent, const QDir &folder, const QString &path, FieldCatalog catalog);
    ~Designer() override;

    const ReportForm &form() const { return m_draft.form(); }

    /// Asks about changes that are not saved.
    void done(int result) override;

private:
    QLayout *tools();
    Button *button(const QString &caption, const QKeySequence &keys, std::function<void()> action);

    void add(const ReportItem &item);
    void addField();
    void addPicture();
    void preview();
    /// False if the user chose not to save a form that cannot be printed.
    bool save();
    bool mayLeave();

    QDir m_folder;
    QString m_path;
    FormDraft m_draft;
    BandView *m_view;
    SelectionPanel *m_panel;
};

} // namespace quendo
