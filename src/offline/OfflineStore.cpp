/*
 * Keeps tracks offline for one account at a time, holding each copy's state in m_copies and
 * mirroring it to the index. setAccount() loads the rows and squares them with the files;
 * keepAsync() adds a Waiting row; pump() hands the one waiting longest to begin(), and onEnded()
 * makes it Kept, Failed or Waiting again. A new row, the end of a download and the end of a pause
 * lead back to pump(). Coroutines compare m_generation after waiting, because the account may have
 * changed meanwhile.
 */
#include "offline/OfflineStore.h"

#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/RetrySchedule.h"
#include "core/Tasks.h"
#include "models/JsonKeys.h"
#include "offline/OfflineLog.h"

#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

using State = OfflineCopy::State;

QString waitingForConnection()
{
    return OfflineStore::tr("Waiting for the connection.");
}

/// The file's name: the track's id, with the type its address names (mpv
/// reads the type from the bytes, a person looking at the folder from this).
QString fileNameFor(qint64 trackId, const QString &audioUrl)
{
    // For track 42, an address path ending in Song.MP3 gives "42.mp3"; without a suffix, or with
    // one longer than five characters or holding other signs, the name is "42.audio". The address
    // thus adds nothing but a few letters and digits to the name.
    static const QRegularExpression plainSuffix(QStringLiteral("^[a-z0-9]{1,5}$"));
    QString suffix = QFileInfo(QUrl(audioUrl).path()).suffix().toLower();
    if (!plainSuffix.match(suffix).hasMatch())
        suffix = QStringLiteral("audio");
    return QString::number(trackId) + QLatin1Char('.') + suffix;
}

