#include "timing/course_order.h"

namespace quendo {
namespace {

using namespace status;

/// Whether he has left the start, and is on the course or beyond it.
bool hasGone(const QString &runStatus)
{
    return runStatus == OTC || runStatus == QLF || runStatus == DNF || runStatus == DSQ;
}

} // namespace

CourseOrder::CourseOrder(Time latestStart)
    : m_opening(latestStart, true, 0)
    , m_latestStartLine(latestStart)
{}

void CourseOrder::startLineCame(Time timeOfDay)
{
    m_latestStartLine = std::max(m_latestStartLine, timeOfDay);
}

void CourseOrder::note(const Kolozavodnika &before, const Kolozavodnika &after)
{
    if (!hasGone(after.status)) {
        m_went.erase(after.kod);
        return;
    }
    if (after.status != OTC)
        return; // he keeps his place, should he come back on the course
    const bool hasNewLine = after.radekstart > 0 && after.radekstart != before.radekstart;
    if (hasNewLine)
        startLineCame(after.start);
    if (hasNewLine || after.start != before.start) {
        m_went[after.kod] = {after.start, after.radekstart, {after.start, false, 0}};
    } else if (!hasGone(before.status)) {
        m_went[after.kod] = {after.start, after.radekstart, {m_latestStartLine, true, ++m_sentByHand}};
    }
}

std::optional<CourseOrder::Place> CourseOrder::placeOf(const StatusRow &onCourse) const
{
    // A record written where this order did not see it is as good as one from before the opening.
    if (const auto went = m_went.find(onCourse.kod); went != m_went.end()
                                                     && went->second.start == onCourse.nstart
                                                     && went->second.radekstart == onCourse.radekstart)
        return went->second.place;
    if (onCourse.radekstart > 0) // the start line that sent him is still his
        return Place(onCourse.nstart, false, 0);
    return std::nullopt;
}

std::optional<int> CourseOrder::nextToFinish(const StatusRows &onCourse, int kz) const
{
    const auto startOrder = startOrderIn(kz);
    const StatusRow *placed = nullptr;
    Place placedAt;
    const StatusRow *unplaced = nullptr;
    for (const StatusRow &row : onCourse) {
        if (const auto place = placeOf(row)) {
            if (!placed || std::tie(*place, row.*startOrder) < std::tie(placedAt, placed->*startOrder)) {
                placed = &row;
                placedAt = *place;
            }
        } else if (!unplaced || row.*startOrder < unplaced->*startOrder) {
            unplaced = &row;
        }
    }
    if (!placed || !unplaced)
        return placed ? std::optional(placed->kod) : unplaced ? std::optional(unplaced->kod) : std::nullopt;
    const bool wentAfterOpening = m_opening < placedAt;
    return wentAfterOpening || unplaced->*startOrder < placed->*startOrder ? unplaced->kod : placed->kod;
}

} // namespace quendo
