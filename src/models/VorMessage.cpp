/*
 * Decodes one message from its JSON object; the creation time stays text here, and serviceTime()
 * is not applied to it.
 */
#include "models/VorMessage.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"

using json::member;
using namespace models;

VorMessage VorMessage::fromJson(const Json &object)
{
    VorMessage message;
    message.m_body = textValue(member(object, keys::body));
    message.m_createdAt = textValue(member(object, keys::createdAt));
    message.m_mine = boolValue(member(object, keys::mine));
    message.m_read = boolValue(member(object, keys::read));
    return message;
}
