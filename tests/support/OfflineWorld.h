#pragma once

#include "FakeService.h"
#include "Pauses.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "offline/FreeSpace.h"
#include "offline/OfflineStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testing {

/// Bytes that tell every offset apart: a copy put together in the wrong
/// order, or with a piece twice, does not compare equal.
inline QByteArray sampleAudio(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (qsizetype i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state & 0xff);
    }
    return bytes;
}

/// A disk whose free space the test decides, folder by folder if it likes.
class ScriptedFreeSpace final : public FreeSpace
{
public:
    explicit ScriptedFreeSpace(std::function<qint64()> bytes)
        : m_bytes(std::move(bytes))
    { }
    [[nodiscard]] qint64 bytesAvailable(const QString &) const override { return m_bytes(); }

private:
    std::function<qint64()> m_bytes;
};

/// The audio address of track `trackId` at the FakeService.
inline QString audioPath(qint64 trackId)
{
    return QStringLiteral("/audio/%1.mp3").arg(trackId);
}

/// The track endpoint's answer for `trackId`, with its audio at `audio`.
inline Json trackAnswer(const FakeService &service, qint64 trackId, const QString &audio)
{
    return Json::object({ { "track",
        Json::object({ { "id", trackId }, { "title", QStringLiteral("Mix %1").arg(trackId).toStdString() },
            { "artist", Json::object({ { "id", 9 }, { "username", "kai" } }) },
            { "audio_url", (service.baseUrl().toString() + audio).toStdString() } }) } });
}

/// @brief A FakeService with tracks and their audio, a client of it, and an
/// offline store in a folder of its own whose pauses the test ends.
struct OfflineWorld
{
    FakeService service;
    Api api { service.baseUrl() };
    QTemporaryDir folder;
    HeldPauses pauses;
    std::unique_ptr<OfflineStore> store;
    /// What the store's disk has free; plenty unless a test says otherwise.
    std::function<qint64()> freeSpace = [] { return qint64(1) << 40; };

    OfflineWorld()
    {
        // The track endpoint answers for any id, with the track's own address.
        service.onApi(QStringLiteral("track.php"), [this](const RecordedRequest &request) {
            const qint64 trackId = request.queryValue(QStringLiteral("id")).toLongLong();
            return ScriptedAnswer::json(200, trackAnswer(service, trackId, audioPath(trackId)));
        });
        store = makeStore();
    }

    /// Another store over the same folder: what a new start of the application finds.
    [[nodiscard]] std::unique_ptr<OfflineStore> makeStore()
    {
        auto made = std::make_unique<OfflineStore>(&api, folder.path());
        made->setPause(pauses.pause());
        made->setFreeSpace(std::make_unique<ScriptedFreeSpace>([this] { return freeSpace(); }));
        return made;
    }

    /// Serves `bytes` as the audio of `trackId`, with ranges.
    void serve(qint64 trackId, const QByteArray &bytes)
    {
        service.on(audioPath(trackId), ScriptedAnswer::file("audio/mpeg", bytes));
    }

    /// A track the store can keep (its record is the service's).
    [[nodiscard]] Track track(qint64 trackId) const
    {
        return Track::fromJson(trackAnswer(service, trackId, audioPath(trackId))["track"]);
    }

    void keep(qint64 trackId) { wait(store->keepAsync(track(trackId))); }

    /// The state of the copy of `trackId`; one that is not there counts as failed.
    [[nodiscard]] OfflineCopy::State state(qint64 trackId) const
    {
        const auto copy = store->copy(trackId);
        return copy ? copy->state : OfflineCopy::State::Failed;
    }
    /// Spins until the copy of `trackId` is in `state`.
    bool reaches(qint64 trackId, OfflineCopy::State wanted, int timeoutMs = 10000)
    {
        return spinUntil([&] { return store->copy(trackId) && state(trackId) == wanted; }, timeoutMs);
    }

    [[nodiscard]] QString filePath(qint64 trackId) const
    {
        const auto copy = store->copy(trackId);
        return copy ? store->accountFolder() + QStringLiteral("/tracks/") + copy->fileName : QString();
    }
    [[nodiscard]] QByteArray fileBytes(qint64 trackId) const { return contents(filePath(trackId)); }
    [[nodiscard]] QString partPath(qint64 trackId) const
    {
        return AudioDownload::partPath(filePath(trackId));
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace testing
