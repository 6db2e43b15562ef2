#pragma once

#include "platform/ui/fields.h"
#include "preparation/race_parameters.h"

namespace quendo {

class Office;

/// The courses, setters, forerunners and jury of a race. The values wait in the fields until the window
/// closes. It is not modal, and stays with its race whichever one the main window goes to.
class Parametry : public Form
{
    Q_OBJECT

public:
    Parametry(Office &office, RaceKey race, QWidget *parent);

    /// Closes without storing if the race was deleted, or a backup restored over what the window shows.
    void closeIfOutdated();

protected:
    void closing() override;

private:
    struct RunFields
    {
        FieldSet course;
        std::map<QString, FieldSet> setters; ///< by `setid`
    };

    QWidget *runPanel(int kz, const QString &caption);
    QWidget *juryPanel();

    /// Calls `visit` with each row and the fields that show it.
    void forEachRow(RaceParameters &rows, const auto &visit);
    RaceParameters parametersOf(RaceKey race) const;
    void load(RaceParameters rows);
    void copyFirstRun();
    void takeOver();

    Office &m_office;
    RaceKey m_race;
    std::optional<int> m_pockol; ///< number of runs; nothing when the race does not exist
    RaceParameters m_stored;     ///< as the window found them
    std::map<int, RunFields> m_runs;
    std::map<int, FieldSet> m_jury;
    ChoiceField *m_zcehovzit; ///< the race to take over from
};

} // namespace quendo
