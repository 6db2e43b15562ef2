#pragma once

#include "library/office.h"
#include "support/timing_device.h"
#include "timing/ui/kolozavodu_form.h"

// The working folder that the faults strike. Series 1 is over and in the automatic backup; series 2 came
// after that backup, and waits to be timed by a RaceTime2.

namespace quendo {

inline constexpr RunKey timedRun{{2, 1}, 1};
inline constexpr auto pointsListName = "svaz.csv";

void setUpRaceDay(Office &office);

/// The files that the program holds for itself while it runs.
inline const QStringList heldDatabases{"zavod.db", "zavodlog.db"};

/// Opens and closes them as any other code in the program might: with a QFile, and with a bare open and
/// close of the system.
void openAndCloseDatabases(const QDir &folder);

/// Has SQLite treat small actions as it treats large ones: it writes pages before their commit, and
/// folds the write-ahead log into the file after it.
void workAsOnLargeData(Database &db);

/// The start and the finish of three racers in turn. Each of them takes the lead.
QByteArrayList deviceLines();

/// The timing form of `timedRun`, listening to a device.
class TimingDesk
{
public:
    explicit TimingDesk(Office &office);

    KolozavoduForm &form() { return m_form; }
    Grid &shownLines();
    /// Returns when the form has read them.
    void send(const QByteArray &bytes);

private:
    TimingDevice m_device;
    std::optional<StatusList> m_AktCursor;
    KolozavoduForm m_form;
};

} // namespace quendo
