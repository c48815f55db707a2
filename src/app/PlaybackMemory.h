#pragma once

#include "api/Api.h"
#include "config/RememberedState.h"
#include "player/VorPlayer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

/// @brief Keeps the player's state between runs: the volume and mute, the
/// queue with its current track, position, shuffle and repeat (brought back
/// paused after the same account signs in again), and where long tracks
/// (mixes) were left, so that playing one again goes on from there.
class PlaybackMemory : public QObject
{
    Q_OBJECT

public:
    /// Tracks at least this long are taken up where they were left.
    static constexpr std::chrono::minutes longTrack { 10 };
    /// Left this close to its end, a track starts from its beginning again.
    static constexpr std::chrono::seconds nearTheEnd { 30 };
    /// How often the place of a playing track is written down.
    static constexpr std::chrono::seconds saveInterval { 5 };

    /// Gives `player` the remembered volume and mute at once; owns neither.
    PlaybackMemory(VorPlayer *player, RememberedState *state, QObject *parent = nullptr);

    /// Brings back the queue of `account` (an address of the service and a
    /// user id) if the last run left one for it and nothing plays yet;
    /// tracks that no longer load are left out. Queues are kept for that
    /// account from now on. A player that holds another account's queue is
    /// emptied first: one listener never finds what the last one left.
    ///
    /// The current track comes first, so that the player bar shows it at
    /// once, at its place (never past the length the file gives, and at the
    /// start when that is not known); the rest of the queue follows, and is
    /// given up as soon as the listener starts something else.
    ///
    /// Without the service (`reachable` false), only the tracks kept on this
    /// computer come back, from their records here (see setKeptTracks()).
    QCoro::Task<> restoreQueue(Api *api, QString account, bool reachable = true);
    /// Where the records of the tracks kept on this computer are: the track
    /// of a complete copy, nothing for any other id.
    using KeptTracks = std::function<std::optional<Track>(qint64 trackId)>;
    void setKeptTracks(KeptTracks kept) { m_keptTracks = std::move(kept); }
    /// Writes down where the player is now (a quit, a pause).
    void saveNow();

private:
    void rememberPlace();
    void saveQueue();

    /// The tracks of `saved` that still load and play here, in its order,
    /// `current` (fetched already) among them; nothing once the listener
    /// has started something else.
    QCoro::Task<std::optional<QList<Track>>> fetchQueue(
        Api *api, RememberedState::Queue saved, std::optional<Track> current, bool reachable);
    /// Track `id` when it plays here: from the service when it can be
    /// reached, else when a copy of it is kept.
    QCoro::Task<std::optional<Track>> playableTrack(Api *api, qint64 id, bool reachable) const;
    /// Shows `tracks`, the one at `index` current at `position` of `length`,
    /// with the shuffle and repeat that `saved` was left with.
    void bringBack(const RememberedState::Queue &saved, QList<Track> tracks, int index,
        std::chrono::milliseconds position, std::chrono::milliseconds length);
    /// Whether the player holds something else than what a restore has put
    /// there so far: the listener has started something of their own.
    [[nodiscard]] bool overtaken() const;

    VorPlayer *m_player;
    RememberedState *m_state;
    QTimer m_saving;
    KeptTracks m_keptTracks;
    /// Whose queue the player holds; "" until an account has signed in.
    QString m_account;
    /// The track the player shows alone while the rest of its remembered
    /// queue is fetched; the file keeps the whole queue meanwhile.
    std::optional<qint64> m_restoring;
    /// A queue brought back without the service holds only the kept tracks:
    /// while the player still has just those, the file keeps the whole
    /// remembered queue (`trackIds`), so the rest comes back at a start
    /// with the service.
    struct PartOfAQueue
    {
        QList<qint64> trackIds;
        QList<qint64> partIds;
    };
    std::optional<PartOfAQueue> m_partRestored;
};
