#pragma once

#include "timing/time_format.h"

#include <QWidget>

namespace quendo {

class TextField;

/// One time, typed as hours, minutes and seconds or as their total. Leaving a part rebuilds the total;
/// the parts never follow the total. A part that the format hides keeps its value and still counts.
class TimeBoxes : public QWidget
{
    Q_OBJECT

public:
    /// `point` is the decimal separator shown; both may be typed.
    explicit TimeBoxes(TimeFormat format, QChar point = u'.', int totalDigits = longestTotal,
                       Counting counting = Counting::SinceMidnight);

    /// The time last given, to the thousandth, until the user types into any of the boxes; then the
    /// total as it stands.
    Time total() const;
    /// Shows the time rounded to hundredths.
    void setTime(Time time);
    /// Nothing has been typed since the time was given.
    bool holdsTimeGiven() const { return m_given.has_value(); }

    static constexpr int longestTotal = 6;

signals:
    /// The user has changed the total, by its parts or by typing it, or has clicked into it: the total now
    /// stands as it is meant. Passing through the boxes without typing changes nothing.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addUp();
    void settle();

    TimeFormat m_format;
    Counting m_counting;
    TextField *m_hours;
    TextField *m_minutes;
    TextField *m_seconds;
    TextField *m_total;
    std::optional<Time> m_given;
    Time m_settled; ///< the total when the user was last told
};

} // namespace quendo
