#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

/// @brief When the shell's header (the user, the unread counts) loads again by
/// itself, so that the badges move while nobody opens a page.
///
/// Every two minutes, and when the window comes to the front after a minute
/// or more elsewhere; never sooner than half a minute after the last load,
/// whatever started it (a refresh, a changed profile), so that switching
/// windows back and forth does not flood the service.
class HeaderSchedule : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::milliseconds()>;

    static constexpr std::chrono::milliseconds period = std::chrono::minutes(2);
    static constexpr std::chrono::milliseconds awayLongEnough = std::chrono::minutes(1);
    static constexpr std::chrono::milliseconds shortestGap = std::chrono::seconds(30);

    explicit HeaderSchedule(QObject *parent = nullptr);

    /// Replaces the steady clock the schedule reads, for tests.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    /// A load of the header begins now, whatever started it.
    void loading();
    /// The window came to the front, or went behind another.
    void setWindowActive(bool active);
    /// Whether the window is in front, as last told.
    [[nodiscard]] bool windowActive() const { return m_windowActive; }
    /// Says due() when a period has passed since the last load: the timer
    /// calls it, and tests after moving their clock.
    void poll();

Q_SIGNALS:
    /// The header should load again now.
    void due();

private:
    [[nodiscard]] std::chrono::milliseconds now() const { return m_clock(); }
    [[nodiscard]] bool sinceLastLoadAtLeast(std::chrono::milliseconds gap) const;

    Clock m_clock;
    QTimer m_timer;
    std::optional<std::chrono::milliseconds> m_lastLoad;
    std::optional<std::chrono::milliseconds> m_inactiveSince;
    bool m_windowActive = true;
};
