#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <optional>
#include <stdexcept>

namespace testing {

namespace detail {

/// Runs an event loop until `task` has ended; returns its failure, if any.
/// Unlike QCoro::waitFor, a failing task does not hang, and unlike
/// QTest::qWaitFor the loop never sleeps, so a server in the same process
/// answers at full speed.
template<typename Task, typename OnResult> std::exception_ptr run(Task task, OnResult onResult, int timeoutMs)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            onResult(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        return std::make_exception_ptr(std::runtime_error("the task did not finish in time"));
    return error;
}

struct Void
{
};

inline QCoro::Task<Void> asValue(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return Void {};
}

} // namespace detail

/// Runs the event loop until `task` ends and returns its result or rethrows its failure.
template<typename T> T wait(QCoro::Task<T> task, int timeoutMs = 15000)
{
    std::optional<T> result;
    if (auto error = detail::run(
            std::move(task), [&](T value) { result.emplace(std::move(value)); }, timeoutMs))
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void wait(QCoro::Task<> task, int timeoutMs = 15000)
{
    wait(detail::asValue(std::move(task)), timeoutMs);
}

/// `task` awaited for its end alone, its result dropped: for a test of what
/// a call sends, or of how it fails, whatever it yields.
template<typename T> QCoro::Task<> ended(QCoro::Task<T> task)
{
    co_await std::move(task);
}

/// The failure a task ends with, as the exception type E; nothing when the task
/// succeeds or fails otherwise.
template<typename E, typename T> std::optional<E> failureOf(QCoro::Task<T> task, int timeoutMs = 15000)
{
    try {
        wait(std::move(task), timeoutMs);
    } catch (const E &error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
    return std::nullopt;
}

/// Runs the event loop until `done()` holds or the time is up, checking after
/// every batch of events and at least every 5 ms.
template<typename Predicate> bool spinUntil(Predicate done, int timeoutMs = 5000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

} // namespace testing
