#include "platform/file_locks.h"

#include <QtGlobal>

#include <sqlite3.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>

#include <cstdarg>
#endif

namespace quendo {

#ifdef Q_OS_LINUX
namespace {

using Fcntl = int (*)(int, int, ...);

Fcntl systemFcntl = nullptr;

int openFileCommand(int command)
{
    switch (command) {
    case F_SETLK:
        return F_OFD_SETLK;
    case F_SETLKW:
        return F_OFD_SETLKW;
    case F_GETLK:
        return F_OFD_GETLK;
    default:
        return 0;
    }
}

/// The system's fcntl, but for the locks of the open file. Asked about a lock, it answers as before for the
/// one connection that a file has: its own locks are never in the way. Of another program's lock it gives
/// that program's `l_pid`, and -1 for a lock of an open file, which belongs to no process; SQLite reads
/// only `l_type`.
int fcntlOfOpenFile(int descriptor, int command, ...)
{
    va_list rest;
    va_start(rest, command);
    void *argument = va_arg(rest, void *); // as the C library reads it, whatever the command
    va_end(rest);

    const int lockCommand = openFileCommand(command);
    if (lockCommand == 0)
        return systemFcntl(descriptor, command, argument);
    auto *asked = static_cast<struct flock *>(argument);
    struct flock lock = *asked;
    lock.l_pid = 0; // required of such locks; SQLite leaves it unset
    const int result = systemFcntl(descriptor, lockCommand, &lock);
    if (command == F_GETLK)
        *asked = lock;
    return result;
}

bool install()
{
    sqlite3_vfs *system = sqlite3_vfs_find("unix");
    if (!system || system->iVersion < 3)
        return false;
    systemFcntl = reinterpret_cast<Fcntl>(system->xGetSystemCall(system, "fcntl"));
    return systemFcntl
           && system->xSetSystemCall(system, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&fcntlOfOpenFile))
                  == SQLITE_OK;
}

} // namespace

void lockFilesAsOpenFiles()
{
    static const bool installed = install();
    if (!installed)
        qWarning("SQLite keeps the locks of the process: a close of a database elsewhere ends them");
}

#else

void lockFilesAsOpenFiles() {}

#endif

} // namespace quendo
