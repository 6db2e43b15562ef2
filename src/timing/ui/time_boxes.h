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

    Time total() const;
    /// Shows the time rounded to hundredths.
    void setTime(Time time);

    static constexpr int longestTotal = 6;

signals:
    /// The user has left a part, clicked into the total or changed it: the total now stands as it is meant.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addUp();

    TimeFormat m_format;
    Counting m_counting;
    TextField *m_hours;
    TextField *m_minutes;
    TextField *m_seconds;
    TextField *m_total;
};

} // namespace quendo
