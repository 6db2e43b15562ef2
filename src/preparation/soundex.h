#pragma once

#include <QString>

namespace quendo {

/// The four-character phonetic code of a name: "R163" for Robert and Rupert. Only the letters A to Z
/// count, so take the diacritics off first. "0000" for a name without any.
QString soundex(const QString &name);

/// In how many of their four places the codes of the two names agree.
int soundexCloseness(const QString &name, const QString &other);

} // namespace quendo
