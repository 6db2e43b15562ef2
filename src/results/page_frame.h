#pragma once

#include <QStringList>

namespace quendo {

class ListContext;

/// Chooses the column captions and the footer mark of a list.
enum class ListCode {
    SL1, ///< start list of run 1
    SL2, ///< start list of run 2
    SL0, ///< entries by points
    SL3, ///< the same with the national points
    SEZ, ///< skiers of the series
    PRO, ///< those without a declaration
    SLO, ///< bib numbers by nation or club
    SLK, ///< bib numbers by region
    V1,  ///< results of run 1
    V2,  ///< final results
    PR1, ///< the top group of the penalty
    PR2, ///< its best starters
};

/// What stands above and below the rows of every page.
struct PageFrame
{
    QStringList RepHeader; ///< three lines
    QStringList RepFooter; ///< four lines; the second lacks the page digit, the last ends in a form feed

    /// The footer with its page digit, which is "*" from page 10 on.
    QStringList footerOf(int page) const;
};

PageFrame GetHeader(const ListContext &list, ListCode code);

} // namespace quendo
