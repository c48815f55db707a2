#pragma once

#include <QCoroTask>

namespace tasks {

/// Lets `task` run on without anyone waiting for it. A coroutine that nobody
/// awaits keeps its exception to itself; this logs it instead, naming `what`
/// ran, so a fault in a click handler does not vanish without a trace.
void start(QCoro::Task<> task, const char *what);

} // namespace tasks
