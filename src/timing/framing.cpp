#include "timing/framing.h"

#include <algorithm>

namespace quendo {

std::optional<FramedLine> firstLine(QByteArrayView bytes, Framing framing)
{
    const QByteArrayView head = bytes.first(std::min(bytes.size(), longestLine));
    if (const qsizetype end = head.indexOf(framing.terminator); end >= 0)
        return FramedLine{QString::fromLatin1(head.first(framing.keepsTerminator ? end + 1 : end)), end + 1};
    if (head.size() == longestLine)
        return FramedLine{QString::fromLatin1(head), longestLine};
    return std::nullopt;
}

} // namespace quendo
