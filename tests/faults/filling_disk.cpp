/*
 * Defines write(), fsync() and their like under the C library's own names, so that calls to them
 * arrive here. Each asks the living FillingDisk through roomAt() how much fits, and passOn() then
 * calls the next definition that dlsym() finds, or fails with ENOSPC. Without a FillingDisk
 * everything passes through.
 */
#include "faults/filling_disk.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quendo {
namespace {

// One for each thread: writes from a thread other than the one that made the FillingDisk are
// neither counted nor stopped.
thread_local FillingDisk *disk = nullptr;

qsizetype roomAt(const char *path, size_t size = 0)
{
    return disk ? disk->take(QFile::decodeName(path), qsizetype(size)) : qsizetype(size);
}

qsizetype roomAt(int file, size_t size = 0)
{
    // Linux links each open descriptor to its file under /proc/self/fd, which gives the path to
    // compare with the folder.
    return disk ? disk->take(QFile::symLinkTarget("/proc/self/fd/" + QString::number(file)), qsizetype(size))
                : qsizetype(size);
}

/// Calls the C library's function of that name, unless there is no room.
template <class Function, class... Arguments>
auto passOn(qsizetype room, Function *, const char *name, Arguments... arguments)
{
    if (room >= 0)
        return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name))(arguments...);
    errno = ENOSPC;
    return std::invoke_result_t<Function, Arguments...>(-1);
}

} // namespace

FillingDisk::FillingDisk(const QDir &folder, int room)
    : m_folder(folder.canonicalPath())
    , m_room(room)
{
    disk = this;
}

FillingDisk::~FillingDisk()
{
    disk = nullptr;
}

qsizetype FillingDisk::take(const QString &path, qsizetype size)
{
    // The order matters: a path outside the folder is let through before the counter moves.
    if (!path.startsWith(m_folder) || ++m_writes <= m_room)
        return size;
    // With room for 2, the third write of 100 bytes gets 50 and the fourth -1. Calls without
    // bytes, such as fsync, have no half-way and fail at the third already.
    return m_writes == m_room + 1 && size > 1 ? size / 2 : -1;
}

} // namespace quendo

using quendo::passOn;
using quendo::roomAt;

ssize_t write(int file, const void *bytes, size_t size)
{
    const qsizetype room = roomAt(file, size);
    // Passes `room` as the size, so a write that half fits really stores that half and returns its
    // length.
    return passOn(room, write, "write", file, bytes, room);
}

ssize_t pwrite64(int file, const void *bytes, size_t size, off64_t offset)
{
    const qsizetype room = roomAt(file, size);
    return passOn(room, pwrite64, "pwrite64", file, bytes, room, offset);
}

int fsync(int file)
{
    return passOn(roomAt(file), fsync, "fsync", file);
}

int fdatasync(int file)
{
    return passOn(roomAt(file), fdatasync, "fdatasync", file);
}

int mkdir(const char *path, mode_t mode) noexcept
{
    return passOn(roomAt(path), mkdir, "mkdir", path, mode);
}

int link(const char *from, const char *to) noexcept
{
    return passOn(roomAt(to), link, "link", from, to);
}

int rename(const char *from, const char *to) noexcept
{
    return passOn(roomAt(to), rename, "rename", from, to);
}
