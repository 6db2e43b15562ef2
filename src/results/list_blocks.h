#pragma once

#include "results/page_writer.h"

// The blocks of lines that stand above and below the rows of the text lists.
// A `title` is a row of table `resource`.

namespace quendo {

/// The titles of the series, the discipline followed by `subject`, and the title of the list.
QStringList titleLines(const ListContext &list, const QString &subject, int title);

/// Those lines as the top of a list of the race.
TopBlock titleBlock(const ListContext &list, const QString &subject, int title);

/// The top of a list of the series' skiers.
TopBlock seriesBlock(const ListContext &list, int subtitle);

/// The top of a start list or of results: titles, jury, course, setters, and for results the weather.
TopBlock TiskHlavicky(const ListContext &list, ListCode code);

/// The technical delegate's name, his office under it, and an empty line.
QStringList signatureLines(const ListContext &list);

} // namespace quendo
