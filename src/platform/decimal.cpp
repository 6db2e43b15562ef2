/*
 * Turns text and doubles into counts of a decimal's smallest units, and such counts back into
 * text. The lenient and the strict readers share one scanner and differ only in whether they heed
 * its `isWholeText`.
 */
#include "platform/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendo {
namespace {

/// Outside text can hold any number. Capping it here keeps all later arithmetic clear of overflow.
constexpr qint64 largestWhole = 9'999'999'999;

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

} // namespace

detail::ScannedNumber detail::scanNumber(QStringView text, int places)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    qsizetype at = negative || text.startsWith(u'+') ? 1 : 0;
    bool hasDigits = false;

    qint64 whole = 0;
    for (; at < text.size() && isDigit(text[at]); ++at, hasDigits = true)
        whole = std::min(whole * 10 + text[at].digitValue(), largestWhole);

    qint64 weight = powerOfTen(places);
    qint64 units = whole * weight;
    if (at < text.size() && text[at] == u'.') {
        for (++at; at < text.size() && isDigit(text[at]); ++at, hasDigits = true) {
            // The weight falls to 0 once the places are used up, so further digits add nothing:
            // "1.259" with two places gives 100 + 20 + 5 + 0 = 125.
            weight /= 10;
            units += text[at].digitValue() * weight;
        }
    }
    return {negative ? -units : units, hasDigits && at == text.size() && whole < largestWhole};
}

QString detail::decimalText(qint64 units, int places)
{
    // Padding keeps a digit before the point: 5 units with two places become "005", then "0.05".
    QString text = QString::number(qAbs(units)).rightJustified(places + 1, u'0');
    if (places > 0)
        text.insert(text.size() - places, u'.');
    return units < 0 ? u'-' + text : text;
}

qint64 detail::unitsOf(double value, int places)
{
    // Clamping lets NaN through, and llround has no defined result for it.
    if (std::isnan(value))
        return 0;
    return std::llround(std::clamp<double>(value, -largestWhole, largestWhole) * double(powerOfTen(places)));
}

int leadingNumber(QStringView text)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    return int(std::clamp(Decimal<0>::leading(text).units(), -limit, limit));
}

} // namespace quendo
