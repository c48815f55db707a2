#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

/// What /proc/self says about this process, for tests and benchmarks that
/// measure its memory, threads and open files.
namespace ownprocess {

/// The number of a line of /proc/self/status ("Threads"); -1 when unreadable.
inline qint64 statusNumber(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

/// A line of /proc/self/status counted in KiB (VmRSS, VmHWM, RssAnon); -1 when unreadable.
inline qint64 statusKiB(const QByteArray &key)
{
    return statusNumber(key);
}

/// The threads of this process.
inline qint64 threadCount()
{
    return statusNumber("Threads");
}

/// The files (and sockets, pipes, ...) this process has open.
inline qint64 openFileCount()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

/// Starts a new peak-memory measurement (VmHWM) from the current resident size.
inline void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace ownprocess
