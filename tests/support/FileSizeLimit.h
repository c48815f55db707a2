#pragma once

#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>

namespace testing {

/// @brief While it lives, no file of this process grows beyond `bytes`: the
/// write that would go further fails as on a full disk (EFBIG), for any user
/// and without a file system of its own. The signal the kernel sends with
/// such a write (SIGXFSZ, which ends the process) is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
            qFatal("cannot read the file size limit");
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, m_previous.rlim_max };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            qFatal("cannot set the file size limit");
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = SIG_DFL;
};

} // namespace testing
