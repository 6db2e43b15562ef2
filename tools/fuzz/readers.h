#pragma once

#include <QByteArray>

#include <span>

// Every reader of bytes that come from outside, in the form in which a fuzzer can feed it.

namespace quendo {

struct Reader
{
    const char *name;
    /// Where a reader takes several files, the byte 0x1C stands between them.
    void (*read)(const QByteArray &bytes);

    /// A reader may refuse its input with a Failure. Any other exception is a fault, and passes through.
    void feed(const QByteArray &bytes) const;
};

/// They need a QGuiApplication.
std::span<const Reader> readers();

} // namespace quendo
