#pragma once

#include "platform/value.h"

namespace quendo {

/// The rows as UTF-8 lines that end in CR LF, without a heading: fields separated by commas, texts in
/// double quotes (one inside is doubled), logicals as T or F.
QByteArray delimitedText(const Records &records);

} // namespace quendo
