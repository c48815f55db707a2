#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <deque>
#include <functional>

/// @brief The short messages at the bottom of the window: one at a time, in
/// the order asked, each for its own display time.
///
/// States reach it through the window's services; the message bar only
/// draws the fields below.
/// Between two messages the bar stays hidden for a moment, so that the next
/// one is seen to be a new message.
class MessageQueue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A message is on screen.
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    /// The text of the message on screen, or of the last one while the bar hides.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    /// The label of its action button; "" for a message without an action.
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    /// The message on screen is held (the pointer rests on it): its time
    /// stands still until it is let go.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)

public:
    static constexpr int defaultDurationMs = 4000;
    static constexpr std::chrono::milliseconds defaultDuration { defaultDurationMs };
    /// A message with an action stays at least this long: the user has to
    /// read it, decide and reach the button.
    static constexpr std::chrono::milliseconds actionDuration { 8000 };
    /// What is left of a held message's time once the pointer leaves it, at
    /// the least, so that it does not vanish the moment the pointer moves off.
    static constexpr std::chrono::milliseconds afterHold { 2000 };
    /// How long the bar stays hidden between two messages.
    static constexpr std::chrono::milliseconds pause { 300 };

    struct Message
    {
        QString text;
        QString actionText; ///< "" for no action
        std::function<void()> action;
        std::chrono::milliseconds duration = defaultDuration;
    };

    explicit MessageQueue(QObject *parent = nullptr);

    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString actionText() const { return m_actionText; }
    [[nodiscard]] bool held() const { return m_held; }
    void setHeld(bool held);
    /// Display time of the message on screen.
    [[nodiscard]] std::chrono::milliseconds currentDuration() const { return m_current.duration; }
    /// Messages waiting for their turn.
    [[nodiscard]] int waiting() const { return int(m_waiting.size()); }

    /// Queues a message; it shows at once when no other is on screen or waiting.
    void enqueue(Message message);
    /// The same for QML: `action` is a function called when the user presses
    /// the action button. Given an `owner`, it is called only while that
    /// object exists: a message may outlive the view whose function it holds.
    Q_INVOKABLE void show(const QString &text, const QString &actionText = QString(),
        const QJSValue &action = QJSValue(), int durationMs = defaultDurationMs, QObject *owner = nullptr);
    /// Runs the action of the message on screen and closes the message.
    Q_INVOKABLE void triggerAction();
    /// Closes the message on screen before its time.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();
    void heldChanged();
    /// A message was queued (it shows now or after those before it).
    void enqueued(const QString &text);

private:
    void showNext();
    void hideCurrent();
    void timeUp();

    std::deque<Message> m_waiting;
    Message m_current;
    bool m_showing = false;
    QString m_text;
    QString m_actionText;
    bool m_held = false;
    /// What the held message had left of its time when it was taken hold of.
    std::chrono::milliseconds m_heldRemaining { 0 };
    /// Runs the display time of the message on screen, then the pause after it.
    QTimer m_timer;
};
