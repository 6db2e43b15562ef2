#pragma once

#include "platform/report/evaluator.h"

namespace quendo {

/// One printing of a band.
struct PlacedBand
{
    const Band *band;
    Position position;
    double zoom = 1; ///< of heights and letters, in a section that fits the page
    double top = 0;  ///< on the paper

    double height() const { return band->height * zoom; }
};

/// The bands of each page from the top down. Column heads and open group headers repeat on a new page; a
/// heading stays with the row below it, and a summary with the row above it.
std::vector<std::vector<PlacedBand>> paginate(const ReportForm &form, Evaluator &evaluator);

/// The fault of a band that no page has room for.
Failure tooTall(const Band &band);

} // namespace quendo
