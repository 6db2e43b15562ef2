#pragma once

#include "platform/row.h"

#include <QColor>

#include <array>

// How the scoreboard looks: the settings `TAB…`. A key is a prefix and the name of a field in capitals.

namespace quendo {

class Office;
class Settings;

/// A colour number is red + 256 x green + 65536 x blue.
QColor colourOf(int number);
int colourNumber(const QColor &colour);

struct BoardWindow
{
    QUENDO_FIELDS((int, left), (int, top), (int, width), (int, height), (int, back))
};

/// Of the place, the bib number, the name, the club, the run time and the total time. 0 hides a column.
using BoardWidths = std::array<int, 6>;

struct BoardList
{
    // clang-format off
    QUENDO_FIELDS(
        (int, count),         // of rows
        (int, left),          // inside the window
        (int, top),
        (int, width),
        (int, height),
        (int, back),          // colour numbers
        (int, fore),
        (QString, fontname),
        (int, fontsize),
        (QString, fontstyle), // style and character set are kept, but not applied
        (int, fontchar),
        (int, rowhgt))
    // clang-format on
    std::array<BoardWidths, 2> widths{}; ///< in run 1 and run 2
    QString prefix;
};

struct BoardSettings
{
    BoardWindow window;
    BoardList finishers;
    BoardList ranking;

    // The two readers differ in what they take for a setting that is missing or 0, and for a width of -1.
    static BoardSettings forScoreboard(const Settings &settings);
    static BoardSettings forDialog(const Settings &settings);

    /// In one transaction.
    void store(Office &office) const;
};

} // namespace quendo
