#pragma once

#include "preparation/race_entries.h"

#include <QGroupBox>

class QLabel;
class QVBoxLayout;

namespace quendo {

class CheckField;

/// `conProZavod`: a `zavodcheck` for each race that the shown skier may ride, ticked if he is entered.
class RacePanel : public QGroupBox
{
public:
    /// The boxes follow `predecessor` in the tab order.
    RacePanel(Database &db, QWidget *predecessor);

    /// No boxes without a skier.
    void zobrazprozavod(const Lyzari *skier);

private:
    void addBox();

    Database &m_db;
    QWidget *m_predecessor;
    QLabel *m_code;
    QVBoxLayout *m_boxColumn;

    int m_zobrazho = 0; ///< code of the shown skier
    std::vector<RaceOffer> m_cuzavpre;
    std::vector<CheckField *> m_boxes;
};

} // namespace quendo
