#pragma once

#include "outputs/results_export.h"

class QWidget;

// The commands that hand results on to other programs. Over several races, a failure in one is told and
// the next race follows.

namespace quendo {

/// Writes and opens the XML results file of the race, or with the day set of every race of its day.
void exportXml(QWidget *parent, const OutputJob &job);

/// Writes the XML results file of every race of the series and, if the user has a mail client, shows him
/// a message that carries them.
void mailResults(QWidget *parent, const OutputJob &job, const ResultsRecipient &recipient);

void openRefereeReport(QWidget *parent, Office &office, RaceKey race, int kz);

/// Tells the user where the race entries went.
void announceExport(QWidget *parent, const QString &fileName);

} // namespace quendo
