#pragma once

namespace quendo {

/// Has SQLite lock its files as open files, not as the process. Linux ends every ordinary lock that a
/// process holds on a file at the first close of any descriptor of that file, so whatever else opened and
/// closed a database (a dialog telling its type, a theme fetching its icon, a reader given the wrong file)
/// would let other programs in. The lock of an open file lasts until SQLite itself closes the file, and it
/// keeps out other programs, their ordinary locks included.
///
/// Two such locks in one process stand in each other's way, and SQLite's books of the locks in the
/// process do not expect that: each file must have one connection at most. Does nothing on other
/// systems, whose locks belong to the handle already. Takes effect before the first connection opens.
void lockFilesAsOpenFiles();

} // namespace quendo
