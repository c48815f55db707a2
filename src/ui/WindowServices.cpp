/*
 * Holds the window's services in guarded pointers, so one destroyed elsewhere reads as null. Each
 * setter stores through dependency::assign() and emits the shared changed() only when the pointer
 * differs, so handing over the same service twice does not disturb the views.
 */
#include "ui/WindowServices.h"

#include "ui/Dependency.h"

void WindowServices::setNavigator(Navigator *navigator)
{
    if (dependency::assign(m_navigator, navigator))
        Q_EMIT changed();
}

void WindowServices::setMessages(MessageQueue *messages)
{
    if (dependency::assign(m_messages, messages))
        Q_EMIT changed();
}

void WindowServices::setDialogs(Dialogs *dialogs)
{
    if (dependency::assign(m_dialogs, dialogs))
        Q_EMIT changed();
}

void WindowServices::setLauncher(UrlLauncher *launcher)
{
    if (dependency::assign(m_launcher, launcher))
        Q_EMIT changed();
}

void WindowServices::setClipboard(Clipboard *clipboard)
{
    if (dependency::assign(m_clipboard, clipboard))
        Q_EMIT changed();
}

void WindowServices::setSoundCloud(SoundCloudSettings *soundCloud)
{
    if (dependency::assign(m_soundCloud, soundCloud))
        Q_EMIT changed();
}

void WindowServices::showMessage(const QString &text) const
{
    // Without a message queue the text is dropped.
    if (m_messages)
        m_messages->show(text);
}
