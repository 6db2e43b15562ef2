#pragma once

#include "platform/report/ui/form_draft.h"
#include "platform/ui/fields.h"

class QGroupBox;

namespace quendo {

/// The selected band and items of a draft as fields. A change goes to every selected item.
class SelectionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SelectionPanel(FormDraft &draft);

    /// Takes the user to the text, so that he can type over it.
    void editText();

private:
    QGroupBox *bandBox();
    QGroupBox *itemBox();

    void showBand();
    void showItems();
    void store(const QString &field, const Value &value);
    void appendField();

    FormDraft &m_draft;
    FieldSet m_fields;
    ChoiceField *m_bands;
    TextField *m_bandHeight;
    ChoiceField *m_items;
};

} // namespace quendo
