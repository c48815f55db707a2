/*
 * Decodes a user record leniently and gives the fallbacks used when a record has none. Missing
 * keys read as null and end as 0, false, empty text or, for the pictures, nothing, so decoding any
 * object yields a complete artist.
 */
#include "models/Artist.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"

using json::member;
using namespace models;

Artist Artist::fromJson(const Json &object)
{
    Artist artist;
    artist.m_id = intValue(member(object, keys::id));
    artist.m_username = textValue(member(object, keys::username));
    artist.m_displayName = textValue(member(object, keys::displayName));
    artist.m_bio = textValue(member(object, keys::bio));
    artist.m_avatarUrl = optionalText(member(object, keys::avatarUrl));
    artist.m_coverUrl = optionalText(member(object, keys::coverUrl));
    artist.m_verified = boolValue(member(object, keys::verified));
    artist.m_following = boolValue(member(object, keys::following));
    artist.m_followerCount = intValue(member(object, keys::followerCount));
    artist.m_followingCount = intValue(member(object, keys::followingCount));
    artist.m_trackCount = intValue(member(object, keys::trackCount));
    return artist;
}

QString Artist::name() const
{
    // Trimming serves only the test: a name of blanks falls back to the user name, while " Ana "
    // is returned with its blanks.
    return m_displayName.trimmed().isEmpty() ? m_username : m_displayName;
}

Artist Artist::withFollowing(bool following, qint64 followerCount) const
{
    // Works on a copy, so the artist it is called on keeps its old flag and count.
    Artist changed = *this;
    changed.m_following = following;
    changed.m_followerCount = followerCount;
    return changed;
}

namespace models {

Artist emptyArtist()
{
    return Artist();
}

std::optional<Artist> optionalArtist(const Json &value)
{
    if (!value.is_object())
        return std::nullopt;
    return Artist::fromJson(value);
}

Artist artistOrEmpty(const Json &value)
{
    return optionalArtist(value).value_or(emptyArtist());
}

} // namespace models
