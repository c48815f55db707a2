/*
 * Keeps an offline flag and a repeating timer in step: the timer runs while the flag is set, and
 * both its timeout and tryAgain() lead to checkDue(). No request is made here; setOffline() takes
 * the outcome.
 */
#include "ui/ServiceConnection.h"

ServiceConnection::ServiceConnection(QObject *parent)
    : QObject(parent)
{
    m_checks.setInterval(defaultCheckInterval);
    connect(&m_checks, &QTimer::timeout, this, &ServiceConnection::checkDue);
}

QString ServiceConnection::offlineText()
{
    return tr("You're offline. Your offline tracks play; the rest comes back when the connection does.");
}

void ServiceConnection::setCheckInterval(std::chrono::milliseconds interval)
{
    m_checks.setInterval(interval);
}

void ServiceConnection::setOffline(bool offline)
{
    if (offline == m_offline)
        return;
    m_offline = offline;
    // The first timed check comes a full interval after going offline, not at once.
    if (offline)
        m_checks.start();
    else
        m_checks.stop();
    Q_EMIT offlineChanged();
}

void ServiceConnection::tryAgain()
{
    if (m_offline)
        Q_EMIT checkDue();
}
