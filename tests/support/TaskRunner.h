#pragma once

#include <QCoroTask>
#include <QTest>
#include <exception>
#include <optional>
#include <stdexcept>

namespace testing {

/// Runs the event loop until `task` ends and returns its result or rethrows its
/// failure. Unlike QCoro::waitFor, a failing task does not hang the test.
template<typename T> T wait(QCoro::Task<T> task, int timeoutMs = 15000)
{
    bool done = false;
    std::exception_ptr error;
    std::optional<T> result;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    if (!QTest::qWaitFor([&] { return done; }, timeoutMs))
        throw std::runtime_error("the task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void wait(QCoro::Task<> task, int timeoutMs = 15000)
{
    bool done = false;
    std::exception_ptr error;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    if (!QTest::qWaitFor([&] { return done; }, timeoutMs))
        throw std::runtime_error("the task did not finish in time");
    if (error)
        std::rethrow_exception(error);
}

/// The failure a task ends with, as the exception type E; fails the test when
/// the task succeeds or fails otherwise.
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

} // namespace testing
