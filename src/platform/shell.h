#pragma once

#include <QString>

namespace quendo {

/// Opens the file in the program that the desktop has for it. False if that could not be started.
bool openFile(const QString &path);

/// Whether the desktop has a program for files with that extension (".doc"). `openFile` does not wait
/// to find out. A desktop that cannot be asked is given the benefit of the doubt.
bool hasProgramFor(const QString &extension);

} // namespace quendo
