#pragma once

#include "models/Track.h"
#include "offline/AudioDownload.h"
#include "offline/FreeSpace.h"
#include "offline/LocalCopies.h"
#include "offline/OfflineCopy.h"
#include "offline/OfflineIndex.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Api;

/// @brief The tracks one account keeps on this computer: their index, their
/// files and the downloads that bring them.
///
/// Each account has a folder of its own under the store's folder, with its
/// index (index.sqlite) and its files (tracks/); another account never sees
/// its rows nor plays its files. Signing out leaves them for the account's
/// next sign-in. At most maxDownloads run at a time, through the client's
/// connections; one that loses the connection waits, with growing pauses,
/// and goes on from where it stopped. When an account is opened, its files
/// and its index are brought in line first: a file without a row goes, a row
/// whose file is not complete is fetched again.
class OfflineStore : public QObject, public LocalCopies
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application keeps one store of offline copies.")
    /// How many copies there are; views read it to know that copies came or went.
    Q_PROPERTY(int count READ count NOTIFY copiesChanged)

public:
    /// Ends once `length` has passed. Tests pass their own, so as not to wait.
    using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds length)>;

    static constexpr int maxDownloads = 2;
    /// The space offline copies may take, unless the disk has less than
    /// twice as much: then half of what it has.
    static constexpr qint64 defaultSpaceLimit = 10'000'000'000;
    /// How often in a row the answers for one track may fail to add up (a
    /// resumed answer that does not continue the part, more bytes than
    /// announced) before the track is given up.
    static constexpr int startOverLimit = 3;
    /// How many listens are kept for the service while it cannot be reached.
    static constexpr int pendingListenLimit = 1000;

    OfflineStore(Api *api, QString folder, QObject *parent = nullptr);
    ~OfflineStore() override;

    /// The store's folder for the service at `service`, in the application's
    /// data folder: copies of one service are no copies of another's.
    [[nodiscard]] static QString defaultFolder(const QUrl &service);

    /// For tests: a disk of their own, pauses that end at once.
    void setFreeSpace(std::unique_ptr<FreeSpace> space) { m_space = std::move(space); }
    void setPause(Pause pause) { m_pause = std::move(pause); }
    void setSpaceLimit(qint64 bytes);

    /// Opens the copies of the account `userId`, or of none (signed out):
    /// the downloads of the one before stop where they are.
    void setAccount(std::optional<qint64> userId);
    [[nodiscard]] std::optional<qint64> account() const { return m_account; }
    /// The open account's folder; empty without one.
    [[nodiscard]] QString accountFolder() const;

    /// Every copy, the one added last first.
    [[nodiscard]] QList<OfflineCopy> copies() const;
    [[nodiscard]] int count() const { return int(m_copies.size()); }
    [[nodiscard]] std::optional<OfflineCopy> copy(qint64 trackId) const;
    /// The track of a copy, decoded from its record.
    [[nodiscard]] static Track trackOf(const OfflineCopy &copy);
    /// The bytes the copies take or will take once complete.
    [[nodiscard]] qint64 usedBytes() const;
    /// The space the copies may take in all (see defaultSpaceLimit).
    [[nodiscard]] qint64 spaceAllowed() const;
    /// Why `track` cannot be kept, or nothing when it can.
    [[nodiscard]] std::optional<QString> refusal(const Track &track) const;

    /// For the views, which bind them again on copyChanged() and
    /// copiesChanged(): the state's name of the copy of `trackId`
    /// (stateName()), "" without one; how much of it is here (0 to 1); why
    /// it failed; why `track` cannot be kept ("" when it can).
    Q_INVOKABLE QString stateOf(qint64 trackId) const;
    Q_INVOKABLE double progressOf(qint64 trackId) const;
    Q_INVOKABLE QString reasonOf(qint64 trackId) const;
    Q_INVOKABLE QString refusalOf(const Track &track) const { return refusal(track).value_or(QString()); }

    /// Fetches the track's record (and a fresh audio address) and puts it in
    /// the queue of downloads; throws what the client throws when the record
    /// cannot be fetched. A track already kept or under way stays as it is;
    /// a failed one is tried again. One that cannot be kept is refused with
    /// keepRefused().
    QCoro::Task<> keepAsync(Track track);
    Q_INVOKABLE void keep(Track track);
    /// Stops its download and removes the copy, its file and its row.
    Q_INVOKABLE void remove(qint64 trackId);
    /// Removes every copy, and keeps no playlist whole any more.
    Q_INVOKABLE void removeAll();
    /// A failed copy is fetched again, from what its part holds.
    Q_INVOKABLE void retry(qint64 trackId);

    /// A listen the service could not be told of, kept for when it can
    /// (at most pendingListenLimit, the oldest dropped); nothing without
    /// an open account.
    void keepListen(qint64 trackId) { m_index.addListen(trackId, pendingListenLimit); }
    [[nodiscard]] QList<OfflineIndex::PendingListen> pendingListens() const
    {
        return m_index.pendingListens();
    }
    void forgetListen(qint64 id) { m_index.removeListen(id); }

    /// Whether a playlist is kept whole: its tracks, and those that join it
    /// when it next loads.
    Q_INVOKABLE bool isPlaylistKept(qint64 playlistId) const { return m_index.isPlaylistKept(playlistId); }
    void setPlaylistKept(qint64 playlistId, bool kept);
    /// Keeps the playlist whole: its `tracks` now (those that can be kept
    /// and are not yet), and those that join it at keepJoined().
    void keepPlaylist(qint64 playlistId, const QList<Track> &tracks);
    /// For a playlist kept whole, as it loads with `tracks`: keeps those
    /// that joined it since.
    void keepJoined(qint64 playlistId, const QList<Track> &tracks);
    /// Stops keeping the playlist whole and removes the copies of its `tracks`.
    void removePlaylist(qint64 playlistId, const QList<Track> &tracks);

    std::optional<QUrl> completeCopy(qint64 trackId) override;
    void markDamaged(qint64 trackId, const QString &reason) override;

