/*
 * Translates between the player's media controls and two D-Bus interfaces. Property reads fetch
 * the state kept in MprisMediaControls and convert it with the mpris helpers; method calls and
 * property writes are checked, converted and emitted as request signals of the same object. The
 * adaptors keep no playback state of their own, so a write shows in later reads only once the
 * controls have been given the new value. announced gathers the properties that MprisMediaControls
 * compares to find what changed.
 */
#include "platform/MprisAdaptors.h"

#include "core/Pairs.h"
#include "core/Saturating.h"
#include "platform/MprisMediaControls.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QGuiApplication>
#include <QMetaProperty>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace mpris {

// Saturates rather than overflows, since the count grows a thousandfold: 1500 ms become 1500000
// microseconds.
qlonglong wireTime(MediaControls::Milliseconds time)
{
    return saturating::durationCast<std::chrono::microseconds>(time).count();
}

MediaControls::Milliseconds timeOf(qlonglong microseconds)
{
    // Rounded, not truncated: 1499 microseconds give 1 ms, 1500 give 2 and -1500 give -2.
    return saturating::round<MediaControls::Milliseconds>(std::chrono::microseconds { microseconds });
}

QString trackPath(std::optional<qint64> trackId)
{
    if (!trackId)
        return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    // Track 42 becomes /org/vorsai/track/42. SetPosition compares whole paths built here, so the
    // metadata and that check have to keep using the same function.
    return QStringLiteral("/org/vorsai/track/%1").arg(*trackId);
}

QVariantMap metadataMap(const MediaControls::Metadata &metadata)
{
    // The track id is the one entry that is present in every case, with the "no track" path when
    // there is no id.
    QVariantMap map { { QStringLiteral("mpris:trackid"),
        QVariant::fromValue(QDBusObjectPath(trackPath(metadata.trackId))) } };
    // Clients show an absent entry as unknown, an empty one as empty.
    const auto insertText = [&map](const QString &key, const QString &text) {
        if (!text.isEmpty())
            map.insert(key, text);
    };
    insertText(QStringLiteral("xesam:title"), metadata.title);
    insertText(QStringLiteral("xesam:url"), metadata.url);
    insertText(QStringLiteral("mpris:artUrl"), metadata.coverUrl);
    if (!metadata.artists.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), metadata.artists);
    // A length of zero or less counts as unknown; Seek and SetPosition refuse on the same
    // condition.
    if (metadata.length.count() > 0)
        map.insert(QStringLiteral("mpris:length"), wireTime(metadata.length));
    return map;
}

namespace {

/// Every loop with its name in the standard.
constexpr std::pair<MediaControls::Loop, QLatin1StringView> loopStatuses[] = {
    { MediaControls::Loop::None, QLatin1StringView("None") },
    { MediaControls::Loop::Track, QLatin1StringView("Track") },
    { MediaControls::Loop::Playlist, QLatin1StringView("Playlist") },
};

} // namespace

QString loopStatus(MediaControls::Loop loop)
{
    // A loop value that the table lacks is reported as "None".
    return pairs::secondOf(loopStatuses, loop).value_or(QLatin1StringView("None"));
}

std::optional<MediaControls::Loop> loopOf(const QString &status)
{
    return pairs::firstOf(loopStatuses, status);
}

} // namespace mpris

// The controls are passed on as the parent because Qt exports the adaptors it finds among the
// children of a registered object; the parent also deletes them.
MprisApplication::MprisApplication(MprisMediaControls *controls)
    : QDBusAbstractAdaptor(controls)
    , m_controls(controls)
{ }

QString MprisApplication::identity() const
{
    return QGuiApplication::applicationDisplayName();
}

QString MprisApplication::desktopEntry() const
{
    return QGuiApplication::desktopFileName();
}

void MprisApplication::Raise()
{
    Q_EMIT m_controls->raiseRequested();
}

void MprisApplication::Quit()
{
    Q_EMIT m_controls->quitRequested();
}

MprisPlayer::MprisPlayer(MprisMediaControls *controls)
    : QDBusAbstractAdaptor(controls)
    , m_controls(controls)
{ }

QVariantMap MprisPlayer::announced() const
{
    QVariantMap values;
    const QMetaObject *type = metaObject();
    // Starting at propertyOffset leaves out what QObject and QDBusAbstractAdaptor declare. The
    // names go out exactly as written in Q_PROPERTY, so a property added there is announced
    // without any change here.
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        // Clients move the position on their own and learn of jumps from Seeked.
        if (QLatin1StringView(property.name()) != QLatin1StringView("Position"))
            values.insert(QString::fromLatin1(property.name()), property.read(this));
    }
    return values;
}

