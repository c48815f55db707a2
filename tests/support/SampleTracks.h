#pragma once

#include "models/Json.h"
#include "models/Track.h"

#include <QString>

/// Track and artist objects shaped as the service sends them, for tests and
/// benchmarks that need believable lists.
namespace samples {

inline Json artist(qint64 id, const QString &displayName = {}, bool verified = false)
{
    return { { "id", id }, { "username", QStringLiteral("artist%1").arg(id).toStdString() },
        { "display_name", displayName.toStdString() }, { "verified", verified } };
}

/// Track `id` by artist `id` + 100, with audio at media.test; `extra` members
/// replace or add to these.
inline Json track(qint64 id, Json extra = Json::object())
{
    Json object = { { "id", id }, { "title", QStringLiteral("Track %1").arg(id).toStdString() },
        { "artist", artist(id + 100, QStringLiteral("Artist %1").arg(id + 100)) },
        { "audio_url", QStringLiteral("http://media.test/%1.mp3").arg(id).toStdString() } };
    object.update(extra);
    return object;
}

/// Tracks 1 to `count`.
inline Json tracks(int count)
{
    Json list = Json::array();
    for (int id = 1; id <= count; ++id)
        list.push_back(track(id));
    return list;
}

/// Tracks 1 to `count` as records.
inline QList<Track> trackRecords(int count)
{
    QList<Track> records;
    for (int id = 1; id <= count; ++id)
        records << Track::fromJson(track(id));
    return records;
}

/// The ids of `tracks`, in their order.
inline QList<qint64> idsOf(const QList<Track> &tracks)
{
    QList<qint64> ids;
    for (const Track &track : tracks)
        ids << track.id();
    return ids;
}

} // namespace samples
