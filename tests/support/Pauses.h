#pragma once

#include "player/ReconnectingAudioEngine.h"

#include <QCoroTimer>
#include <QList>
#include <chrono>
#include <coroutine>
#include <deque>

/// The reconnecting engine's pauses, `times` shorter than they are: the
/// schedule as it runs, in a fraction of its minute.
inline ReconnectingAudioEngine::Pause shortenedPauses(int times)
{
    return [times](std::chrono::milliseconds length) { return QCoro::sleepFor(length / times); };
}

/// @brief Pauses that last until the test ends them: a schedule of retries
/// is gone through at once, and a pause that should not end never does.
///
/// Ending a pause resumes whoever waits for it right away, within end().
/// Pauses still running when this object goes end with it: destroy it after
/// what waits for them (their waiters then find themselves gone).
class HeldPauses
{
public:
    HeldPauses() = default;
    HeldPauses(const HeldPauses &) = delete;
    HeldPauses &operator=(const HeldPauses &) = delete;
    ~HeldPauses()
    {
        while (endOldest()) { }
    }

    /// What an engine is given to pause with.
    [[nodiscard]] ReconnectingAudioEngine::Pause pause()
    {
        return [this](std::chrono::milliseconds length) { return hold(this, length); };
    }

    /// The length of every pause asked for, in order.
    QList<std::chrono::milliseconds> asked;

    [[nodiscard]] int running() const { return int(m_running.size()); }
    /// Ends the oldest pause that still runs, as if its time had passed;
    /// false when none does.
    bool endOldest()
    {
        if (m_running.empty())
            return false;
        const Running oldest = m_running.front();
        m_running.pop_front();
        oldest.waiter.resume();
        return true;
    }
    /// Ends every running pause of `length`, as if that time had passed;
    /// false when none runs.
    bool end(std::chrono::milliseconds length)
    {
        std::deque<Running> ending;
        std::erase_if(m_running, [&](const Running &pause) {
            if (pause.length != length)
                return false;
            ending.push_back(pause);
            return true;
        });
        for (const Running &pause : ending)
            pause.waiter.resume();
        return !ending.empty();
    }

private:
    struct Running
    {
        std::chrono::milliseconds length;
        std::coroutine_handle<> waiter;
    };
    struct Awaiter
    {
        HeldPauses *pauses;
        std::chrono::milliseconds length;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            pauses->m_running.push_back({ length, waiter });
        }
        void await_resume() const noexcept { }
    };

    static QCoro::Task<> hold(HeldPauses *pauses, std::chrono::milliseconds length)
    {
        pauses->asked << length;
        Awaiter held { pauses, length };
        co_await held;
    }

    std::deque<Running> m_running;
};
