#include "timing/framing.h"

#include <algorithm>

namespace quendo {
namespace {

constexpr char startOfText = '\x02';
constexpr char endOfText = '\x03';
constexpr qsizetype checksumLength = 2;

/// The bytes of the marks that `bytes` begin with; nothing while a checksum is incomplete.
std::optional<qsizetype> marksAtHead(QByteArrayView bytes, bool &inDownload)
{
    qsizetype marks = 0;
    for (;;) {
        const QByteArrayView rest = bytes.sliced(marks);
        if (rest.startsWith(startOfText)) {
            inDownload = true;
            ++marks;
        } else if (rest.startsWith(endOfText)) {
            if (rest.size() <= checksumLength)
                return std::nullopt;
            inDownload = false;
            marks += 1 + checksumLength;
        } else {
            return marks;
        }
    }
}

qsizetype firstMarkIn(QByteArrayView bytes)
{
    const auto mark =
        std::ranges::find_if(bytes, [](char byte) { return byte == startOfText || byte == endOfText; });
    return mark == bytes.end() ? -1 : mark - bytes.begin();
}

} // namespace

std::optional<FramedLine> firstLine(QByteArrayView bytes, Framing framing, bool inDownload)
{
    qsizetype marks = 0;
    if (framing.sendsDownloads) {
        const auto found = marksAtHead(bytes, inDownload);
        if (!found)
            return std::nullopt;
        marks = *found;
    }
    const QByteArrayView rest = bytes.sliced(marks);
    const QByteArrayView head = rest.first(std::min(rest.size(), longestLine));
    const qsizetype end = head.indexOf(framing.terminator);
    const QByteArrayView text = end >= 0 ? head.first(end) : head;
    if (const qsizetype mark = framing.sendsDownloads ? firstMarkIn(text) : -1; mark >= 0)
        return FramedLine{QString::fromLatin1(text.first(mark)), marks + mark, inDownload};
    if (end >= 0)
        return FramedLine{QString::fromLatin1(head.first(framing.keepsTerminator ? end + 1 : end)),
                          marks + end + 1, inDownload};
    if (head.size() == longestLine)
        return FramedLine{QString::fromLatin1(head), marks + longestLine, inDownload};
    return std::nullopt;
}

std::optional<QString> strayLine(QByteArrayView bytes, Framing framing)
{
    while (framing.sendsDownloads && (bytes.startsWith(startOfText) || bytes.startsWith(endOfText)))
        bytes = bytes.sliced(std::min(bytes.size(), bytes.front() == endOfText ? 1 + checksumLength : 1));
    const QString text = QString::fromLatin1(bytes);
    if (std::ranges::none_of(text, [](QChar character) { return character.isPrint(); }))
        return std::nullopt;
    return text;
}

} // namespace quendo
