#pragma once

#include "config/SoundCloudSettings.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/MessageQueue.h"
#include "platform/UrlLauncher.h"
#include "ui/Navigator.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// @brief What the window offers every screen and every state: the way to
/// other pages, short messages at the bottom, dialogs, the system's browser
/// and the clipboard.
///
/// The window makes one and hands it to the sign-in screen and the shell,
/// which hand it on to their pages and states; tests make one of stand-ins.
class WindowServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY changed)
    Q_PROPERTY(MessageQueue *messages READ messages WRITE setMessages NOTIFY changed)
    Q_PROPERTY(Dialogs *dialogs READ dialogs WRITE setDialogs NOTIFY changed)
    Q_PROPERTY(UrlLauncher *launcher READ launcher WRITE setLauncher NOTIFY changed)
    Q_PROPERTY(Clipboard *clipboard READ clipboard WRITE setClipboard NOTIFY changed)
    /// Where SoundCloud tracks play; null means SoundCloud's real places.
    Q_PROPERTY(SoundCloudSettings *soundCloud READ soundCloud WRITE setSoundCloud NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] Navigator *navigator() const { return m_navigator; }
    [[nodiscard]] MessageQueue *messages() const { return m_messages; }
    [[nodiscard]] Dialogs *dialogs() const { return m_dialogs; }
    [[nodiscard]] UrlLauncher *launcher() const { return m_launcher; }
    [[nodiscard]] Clipboard *clipboard() const { return m_clipboard; }
    [[nodiscard]] SoundCloudSettings *soundCloud() const { return m_soundCloud; }

    void setNavigator(Navigator *navigator);
    void setMessages(MessageQueue *messages);
    void setDialogs(Dialogs *dialogs);
    void setLauncher(UrlLauncher *launcher);
    void setClipboard(Clipboard *clipboard);
    void setSoundCloud(SoundCloudSettings *soundCloud);

    /// A short message at the bottom of the window, for the standard time.
    Q_INVOKABLE void showMessage(const QString &text) const;

Q_SIGNALS:
    void changed();

private:
    QPointer<Navigator> m_navigator;
    QPointer<MessageQueue> m_messages;
    QPointer<Dialogs> m_dialogs;
    QPointer<UrlLauncher> m_launcher;
    QPointer<Clipboard> m_clipboard;
    QPointer<SoundCloudSettings> m_soundCloud;
};
