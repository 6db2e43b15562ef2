#pragma once

#include "library/entry_tables.h"

#include <optional>

namespace quendo {

class Database;
class Office;

/// The values of `Radkymereni::zpracovano`.
enum LineState : int { NewLine = 0, UsedLine = 1, IgnoredLine = 2, CancelledLine = 4 };

/// The numbers are those of the devices' `ZOBR` settings.
enum class LineFilter { Unassigned = 1, All = 2, WithCancelled = 3 };

/// A raw line as its list shows it: control characters are blanks.
struct ShownLine
{
    QUENDO_FIELDS((qint64, radek), (QString, line))
};

/// Stores a new line under the next line number. It is on the disk when this returns.
Radkymereni storeLine(Office &office, RunKey run, const QString &text);

/// Whether a RaceTime2 is sending again a line that is stored already, under whatever race.
bool isRepeatedLine(Database &db, const QString &text);

/// The lines of a run in the order of their arrival.
std::vector<ShownLine> radmer(Database &db, RunKey run, LineFilter filter);
std::vector<Radkymereni> newLines(Database &db, RunKey run);
std::optional<Radkymereni> findLine(Database &db, qint64 radek);

/// Does nothing if there is no such line.
void setLineState(Database &db, qint64 radek, LineState state);
void cancelLines(Database &db, const std::vector<Radkymereni> &lines);

/// Writes "mereni.xls": the lines of all races, split into the fields of a RaceTime2.
void exportLines(Office &office);

} // namespace quendo
