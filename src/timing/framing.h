#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quendo {

/// How a device ends its lines.
struct Framing
{
    char terminator = '\r';
    bool keepsTerminator = false; ///< it is stored with the line
};

/// Noise without a terminator is cut into lines of this length.
inline constexpr qsizetype longestLine = 4096;

struct FramedLine
{
    QString text;     ///< one character for each byte
    qsizetype length; ///< of the bytes that it takes up, the terminator included
};

/// The line that the bytes begin with; nothing while it is incomplete.
std::optional<FramedLine> firstLine(QByteArrayView bytes, Framing framing);

} // namespace quendo
