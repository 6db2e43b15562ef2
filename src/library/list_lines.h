#pragma once

#include "library/race_tables.h"

#include <QString>

// Helpers for the lines of the fixed-width text lists.

namespace quendo {

class Settings;

/// The page of a text list.
struct PrintSettings
{
    int RepLines = 57;
    int RepHeaderLines = 3;
    int RepFooterLines = 4;
    int RepWidth = 80;

    /// Rows on every page after the first.
    int RepNaDalsich() const { return RepLines - RepFooterLines - RepHeaderLines; }

    static PrintSettings stored(const Settings &settings);
};

/// Added to the number of a resource text, asks for its English wording.
inline constexpr int englishResources = 1000;

/// A caption from table `resource`; empty when there is none.
QString LoadResString(Database &db, int id);

/// The trimmed text between two equal runs of blanks, for a line of `width` characters.
QString CENTER(const QString &text, int width);

/// A text and the column, counted from 1, in which it begins.
struct PlacedText
{
    int column;
    QString text;
};

/// One line of a list. A text whose column is already taken follows the text before it; nothing is cut.
QString RadekSestavy(const std::vector<PlacedText> &texts);

/// The text `count` times.
QString STRING(int count, const QString &text);

/// A member of the race's jury; one with empty fields when there is none.
Jury GetJury(Database &db, RaceKey race, int juryid);

/// The nation in a FIS series, else the club.
QString GetOddil(const Souborzavodu &series, const QString &club, const QString &nation);

} // namespace quendo
