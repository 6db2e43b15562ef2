#pragma once

#include "library/list_lines.h"
#include "library/texts.h"
#include "library/times.h"

// The columns that the text lists share. A number too wide for its column is written in full.

namespace quendo {

/// The texts of one line, or of a part of it.
using Columns = std::vector<PlacedText>;

/// Seven digits; a code below `firstShown` is the program's own and shows as "000000".
QString codeText(int kod, int firstShown = firstListedCode);

/// A bib number, a place or a count, in three characters.
QString numberText(qint64 number);

/// Six characters with two decimals.
QString pointsText(Points points);

/// A run time or a total time whose last character stands in `lastColumn`.
PlacedText timeEndingAt(int lastColumn, Time time, LeadingZero zero = LeadingZero::Blanked);

/// The text between `before` and `after`; nothing for an empty one.
QString enclosed(const QString &text, const QString &before = "(", const QString &after = ")");

/// One blank and the hyphens.
QString ruleLine(int hyphens = 78);

QString nameOf(const auto &competitor)
{
    return celejm(competitor.jmeno, competitor.prijmeni);
}

/// One line from two runs of columns.
Columns operator+(Columns left, const Columns &right);

} // namespace quendo
