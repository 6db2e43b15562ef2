#pragma once

#include "library/skier_tables.h"

namespace quendo {

/// Where a skier keeps his values of one discipline.
struct DisciplineFields
{
    const char *id; ///< of Discipliny
    Points Skier::*points;
    int Skier::*position;
    Points Skier::*nationalPoints;
    int Skier::*nationalPosition;
    int Skier::*topPoints;
    int Skier::*topRank;

    /// Fields are named after their discipline: "max%1" gives "maxsl".
    QString fieldName(const QString &pattern) const { return pattern.arg(QString(id).toLower()); }
};

/// In the order in which the points lists give them.
inline constexpr DisciplineFields disciplineFields[]{
    {"SJ", &Skier::sj, &Skier::sjp, &Skier::sjcz, &Skier::sjczp, &Skier::wcsj, &Skier::wcsjp},
    {"SL", &Skier::sl, &Skier::slp, &Skier::slcz, &Skier::slczp, &Skier::wcsl, &Skier::wcslp},
    {"OS", &Skier::os, &Skier::osp, &Skier::oscz, &Skier::osczp, &Skier::wcos, &Skier::wcosp},
    {"SO", &Skier::so, &Skier::sop, &Skier::socz, &Skier::soczp, &Skier::wcso, &Skier::wcsop},
};

} // namespace quendo
