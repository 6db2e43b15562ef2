/*
 * Turns numbers, points and times into texts of the widths that the list columns expect, and joins
 * runs of placed texts into one line.
 */
#include "results/list_columns.h"

namespace quendo {

QString codeText(int kod, int firstShown)
{
    return kod < firstShown ? "000000" : QString::number(kod).rightJustified(7, u'0');
}

QString numberText(qint64 number)
{
    return rightAligned(number, 3);
}

QString pointsText(Points points)
{
    return points.text().rightJustified(6);
}

PlacedText timeEndingAt(int lastColumn, Time time, LeadingZero zero)
{
    const QString text = Domin(time, "m:ss.ddopt", Fraction::Truncated, zero);
    // Counts back from the last column: a text of 7 characters ending in column 60 starts in 54.
    // Longer times grow to the left.
    return {lastColumn + 1 - int(text.size()), text};
}

QString enclosed(const QString &text, const QString &before, const QString &after)
{
    return text.isEmpty() ? QString() : before + text + after;
}

QString ruleLine(int hyphens)
{
    return u' ' + STRING(hyphens, "-");
}

Columns operator+(Columns left, const Columns &right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

} // namespace quendo
