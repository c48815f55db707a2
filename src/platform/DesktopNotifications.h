#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief Notices on the desktop (the system's notification bubbles), for
/// what happens while the window is not in front. Clicking one comes back as
/// activated().
///
/// One implementation per system (the freedesktop notification server on a
/// Linux desktop); NoDesktopNotifications where there is none.
class DesktopNotifications : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application provides the desktop notices.")
    /// The user's choice whether notices show on the desktop at all; on at
    /// first. Callers ask it before show(), and an implementation on a real
    /// desktop drops notices while it is off.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    /// The notices of this desktop (freedesktop Notifications on the session
    /// bus), or NoDesktopNotifications (and one line in the log) when there is
    /// no session bus.
    [[nodiscard]] static DesktopNotifications *forSystem(QObject *parent = nullptr);

    using QObject::QObject;

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Shows a notice. `tag` names what it is about ("messages",
    /// "notifications"): a newer notice with the same tag replaces the one of
    /// that tag still shown, and a click on it comes back as activated(tag).
    /// Never blocks.
    virtual void show(const QString &summary, const QString &body, const QString &tag) = 0;

Q_SIGNALS:
    void activated(const QString &tag);
    void enabledChanged();

private:
    bool m_enabled = true;
};

/// @brief Where there is nothing to show notices on: show() does nothing.
class NoDesktopNotifications final : public DesktopNotifications
{
    Q_OBJECT

public:
    using DesktopNotifications::DesktopNotifications;

    void show(const QString &, const QString &, const QString &) override { }
};
