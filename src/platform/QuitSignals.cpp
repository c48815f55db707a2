#include "platform/QuitSignals.h"

#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using SignalAction = struct sigaction;

struct QuitSignal
{
    int number;
    const char *name;
};

constexpr std::array<QuitSignal, 3> quitSignals { {
    { SIGTERM, "SIGTERM" },
    { SIGHUP, "SIGHUP" },
    { SIGINT, "SIGINT" },
} };

/// The pipe's writing end, for the handler; -1 while no QuitSignals lives.
volatile std::sig_atomic_t writeEnd = -1;

/// What each signal did before; put back when the QuitSignals goes.
std::array<SignalAction, quitSignals.size()> previousActions {};
std::array<bool, quitSignals.size()> taken {};

extern "C" void onQuitSignal(int number)
{
    // Only async-signal-safe calls here: write() into a pipe that never
    // blocks. A pipe already full holds a request to quit anyway.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

const char *nameOf(int number)
{
    for (const QuitSignal &signal : quitSignals) {
        if (signal.number == number)
            return signal.name;
    }
    return "a signal";
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT_X(writeEnd == -1, "QuitSignals", "one at a time per process");
    if (::pipe2(m_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        qCWarning(lcPlatform).noquote() << "The process will not save its state when the system ends it:"
                                        << QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    writeEnd = m_pipe[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::readPending);

    SignalAction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on; the handler is the default again once
    // it has run, so a second signal of the kind ends the process at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        SignalAction current {};
        ::sigaction(quitSignals[i].number, nullptr, &current);
        // Started under nohup (or told to ignore Ctrl+C): that choice stays.
        if (current.sa_handler == SIG_IGN)
            continue;
        taken[i] = ::sigaction(quitSignals[i].number, &action, &previousActions[i]) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        if (taken[i])
            ::sigaction(quitSignals[i].number, &previousActions[i], nullptr);
        taken[i] = false;
    }
    m_notifier.reset();
    writeEnd = -1;
    for (const int end : m_pipe) {
        if (end >= 0)
            ::close(end);
    }
}

void QuitSignals::readPending()
{
    std::array<unsigned char, 16> numbers {};
    const ssize_t count = ::read(m_pipe[0], numbers.data(), numbers.size());
    for (ssize_t i = 0; i < count; ++i) {
        qCInfo(lcPlatform) << "Quitting on" << nameOf(numbers[i]);
        Q_EMIT received(numbers[i]);
    }
    if (count > 0)
        QCoreApplication::quit();
}
