/*
 * Works out when the header is due from two times: the last load and the moment the window went
 * inactive. The timer fires once per start, and due() does not restart it; the next loading()
 * does.
 */
#include "ui/shell/HeaderSchedule.h"

#include "core/SteadyClock.h"

HeaderSchedule::HeaderSchedule(QObject *parent)
    : QObject(parent)
    , m_clock(steadyclock::now)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, &HeaderSchedule::poll);
}

void HeaderSchedule::loading()
{
    m_lastLoad = now();
    m_timer.start(); // a whole period from this load
}

void HeaderSchedule::setWindowActive(bool active)
{
    if (active == m_windowActive)
        return;
    m_windowActive = active;
    if (!active) {
        m_inactiveSince = now();
        return;
    }
    const bool awayLong = m_inactiveSince && now() - *m_inactiveSince >= awayLongEnough;
    m_inactiveSince.reset();
    // Back after 70 s away but 20 s after a load, nothing is emitted; the running timer still
    // covers the next load.
    if (awayLong && sinceLastLoadAtLeast(shortestGap))
        Q_EMIT due();
}

void HeaderSchedule::poll()
{
    if (sinceLastLoadAtLeast(period))
        Q_EMIT due();
    else if (m_lastLoad)
        m_timer.start(period - (now() - *m_lastLoad)); // the rest of the period
}

bool HeaderSchedule::sinceLastLoadAtLeast(std::chrono::milliseconds gap) const
{
    return !m_lastLoad || now() - *m_lastLoad >= gap;
}
