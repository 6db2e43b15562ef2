/*
 * Converts times between fixed-point values and text. Formatting first shortens the value to the
 * decimals of the mask, then writes its absolute value part by part, and adds the blanking and the
 * sign last. Reading goes the other way and folds the parts into seconds.
 */
#include "library/times.h"

#include "library/texts.h"

#include <QStringList>
#include <QTime>

#include <algorithm>

namespace quendo {
namespace {

constexpr qint64 secondsPerMinute = 60;
constexpr qint64 secondsPerHour = 3600;

/// The longest run of the letter in the mask, up to `limit`.
int digitsOf(const QString &mask, QChar letter, int limit)
{
    // Tries the widest run first and ends at 0 when the letter is absent: "m:ss" gives 2 for `s`.
    while (limit > 0 && !mask.contains(QString(limit, letter)))
        --limit;
    return limit;
}

int decimalsOf(const QString &mask)
{
    const qsizetype at = mask.indexOf(u'd');
    if (at < 0)
        return 0;
    const int count = at + 1 < mask.size() ? mask[at + 1].digitValue() : 0;
    // Only the digit right after the first "d" counts: "d1" gives 1, while "d", "dd" and "d0" give
    // 2.
    return count >= 1 && count <= Time::places ? count : 2;
}

QString unsignedText(Time time, const QString &mask, int decimals)
{
    const bool optional = mask.contains(u"opt");
    qint64 seconds = time.wholePart();
    QString text;
    for (const auto &[letter, unit] : {std::pair(u'h', secondsPerHour), std::pair(u'm', secondsPerMinute)}) {
        const int digits = digitsOf(mask, letter, 2);
        // A unit missing from the mask stays in the next smaller one: 3900 seconds under "mm:ss"
        // read 65:00.
        if (digits == 0)
            continue;
        // Once a larger part is written, zeros after it must stay: 3605 seconds under "h:mm:ssopt"
        // give "1:00:05".
        if (seconds >= unit || !optional || !text.isEmpty())
            text += strn(seconds / unit, digits) + u':';
        seconds %= unit;
    }
    if (const int digits = digitsOf(mask, u's', 3); digits > 0)
        text += strn(seconds, digits) + u'.';
    if (decimals > 0)
        text += strn(time.units() % Time::scale, Time::places).left(decimals) + u'.';
    text.chop(1);
    return text;
}

} // namespace

QString Domin(Time time, const QString &mask, Fraction fraction, LeadingZero zero)
{
    const QString tokens = mask.toLower();
    const int decimals = decimalsOf(tokens);
    // Rounding comes before the split into parts so that it can carry: 59.996 rounded to two
    // decimals shows as 1:00.00, not as 60 seconds. A mask without decimals cuts even when
    // rounding is asked for.
    time = fraction == Fraction::Rounded && decimals > 0 ? time.rounded(decimals) : time.truncated(decimals);

    QString text = unsignedText(std::max(time, -time), tokens, decimals);
    // Only a zero followed by another digit is blanked: "05.20" becomes " 5.20", but "0.52" stays.
    if (zero == LeadingZero::Blanked && text.size() > 1 && text[0] == u'0' && text[1].isDigit())
        text[0] = u' ';
    return time < Time() && !text.isEmpty() ? u'-' + text.trimmed() : text;
}

Time Dosec(QString text)
{
    constexpr int mostParts = 3;
    Time time;
    // Each further part multiplies the sum so far by 60: "1:02:03,5" runs through 1 and 62 to
    // 3723.5. Parts after the third are ignored.
    for (const QString &part : text.replace(u',', u'.').split(u':').mid(0, mostParts))
        time = Time::fromUnits(time.units() * secondsPerMinute) + Time::leading(part);
    return time;
}

Time hundredths(Time time)
{
    return time.truncated(2);
}

Time timeOfDay()
{
    return Time::fromUnits(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace quendo
