#pragma once

#include "frame/hub.h"
#include "platform/ui/fields.h"

#include <QGroupBox>
#include <QPointer>

class QGridLayout;

namespace quendo {

class Parametry;

/// `conZav`: chooses a race of the selected series and edits it in place.
class RaceEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit RaceEditor(Hub &hub);

    void refresh();
    /// Closes the race parameters, which stores them. False if the user chose to stay in them.
    bool closeParameters();

private:
    QGridLayout *fieldGrid();
    void storeField(const QString &field, const Value &value);
    void listRaces();

    void add();
    void remove();
    void openCategories();
    void openParameters();

    Hub &m_hub;
    Zavody m_race;
    FieldSet m_fields;
    ChoiceField *m_raceList = new ChoiceField;
    TextField *m_date;
    ChoiceField *m_categories;
    ChoiceField *m_disciplines;
    QLabel *m_count = label({});
    Button *m_add;
    QPointer<Parametry> m_frmParametry;
};

} // namespace quendo
