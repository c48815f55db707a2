#pragma once

#include "models/Track.h"
#include "platform/WebView.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace soundcloud {

/// The address of SoundCloud's embeddable player for the track at
/// `externalUrl` (trimmed): `playerUrl` with the path /player/, the track's
/// address as the `url` parameter (encoded as a URI component) and the
/// options of the card's player (no auto-start, the visual layout in the
/// card's accent, the uploader shown; related tracks, comments and reposts
/// hidden).
[[nodiscard]] QString playerAddress(const QUrl &playerUrl, const QString &externalUrl);

/// A failure's text as the card shows it: a state error reads "Bad state: "
/// followed by its message, and only the message is shown.
[[nodiscard]] QString shownFailure(QString text);

} // namespace soundcloud

/// @brief The card on a SoundCloud track's page that plays the track in
/// SoundCloud's own embeddable player, in an embedded web view.
///
/// start() stops the built-in player first, so the two never play over each
/// other, then hands the player page to the web view. When the track's
/// outside address is not on SoundCloud or the web view cannot run, the card
/// keeps a `failure` instead and offers the address in the system's browser.
/// The places of SoundCloud come from the window's services (real ones by
/// default).
class SoundCloudLaunchCardState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// The SoundCloud track; only its outside address is used.
    Q_PROPERTY(Track track READ track WRITE setTrack NOTIFY changed)
    /// The web view the player page is shown in; the card owns it.
    Q_PROPERTY(WebView *webView READ webView WRITE setWebView NOTIFY changed)
    /// The player page has been handed to the web view.
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    /// A failure was met; the card shows its fallback for good.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    /// Why the player cannot be shown; "" while nothing failed.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    /// The address the web view is given for this track.
    Q_PROPERTY(QString playerAddress READ playerAddress NOTIFY changed)

public:
    explicit SoundCloudLaunchCardState(QObject *parent = nullptr);

    [[nodiscard]] Track track() const { return m_track; }
    [[nodiscard]] WebView *webView() const { return m_webView; }
    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] bool failed() const { return m_failure.has_value(); }
    [[nodiscard]] QString failure() const { return m_failure.value_or(QString()); }
    [[nodiscard]] QString playerAddress() const;

    void setTrack(const Track &track);
    void setWebView(WebView *webView);

    /// Runs startAsync() the first time; later calls do nothing, so a card
    /// that is shown again does not start again.
    Q_INVOKABLE void start();
    /// Stops the built-in player and waits for it, checks the track's
    /// address and shows the player page, or sets `failure`.
    QCoro::Task<> startAsync();
    /// Opens the track's outside address in the system's browser ("Open on
    /// SoundCloud"). It checks no host: any web address the track names opens.
    Q_INVOKABLE void openExternal() const;

private:
    /// The track's outside address, trimmed; "" when it has none.
    [[nodiscard]] QString externalAddress() const;
    [[nodiscard]] QString domain() const;
    [[nodiscard]] QUrl playerUrl() const;
    QCoro::Task<> showPlayer(QPointer<WebView> view, QUrl address);
    void fail(const QString &text);

    Track m_track;
    QPointer<WebView> m_webView;
    bool m_started = false;
    bool m_ready = false;
    std::optional<QString> m_failure;
};
