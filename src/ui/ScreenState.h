#pragma once

#include "api/Api.h"
#include "api/ApiException.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <type_traits>

/// @brief What the state of every screen shares: its context (the API client,
/// the player, the window's services), whether it is loading, the text of its
/// last failed load, and the "still shown" rule.
///
/// A state made by QML takes the context its engine provides as it is made;
/// a state made in C++ is handed one with setContext().
///
/// Notification, one rule for every state: a field that changes with every
/// key or many times a second (a text being typed, a draft, an upload's
/// progress, the player's position) has a signal of its own, so that typing
/// does not rebuild the screen; the other fields of a screen, which change
/// when an answer or an action arrives, share changed(), after which the
/// view rebuilds what it shows.
///
/// A screen's operation hands its requests to load() or attempt(), which
/// apply the result only while the screen is still shown: a page that has
/// gone drops its answers without a rebuild or a message. Call them outside
/// a co_await expression (return or store the task, then await it): GCC 12
/// can destroy a temporary argument made inside one twice.
class ScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("A screen has a state of its own kind.")
    Q_PROPERTY(ScreenContext *context READ context WRITE setContext NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    /// Text of the last failed load; "" after a success.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    [[nodiscard]] ScreenContext *context() const { return m_context; }
    [[nodiscard]] Api *api() const;
    [[nodiscard]] VorPlayer *player() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }

    void setContext(ScreenContext *context);

    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    /// Any field changed: the view rebuilds.
    void changed();

protected:
    /// A screen that loads as soon as it is shown starts `loading`, so that
    /// it never shows its empty face first.
    explicit ScreenState(QObject *parent = nullptr, bool loading = false);

    /// A short message at the bottom of the window.
    void showMessage(const QString &text) const;
    [[nodiscard]] Navigator *navigator() const;

    /// Sets the text of the last failure ("" for none), for an operation that
    /// keeps `error` itself instead of running through load().
    void setError(const QString &text);

    /// Whether the screen `self` watches has gone while it waited for an
    /// answer, which is then dropped; the log says so, so that an answer
    /// dropped can be told from one that never came.
    template<typename State> [[nodiscard]] static bool gone(const QPointer<State> &self)
    {
        if (self)
            return false;
        logDroppedAnswer();
        return true;
    }

    /// A task that has already ended, for an operation with nothing to do.
    [[nodiscard]] static QCoro::Task<> nothingToDo();

    /// Runs a load: `loading` while `fetch` runs, then `apply` with its
    /// result, or its failure's text in `error`. Nothing happens after the
    /// screen has gone. `fetch` must not touch the state after it suspends.
    template<typename Result>
    QCoro::Task<> load(QCoro::Task<Result> fetch, std::type_identity_t<std::function<void(Result)>> apply)
    {
        setLoading(true);
        return reload(std::move(fetch), std::move(apply));
    }

    /// load() for a screen that keeps showing what it has while `fetch`
    /// runs (a reload after an action of its own).
    template<typename Result>
    QCoro::Task<> reload(QCoro::Task<Result> fetch, std::type_identity_t<std::function<void(Result)>> apply)
    {
        QPointer self(this);
        try {
            Result result = co_await std::move(fetch);
            if (gone(self))
                co_return;
            apply(std::move(result));
            m_error.clear();
        } catch (const std::exception &failure) {
            if (gone(self))
                co_return;
            m_error = errorText(failure);
        }
        m_loading = false;
        Q_EMIT changed();
    }

    /// Runs an action that changes something on the service: `apply` with
    /// its result, or its failure's text as a short message. True when it
    /// succeeded and the screen is still shown.
    template<typename Result>
    QCoro::Task<bool> attempt(
        QCoro::Task<Result> action, std::type_identity_t<std::function<void(Result)>> apply)
    {
        QPointer self(this);
        try {
            Result result = co_await std::move(action);
            if (!self)
                co_return false;
            apply(std::move(result));
            co_return true;
        } catch (const std::exception &failure) {
            if (self)
                showMessage(errorText(failure));
            co_return false;
        }
    }

private:
    void setLoading(bool loading);
    static void logDroppedAnswer();

    QPointer<ScreenContext> m_context;
    bool m_loading = false;
    QString m_error;
};
