#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

/// Helpers of the benchmarks that start programs and watch them from outside:
/// the development service, a child that says on stdout when it has reached a
/// moment, its CPU time, and min/median of repeated runs.
namespace bench {

namespace detail {

/// CPU time (user + system) in a /proc ".../stat" file, in seconds, and the
/// command name it gives; a negative time when it cannot be read.
inline std::pair<double, QByteArray> cpuOfStat(const QString &path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return { -1, {} };
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold blanks; the fields follow it.
    const qsizetype open = text.indexOf('('), close = text.lastIndexOf(')');
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (open < 0 || close < open || fields.size() < 13)
        return { -1, {} };
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong(); // utime, stime
    return { double(ticks) / double(::sysconf(_SC_CLK_TCK)), text.mid(open + 1, close - open - 1) };
}

} // namespace detail

/// CPU time (user + system, every thread) a living process has used, in
/// seconds; -1 when it cannot be read.
inline double cpuSeconds(qint64 pid)
{
    return detail::cpuOfStat(QStringLiteral("/proc/%1/stat").arg(pid)).first;
}

/// CPU time of the threads of `pid` whose name starts with `prefix` (Mesa's
/// software rasterizer names its threads "llvmpipe-N"), in seconds.
inline double threadCpuSeconds(qint64 pid, const QByteArray &prefix)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    double seconds = 0;
    for (const QString &thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto [time, name] = detail::cpuOfStat(tasks + u'/' + thread + QStringLiteral("/stat"));
        if (time > 0 && name.startsWith(prefix))
            seconds += time;
    }
    return seconds;
}

/// A child program that prints a line when it reaches each moment a
/// benchmark waits for. Ends the program when it goes.
class Child
{
public:
    Child(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_clock.start();
        m_process.start();
    }
    ~Child()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    /// What the child printed and when.
    struct Line
    {
        /// Milliseconds from the start of the child.
        double at = 0;
        QByteArray text;
    };

    /// The first line the child prints that starts with `prefix`, or nothing
    /// when it ended or did not print one in time.
    std::optional<Line> waitFor(const QByteArray &prefix, int timeoutMs = 60000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QByteArray text = m_process.readLine().trimmed();
                if (text.startsWith(prefix))
                    return Line { double(m_clock.nsecsElapsed()) / 1e6, text };
            }
            if (m_process.state() == QProcess::NotRunning)
                return std::nullopt;
            m_process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        }
        return std::nullopt;
    }
    [[nodiscard]] qint64 pid() const { return m_process.processId(); }

    /// Waits for the child to end by itself: its exit code, or -1 when it
    /// crashed or did not end in time.
    int waitForExit(int timeoutMs)
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
};

/// The development service with its demo data, on a free loopback port, for
/// as long as this object lives, with `arguments` besides. The data folder
/// is kept (the first start creates the demo content, which takes a while).
class DevService
{
public:
    DevService(const QString &program, const QString &dataDir, const QStringList &arguments = {})
    {
        // Its log goes to a file: a pipe nobody reads would stop it once full.
        QDir().mkpath(dataDir);
        const QString log = dataDir + QStringLiteral("/bench-service.log");
        QFile::remove(log);
        m_process.setProgram(program);
        m_process.setArguments(
            QStringList { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir }
            + arguments);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(log);
        m_process.start();
        const QDeadlineTimer deadline(180000);
        const QByteArray prefix = "Vorsai development service listening on ";
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            QFile file(log);
            if (file.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : file.readAll().split('\n')) {
                    if (line.startsWith(prefix))
                        m_baseUrl = QUrl(QString::fromUtf8(line.mid(prefix.size()).trimmed()));
                }
            }
            if (m_baseUrl.isValid())
                break;
            m_process.waitForFinished(100);
        }
    }
    ~DevService()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    /// Invalid when the service did not start.
    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }
    /// It has not ended since it started.
    [[nodiscard]] bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
    QUrl m_baseUrl;
};

struct Spread
{
    double min = 0;
    double median = 0;
};

inline Spread spreadOf(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    const double median
        = values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
    return { values.first(), median };
}

} // namespace bench
