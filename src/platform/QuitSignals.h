#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

/// @brief Ends the event loop, as a quit from the window does, when the
/// system asks the process to end: SIGTERM (a log-out, a shutdown, `kill`),
/// SIGHUP (the terminal went away) or SIGINT (Ctrl+C). Their default action
/// ends the process on the spot, so aboutToQuit never runs and whatever is
/// written down on the way out is lost.
///
/// The handler only writes the signal's number into a pipe; the event loop
/// reads it and quits. A second signal of the same kind, while the first one
/// is still being answered, ends the process at once, as it would have
/// without this class: a shutdown that hangs can still be cut short.
///
/// One object at a time per process; it puts the previous handlers back when
/// it goes.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    /// The signal `number` arrived; the event loop is told to quit after this.
    void received(int number);

private:
    void readPending();

    int m_pipe[2] = { -1, -1 };
    std::unique_ptr<QSocketNotifier> m_notifier;
};
