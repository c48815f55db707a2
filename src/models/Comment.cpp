/*
 * Decodes a comment field by field; a user that is not an object becomes the empty artist, not a
 * failure.
 */
#include "models/Comment.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"

using json::member;
using namespace models;

Comment Comment::fromJson(const Json &object)
{
    Comment comment;
    comment.m_body = textValue(member(object, keys::body));
    comment.m_createdAt = textValue(member(object, keys::createdAt));
    comment.m_user = artistOrEmpty(member(object, keys::user));
    return comment;
}
