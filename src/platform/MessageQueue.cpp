/*
 * Shows queued messages one after another with a single timer that has two meanings: while a
 * message shows it measures the display time, otherwise the pause before the next one. enqueue
 * calls showNext only when neither is under way; from then on timeUp alternates between
 * hideCurrent and showNext until nothing waits. setHeld stops and resumes the timer during a
 * display.
 */
#include "platform/MessageQueue.h"

#include "platform/PlatformLog.h"

#include <QPointer>
#include <algorithm>

MessageQueue::MessageQueue(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MessageQueue::timeUp);
}

void MessageQueue::enqueue(Message message)
{
    Q_EMIT enqueued(message.text);
    m_waiting.push_back(std::move(message));
    // An active timer with nothing showing means the pause is running; timeUp will then fetch this
    // message in its turn.
    if (!m_showing && !m_timer.isActive())
        showNext();
}

void MessageQueue::show(
    const QString &text, const QString &actionText, const QJSValue &action, int durationMs, QObject *owner)
{
    Message message { text, actionText, {}, std::chrono::milliseconds(durationMs) };
    if (action.isCallable()) {
        // A null QPointer alone cannot tell an owner that was destroyed from one never given, so
        // owned records which it was.
        message.action = [action, owned = owner != nullptr, owner = QPointer(owner)]() mutable {
            if (owned && !owner)
                return;
            const QJSValue result = action.call();
            if (result.isError())
                qCWarning(lcPlatform).noquote() << "The action of a message failed:" << result.toString();
        };
    }
    enqueue(std::move(message));
}

void MessageQueue::triggerAction()
{
    if (!m_showing)
        return;
    // Closed first, so that a message the action shows queues behind nothing.
    const std::function<void()> action = std::move(m_current.action);
    // hideCurrent clears the stored action, so it has to be moved out before this call.
    hideCurrent();
    if (action)
        action();
}

void MessageQueue::dismiss()
{
    if (m_showing)
        hideCurrent();
}

void MessageQueue::showNext()
{
    if (m_waiting.empty())
        return;
    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (!m_current.actionText.isEmpty())
        m_current.duration = std::max(m_current.duration, actionDuration);
    m_showing = true;
    m_text = m_current.text;
    m_actionText = m_current.actionText;
    // No timer runs for a message that appears while held; setHeld(false) starts it from
    // m_heldRemaining.
    if (m_held)
        m_heldRemaining = m_current.duration;
    else
        m_timer.start(m_current.duration);
    Q_EMIT changed();
}

void MessageQueue::setHeld(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    // Only the display time stands still; the pause between two messages runs on.
    if (m_showing) {
        if (held) {
            m_heldRemaining = m_timer.remainingTimeAsDuration();
            m_timer.stop();
        } else {
            // A 4000 ms message taken hold of after 3500 ms has 500 ms left and gets 2000.
            m_timer.start(std::max(m_heldRemaining, afterHold));
        }
    }
    Q_EMIT heldChanged();
}

void MessageQueue::hideCurrent()
{
    m_showing = false;
    m_current.action = nullptr;
    m_timer.stop();
    if (!m_waiting.empty())
        m_timer.start(pause);
    Q_EMIT changed();
}

void MessageQueue::timeUp()
{
    if (m_showing)
        hideCurrent();
    else
        showNext();
}
