/*
 * Serves conversations and notifications to the signed-in user: lists them, sends messages and
 * marks things as read. Handlers take the user's id from the call and pass it to the messaging or
 * notification store and to the views. Two orders matter: a conversation is opened only after the
 * participant check, and unread states are changed before the answer is built, so the client sees
 * the result of its own request.
 */
#include "Backend.h"
#include "HttpError.h"
#include "Limits.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

namespace {

using Access = ApiRouter::Access;

constexpr int notificationListLength = 100;

Json conversations(Call &call)
{
    auto &b = call.backend;
    const auto me = call.userId();
    return {
        { "conversations", b.views.conversations(b.messaging.conversationsOf(me), me) },
        { "unread_count", b.messaging.unreadTotal(me) },
    };
}

Json conversation(Call &call)
{
    auto &b = call.backend;
    const auto conversationId = call.query().id("id");
    // Guards both steps below: without it a stranger's request could mark messages as read and
    // return the thread.
    b.messaging.requireParticipant(call.userId(), conversationId);
    // Reading the thread is what marks the other person's messages as read.
    b.messaging.markRead(conversationId, call.userId());
    // Built after markRead, so the messages are fetched with the read marks already updated.
    return {
        { "conversation", b.views.conversation(conversationId, call.userId()) },
        { "messages", b.views.messages(b.messaging.messagesIn(conversationId), call.userId()) },
    };
}

Json sendMessage(Call &call)
{
    auto &b = call.backend;
    const auto body = call.body();
    const auto recipientId = body.id("user_id");
    const auto text = body.text("body", { "Message", limits::message, true });
    b.accounts.requireActive(recipientId);
    // Ids are compared after body.id has parsed them, so 7 and "7" both count as the sender's own
    // id.
    if (recipientId == call.userId())
        throw HttpError::badRequest("You cannot send a message to yourself.");
    // The result carries both ids, so a client that knew only the recipient learns which
    // conversation the message went to.
    const auto sent = b.messaging.send(call.userId(), recipientId, text);
    call.status = 201;
    return {
        { "conversation_id", sent.conversationId },
        { "message", b.views.message(sent.messageId, call.userId()) },
    };
}

Json notifications(Call &call)
{
    auto &b = call.backend;
    const auto me = call.userId();
    // The unread count is asked for separately instead of being counted from the list, which is
    // requested with a limit of 100.
    return {
        { "notifications", b.views.notifications(b.notifications.latest(me, notificationListLength), me) },
        { "unread_count", b.notifications.unreadCount(me) },
    };
}

Json markNotifications(Call &call)
{
    auto &b = call.backend;
    const auto me = call.userId();
    const auto body = call.body();
    // The id decides the scope: {"id": 7} marks one notification, while {} or a null id marks them
    // all.
    if (const auto notificationId = body.optionalId("id")) {
        if (!b.notifications.markRead(me, *notificationId))
            throw HttpError::notFound("Notification not found.");
    } else {
        b.notifications.markAllRead(me);
    }
    // Counted after the update, so the client can show the new number without asking again.
    return { { "message", "Notifications updated." }, { "unread_count", b.notifications.unreadCount(me) } };
}

} // namespace

void addMessageEndpoints(ApiRouter &router)
{
    router.get("messages.php", Access::SignedIn, conversations);
    router.get("conversation.php", Access::SignedIn, conversation);
    router.post("send-message.php", Access::SignedIn, sendMessage);
    router.get("notifications.php", Access::SignedIn, notifications);
    router.post("notifications.php", Access::SignedIn, markNotifications);
}
