#pragma once

#include "platform/MediaControls.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <type_traits>

class MprisMediaControls;

namespace mpris {

/// A time as the standard gives it, in microseconds: the one place where the
/// controls' milliseconds meet them. One too long for them is their longest.
[[nodiscard]] qlonglong wireTime(MediaControls::Milliseconds time);
/// A time the standard gave, to the nearest millisecond (halves away from
/// zero), whatever its size.
[[nodiscard]] MediaControls::Milliseconds timeOf(qlonglong microseconds);

/// The object path that names track `trackId` in the metadata and in
/// SetPosition; the standard's "no track" path without one.
[[nodiscard]] QString trackPath(std::optional<qint64> trackId);

/// The metadata as the standard's map: mpris:trackid, xesam:title,
/// xesam:artist, xesam:url, mpris:artUrl and, once known, mpris:length.
[[nodiscard]] QVariantMap metadataMap(const MediaControls::Metadata &metadata);

/// The loop as the standard names it: "None", "Track" or "Playlist".
[[nodiscard]] QString loopStatus(MediaControls::Loop loop);
/// The loop a name of the standard stands for; nothing for any other text.
[[nodiscard]] std::optional<MediaControls::Loop> loopOf(const QString &status);

} // namespace mpris

/// @brief org.mpris.MediaPlayer2: the application itself, which a desktop can
/// bring to the front or quit.
class MprisApplication : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit CONSTANT)
    Q_PROPERTY(bool CanRaise READ canRaise CONSTANT)
    Q_PROPERTY(bool HasTrackList READ hasTrackList CONSTANT)
    Q_PROPERTY(QString Identity READ identity CONSTANT)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry CONSTANT)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes CONSTANT)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes CONSTANT)

public:
    explicit MprisApplication(MprisMediaControls *controls);

    [[nodiscard]] bool canQuit() const { return true; }
    [[nodiscard]] bool canRaise() const { return true; }
    [[nodiscard]] bool hasTrackList() const { return false; }
    [[nodiscard]] QString identity() const;
    [[nodiscard]] QString desktopEntry() const;
    /// Nothing is opened from outside: OpenUri is refused.
    [[nodiscard]] QStringList supportedUriSchemes() const { return {}; }
    [[nodiscard]] QStringList supportedMimeTypes() const { return {}; }

public Q_SLOTS:
    void Raise();
    void Quit();

private:
    MprisMediaControls *m_controls;
};

/// @brief org.mpris.MediaPlayer2.Player: what plays and the requests about it.
///
/// Every property but Position is announced when it changes (see
/// MprisMediaControls); requests that need a track are dropped while the
/// controls are not controllable, and Next and Previous while they have no
/// track to go to, as the matching Can* property says. Writing Shuffle or
/// LoopStatus asks the player; what is read back is what the player then
/// does.
class MprisPlayer : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate CONSTANT)
    Q_PROPERTY(double MaximumRate READ rate CONSTANT)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
    Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ controllable)
    Q_PROPERTY(bool CanPause READ controllable)
    Q_PROPERTY(bool CanSeek READ controllable)
    /// Always true: clients read it once, and the other Can* follow the state.
    Q_PROPERTY(bool CanControl READ canControl CONSTANT)

public:
    explicit MprisPlayer(MprisMediaControls *controls);

    /// The properties a change of the state announces, by name: all but Position.
    [[nodiscard]] QVariantMap announced() const;

    [[nodiscard]] QString playbackStatus() const;
    /// Only the normal rate.
    [[nodiscard]] double rate() const { return 1.0; }
    /// Any rate other than 1 is ignored, but 0, which the standard reads as Pause.
    void setRate(double rate);
    [[nodiscard]] QVariantMap metadata() const;
    [[nodiscard]] double volume() const;
    void setVolume(double volume);
    [[nodiscard]] qlonglong position() const;
    [[nodiscard]] bool shuffle() const;
    void setShuffle(bool shuffle);
    [[nodiscard]] QString loopStatus() const;
    /// A name the standard does not know is ignored.
    void setLoopStatus(const QString &status);
    [[nodiscard]] bool controllable() const;
    [[nodiscard]] bool canGoNext() const;
    [[nodiscard]] bool canGoPrevious() const;
    [[nodiscard]] bool canControl() const { return true; }

public Q_SLOTS:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    /// Ignored until the length is known: the jump is held within the track.
    void Seek(qlonglong Offset);
    /// Ignored unless `TrackId` is the current track's path and `Position`
    /// lies within it, its length known.
    void SetPosition(const QDBusObjectPath &TrackId, qlonglong Position);
    /// Refused with an error: nothing is opened from outside.
    void OpenUri(const QString &Uri, const QDBusMessage &message);

Q_SIGNALS:
    void Seeked(qlonglong Position);

private:
    /// Emits `request` of the controls, unless the Can* properties say no.
    template<typename... Arguments>
    void requestWhileControllable(
        void (MediaControls::*request)(Arguments...), std::type_identity_t<Arguments>... arguments);

    MprisMediaControls *m_controls;
};
