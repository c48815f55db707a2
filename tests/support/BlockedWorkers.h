#pragma once

#include <QSemaphore>
#include <QThreadPool>
#include <memory>

/// @brief Holds every thread of the global thread pool until release() (or
/// its end), so a test can tell work that waits for a worker from work done
/// on the interface thread.
class BlockedWorkers
{
public:
    BlockedWorkers()
        : m_count(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_count; ++i) {
            QThreadPool::globalInstance()->start([gates = m_gates] {
                gates->started.release();
                gates->open.acquire();
            });
        }
        m_gates->started.acquire(m_count);
    }
    ~BlockedWorkers() { release(); }
    BlockedWorkers(const BlockedWorkers &) = delete;
    BlockedWorkers &operator=(const BlockedWorkers &) = delete;

    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gates->open.release(m_count);
    }

private:
    /// Shared with the waiting workers, which may still be leaving acquire() when this ends.
    struct Gates
    {
        QSemaphore started;
        QSemaphore open;
    };
    std::shared_ptr<Gates> m_gates = std::make_shared<Gates>();
    int m_count;
    bool m_released = false;
};
