/*
 * Writes a race's two numbers as fixed three-character parts and reads them back by position: 5
 * and 12 give "  5 12".
 */
#include "library/keys.h"

namespace quendo {
namespace {
constexpr int partWidth = 3;
}

QString seriesKeyText(int sz)
{
    return QString::number(sz).rightJustified(partWidth);
}

QString RaceKey::text() const
{
    return seriesKeyText(sz) + QString::number(zavod).rightJustified(partWidth);
}

RaceKey RaceKey::fromText(QStringView text)
{
    return {leadingNumber(text.left(partWidth)), leadingNumber(text.mid(partWidth, partWidth))};
}

} // namespace quendo
