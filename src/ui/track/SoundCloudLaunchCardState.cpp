/*
 * Plays one SoundCloud track in an embedded web view. startAsync() does its work once per card: it
 * silences the built-in player, checks the track's address, then lets showPlayer() prepare the
 * view and load the page. A bad address or an exception from the view ends in fail(). The card can
 * be destroyed during a wait, so its members are used again only after a QPointer has been
 * checked.
 */
#include "ui/track/SoundCloudLaunchCardState.h"

#include "config/Settings.h"
#include "config/SoundCloudSettings.h"
#include "core/Tasks.h"
#include "models/WebAddress.h"
#include "ui/widgets/WebLink.h"

#include <stdexcept>

namespace soundcloud {
namespace {

/// How the card's player looks and behaves, after the track's address.
constexpr QLatin1StringView playerOptions(
    "&color=%2399c2ff&auto_play=false&hide_related=true"
    "&show_comments=false&show_user=true&show_reposts=false&visual=true");

constexpr QLatin1StringView badState("Bad state: ");

} // namespace

QString playerAddress(const QUrl &playerUrl, const QString &externalUrl)
{
    // Scheme, host and port stay, so the settings decide only where the player is; its path is
    // fixed here.
    const QUrl origin = playerUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return origin.toString(QUrl::FullyEncoded) + QLatin1String("/player/?url=")
        + models::uriComponent(externalUrl.trimmed()) + playerOptions;
}

QString shownFailure(QString text)
{
    // Only the first match goes, wherever it stands: "Error: Bad state: closed" becomes "Error:
    // closed".
    const qsizetype at = text.indexOf(badState);
    if (at >= 0)
        text.remove(at, badState.size());
    return text;
}

} // namespace soundcloud

SoundCloudLaunchCardState::SoundCloudLaunchCardState(QObject *parent)
    : ScreenState(parent)
{ }

void SoundCloudLaunchCardState::setTrack(const Track &track)
{
    if (track == m_track)
        return;
    m_track = track;
    Q_EMIT changed();
}

void SoundCloudLaunchCardState::setWebView(WebView *webView)
{
    if (webView == m_webView)
        return;
    m_webView = webView;
    Q_EMIT changed();
}

QString SoundCloudLaunchCardState::externalAddress() const
{
    return m_track.externalUrl().value_or(QString()).trimmed();
}

QString SoundCloudLaunchCardState::domain() const
{
    const SoundCloudSettings *places = context() ? context()->soundCloud() : nullptr;
    return places ? places->domain() : QString::fromLatin1(settings::defaultSoundCloudDomain);
}

QUrl SoundCloudLaunchCardState::playerUrl() const
{
    const SoundCloudSettings *places = context() ? context()->soundCloud() : nullptr;
    return places ? places->playerUrl() : QUrl(QString::fromLatin1(settings::defaultSoundCloudPlayerUrl));
}

QString SoundCloudLaunchCardState::playerAddress() const
{
    return soundcloud::playerAddress(playerUrl(), externalAddress());
}

void SoundCloudLaunchCardState::start()
{
    if (m_started)
        return;
    tasks::start(startAsync(), "Starting the SoundCloud player");
}

QCoro::Task<> SoundCloudLaunchCardState::startAsync()
{
    if (m_started)
        co_return;
    // Set before the first wait, so a second call made while the built-in player is stopping
    // returns at once. Nothing resets it, which is why a failed card does not try again.
    m_started = true;
    QPointer self(this);
    // Before anything else, and whether or not SoundCloud's player can be
    // shown: a track in the player bar must not play over this one.
    if (VorPlayer *builtIn = player())
        co_await builtIn->stopAsync();
    if (!self)
        co_return;
    if (!models::isAddressOnDomain(externalAddress(), domain())) {
        fail(tr("This SoundCloud track has no valid external URL."));
        co_return;
    }
    const QUrl address = QUrl::fromEncoded(playerAddress().toLatin1(), QUrl::StrictMode);
    try {
        // m_webView is read only now, after the stop, so a view set during that wait is still
        // used; with none, showPlayer() throws and the card fails.
        co_await showPlayer(m_webView, address);
        if (!self)
            co_return;
        m_ready = true;
        Q_EMIT changed();
    } catch (const std::exception &error) {
        if (self)
            fail(soundcloud::shownFailure(errorText(error)));
    }
}

QCoro::Task<> SoundCloudLaunchCardState::showPlayer(QPointer<WebView> view, QUrl address)
{
    // The card may be gone after a wait in here, so this coroutine uses its own parameters and the
    // static tr(), but no member.
    const auto gone = [] { return std::runtime_error(tr("The web view has been closed.").toStdString()); };
    if (!view)
        throw gone();
    if (!view->runtimeVersion())
        throw std::runtime_error(view->unavailableReason().toStdString());
    co_await view->initialise();
    if (!view)
        throw gone();
    // Popups are denied before the page is loaded, so its scripts find the rule in place.
    co_await view->denyPopups();
    if (!view)
        throw gone();
    co_await view->load(address);
}

void SoundCloudLaunchCardState::fail(const QString &text)
{
    // Even an empty text counts as a failure, since failed() asks only whether a value is held.
    m_failure = text;
    Q_EMIT changed();
}

void SoundCloudLaunchCardState::openExternal() const
{
    links::openWebAddress(context() ? context()->launcher() : nullptr, externalAddress());
}
