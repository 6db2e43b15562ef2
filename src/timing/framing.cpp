/*
 * Cuts the byte stream of a device into lines. firstLine() returns the line at the head and the
 * number of bytes it used, or nothing until more bytes arrive; the caller drops those bytes and
 * hands isRecalled back as `inDownload` for the next call. strayLine() salvages what waited too
 * long for a terminator. No state is kept here between calls.
 */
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
    // Marks can follow each other directly, such as the end of one download and the start of the
    // next, so the loop runs until something else stands at the head.
    for (;;) {
        const QByteArrayView rest = bytes.sliced(marks);
        if (rest.startsWith(startOfText)) {
            inDownload = true;
            ++marks;
        } else if (rest.startsWith(endOfText)) {
            // ETX and its checksum take three bytes. With only one or two there, the rest of the
            // checksum would later be taken for the start of a line.
            if (rest.size() <= checksumLength)
                return std::nullopt;
            inDownload = false;
            marks += 1 + checksumLength;
        } else {
            return marks;
        }
    }
}

/// The LF of a CR LF, at the head of what follows the CR: in the same read, a later one, or after a pause.
QByteArrayView afterLineEnd(QByteArrayView bytes, Framing framing)
{
    return framing.terminator == '\r' && bytes.startsWith('\n') ? bytes.sliced(1) : bytes;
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
    // With CR as terminator, the bytes LF A B CR give ahead = 1, the text "AB" and a length of 1 +
    // 2 + 1 = 4.
    qsizetype ahead = bytes.size() - afterLineEnd(bytes, framing).size(); // of the line itself
    if (framing.sendsDownloads) {
        // This changes only the local copy of `inDownload`, so an incomplete checksum leaves the
        // caller's flag as it was.
        const auto marks = marksAtHead(bytes.sliced(ahead), inDownload);
        if (!marks)
            return std::nullopt;
        ahead += *marks;
    }
    const QByteArrayView rest = bytes.sliced(ahead);
    const QByteArrayView head = rest.first(std::min(rest.size(), longestLine));
    const qsizetype end = head.indexOf(framing.terminator);
    const QByteArrayView text = end >= 0 ? head.first(end) : head;
    // The mark is not counted in the length. It stands at the head in the next call, which then
    // switches `inDownload`.
    if (const qsizetype mark = framing.sendsDownloads ? firstMarkIn(text) : -1; mark >= 0)
        return FramedLine{QString::fromLatin1(text.first(mark)), ahead + mark, inDownload};
    if (end >= 0)
        return FramedLine{QString::fromLatin1(head.first(framing.keepsTerminator ? end + 1 : end)),
                          ahead + end + 1, inDownload};
    if (head.size() == longestLine)
        return FramedLine{QString::fromLatin1(head), ahead + longestLine, inDownload};
    return std::nullopt;
}

std::optional<QString> strayLine(QByteArrayView bytes, Framing framing)
{
    bytes = afterLineEnd(bytes, framing);
    // The minimum guards against an ETX whose checksum never came in full.
    while (framing.sendsDownloads && (bytes.startsWith(startOfText) || bytes.startsWith(endOfText)))
        bytes = bytes.sliced(std::min(bytes.size(), bytes.front() == endOfText ? 1 + checksumLength : 1));
    const QString text = QString::fromLatin1(bytes);
    if (std::ranges::none_of(text, [](QChar character) { return character.isPrint(); }))
        return std::nullopt;
    return text;
}

} // namespace quendo
