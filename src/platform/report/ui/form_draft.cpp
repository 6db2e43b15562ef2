/*
 * Holds the form and runs its edits through an undo stack. change() edits a copy of the selected
 * band and pushes a Change; the push calls redo(), and restore() there writes the band into the
 * form, sets the selection and emits changed().
 */
#include "platform/report/ui/form_draft.h"

namespace quendo {

class FormDraft::Change : public QUndoCommand
{
public:
    // Qt does not try to merge commands whose id is -1.
    static constexpr int neverMerged = -1;

    Change(FormDraft &draft, State after, int id)
        : m_draft(draft)
        , m_before{draft.selection(), draft.band()}
        , m_after(std::move(after))
        , m_id(id)
    {}

    void undo() override { m_draft.restore(m_before); }
    void redo() override { m_draft.restore(m_after); }
    int id() const override { return m_id; }

    // Qt calls this for equal ids, that is, within one drag. The first state before and the last
    // state after remain; a drag that ends where it began becomes obsolete and leaves the history.
    bool mergeWith(const QUndoCommand *next) override
    {
        m_after = static_cast<const Change *>(next)->m_after;
        setObsolete(m_after.band == m_before.band);
        return true;
    }

private:
    FormDraft &m_draft;
    State m_before;
    State m_after;
    int m_id;
};

FormDraft::FormDraft(ReportForm form, FieldCatalog catalog)
    : m_form(std::move(form))
    , m_catalog(std::move(catalog))
{
    if (bands().empty())
        m_form.sections.push_back({.bands = {{.height = 20}}});
    m_selection = bands().front();
}

std::vector<FormDraft::Selection> FormDraft::bands() const
{
    std::vector<Selection> all;
    for (size_t section = 0; section < m_form.sections.size(); ++section) {
        for (size_t band = 0; band < m_form.sections[section].bands.size(); ++band)
            all.push_back({section, band});
    }
    return all;
}

QString FormDraft::captionOf(const Selection &address) const
{
    // Numbering runs on across sections: with two bands in the first section, the second band of
    // the next one is 1 + 1 + 2 = 4.
    size_t number = address.band + 1;
    for (size_t above = 0; above < address.section; ++above)
        number += m_form.sections[above].bands.size();
    const Section &owner = m_form.sections[address.section];
    return QString::number(number) + ". " + m_catalog.describe(owner, owner.bands[address.band]);
}

void FormDraft::select(Selection selection)
{
    m_selection = std::move(selection);
    emit changed();
}

void FormDraft::change(const Edit &edit, Step step)
{
    const bool isDrag = step == Step::OfDrag;
    State after = isDrag ? m_beforeDrag : State{m_selection, band()};
    edit(after.band, after.selection.items);
    if (after.band != band())
        m_history.push(new Change(*this, std::move(after), isDrag ? m_dragNumber : Change::neverMerged));
    else
        emit changed(); // a field that asked for the impossible shows the truth again
}

void FormDraft::beginDrag()
{
    // A new number keeps this drag's steps from merging with those of the last one.
    ++m_dragNumber;
    m_beforeDrag = {m_selection, band()};
}

void FormDraft::restore(const State &state)
{
    // The band goes in before select(), whose signal makes listeners read the form.
    m_form.sections[state.selection.section].bands[state.selection.band] = state.band;
    select(state.selection);
}

} // namespace quendo
