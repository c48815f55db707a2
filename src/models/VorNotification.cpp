#include "models/VorNotification.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"

using json::member;
using namespace models;

VorNotification VorNotification::fromJson(const Json &object)
{
    VorNotification notification;
    notification.m_id = numberValue(member(object, keys::id), "Notification id").value_or(0);
    notification.m_type = textValue(member(object, keys::type));
    notification.m_message = textValue(member(object, keys::message));
    notification.m_read = boolValue(member(object, keys::read));
    notification.m_createdAt = textValue(member(object, keys::createdAt));
    notification.m_actor = optionalArtist(member(object, keys::actor));
    // member() of anything but an object is null, so a `track` that is not an
    // object gives no id and an empty title without a case of its own.
    const Json &track = member(object, keys::track);
    notification.m_trackId = numberValue(member(track, keys::id), "Notification track id");
    notification.m_trackTitle = textValue(member(track, keys::title));
    return notification;
}

VorNotification VorNotification::withRead(bool read) const
{
    VorNotification changed = *this;
    changed.m_read = read;
    return changed;
}