/// A folder only its owner reads: what one keeps offline is nobody else's business.
bool makePrivateFolder(const QString &path)
{
    // mkpath() also succeeds for a folder already there, so the permissions are set anew each
    // time. They reach only the last folder of `path`, not the parents made on the way.
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

OfflineStore::OfflineStore(Api *api, QString folder, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_folder(std::move(folder))
    , m_space(std::make_unique<DiskFreeSpace>())
    , m_pause([](std::chrono::milliseconds length) { return QCoro::sleepFor(length); })
{ }

OfflineStore::~OfflineStore()
{
    // The downloads are children of this object, but QObject deletes children only after the
    // members are gone, and each download holds a reference to *m_space. They go first, while it
    // still exists.
    for (AudioDownload *download : std::as_const(m_running))
        delete download;
}

QString OfflineStore::defaultFolder(const QUrl &service)
{
    const QString serviceName = service.host() + QLatin1Char('-') + QString::number(service.port(0));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/offline/")
        + serviceName;
}

void OfflineStore::setSpaceLimit(qint64 bytes)
{
    m_spaceLimit = bytes;
}

QString OfflineStore::accountFolder() const
{
    if (!m_account)
        return {};
    return m_folder + QStringLiteral("/account-") + QString::number(*m_account);
}

QString OfflineStore::tracksFolder() const
{
    return accountFolder() + QStringLiteral("/tracks");
}

QString OfflineStore::filePath(const OfflineCopy &copy) const
{
    return tracksFolder() + QLatin1Char('/') + copy.fileName;
}

qint64 OfflineStore::partSize(const OfflineCopy &copy) const
{
    const QFileInfo part(AudioDownload::partPath(filePath(copy)));
    return part.isFile() ? part.size() : 0;
}

void OfflineStore::setAccount(std::optional<qint64> userId)
{
    // The same account again is a no-op only while its index is open; after a failed opening the
    // call tries once more.
    if (userId == m_account && (m_index.isOpen() || !userId))
        return;
    // Coroutines started for the previous account compare this number when they wake and drop out,
    // so that their answers do not land in the new account's copies.
    ++m_generation;
    for (const qint64 trackId : m_running.keys())
        stopDownload(trackId);
    m_index.close();
    m_copies.clear();
    m_attempts.clear();
    m_addresses.clear();
    m_writtenProgress.clear();
    m_account = userId;
    if (m_account) {
        if (makePrivateFolder(accountFolder()) && makePrivateFolder(tracksFolder())
            && m_index.open(accountFolder() + QStringLiteral("/index.sqlite"))) {
            for (const OfflineCopy &copy : m_index.copies())
                m_copies.insert(copy.trackId, copy);
            // Must come before pump(): rows left as Downloading become Waiting here, and pump()
            // starts only those.
            reconcile();
        } else {
            qCWarning(lcOffline) << "The offline copies of this account cannot be kept";
        }
    }
    Q_EMIT copiesChanged();
    pump();
}

void OfflineStore::reconcile()
{
    // A file of no row is a copy removed (or never indexed) when the
    // application went: its row is gone, so it goes too.
    QDir tracks(tracksFolder());
    QSet<QString> known;
    for (const OfflineCopy &copy : std::as_const(m_copies))
        known << copy.fileName << QFileInfo(AudioDownload::partPath(copy.fileName)).fileName();
    for (const QString &name : tracks.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!known.contains(name)) {
            qCInfo(lcOffline).noquote() << "Removing an offline file without its row:" << name;
            tracks.remove(name);
        }
    }
    for (OfflineCopy &copy : m_copies) {
        const QFileInfo file(filePath(copy));
        // A row of 5000 bytes needs a file of exactly 5000. The check on size > 0 keeps an empty
        // file from passing for complete while the length is still unknown (0).
        const bool complete = copy.size > 0 && file.isFile() && file.size() == copy.size;
        const OfflineCopy before = copy;
        if (complete) {
            // Renamed complete, and gone before the index heard of it.
            copy.state = State::Kept;
            copy.bytesDone = copy.size;
            copy.reason.clear();
        } else {
            if (file.exists())
                QFile::remove(file.filePath()); // nothing short is ever taken as complete
            copy.bytesDone = partSize(copy);
            // A Failed row stays so until retry(); one left as Downloading, or Kept without its
            // file, goes back to Waiting and resumes from its part.
            if (copy.state != State::Failed) {
                copy.state = State::Waiting;
                copy.reason.clear();
            }
        }
        if (copy != before) {
            qCInfo(lcOffline) << "Offline copy" << copy.trackId << "repaired at start";
            m_index.put(copy);
        }
    }
}

QList<OfflineCopy> OfflineStore::copies() const
{
    QList<OfflineCopy> all = m_copies.values();
    std::sort(all.begin(), all.end(), [](const OfflineCopy &a, const OfflineCopy &b) {
        return a.addedAt != b.addedAt ? a.addedAt > b.addedAt : a.trackId > b.trackId;
    });
    return all;
}

std::optional<OfflineCopy> OfflineStore::copy(qint64 trackId) const
{
    const auto found = m_copies.constFind(trackId);
    if (found == m_copies.cend())
        return std::nullopt;
    return *found;
}

Track OfflineStore::trackOf(const OfflineCopy &copy)
{
    try {
        return Track::fromJson(json::parse(copy.record));
    } catch (const std::exception &) {
        return Track::fromJson(Json::object({ { models::keys::id, copy.trackId } }));
    }
}

qint64 OfflineStore::usedBytes() const
{
    qint64 used = 0;
    // Once known, the announced size counts in full, even while few of its bytes are here: 2 of 9
    // MB done counts as 9. bytesDone takes over where no size is known.
    for (const OfflineCopy &copy : m_copies)
        used += std::max(copy.size, copy.bytesDone);
    return used;
}

qint64 OfflineStore::spaceAllowed() const
{
    if (!m_account)
        return m_spaceLimit;
    // What the copies take counts as room they may have: a disk filled by
    // them does not shrink their allowance below what they hold.
    const qint64 disk = m_space->bytesAvailable(tracksFolder()) + usedBytes();
    // With 30 GB free and 10 GB held by copies, half of the 40 is allowed: 20 GB, or the limit if
    // that is lower. Once 5 GB more are fetched the sum is 25 + 15, so the allowance does not move
    // as copies arrive.
    return std::min(m_spaceLimit, disk / 2);
}

std::optional<QString> OfflineStore::refusal(const Track &track) const
{
    if (track.isSoundCloud())
        return tr("A SoundCloud track cannot be kept offline: it plays in SoundCloud's own player.");
    if (!m_index.isOpen())
        return tr("Offline copies cannot be kept on this computer now.");
    return std::nullopt;
}

std::optional<QString> OfflineStore::fitsSpace(qint64 trackId, qint64 size) const
{
    // The track's own share is left out, or a resumed download would count twice. With 500 MB
    // used, 40 of them by this track, a size of 60 is checked as 460 + 60. A track without a row
    // takes nothing off.
    const qint64 others
        = usedBytes() - std::max(m_copies.value(trackId).size, m_copies.value(trackId).bytesDone);
    const qint64 allowed = spaceAllowed();
    if (others + size <= allowed)
        return std::nullopt;
    const QLocale locale;
    return tr("This track does not fit in the space for offline tracks (%1 of %2 used).")
        .arg(locale.formattedDataSize(others), locale.formattedDataSize(allowed));
}

QString OfflineStore::stateOf(qint64 trackId) const
{
    const auto found = m_copies.constFind(trackId);
    return found == m_copies.cend() ? QString() : stateName(found->state);
}

double OfflineStore::progressOf(qint64 trackId) const
{
    const OfflineCopy found = m_copies.value(trackId);
    if (found.state == State::Kept)
        return 1.0;
    // A size still unknown (0) gives 0.0 instead of a division by zero, also for a track without a
    // copy; the clamp holds more bytes than announced at 1.0.
    return found.size > 0 ? std::clamp(double(found.bytesDone) / double(found.size), 0.0, 1.0) : 0.0;
}

QString OfflineStore::reasonOf(qint64 trackId) const
{
    return m_copies.value(trackId).reason;
}

void OfflineStore::setPlaylistKept(qint64 playlistId, bool kept)
{
    if (kept == isPlaylistKept(playlistId))
        return;
    if (m_index.setPlaylistKept(playlistId, kept))
        Q_EMIT playlistKeptChanged(playlistId);
}

void OfflineStore::keepPlaylist(qint64 playlistId, const QList<Track> &tracks)
{
    setPlaylistKept(playlistId, true);
    keepJoined(playlistId, tracks);
}

void OfflineStore::keepJoined(qint64 playlistId, const QList<Track> &tracks)
{
    if (isPlaylistKept(playlistId))
        keepMissing(tracks);
}

void OfflineStore::removePlaylist(qint64 playlistId, const QList<Track> &tracks)
{
    // Unmarked before the copies go, so that a keepJoined() set off by copiesChanged() does not
    // fetch them back.
    setPlaylistKept(playlistId, false);
    for (const Track &track : tracks)
        remove(track.id());
}

void OfflineStore::keepMissing(const QList<Track> &tracks)
{
    for (const Track &track : tracks) {
        // Tracks that cannot be kept are passed over without a keepRefused() each, and a Failed
        // copy is not tried again, which keep() would do.
        if (!m_copies.contains(track.id()) && !refusal(track))
            keep(track);
    }
}

void OfflineStore::keep(Track track)
{
    tasks::start(keepAsync(std::move(track)), "Keeping a track offline");
}

QCoro::Task<> OfflineStore::keepAsync(Track track)
{
    const qint64 trackId = track.id();
    if (const std::optional<QString> reason = refusal(track)) {
        Q_EMIT keepRefused(trackId, *reason);
        co_return;
    }
    if (const auto known = copy(trackId)) {
        if (known->state == State::Failed)
            retry(trackId);
        co_return;
    }
    QPointer self(this);
    const quint64 generation = m_generation;
    auto fetching = endpoints::trackRecord(m_api, trackId);
    const TrackRecord fetched = co_await std::move(fetching);
    // While the answer was on its way the store may have gone, the account changed, or a second
    // keep() of this track finished first; `self` is tested before any member is read.
    if (!self || generation != m_generation || m_copies.contains(trackId))
        co_return;
    const std::optional<QString> reason = fetched.track
        ? refusal(*fetched.track)
        : std::optional(tr("The service no longer has this track."));
    if (reason) {
        Q_EMIT keepRefused(trackId, *reason);
        co_return;
    }
    OfflineCopy kept;
    kept.trackId = trackId;
    kept.record = json::serialize(fetched.record);
    kept.fileName = fileNameFor(trackId, fetched.track->audioUrl().value_or(QString()));
    kept.addedAt = QDateTime::currentDateTimeUtc();
    if (!m_index.put(kept)) {
        Q_EMIT keepRefused(trackId, tr("Offline copies cannot be kept on this computer now."));
        co_return;
    }
    m_copies.insert(trackId, kept);
    Q_EMIT copiesChanged();
    pump();
}

void OfflineStore::remove(qint64 trackId)
{
    const auto found = copy(trackId);
    if (!found)
        return;
    stopDownload(trackId);
    removeFiles(*found);
    m_index.remove(trackId);
    m_copies.remove(trackId);
    m_attempts.remove(trackId);
    m_addresses.remove(trackId);
    Q_EMIT copiesChanged();
    pump();
}

void OfflineStore::removeAll()
{
    const QList<qint64> playlists = m_index.keptPlaylists();
    if (m_copies.isEmpty() && playlists.isEmpty())
        return;
    for (const qint64 trackId : m_running.keys())
        stopDownload(trackId);
    // Rows before files: if the application goes in between, reconcile() finds files without rows
    // and deletes them.
    m_index.removeAll();
    for (const OfflineCopy &copy : std::as_const(m_copies))
        removeFiles(copy);
    m_copies.clear();
    m_attempts.clear();
    m_addresses.clear();
    Q_EMIT copiesChanged();
    for (const qint64 playlistId : playlists)
        Q_EMIT playlistKeptChanged(playlistId);
}

void OfflineStore::retry(qint64 trackId)
{
    const auto found = copy(trackId);
    if (!found || found->state != State::Failed)
        return;
    m_attempts.remove(trackId);
    m_copies[trackId].bytesDone = partSize(*found);
    setState(trackId, State::Waiting);
    pump();
}

std::optional<QUrl> OfflineStore::completeCopy(qint64 trackId)
{
    const auto found = copy(trackId);
    if (!found || found->state != State::Kept)
        return std::nullopt;
    const QFileInfo file(filePath(*found));
    // The file is compared with the row at each request, because it may have been deleted or cut
    // short since; a mismatch makes the copy Failed.
    if (!file.isFile() || file.size() != found->size) {
        markDamaged(trackId, tr("The offline copy was missing or incomplete."));
        return std::nullopt;
    }
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

void OfflineStore::markDamaged(qint64 trackId, const QString &reason)
{
    const auto found = copy(trackId);
    if (!found)
        return;
    qCWarning(lcOffline) << "The offline copy of track" << trackId << "is damaged";
    stopDownload(trackId);
    removeFiles(*found);
    m_copies[trackId].bytesDone = 0;
    m_index.setProgress(trackId, found->size, 0);
    fail(trackId, reason);
}

void OfflineStore::pump()
{
    while (m_running.size() < maxDownloads && m_index.isOpen()) {
        // The one waiting longest goes first.
        std::optional<OfflineCopy> next;
        for (const OfflineCopy &copy : std::as_const(m_copies)) {
            if (copy.state != State::Waiting || m_running.contains(copy.trackId)
                || m_attempts.value(copy.trackId).pausing)
                continue;
            if (!next || copy.addedAt < next->addedAt
                || (copy.addedAt == next->addedAt && copy.trackId < next->trackId))
                next = copy;
        }
        if (!next)
            return;
        // begin() leaves the copy either Downloading and in m_running or Failed, so the loop
        // cannot pick it again and comes to an end.
        begin(next->trackId);
    }
}

void OfflineStore::begin(qint64 trackId)
{
    const OfflineCopy &copy = m_copies[trackId];
    QUrl address = m_addresses.value(trackId);
    if (address.isEmpty())
        address = QUrl(trackOf(copy).audioUrl().value_or(QString()));
    if (address.isEmpty() || !m_api) {
        fail(trackId, tr("The service gave no audio for this track."));
        return;
    }
    auto *download = new AudioDownload(
        m_api->network(), address, filePath(copy), *m_space,
        [this, trackId](qint64 size) { return fitsSpace(trackId, size); }, this);
    connect(download, &AudioDownload::progressed, this,
        [this, trackId](qint64 done, qint64 size) { onProgress(trackId, done, size); });
    connect(download, &AudioDownload::ended, this,
        [this, trackId](const AudioDownload::Result &result) { onEnded(trackId, result); });
    // In m_running before the state changes: setState() emits a signal, and a listener that leads
    // back into pump() must find this slot taken.
    m_running.insert(trackId, download);
    setState(trackId, State::Downloading);
    download->start();
}

void OfflineStore::onProgress(qint64 trackId, qint64 bytesDone, qint64 size)
{
    OfflineCopy &copy = m_copies[trackId];
    const auto percent = [](qint64 done, qint64 of) { return of > 0 ? done * 100 / of : 0; };
    // A signal only when the size or the whole percent changes: of 1000 bytes, going from 500 to
    // 509 stays at 50 and is silent, 510 gives 51.
    const bool visible = copy.size != size || percent(copy.bytesDone, copy.size) != percent(bytesDone, size);
    copy.size = size;
    copy.bytesDone = bytesDone;
    // The index hears of progress now and then: at start the part's own
    // length is what counts.
    constexpr qint64 writeEvery = 4 * 1024 * 1024;
    qint64 &written = m_writtenProgress[trackId];
    // `written` starts at 0 for each download. One resumed at 10 MiB is thus written with its
    // first report, then again from 14 MiB on; a count that falls back is written at once.
    if (bytesDone < written || bytesDone - written >= writeEvery || bytesDone == 0) {
        m_index.setProgress(trackId, size, bytesDone);
        written = bytesDone;
    }
    if (visible)
        Q_EMIT copyChanged(trackId);
}

void OfflineStore::onEnded(qint64 trackId, const AudioDownload::Result &result)
{
    // The download is still emitting ended() here, so it may be deleted only after control returns
    // to the event loop.
    if (AudioDownload *download = m_running.take(trackId))
        download->deleteLater();
    m_writtenProgress.remove(trackId);
    OfflineCopy &copy = m_copies[trackId];
    copy.size = result.size;
    // Both fail() and the Complete case remove this entry, so `attempts` must not be used after
    // them.
    Attempts &attempts = m_attempts[trackId];
    using Outcome = AudioDownload::Outcome;
    switch (result.outcome) {
    case Outcome::Complete:
        copy.bytesDone = copy.size;
        m_index.setProgress(trackId, copy.size, copy.bytesDone);
        m_attempts.remove(trackId);
        m_addresses.remove(trackId);
        setState(trackId, State::Kept);
        break;
    case Outcome::AddressRefused:
        // The first refusal fetches the track again for a new address; a second one, with that
        // address, ends the copy.
        if (attempts.refetched) {
            fail(trackId, result.reason);
            break;
        }
        attempts.refetched = true;
        // Holds the pump() at the end of this method back from the old address until refetch() has
        // an answer.
        attempts.pausing = true;
        setState(trackId, State::Waiting);
        tasks::start(refetch(trackId, m_generation), "Fetching a track again for its audio");
        break;
    case Outcome::Interrupted:
        qCInfo(lcOffline).noquote() << "The download of track" << trackId
                                    << "was interrupted:" << result.reason;
        copy.bytesDone = partSize(copy);
        m_index.setProgress(trackId, copy.size, copy.bytesDone);
        attempts.pausing = true;
        setState(trackId, State::Waiting, waitingForConnection());
        tasks::start(resumeLater(trackId, m_generation), "Resuming a download");
        break;
    case Outcome::StartOver:
        qCInfo(lcOffline).noquote() << "The download of track" << trackId << "starts over:" << result.reason;
        copy.bytesDone = 0;
        m_index.setProgress(trackId, copy.size, 0);
        // The first startOverLimit times the copy goes back to Waiting with no pause, and the
        // pump() below may start it at once; one more fails it, so answers that never fit cannot
        // loop for ever.
        if (++attempts.startOvers > startOverLimit)
            fail(trackId, tr("The service's answers for this track do not add up."));
        else
            setState(trackId, State::Waiting);
        break;
    case Outcome::DiskFull:
    case Outcome::OverLimit:
        removeFiles(copy);
        copy.bytesDone = 0;
        m_index.setProgress(trackId, copy.size, 0);
        fail(trackId, result.reason);
        break;
    case Outcome::Refused:
    case Outcome::WriteFailed:
        fail(trackId, result.reason);
        break;
    }
    pump();
}

QCoro::Task<> OfflineStore::refetch(qint64 trackId, quint64 generation)
{
    QPointer self(this);
    std::optional<QString> failure;
    bool unreachable = false;
    try {
        auto fetching = endpoints::trackRecord(m_api, trackId);
        const TrackRecord fetched = co_await std::move(fetching);
        if (!self || generation != m_generation || !m_copies.contains(trackId))
            co_return;
        const QString address = fetched.track ? fetched.track->audioUrl().value_or(QString()) : QString();
        if (address.isEmpty()) {
            failure = tr("The service no longer has this track's audio.");
        } else {
            m_addresses.insert(trackId, QUrl(address));
            m_copies[trackId].record = json::serialize(fetched.record);
            m_index.setRecord(trackId, m_copies[trackId].record);
        }
    } catch (const TransportError &) {
        // Only noted here, since C++ does not allow co_await inside a catch block.
        unreachable = true;
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    // Tested again because an exception skips the test inside the try, and the wait may have
    // outlived the store, the account or the copy.
    if (!self || generation != m_generation || !m_copies.contains(trackId))
        co_return;
    if (unreachable) {
        // No connection: the address is asked for again once it is back.
        m_attempts[trackId].refetched = false;
        // With refetched false again, the next refusal of the old address leads back here instead
        // of failing the copy.
        setState(trackId, State::Waiting, waitingForConnection());
        co_await resumeLater(trackId, generation);
        co_return;
    }
    m_attempts[trackId].pausing = false;
    if (failure)
        fail(trackId, *failure);
    pump();
}

QCoro::Task<> OfflineStore::resumeLater(qint64 trackId, quint64 generation)
{
    QPointer self(this);
    m_attempts[trackId].pausing = true;
    // The first interruption passes 0, the second 1 and so on; the count starts afresh once the
    // attempts entry is removed by success, failure or retry().
    const std::chrono::milliseconds pause = retry::pauseBefore(m_attempts[trackId].interruptions++);
    co_await m_pause(pause);
    // A missing entry means that the copy was removed or settled during the pause, and there is
    // nothing left to resume.
    if (!self || generation != m_generation || !m_attempts.contains(trackId))
        co_return;
    m_attempts[trackId].pausing = false;
    pump();
}

void OfflineStore::setState(qint64 trackId, State state, const QString &reason)
{
    OfflineCopy &copy = m_copies[trackId];
    // An unchanged pair of state and reason writes nothing and emits nothing, whatever the caller
    // did to size or bytesDone.
    if (copy.state == state && copy.reason == reason)
        return;
    copy.state = state;
    copy.reason = reason;
    m_index.setState(trackId, state, reason);
    Q_EMIT copyChanged(trackId);
}

void OfflineStore::fail(qint64 trackId, const QString &reason)
{
    qCInfo(lcOffline).noquote() << "The offline copy of track" << trackId << "failed:" << reason;
    m_attempts.remove(trackId);
    setState(trackId, State::Failed, reason);
}

void OfflineStore::stopDownload(qint64 trackId)
{
    if (AudioDownload *download = m_running.take(trackId)) {
        // Disconnected first, so that no signal of the cancelled transfer reaches the store. The
        // copy's state is left as it is, for the caller to set.
        download->disconnect(this);
        download->cancel();
        download->deleteLater();
    }
    m_writtenProgress.remove(trackId);
}

void OfflineStore::removeFiles(const OfflineCopy &copy) const
{
    const QString path = filePath(copy);
    QFile::remove(path);
    QFile::remove(AudioDownload::partPath(path));
}
