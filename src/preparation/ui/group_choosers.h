#pragma once

#include "platform/ui/fields.h"
#include "preparation/first_run_draw.h"

class QButtonGroup;

namespace quendo {

/// The letter of a draw group: A to T from the list, any capital or none by typing.
class LetterBox : public QComboBox
{
    Q_OBJECT

public:
    LetterBox();

    QString letter() const { return currentText(); }
    void setLetter(const QString &letter);
};

/// The controls that say who is to form the next draw group.
class GroupChooser : public QWidget
{
    Q_OBJECT

public:
    GroupChooser();

    GroupChoice choice() const;
    void setChoice(const GroupChoice &choice);

private:
    LetterBox *m_letter;
    QButtonGroup *m_options;
    FieldSet m_bounds;
};

} // namespace quendo
