#pragma once

#include "library/entry_tables.h"
#include "library/office.h"
#include "library/race_tables.h"
#include "library/reference_tables.h"
#include "support/printers.h"
#include "support/programs.h"
#include "support/user.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quendo {

/// A new working folder, open, and a user in front of it.
class OfficeTest : public testing::Test
{
protected:
    /// The race that `givenRace()` makes unless told otherwise.
    static constexpr RaceKey race{1, 1};

    Office &office() { return *m_office; }
    Database &db() { return m_office->db(); }
    Settings &settings() { return m_office->settings(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    /// Another program is refused the database file of the folder while the office holds it.
    bool isRefusedToOthers(const QString &database) const;

    /// Ends the program and starts it again; `meanwhile` runs while the folder is closed.
    void restart(const std::function<void()> &meanwhile = {});

    /// Stores the race; left blank, it is race 1 of series 1, a two-run slalom of category "MI" on
    /// 16.01.2027. Its series and its category are added if they are missing.
    Zavody givenRace(Zavody row = {});

    /// Stores the entry (in `race` unless it names another) with a run record for each run of its race.
    Zavodnik givenEntry(Zavodnik entry);

    /// Sets the outcome of a competitor's run, and rolls it up.
    void givenRun(int kod, int kz, QLatin1String runStatus, Time time = {}, RaceKey inRace = race);

    Zavodnik entry(int kod, RaceKey inRace = race) { return db().find<Zavodnik>(inRace, kod).value(); }
    Kolozavodnika runRecord(int kod, int kz, RaceKey inRace = race)
    {
        return db().find<Kolozavodnika>(inRace, kod, kz).value();
    }

    /// These columns of the event log, as the sqlite3 shell reads them.
    QStringList loggedEvents(const QString &columns = "ID, popis") const;

    User user;

private:
    QTemporaryDir m_folder;
    std::optional<Office> m_office{std::in_place, m_folder.path()};
};

} // namespace quendo
