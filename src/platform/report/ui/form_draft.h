#pragma once

#include "platform/report/band_edits.h"
#include "platform/report/field_catalog.h"

#include <QUndoStack>

namespace quendo {

/// A form in the designer: what is selected in it, and the history of its changes.
class FormDraft : public QObject
{
    Q_OBJECT

public:
    /// One band, and any number of its items.
    struct Selection
    {
        size_t section = 0;
        size_t band = 0;
        ItemSet items = {};

        bool isInBandOf(const Selection &other) const
        {
            return section == other.section && band == other.band;
        }
    };

    using Edit = std::function<void(Band &band, ItemSet &selected)>;

    /// Whether an edit is a step of its own, or takes the place of the edits since `beginDrag()`.
    enum class Step { Own, OfDrag };

    /// A form without bands gets an empty title, so that there is always a band to select.
    FormDraft(ReportForm form, FieldCatalog catalog);

    const ReportForm &form() const { return m_form; }
    const FieldCatalog &catalog() const { return m_catalog; }
    double width() const { return m_form.body().width(); }
    QUndoStack &history() { return m_history; }

    /// Every band from the top down, without items.
    std::vector<Selection> bands() const;

    /// "3. Záhlaví stránky": several bands may be of one kind.
    QString captionOf(const Selection &address) const;

    const Selection &selection() const { return m_selection; }
    void select(Selection selection);
    const Section &section() const { return m_form.sections[m_selection.section]; }
    const Band &band() const { return section().bands[m_selection.band]; }

    /// Changes the selected band so that it can be undone. If `edit` throws, nothing has changed.
    void change(const Edit &edit, Step step = Step::Own);
    /// Until the next call, every edit of the drag starts from the band as it is now.
    void beginDrag();

signals:
    /// The form or the selection.
    void changed();

private:
    class Change;

    struct State
    {
        Selection selection;
        Band band;
    };

    void restore(const State &state);

    ReportForm m_form;
    FieldCatalog m_catalog;
    Selection m_selection;
    QUndoStack m_history;
    int m_dragNumber = 0;
    State m_beforeDrag;
};

} // namespace quendo
