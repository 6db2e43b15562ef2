#pragma once

#include <QString>

namespace quendo {

/// Opens the file in the program that the desktop has for it. False if that could not be started.
bool openFile(const QString &path);

} // namespace quendo
