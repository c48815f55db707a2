/*
 * Takes a snapshot of the process tree from the text files in /proc and measures the memory of
 * single processes. The renderer search filters the descendant walk by command line and parent.
 * Nothing is cached, so each call reads /proc afresh, and processes may start or exit while it
 * does.
 */
#include "ProcessTree.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace processes {
namespace {

constexpr char helperName[] = "QtWebEngineProcess";

// Gives empty bytes when the file cannot be opened, as when the process has just exited; callers
// turn that into 0 or -1.
QByteArray readProc(pid_t pid, const char *file)
{
    QFile in(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

/// The parent in /proc/<pid>/stat; its command name may hold blanks and
/// brackets, so the fields are read after the last ')'.
pid_t parentOf(pid_t pid)
{
    const QByteArray stat = readProc(pid, "stat");
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return 0;
    // Skipping ") " leaves the state first and the parent second: "42 (a b) S 7" has its last
    // bracket at 7, and the rest, "S 7", yields 7.
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields.at(1).toInt()) : 0;
}

qint64 kibOf(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        // The colon makes the key match whole, so "Pss" does not pick up "Pss_Anon".
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

QList<Process> descendants(pid_t root)
{
    QHash<pid_t, QList<pid_t>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        // A process that vanished since the listing is filed under parent 0, out of reach from an
        // ordinary root.
        if (number)
            children[parentOf(pid)].append(pid);
    }
    QList<Process> found;
    QList<pid_t> pending { root };
    while (!pending.isEmpty()) {
        const pid_t parent = pending.takeLast();
        for (const pid_t child : children.value(parent)) {
            QByteArray commandLine = readProc(child, "cmdline");
            commandLine.replace('\0', ' ');
            found.append({ child, parent, commandLine.trimmed() });
            pending.append(child);
        }
    }
    return found;
}

QList<Process> webRenderers(pid_t root)
{
    const QList<Process> all = descendants(root);
    QSet<pid_t> engineProcesses;
    for (const Process &process : all) {
        if (process.commandLine.contains(helperName))
            engineProcesses.insert(process.pid);
    }
    QList<Process> renderers;
    for (const Process &process : all) {
        if (process.commandLine.contains(helperName)
            && (process.commandLine.contains("--type=renderer") || engineProcesses.contains(process.parent)))
            renderers.append(process);
    }
    return renderers;
}

Memory memoryOf(pid_t pid)
{
    const QByteArray rollup = readProc(pid, "smaps_rollup");
    // Either part missing makes the sum unknown, since adding a -1 would give a plausible but
    // wrong figure.
    const qint64 clean = kibOf(rollup, "Private_Clean"), dirty = kibOf(rollup, "Private_Dirty");
    return { kibOf(readProc(pid, "status"), "VmRSS"), kibOf(rollup, "Pss"),
        clean < 0 || dirty < 0 ? -1 : clean + dirty };
}

bool libraryMapped(const QByteArray &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The slash ties the match to the start of a path component.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains('/' + fileName);
}

} // namespace processes
