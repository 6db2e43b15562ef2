#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendo {

/// How a device ends its lines. A CR LF is one line end too: the LF after a CR is no part of the next
/// line, and the CR before an LF stays at the end of its own.
struct Framing
{
    char terminator = '\r';
    bool keepsTerminator = false; ///< it is stored with the line
    /// It sends its memory between STX and ETX, and two characters of a checksum after the ETX.
    bool sendsDownloads = false;
};

/// Noise without a terminator is cut into lines of this length.
inline constexpr qsizetype longestLine = 4096;

struct FramedLine
{
    QString text;            ///< one character for each byte
    qsizetype length;        ///< of the bytes that it takes up, with what stood before it: the LF of a CR LF
                             ///< and the marks of a download
    bool isRecalled = false; ///< from the device's memory: no impulse of now
};

/// The line that the bytes begin with; nothing while it is incomplete. `inDownload` is whether the line
/// before was recalled. A download's marks are no part of a line, and end one that lacks its terminator.
std::optional<FramedLine> firstLine(QByteArrayView bytes, Framing framing, bool inDownload = false);

/// What bytes that waited in vain for their terminator leave as a line of their own: nothing when they
/// hold only control characters, or the end of a download and its checksum, which are no line.
std::optional<QString> strayLine(QByteArrayView bytes, Framing framing);

} // namespace quendo
