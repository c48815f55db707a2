#pragma once

#include "platform/WebPageProcess.h"
#include "platform/WebView.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

/// @brief The web view of the desktop: a Qt WebEngine view that fills `host`,
/// a QML item of the card.
///
/// Each view has a private, off-the-record profile, so nothing a page stores
/// (cookies, caches) outlives it or reaches the disk, and its page process
/// ends when the view is disposed.
///
/// Where it can, the view runs in a program of its own (WebPageProcess) that
/// ends when the view is disposed, so the web engine gives back all it held;
/// elsewhere it runs here, and the engine stays loaded once started.
class EmbeddedWebView : public WebView
{
    Q_OBJECT
    QML_ELEMENT
    /// The item the browser surface fills; it follows the item's size.
    Q_PROPERTY(QQuickItem *host READ host WRITE setHost NOTIFY hostChanged)
    /// Whether the browser surface exists (between initialise() and dispose()).
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit EmbeddedWebView(QObject *parent = nullptr);
    ~EmbeddedWebView() override;

    [[nodiscard]] QQuickItem *host() const { return m_host; }
    void setHost(QQuickItem *host);
    [[nodiscard]] bool active() const { return m_view || m_separate; }
    /// The browser surface, for tests; null when there is none.
    [[nodiscard]] QQuickItem *surface() const { return m_view; }
    /// The view runs in this process, whatever else could run it; for the
    /// program that runs views on the application's behalf.
    void keepInThisProcess() { m_inThisProcess = true; }

    [[nodiscard]] std::optional<QString> runtimeVersion() const override;
    [[nodiscard]] QString unavailableReason() const override;
    QCoro::Task<> initialise() override;
    QCoro::Task<> denyPopups() override;
    QCoro::Task<> load(QUrl address) override;
    void dispose() override;

    /// Asked by the page's surface before a frame navigates: the main frame
    /// stays on the host of the loaded address; frames inside it may load
    /// what the page wants.
    Q_INVOKABLE bool allowsNavigation(const QUrl &url, bool mainFrame) const;
    /// Told by the page's surface that the page asked for a window, which is
    /// not opened.
    Q_INVOKABLE void windowRefused();

Q_SIGNALS:
    void hostChanged();
    void activeChanged();

private:
    [[nodiscard]] QQuickItem *surfaceOrThrow() const;
    void createSurface();

    QPointer<QQuickItem> m_host;
    QPointer<QQuickItem> m_view;
    /// The program the view runs in instead, when it does.
    std::unique_ptr<WebPageProcess> m_separate;
    QString m_allowedHost;
    bool m_inThisProcess = false;
    bool m_disposed = false;
};
