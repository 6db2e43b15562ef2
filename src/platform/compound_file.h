#pragma once

#include <QByteArray>

#include <optional>

// The container of old Office documents: a small file system of named streams, in one file.

namespace quendo {

/// A compound file with one stream.
QByteArray compoundFile(const char *streamName, const QByteArray &content);

/// Nothing if the bytes are no compound file, or do not hold the whole of such a stream.
std::optional<QByteArray> compoundStream(const QByteArray &file, const char *streamName);

} // namespace quendo