QString MprisPlayer::playbackStatus() const
{
    switch (m_controls->playback()) {
    case MediaControls::Playback::Playing:
        return QStringLiteral("Playing");
    case MediaControls::Playback::Paused:
        return QStringLiteral("Paused");
    case MediaControls::Playback::Stopped:
        // Stopped leaves the switch for the shared return below, which also covers a value outside
        // the enumeration.
        break;
    }
    return QStringLiteral("Stopped");
}

void MprisPlayer::setRate(double rate)
{
    // A client that writes 0 gets a pause request, which Pause still drops while nothing is
    // controllable. The rate read back stays 1.
    if (rate == 0)
        Pause();
}

QVariantMap MprisPlayer::metadata() const
{
    return mpris::metadataMap(m_controls->metadata());
}

double MprisPlayer::volume() const
{
    return m_controls->volume();
}

void MprisPlayer::setVolume(double volume)
{
    // std::clamp lets NaN through, hence the check before it. Infinities are dropped as well,
    // while finite values are pulled into range: 1.3 asks for 1.0 and -0.2 for 0.0.
    if (std::isfinite(volume))
        Q_EMIT m_controls->volumeRequested(std::clamp(volume, 0.0, 1.0));
}

qlonglong MprisPlayer::position() const
{
    return mpris::wireTime(m_controls->position());
}

bool MprisPlayer::shuffle() const
{
    return m_controls->shuffle();
}

void MprisPlayer::setShuffle(bool shuffle)
{
    Q_EMIT m_controls->shuffleRequested(shuffle);
}

QString MprisPlayer::loopStatus() const
{
    return mpris::loopStatus(m_controls->loop());
}

void MprisPlayer::setLoopStatus(const QString &status)
{
    // An unknown name gives an empty optional, so no request is emitted and the loop stays as it
    // is.
    if (const auto loop = mpris::loopOf(status))
        Q_EMIT m_controls->loopRequested(*loop);
}

bool MprisPlayer::controllable() const
{
    return m_controls->controllable();
}

// Serves as both the CanGoNext property and the condition in Next, so what clients read and what a
// call does agree.
bool MprisPlayer::canGoNext() const
{
    return controllable() && m_controls->canGoNext();
}

bool MprisPlayer::canGoPrevious() const
{
    return controllable() && m_controls->canGoPrevious();
}

// Arguments is deduced from the signal alone: type_identity_t keeps the values passed out of the
// deduction, so they convert to the signal's parameter types instead of causing a mismatch.
template<typename... Arguments>
void MprisPlayer::requestWhileControllable(
    void (MediaControls::*request)(Arguments...), std::type_identity_t<Arguments>... arguments)
{
    if (controllable())
        Q_EMIT std::invoke(request, m_controls, arguments...);
}

void MprisPlayer::Play()
{
    requestWhileControllable(&MediaControls::playRequested);
}

void MprisPlayer::Pause()
{
    requestWhileControllable(&MediaControls::pauseRequested);
}

void MprisPlayer::PlayPause()
{
    requestWhileControllable(&MediaControls::playPauseRequested);
}

void MprisPlayer::Stop()
{
    // Needs no track: CanControl, always true, is what allows it.
    Q_EMIT m_controls->stopRequested();
}

void MprisPlayer::Next()
{
    if (canGoNext())
        Q_EMIT m_controls->nextRequested();
}

void MprisPlayer::Previous()
{
    if (canGoPrevious())
        Q_EMIT m_controls->previousRequested();
}

void MprisPlayer::Seek(qlonglong Offset)
{
    // Without a length there is no end to hold the jump to: refused, as the
    // standard allows.
    if (m_controls->metadata().length.count() <= 0)
        return;
    // A negative offset asks to go back. Only the offset is passed on; keeping the target inside
    // the track is left to whoever handles the request.
    requestWhileControllable(&MediaControls::seekByRequested, mpris::timeOf(Offset));
}

void MprisPlayer::SetPosition(const QDBusObjectPath &TrackId, qlonglong Position)
{
    // The standard's guard against a request meant for a track that has
    // since been replaced.
    const MediaControls::Metadata &current = m_controls->metadata();
    // The id is tested first because without one trackPath yields the "no track" path, which a
    // client could send back and so match.
    if (!current.trackId || TrackId.path() != mpris::trackPath(current.trackId))
        return;
    const bool lengthKnown = current.length.count() > 0;
    // Compared in microseconds, before rounding. Both ends are allowed: a track of 200000 ms
    // accepts 0 to 200000000.
    if (!lengthKnown || Position < 0 || Position > mpris::wireTime(current.length))
        return;
    requestWhileControllable(&MediaControls::positionRequested, *current.trackId, mpris::timeOf(Position));
}

void MprisPlayer::OpenUri(const QString &, const QDBusMessage &message)
{
    // Tells Qt not to send its own empty reply when the slot returns; the error sent by hand is
    // then the only answer to the call.
    message.setDelayedReply(true);
    m_controls->bus().send(message.createErrorReply(
        QDBusError::NotSupported, QStringLiteral("Vorsai does not open addresses from outside.")));
}