Q_SIGNALS:
    /// The state, progress or reason of the copy of `trackId` changed.
    void copyChanged(qint64 trackId);
    /// Copies came or went, or another account's copies are shown.
    void copiesChanged();
    void keepRefused(qint64 trackId, const QString &reason);
    void playlistKeptChanged(qint64 playlistId);

private:
    /// What the current run of one track's download has been through.
    struct Attempts
    {
        std::size_t interruptions = 0;
        int startOvers = 0;
        bool refetched = false;
        bool pausing = false;
    };

    void reconcile();
    /// Keeps each of `tracks` that has no copy and can have one; the others
    /// are left as they are, without a word.
    void keepMissing(const QList<Track> &tracks);
    /// Starts waiting downloads while fewer than maxDownloads run.
    void pump();
    void begin(qint64 trackId);
    void onProgress(qint64 trackId, qint64 bytesDone, qint64 size);
    void onEnded(qint64 trackId, const AudioDownload::Result &result);
    /// Fetches the track again for an address that works, then goes on.
    QCoro::Task<> refetch(qint64 trackId, quint64 generation);
    /// Waits out a pause of the schedule, then goes on.
    QCoro::Task<> resumeLater(qint64 trackId, quint64 generation);
    void setState(qint64 trackId, OfflineCopy::State state, const QString &reason = {});
    void fail(qint64 trackId, const QString &reason);
    void stopDownload(qint64 trackId);
    void removeFiles(const OfflineCopy &copy) const;
    [[nodiscard]] std::optional<QString> fitsSpace(qint64 trackId, qint64 size) const;
    [[nodiscard]] QString tracksFolder() const;
    [[nodiscard]] QString filePath(const OfflineCopy &copy) const;
    [[nodiscard]] qint64 partSize(const OfflineCopy &copy) const;

    QPointer<Api> m_api;
    QString m_folder;
    std::unique_ptr<FreeSpace> m_space;
    Pause m_pause;
    qint64 m_spaceLimit = defaultSpaceLimit;
    std::optional<qint64> m_account;
    OfflineIndex m_index;
    QHash<qint64, OfflineCopy> m_copies;
    QHash<qint64, AudioDownload *> m_running;
    QHash<qint64, Attempts> m_attempts;
    /// Fresh addresses the service gave since the record was kept.
    QHash<qint64, QUrl> m_addresses;
    /// Progress last written to the index, per track.
    QHash<qint64, qint64> m_writtenProgress;
    /// Counts up with every account opened: a task begun for the one before
    /// has nothing to do.
    quint64 m_generation = 0;
};
