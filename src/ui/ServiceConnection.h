#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

/// @brief Whether the window works without the service: the application
/// started with a session the service could not be asked about. Offline,
/// the window shows a bar and the pages that need the service say so; the
/// application checks again every checkInterval and whenever the listener
/// asks, until the service answers.
class ServiceConnection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screens' context has the one connection.")
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
    /// What the window says while offline, in the bar and in place of a page.
    Q_PROPERTY(QString offlineText READ offlineText CONSTANT)

public:
    /// How long the window waits between two checks of the service.
    static constexpr std::chrono::seconds defaultCheckInterval { 30 };

    explicit ServiceConnection(QObject *parent = nullptr);

    [[nodiscard]] bool offline() const { return m_offline; }
    [[nodiscard]] static QString offlineText();

    /// Checks run every `interval` while offline (tests set a short one).
    void setCheckInterval(std::chrono::milliseconds interval);
    /// Offline, checks are due from now on; online, they stop.
    void setOffline(bool offline);

    /// The listener's "Try again": a check, at once, while offline.
    Q_INVOKABLE void tryAgain();

Q_SIGNALS:
    void offlineChanged();
    /// Time to ask the service whether it answers again.
    void checkDue();

private:
    QTimer m_checks;
    bool m_offline = false;
};
