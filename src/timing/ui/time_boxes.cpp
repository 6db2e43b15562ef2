/*
 * Lets a time be entered either in parts or as a total in seconds, and emits settled when the
 * total has changed. setTime spreads a time over the boxes and remembers it exactly along with
 * their texts. An edited part goes through addUp, which rewrites the total and then calls settle;
 * an edited total goes to settle directly and leaves the parts as they are.
 */
#include "timing/ui/time_boxes.h"

#include "platform/ui/fields.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace quendo {
namespace {

class SecondsField : public TextField
{
public:
    /// Zeros fill the digits before the point up to `paddedDigits`.
    SecondsField(int digits, QChar point, int paddedDigits = 1)
        : TextField(Input::decimal(digits))
        , m_point(point)
        , m_shortestText(paddedDigits + QStringView(u".00").size())
    {}

protected:
    void display() override
    {
        // The text is filled up to paddedDigits plus the point and two decimals: with 2 that is
        // five characters, so 5.07 becomes 05.07, while with 1 it stays 5.07.
        const QString number = quendo::displayText(value()).replace(u'.', m_point);
        setText(number.rightJustified(m_shortestText, u'0'));
        // Setting the text drops the selection, so a focused box selects its content again.
        if (hasFocus())
            selectAll();
    }

private:
    QChar m_point;
    qsizetype m_shortestText;
};

} // namespace

TimeBoxes::TimeBoxes(TimeFormat format, QChar point, int totalDigits, Counting counting)
    : m_format(format)
    , m_counting(counting)
    , m_hours(new TextField(Input::digits(2)))
    , m_minutes(new TextField(Input::digits(format == TimeFormat::Minutes ? 1 : 2)))
    , m_seconds(format == TimeFormat::Minutes ? new SecondsField(2, point, 2) : new SecondsField(3, point))
    , m_total(new SecondsField(totalDigits, point))
{
    constexpr int gap = 6;
    auto *boxes = new QHBoxLayout(this);
    boxes->setContentsMargins({});
    const auto add = [&](const char *name, const QString &caption, TextField *box, bool isShown = true) {
        box->setObjectName(name);
        for (QWidget *widget : std::initializer_list<QWidget *>{label(caption, box), box}) {
            boxes->addWidget(widget);
            // Parts that the format does not use are hidden rather than left out, because addUp
            // and texts read all of them.
            widget->setHidden(!isShown);
        }
        boxes->addSpacing(isShown ? gap : 0);
    };
    add("hours", "Hod:", m_hours, format == TimeFormat::Hours);
    add("minutes", "Min:", m_minutes, format != TimeFormat::Seconds);
    add("seconds", "Sek:", m_seconds);
    add("total", "Čas v sekundách:", m_total);
    boxes->addStretch();

    for (TextField *part : {m_hours, m_minutes, m_seconds}) {
        part->onEdited([this](const Value &) { addUp(); }); // Enter presses "OK" without leaving the box
        connect(part, &TextField::left, this, &TimeBoxes::addUp);
    }
    m_total->onEdited([this](const Value &) { settle(); });
    // a total typed as it was shown has still lost its thousandths
    connect(m_total, &TextField::left, this, &TimeBoxes::settle);
    m_total->installEventFilter(this);
    setTime({});
}

Time TimeBoxes::total() const
{
    // The boxes hold hundredths, so a given 12.345 would come back shortened if it were read from
    // them.
    return readsAsGiven() ? m_given : valueAs<Time>(m_total->value());
}

void TimeBoxes::setTime(Time time)
{
    const TimeParts parts = TimeParts::of(time, m_format, m_counting);
    m_hours->setValue(parts.hours);
    m_minutes->setValue(parts.minutes);
    m_seconds->setValue(valueAs<Decimal<2>>(parts.seconds));
    m_total->setValue(valueAs<Decimal<2>>(parts.total()));
    // With m_settled equal to the new time, a later settle finds no change and stays silent. The
    // texts are taken last, once all the boxes are filled.
    m_given = m_settled = time;
    m_givenTexts = texts();
}

bool TimeBoxes::eventFilter(QObject *, QEvent *event)
{
    // This path emits without the comparison in settle, so listeners can be called although the
    // total is the same.
    if (event->type() == QEvent::MouseButtonPress && m_total->commit())
        emit settled();
    return false;
}

void TimeBoxes::addUp()
{
    const TimeParts parts{valueAs<int>(m_hours->value()), valueAs<int>(m_minutes->value()),
                          valueAs<Time>(m_seconds->value())};
    // One minute and 5.25 seconds give a total of 65.25.
    m_total->setValue(valueAs<Decimal<2>>(parts.total()));
    settle();
}

QStringList TimeBoxes::texts() const
{
    return {m_hours->text(), m_minutes->text(), m_seconds->text(), m_total->text()};
}

void TimeBoxes::settle()
{
    // An edit followed by leaving the box arrives here twice, and the second call ends at this
    // check.
    if (total() == m_settled)
        return;
    m_settled = total();
    emit settled();
}

} // namespace quendo
