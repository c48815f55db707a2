/*
 * Shows a web page inside a host item, either in a separate process or, when that is ruled out, in
 * a Qt WebEngine view created in this one. initialise() makes the choice and has to succeed before
 * denyPopups() and load(), which pass the call to the separate process if there is one and
 * otherwise act on the local view. The local view asks back through allowsNavigation() and
 * windowRefused(). dispose() ends whichever of the two exists, and initialise() throws from then
 * on.
 */
#include "platform/EmbeddedWebView.h"

#include "platform/PlatformLog.h"
#include "platform/WebViewRuntime.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <stdexcept>

namespace {

// The surface is made from QML because Qt WebEngine's view is a QML type
// only; its handlers hand every decision back to the C++ object.
const char surfaceQml[] = R"(
import QtQuick
import QtWebEngine

WebEngineView {
    required property QtObject rules

    anchors.fill: parent
    profile: WebEngineProfile { offTheRecord: true }
    onNavigationRequested: function(request) {
        if (!rules.allowsNavigation(request.url, request.isMainFrame))
            request.reject()
    }
    // A request that is not opened in a view is dropped.
    onNewWindowRequested: function(request) { rules.windowRefused() }
}
)";

// Translates when called, so callers mark their literals with QT_TRANSLATE_NOOP under the same
// "webview" context for the lookup to match.
std::runtime_error failure(const char *text)
{
    return std::runtime_error(QCoreApplication::translate("webview", text).toStdString());
}

} // namespace

EmbeddedWebView::EmbeddedWebView(QObject *parent)
    : WebView(parent)
{ }

EmbeddedWebView::~EmbeddedWebView()
{
    dispose();
}

void EmbeddedWebView::setHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    m_host = host;
    if (m_view)
        m_view->setParentItem(host);
    if (m_separate)
        m_separate->setHost(host);
    Q_EMIT hostChanged();
}

std::optional<QString> EmbeddedWebView::runtimeVersion() const
{
    return webview::runtimeVersion();
}

QString EmbeddedWebView::unavailableReason() const
{
    return webview::unavailableReason();
}

QCoro::Task<> EmbeddedWebView::initialise()
{
    if (m_disposed)
        throw failure(QT_TRANSLATE_NOOP("webview", "The web view has been closed."));
    if (active())
        co_return;
    // Never tried where the engine cannot run: as root with its sandbox on,
    // Chromium would end the whole application.
    if (const QString unavailable = unavailableReason(); !unavailable.isEmpty())
        throw std::runtime_error(unavailable.toStdString());
    if (m_inThisProcess || !WebPageProcess::available()) {
        createSurface();
        co_return;
    }
    m_separate = std::make_unique<WebPageProcess>();
    // The object may be destroyed during the wait below; members are touched afterwards only if
    // this pointer still holds.
    QPointer self(this);
    try {
        co_await m_separate->start(m_host);
    } catch (...) {
        // Dropping the failed process lets a later initialise() start afresh and keeps load() from
        // being sent to it.
        if (self)
            m_separate.reset();
        throw;
    }
    // dispose() may have run during the wait; it has then reset m_separate and announced the
    // change itself.
    if (self && m_separate)
        Q_EMIT activeChanged();
}

void EmbeddedWebView::createSurface()
{
    QQmlEngine *engine = m_host ? qmlEngine(m_host) : nullptr;
    if (!engine)
        throw failure(QT_TRANSLATE_NOOP("webview", "The web view has no place in a window to show in."));

    QQmlComponent component(engine);
    component.setData(
        QByteArray(surfaceQml), QUrl(QStringLiteral("qrc:/Vorsai/platform/EmbeddedWebView.qml")));
    // The surface declares `rules` as required, so it must be passed at creation. Its handlers
    // call this object's methods by name, which must match the QML text.
    auto *view = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
        { { QStringLiteral("rules"), QVariant::fromValue(static_cast<QObject *>(this)) } },
        qmlContext(m_host)));
    if (!view) {
        qCWarning(lcPlatform) << "The web view could not be created:" << component.errorString();
        throw failure(QT_TRANSLATE_NOOP(
            "webview", "Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed."));
    }
    // Keeps the QML engine's garbage collector from deleting the view, which dispose() deletes.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParentItem(m_host);
    m_view = view;
    Q_EMIT activeChanged();
}

QQuickItem *EmbeddedWebView::surfaceOrThrow() const
{
    if (!m_view)
        throw failure(QT_TRANSLATE_NOOP("webview", "The web view has not been started."));
    return m_view;
}

QCoro::Task<> EmbeddedWebView::denyPopups()
{
    if (m_separate) {
        co_await m_separate->denyPopups();
        co_return;
    }
    // Settings are reached by property name; setProperty() returns false when no such property is
    // declared, which ends in the exception below.
    auto *settings = surfaceOrThrow()->property("settings").value<QObject *>();
    // Scripts get no window at all (window.open() answers null); a link that
    // asks for a new window reaches windowRefused() and opens nothing.
    if (!settings || !settings->setProperty("javascriptCanOpenWindows", false))
        throw failure(
            QT_TRANSLATE_NOOP("webview", "The web view does not let its pop-up windows be turned off."));
    co_return;
}

QCoro::Task<> EmbeddedWebView::load(QUrl address)
{
    if (m_separate) {
        co_await m_separate->load(address);
        co_return;
    }
    QQuickItem *view = surfaceOrThrow();
    // Set before the address, because the navigation that follows is checked against this host.
    m_allowedHost = address.host().toLower();
    view->setProperty("url", address);
    co_return;
}

void EmbeddedWebView::dispose()
{
    m_disposed = true;
    if (m_separate) {
        m_separate.reset(); // its program ends
        Q_EMIT activeChanged();
    }
    if (!m_view)
        return;
    // Deleted now, not later: the page and its process go with the view, and
    // a card that is closing must not leave them behind.
    delete m_view.data();
    Q_EMIT activeChanged();
}

bool EmbeddedWebView::allowsNavigation(const QUrl &url, bool mainFrame) const
{
    if (!mainFrame)
        return true;
    const bool allowed = !m_allowedHost.isEmpty() && url.host().toLower() == m_allowedHost;
    if (!allowed)
        qCInfo(lcPlatform)
            << "The web view stays on its player's host; a page on another host was not opened.";
    return allowed;
}

void EmbeddedWebView::windowRefused()
{
    qCInfo(lcPlatform) << "The web view refused a window its page asked for.";
}
