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

    /// The time last given, to the thousandth, while the boxes read as they did when it was given, however
    /// they came to; else the total as it stands.
    Time total() const;
    /// Shows the time rounded to hundredths.
    void setTime(Time time);
    bool readsAsGiven() const { return texts() == m_givenTexts; }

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
    QStringList texts() const;

    TimeFormat m_format;
    Counting m_counting;
    TextField *m_hours;
    TextField *m_minutes;
    TextField *m_seconds;
    TextField *m_total;
    Time m_given;
    QStringList m_givenTexts;
    Time m_settled; ///< the total when the user was last told
};

} // namespace quendo
