/*
 * Declares a group box that holds its own Souborzavodu row and stores edits one named field at a
 * time.
 */
#pragma once

#include "frame/hub.h"
#include "platform/ui/fields.h"

#include <QGroupBox>

class QGridLayout;

namespace quendo {

/// `conSZ`: chooses the series and edits it in place.
class SeriesEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit SeriesEditor(Hub &hub);

    void refresh();

private:
    QGridLayout *fieldGrid();
    void storeField(const QString &field, const Value &value);
    void listSeries();

    void add();
    void remove();
    void openRegistration();
    void openPointsLists();
    void openCupPoints();

    // Held by reference, so the hub must outlive this box.
    Hub &m_hub;
    Souborzavodu m_series;
    FieldSet m_fields;
    ChoiceField *m_seriesList = new ChoiceField;
    // Unlike m_seriesList, this and the next two have no initializer here, so the constructor must
    // set them before they are used.
    ChoiceField *m_timingTypes;
    ChoiceField *m_mainLists;
    ChoiceField *m_secondaryLists;
    QLabel *m_count = label({});
    Button *m_add;
};

} // namespace quendo
