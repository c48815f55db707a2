#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QRunnable>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

/// Work that would hold up the interface thread (parsing a large answer,
/// decoding thousands of records) runs on a worker of the global thread pool;
/// the coroutine that awaits it resumes on its own thread.
namespace background {

namespace detail {

template<typename Result> struct Outcome
{
    std::optional<Result> value;
    std::exception_ptr failure;
};

} // namespace detail

/// Runs `work` on a worker thread and yields its result, or throws what it threw.
///
/// `work` is destroyed on the worker too, so what it captured by value (a
/// parsed answer of thousands of members) is also freed there. The result is
/// moved, never copied, to the awaiting side: QFuture only hands out copies.
template<typename Work> QCoro::Task<std::invoke_result_t<Work &>> run(Work work)
{
    using Result = std::invoke_result_t<Work &>;
    static_assert(!std::is_void_v<Result> && !std::is_reference_v<Result>, "work yields a value");
    auto outcome = std::make_shared<detail::Outcome<Result>>();
    QFuture<void> done = QtConcurrent::run([outcome, work = std::move(work)]() mutable {
        try {
            outcome->value.emplace(work());
        } catch (...) {
            outcome->failure = std::current_exception();
        }
    });
    co_await done;
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    co_return std::move(*outcome->value);
}

/// Lets go of `value` on a worker thread: freeing a list of thousands of
/// records held the interface thread for up to 20 ms. What `value` holds must
/// be safe to destroy on another thread (values, implicitly shared data).
template<typename Value> void release(Value value)
{
    // A runnable of its own, holding the only reference: a lambda handed to
    // the pool travels in a std::function, which may be copied on its way,
    // and a copy left behind on this thread could hold the last reference.
    class Release : public QRunnable
    {
    public:
        explicit Release(Value held)
            : m_held(std::move(held))
        { }
        void run() override { const Value gone = std::move(m_held); }

    private:
        Value m_held;
    };
    QThreadPool::globalInstance()->start(new Release(std::move(value)));
}

} // namespace background
