#pragma once

#include "library/entry_tables.h"
#include "timing/status_lists.h"

#include <map>
#include <optional>
#include <tuple>

namespace quendo {

/// The order in which the racers of a run went on the course, as far as the timing form has seen them go:
/// where the finish line takes the racers in turn, the first of them takes the next finish.
///
/// A racer went on the course at the time of day of the start that sent him there this time: that of the
/// start line, or one that the operator typed. One whom the operator sent by hand went when he was sent,
/// after the start lines that had come in by then. A start that was taken back counts for nothing. Who was
/// on the course when the form opened, without a start that counts, went before anybody who went later,
/// and among the others where the start order puts him: that is right whenever racers go in their order.
class CourseOrder
{
public:
    /// `latestStart` is the latest start stored in the run when the form opens.
    explicit CourseOrder(Time latestStart);

    /// A start line has come in, whomever it is given to.
    void startLineCame(Time timeOfDay);
    /// His run record has been written, from `before` to `after`.
    void note(const Kolozavodnika &before, const Kolozavodnika &after);

    /// Whom the next finish goes to. Nobody when nobody is on the course.
    std::optional<int> nextToFinish(const StatusRows &onCourse, int kz) const;

private:
    /// Earlier goes first: the time of day of a start, or of the latest start line before one sent by hand.
    using Place = std::tuple<Time, bool /* by hand */, int /* order of sending */>;

    /// A racer on the course, and the start that he had when he went.
    struct Went
    {
        Time start;
        qint64 radekstart = 0;
        Place place;
    };

    std::optional<Place> placeOf(const StatusRow &onCourse) const;

    Place m_opening;
    Time m_latestStartLine;
    int m_sentByHand = 0;
    std::map<int, Went> m_went;
};

} // namespace quendo
