#pragma once

#include "platform/row.h"

namespace quendo {

/// Why a competitor was disqualified: the gate, its judge and the rule.
struct GateReport
{
    QUENDO_FIELDS((int, branka), (QString, rozhodci), (QString, pravidlo))

    /// What a run record or a row of `disky` holds.
    static GateReport in(const auto &row) { return {row.branka, row.rozhodci, row.pravidlo}; }

    void writeInto(auto &row) const
    {
        row.branka = branka;
        row.rozhodci = rozhodci;
        row.pravidlo = pravidlo;
    }
};

} // namespace quendo
