/*
 * Lets callers await a stored function, or an already finished task when none is set.
 */
#include "ui/AsyncCallback.h"

#include <utility>

AsyncCallback::AsyncCallback(std::function<QCoro::Task<>()> run, QObject *parent)
    : QObject(parent)
    , m_run(std::move(run))
{ }

QCoro::Task<> AsyncCallback::operator()() const
{
    if (m_run)
        return m_run();
    return []() -> QCoro::Task<> { co_return; }();
}
