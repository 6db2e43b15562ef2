#pragma once

#include <QDir>

#include <limits>

namespace quendo {

/// While this lives, the disk under `folder` takes `room` more writes. The next one gets half-way, and
/// all later ones fail with ENOSPC. Syncing, renaming, linking and making a folder count as writes.
/// It stands in for the C library's functions, so SQLite and Qt run as they always do.
class FillingDisk
{
public:
    explicit FillingDisk(const QDir &folder, int room = std::numeric_limits<int>::max());
    ~FillingDisk();
    Q_DISABLE_COPY_MOVE(FillingDisk)

    /// Those that failed included.
    int writes() const { return m_writes; }

    /// Counts a write of `size` bytes to that path, and says how many of them fit; -1 for none.
    qsizetype take(const QString &path, qsizetype size);

private:
    QString m_folder;
    int m_room;
    int m_writes = 0;
};

} // namespace quendo
