#pragma once

#include <QByteArray>
#include <QList>
#include <sys/types.h>

/// What /proc says about this process and the processes it started, for tests
/// and benchmarks that must see helper processes come and go (the web
/// engine's page processes) and what memory they hold.
namespace processes {

struct Process
{
    pid_t pid = 0;
    pid_t parent = 0;
    /// The command line, its arguments separated by blanks.
    QByteArray commandLine;
};

/// Every living descendant of `root` (children, their children, ...).
[[nodiscard]] QList<Process> descendants(pid_t root);

/// The web engine's page (renderer) processes below `root`. The engine forks
/// them from its zygote process without a new program, so they carry the
/// zygote's command line and are known by their parent.
[[nodiscard]] QList<Process> webRenderers(pid_t root);

/// Resident, proportional and private (unique: the pages no other process
/// maps) memory of one process, in KiB (-1 when unknown).
struct Memory
{
    qint64 rssKiB = -1;
    qint64 pssKiB = -1;
    qint64 ussKiB = -1;
};
[[nodiscard]] Memory memoryOf(pid_t pid);

/// Whether a shared library whose file name starts with `fileName` (as in
/// "libmpv.so") is mapped into this process.
[[nodiscard]] bool libraryMapped(const QByteArray &fileName);

} // namespace processes
