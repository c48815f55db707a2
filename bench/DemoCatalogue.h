#pragma once

#include "models/Json.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

/// The tracks of the development service's demo catalogue that the
/// benchmarks play: a long mix by its title, or the longest of the short tracks.
namespace bench {

struct DemoTrack
{
    QString title;
    double seconds = 0;
    QString audioUrl;
};

namespace detail {

/// The JSON answer of one request to the service's API, or a discarded value.
inline Json askService(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &body = {})
{
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const std::unique_ptr<QNetworkReply> reply(
        body.isEmpty() ? network.get(request) : network.post(request, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return json::parse(reply->readAll());
}

} // namespace detail

/// Every track of the catalogue that plays here (SoundCloud's do not), as the
/// demo account sees it; empty, saying why, when the list cannot be had.
inline QList<DemoTrack> demoTracks(const QString &baseUrl)
{
    QNetworkAccessManager network;
    const QString api = baseUrl + QStringLiteral("/api/v1/");
    const Json session = detail::askService(network, QNetworkRequest(QUrl(api + QStringLiteral("login.php"))),
        json::serialize(
            { { "identity", "demo" }, { "password", "vorsai-demo" }, { "two_factor_code", "" } }));
    const QString token = json::textOr(session, "access_token");
    // The feed lists the newest tracks; the demo catalogue has fewer than its longest list.
    QNetworkRequest feed(QUrl(api + QStringLiteral("feed.php?limit=100")));
    feed.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    const Json answer = detail::askService(network, feed);
    QList<DemoTrack> tracks;
    for (const Json &track : json::member(answer, "tracks")) {
        const QString audio = json::textOr(track, "audio_url");
        const Json &seconds = json::member(track, "duration");
        if (!audio.isEmpty() && json::member(track, "is_soundcloud") != true)
            tracks.append(
                { json::textOr(track, "title"), seconds.is_number() ? seconds.get<double>() : 0, audio });
    }
    if (tracks.isEmpty())
        std::fprintf(stderr, "The service listed no tracks to play (signed in: %s).\n",
            token.isEmpty() ? "no" : "yes");
    return tracks;
}

/// The track titled `title`, saying so when there is none.
inline std::optional<DemoTrack> titled(const QList<DemoTrack> &tracks, const QString &title)
{
    const auto found
        = std::find_if(tracks.cbegin(), tracks.cend(), [&](const DemoTrack &t) { return t.title == title; });
    if (found != tracks.cend())
        return *found;
    std::fprintf(stderr, "The demo catalogue has no track titled “%s”.\n", qPrintable(title));
    return std::nullopt;
}

/// The longest track that is not a mix (ten minutes or more).
inline std::optional<DemoTrack> longestShortTrack(const QList<DemoTrack> &tracks)
{
    constexpr double mixSeconds = 600;
    std::optional<DemoTrack> longest;
    for (const DemoTrack &track : tracks) {
        if (track.seconds < mixSeconds && (!longest || track.seconds > longest->seconds))
            longest = track;
    }
    return longest;
}

} // namespace bench
