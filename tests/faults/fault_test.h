#pragma once

#include "faults/race_day.h"
#include "support/office_test.h"

namespace quendo {

/// The race day's folder, which can be put back as it was for the next trial.
class FaultTest : public OfficeTest
{
protected:
    FaultTest();

    /// True under `tests/faults/run`; the ordinary tests make a few trials of each kind.
    static bool isThorough() { return qEnvironmentVariableIsSet("QUENDO_ALL_FAULTS"); }

    /// Starts the program in the folder as it was at first, after `meanwhile` has happened to it.
    void startAfresh(const std::function<void()> &meanwhile = {});
    QDir folder() const { return path({}); }

    /// A digest of the tables, and one of each backup that the restore screen offers.
    /// A file that fails `integrity_check` fails the test.
    static QStringList stateOf(Office &office);

    struct TimedLines
    {
        int stored;
        int used;
    };

    /// Expects the first of the device's lines, of them the first used, and the run exactly as those say.
    static TimedLines checkTiming(Database &db);

private:
    QTemporaryDir m_original;
};

/// Puts the files of one folder in the place of those of another.
void copyFolder(const QDir &from, const QDir &to);

} // namespace quendo
