#pragma once

#include "platform/row.h"

namespace quendo {

/// Highest number of a series, a race, a points list or a bib.
inline constexpr int highestNumber = 999;
/// Digits of the longest competitor code.
inline constexpr int codeDigits = 8;
/// Codes below this are the program's own, for skiers who stand in no points list.
inline constexpr int firstListedCode = 10000;

/// Names a race. Handed to the database it stands for `sz` and `zavod`, the start of most keys.
struct RaceKey
{
    QUENDO_FIELDS((int, sz), (int, zavod))

    auto operator<=>(const RaceKey &) const = default;

    /// Both numbers right-aligned in three characters each, as captions, settings and reports show it.
    QString text() const;
    static RaceKey fromText(QStringView text);
};

/// Names one run of a race.
struct RunKey
{
    RaceKey race;
    int kz = 1; ///< 1 or 2

    auto operator<=>(const RunKey &) const = default;
};

/// The series number right-aligned in three characters.
QString seriesKeyText(int sz);

/// The race that a row belongs to.
RaceKey raceOf(const auto &row)
{
    return {row.sz, row.zavod};
}

} // namespace quendo
