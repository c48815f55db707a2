/*
 * Records each address the application opens and, when one carries a callback, works through the
 * script against that callback server. launch() queues the first visit, and visitNext() starts
 * each further one from the end of the one before, so visits are recorded in script order. The
 * requests need a running event loop.
 */
#include "FakeBrowser.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

FakeBrowser::FakeBrowser(QObject *parent)
    : UrlLauncher(parent)
{
    // Requests go straight to the callback server, whatever proxy the application uses.
    m_network.setProxy(QNetworkProxy::NoProxy);
}

bool FakeBrowser::launch(const QUrl &url)
{
    opened.append(url);
    if (!opens)
        return false;
    // Queued, so that launch() returns to its caller before the first request goes out.
    if (callbackAddress().isValid() && m_next < script.size())
        QMetaObject::invokeMethod(this, &FakeBrowser::visitNext, Qt::QueuedConnection);
    return true;
}

QUrl FakeBrowser::callbackAddress() const
{
    if (opened.isEmpty())
        return {};
    return QUrl(QUrlQuery(opened.last()).queryItemValue(QStringLiteral("callback"), QUrl::FullyDecoded));
}

bool FakeBrowser::waitForVisits(int timeoutMs)
{
    // Only scripted visits are added to the list; an empty script is done at once.
    return QTest::qWaitFor([this] { return visits.size() >= script.size(); }, timeoutMs);
}

FakeBrowser::Visit FakeBrowser::visit(const QString &target, int timeoutMs)
{
    std::optional<Visit> result;
    request(target, [&result](Visit visit) { result = std::move(visit); });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, timeoutMs))
        qWarning("FakeBrowser: no answer to %s", qPrintable(target));
    return result.value_or(Visit { target });
}

void FakeBrowser::visitNext()
{
    if (m_next >= script.size())
        return;
    // The position moves on before the request starts, so no target is requested twice.
    request(script[m_next++], [this](Visit visit) {
        visits.append(std::move(visit));
        visitNext();
    });
}

void FakeBrowser::request(const QString &target, std::function<void(Visit)> done)
{
    const QUrl callback = callbackAddress();
    // "?code=abc" is the callback address itself with that query, as the
    // service's redirect makes it; a path is a guess at another address there.
    const QUrl address = target.startsWith(u'?')
        ? QUrl::fromEncoded(callback.toEncoded(QUrl::RemoveQuery) + target.toUtf8())
        : QUrl::fromEncoded(
            QStringLiteral("http://%1:%2%3").arg(callback.host()).arg(callback.port()).arg(target).toUtf8());
    QNetworkReply *reply = m_network.get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [reply, target, done = std::move(done)] {
        reply->deleteLater();
        Visit visit { target };
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Any HTTP status counts as an answer, 404 included; a refused connection has no status
        // attribute and leaves 0.
        visit.answered = status.isValid();
        visit.status = status.toInt();
        visit.contentType = reply->rawHeader("Content-Type");
        visit.body = reply->readAll();
        done(std::move(visit));
    });
}
