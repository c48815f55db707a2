/*
 * Turns signal-and-answer exchanges with QML into coroutines that callers can await. Each request
 * wraps its signal in a lambda and passes it to ask(), directly or through a helper that converts
 * the raw QVariant. ask() keeps a promise in m_open under the request's number and suspends;
 * answer(), or the destructor, fulfils it and the waiting coroutine resumes.
 */
#include "platform/QmlDialogs.h"

#include <QCoroFuture>
#include <QUrl>

QmlDialogs::QmlDialogs(QObject *parent)
    : Dialogs(parent)
{ }

QmlDialogs::~QmlDialogs()
{
    // A flow waiting for a dialog of a window that is gone resumes with nothing.
    for (auto &[request, promise] : m_open) {
        // An invalid value, which the checks after each wait turn into an empty result.
        promise.addResult(QVariant());
        promise.finish();
    }
}

template<typename Emit> QCoro::Task<QVariant> QmlDialogs::ask(Emit emitRequest)
{
    const int request = ++m_lastRequest;
    QPromise<QVariant> &promise = m_open[request];
    promise.start();
    // Taken before the signal goes out: a receiver that calls answer() at once erases the map
    // entry, leaving `promise` dangling.
    QFuture<QVariant> answered = promise.future();
    emitRequest(request);
    // The future outlives this object, so the wait ends even when the window
    // is destroyed first; `this` is not touched after it.
    co_return co_await answered;
}

void QmlDialogs::answer(int request, const QVariant &value)
{
    const auto open = m_open.find(request);
    if (open == m_open.end())
        return;
    // Taken out of the map before it is fulfilled, so a second answer with this number finds
    // nothing.
    QPromise<QVariant> promise = std::move(open->second);
    m_open.erase(open);
    promise.addResult(value);
    promise.finish();
}

QCoro::Task<std::optional<bool>> QmlDialogs::confirm(
    QString title, QString text, QString confirmLabel, Consequence consequence)
{
    const bool destructive = consequence == Consequence::Destructive;
    const QVariant answered = co_await ask(
        [&](int request) { Q_EMIT confirmRequested(request, title, text, confirmLabel, destructive); });
    // Undefined or null must not reach toBool(), which would make it false, the same as a refusal.
    if (!answered.isValid() || answered.isNull())
        co_return std::nullopt;
    co_return answered.toBool();
}

template<typename Emit> QCoro::Task<std::optional<QString>> QmlDialogs::askText(Emit emitRequest)
{
    const QVariant answered = co_await ask(std::move(emitRequest));
    // An empty text passes this check and is returned as an answer.
    if (!answered.isValid() || answered.isNull())
        co_return std::nullopt;
    co_return answered.toString();
}

QCoro::Task<std::optional<QString>> QmlDialogs::prompt(QString title, QString label, bool hidden)
{
    co_return co_await askText([&](int request) { Q_EMIT promptRequested(request, title, label, hidden); });
}

template<typename Emit> QCoro::Task<std::optional<QString>> QmlDialogs::askLocalFile(Emit emitRequest)
{
    const QVariant answered = co_await ask(std::move(emitRequest));
    const QUrl file = answered.toUrl();
    if (!file.isLocalFile())
        co_return std::nullopt;
    co_return file.toLocalFile();
}

QCoro::Task<std::optional<QString>> QmlDialogs::openFile(
    QString title, QStringList nameFilters, QString folder)
{
    const QUrl start = folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
    co_return co_await askLocalFile(
        [&](int request) { Q_EMIT openFileRequested(request, title, nameFilters, start); });
}

QCoro::Task<std::optional<QString>> QmlDialogs::saveFile(
    QString title, QStringList nameFilters, QString suggestedPath)
{
    const QUrl suggested = QUrl::fromLocalFile(suggestedPath);
    co_return co_await askLocalFile(
        [&](int request) { Q_EMIT saveFileRequested(request, title, nameFilters, suggested); });
}

QCoro::Task<QVariant> QmlDialogs::open(QUrl view, QVariantMap inputs)
{
    const QVariant answered
        = co_await ask([&](int request) { Q_EMIT dialogRequested(request, view, inputs); });
    // Null becomes an invalid value too, so callers need only test isValid().
    if (!answered.isValid() || answered.isNull())
        co_return QVariant();
    co_return answered;
}
