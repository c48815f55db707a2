// libFuzzer target for what the client does with the bytes of an answer:
// the character-set decoding and JSON reading of answer::read(), the error
// text of a refusal, and every record decoder and list parser over every
// member of the answer. The only failures allowed are the client's own
// refusals (ApiException, models::DecodeError); anything else, a crash, a
// sanitizer report or another exception, is a finding.
//
// scripts/fuzz builds it with libFuzzer and runs it; the usual build links it
// with a replay main (corpus_replay.cpp) and passes the seeds through it.
#include "api/AnswerReader.h"
#include "api/ApiException.h"
#include "models/Artist.h"
#include "models/Comment.h"
#include "models/Decoding.h"
#include "models/SessionTokens.h"
#include "models/Track.h"
#include "models/UpdateRelease.h"
#include "models/VorConversation.h"
#include "models/VorMessage.h"
#include "models/VorNotification.h"
#include "models/VorPlaylist.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

const QByteArray contentTypes[] = { "application/json", "application/json; charset=utf-8",
    "application/json; charset=\"US-ASCII\"", "text/html", "", "text/plain; charset=klingon" };

/// Runs `decode`, accepting the one refusal a decoder may make.
template<typename Decode> void tolerant(Decode decode)
{
    try {
        decode();
    } catch (const models::DecodeError &) { }
}

/// Every decoder the screens apply to a value of an answer.
void decodeEverything(const Json &value)
{
    (void)json::textOf(value);
    (void)models::intValue(value);
    (void)models::boolValue(value);
    (void)models::lenientBoolValue(value);
    (void)models::optionalText(value);
    tolerant([&] { (void)models::numberValue(value, "value"); });
    (void)models::listOf<Track>(value);
    (void)models::listOf<Artist>(value);
    (void)models::listOf<VorPlaylist>(value);
    (void)models::listOf<Comment>(value);
    (void)models::listOf<VorConversation>(value);
    (void)models::listOf<VorMessage>(value);
    tolerant([&] { (void)models::listOf<VorNotification>(value); });
    (void)Track::fromJson(value);
    (void)Artist::fromJson(value);
    (void)VorPlaylist::fromJson(value);
    (void)Comment::fromJson(value);
    (void)VorConversation::fromJson(value);
    (void)VorMessage::fromJson(value);
    tolerant([&] { (void)VorNotification::fromJson(value); });
    (void)UpdateRelease::fromJson(value);
    (void)SessionTokens::fromAnswer(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString invalid = QStringLiteral("invalid");

    for (const QByteArray &contentType : contentTypes)
        (void)answer::utf8Body(contentType, body);

    // A refusal: its `error` member becomes the message.
    try {
        (void)answer::read(422, contentTypes[1], body, invalid);
    } catch (const ApiException &refusal) {
        (void)refusal.message();
    }

    // A success: every member goes through every decoder, and the whole
    // answer too, as the screens that read an object directly do.
    Json answer;
    try {
        answer = answer::read(200, contentTypes[0], body, invalid);
    } catch (const ApiException &) {
        return 0;
    }
    decodeEverything(answer);
    for (const auto &[key, value] : answer.items()) {
        decodeEverything(value);
        if (value.is_object()) {
            for (const auto &[innerKey, inner] : value.items())
                decodeEverything(inner);
        }
    }
    (void)json::serialize(answer);
    return 0;
}
