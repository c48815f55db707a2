/*
 * Builds a thread record from one JSON object, looking up each member by its shared key.
 */
#include "models/VorConversation.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"

using json::member;
using namespace models;

VorConversation VorConversation::fromJson(const Json &object)
{
    VorConversation conversation;
    conversation.m_id = intValue(member(object, keys::id));
    conversation.m_unreadCount = intValue(member(object, keys::unreadCount));
    // A nested object; the record holds a plain Artist, so a thread without a user gets an empty
    // one.
    conversation.m_user = artistOrEmpty(member(object, keys::user));
    conversation.m_lastMessage = textValue(member(object, keys::lastMessage));
    conversation.m_lastMessageAt = textValue(member(object, keys::lastMessageAt));
    return conversation;
}
