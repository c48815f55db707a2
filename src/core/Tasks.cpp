#include "core/Tasks.h"

#include "core/CoreLog.h"

#include <exception>

namespace tasks {

namespace {

QCoro::Task<> logFailure(QCoro::Task<> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCWarning(lcTasks) << what << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcTasks) << what << "failed";
    }
}

} // namespace

void start(QCoro::Task<> task, const char *what)
{
    // The wrapper is not awaited either, but it cannot fail: it ends when the
    // task does and frees itself then.
    logFailure(std::move(task), what);
}

} // namespace tasks
