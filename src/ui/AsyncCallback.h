#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

/// @brief An awaitable callback handed to a page as an input, for a page
/// that must wait until its opener has caught up (the playlist page waits
/// for the library to reload).
class AsyncCallback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator hands callbacks to pages.")

public:
    explicit AsyncCallback(std::function<QCoro::Task<>()> run, QObject *parent = nullptr);

    /// Runs the callback; ends when it has.
    [[nodiscard]] QCoro::Task<> operator()() const;

private:
    std::function<QCoro::Task<>()> m_run;
};
