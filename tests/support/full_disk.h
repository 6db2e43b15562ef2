#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include <csignal>

namespace quendo {

/// While this lives, the system refuses every write beyond the first `bytes` bytes of any file.
class FullDisk
{
public:
    explicit FullDisk(qint64 bytes = 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{rlim_t(bytes), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

} // namespace quendo
