/*
 * Decodes a track from a JSON object and decides whether it belongs to SoundCloud. fromJson stores
 * the three hints as they were sent (flag, source name, outside address), and isSoundCloud()
 * weighs them on each call.
 */
#include "models/Track.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"
#include "models/WebAddress.h"

using json::member;
using namespace models;

namespace {

/// How the service names SoundCloud in `external_source`.
constexpr QLatin1StringView soundCloudSourceName("soundcloud");

bool isSoundCloudUrl(const QString &address)
{
    return isAddressOnDomain(address, soundCloudDomain);
}

} // namespace

Track Track::fromJson(const Json &object)
{
    Track track;
    track.m_id = intValue(member(object, keys::id));
    track.m_playCount = intValue(member(object, keys::playCount));
    track.m_likeCount = intValue(member(object, keys::likeCount));
    track.m_repostCount = intValue(member(object, keys::repostCount));
    track.m_commentCount = intValue(member(object, keys::commentCount));
    track.m_title = textValue(member(object, keys::title));
    track.m_slug = textValue(member(object, keys::slug));
    track.m_externalSource = textValue(member(object, keys::externalSource));
    // These four stay optional so that a missing value reaches QML as undefined through variantOf,
    // not as an empty string.
    track.m_description = optionalText(member(object, keys::description));
    track.m_audioUrl = optionalText(member(object, keys::audioUrl));
    track.m_coverUrl = optionalText(member(object, keys::coverUrl));
    track.m_externalUrl = optionalText(member(object, keys::externalUrl));
    track.m_liked = boolValue(member(object, keys::liked));
    track.m_reposted = boolValue(member(object, keys::reposted));
    // Decoded with the lenient helper, unlike the two flags above.
    track.m_soundcloudFlag = lenientBoolValue(member(object, keys::isSoundCloud));
    track.m_artist = artistOrEmpty(member(object, keys::artist));
    return track;
}

bool Track::isSoundCloud() const
{
    // One hint is enough, and the address is examined only when the other two fail. The source
    // name is compared without outer blanks or case, so " SoundCloud " matches.
    return m_soundcloudFlag || m_externalSource.trimmed().toLower() == soundCloudSourceName
        || isSoundCloudUrl(m_externalUrl.value_or(QString()));
}
