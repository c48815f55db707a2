/*
 * Takes the raw bytes of an answer to a JSON object or an ApiException. The Content-Type picks a
 * character set, the body is checked against it and brought to UTF-8, and a bounded parse then
 * cuts long lists. The status is judged last, so a refusal whose body is no JSON object carries
 * the caller's message and not an error text of its own. The background variant runs the same
 * steps on values it owns.
 */
#include "api/AnswerReader.h"

#include "api/ApiException.h"
#include "api/ApiLog.h"
#include "core/Background.h"

#include <QByteArrayList>
#include <QCoreApplication>

namespace answer {
namespace {

enum class Charset { Utf8, Ascii, Latin1 };

constexpr QByteArrayView utf8ByteOrderMark("\xEF\xBB\xBF");

/// Character-set names we recognise, by their registered names and aliases.
Charset charsetNamed(const QByteArray &name)
{
    static const QByteArrayList utf8 = { "utf-8", "utf8", "csutf8" };
    static const QByteArrayList ascii = { "us-ascii", "ascii", "us", "iso-ir-6", "ansi_x3.4-1968",
        "ansi_x3.4-1986", "iso_646.irv:1991", "iso646-us", "ibm367", "cp367", "csascii" };
    const QByteArray lower = name.trimmed().toLower();
    if (utf8.contains(lower))
        return Charset::Utf8;
    if (ascii.contains(lower))
        return Charset::Ascii;
    return Charset::Latin1; // Latin-1 itself, and every name we do not recognise
}

Charset charsetOf(const QByteArray &contentType)
{
    const QByteArrayList pieces = contentType.split(';');
    // Piece 0 is the media type, so parameters start at 1. The first charset found decides, even
    // if another follows.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QByteArray parameter = pieces[i].trimmed();
        const qsizetype eq = parameter.indexOf('=');
        // An index of -1 (no equals sign) or 0 (no name before it) is no usable parameter.
        if (eq > 0 && parameter.left(eq).trimmed().toLower() == "charset") {
            QByteArray value = parameter.mid(eq + 1).trimmed();
            // The length check keeps a lone quote from counting as both the opening and the
            // closing one.
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return charsetNamed(value);
        }
    }
    // An absent header counts as application/octet-stream.
    const QByteArray mediaType = pieces.value(0).trimmed().toLower();
    return mediaType == "application/json" ? Charset::Utf8 : Charset::Latin1;
}

} // namespace

std::optional<QByteArray> utf8Body(const QByteArray &contentType, const QByteArray &body)
{
    switch (charsetOf(contentType)) {
    case Charset::Utf8:
        if (!QByteArrayView(body).isValidUtf8())
            return std::nullopt;
        // A leading byte-order mark is not part of the text.
        if (body.startsWith(utf8ByteOrderMark))
            return body.sliced(utf8ByteOrderMark.size());
        return body;
    case Charset::Ascii:
        for (const char byte : body) {
            // Where char is signed, a byte such as 0xE9 is negative and would pass the comparison
            // without the cast.
            if (static_cast<unsigned char>(byte) > 0x7F)
                return std::nullopt;
        }
        return body;
    case Charset::Latin1:
        // Any byte is a Latin-1 character, so this case has no refusal. Bytes from 0x80 up take
        // two bytes in UTF-8: 0xE9 becomes C3 A9.
        return QString::fromLatin1(body).toUtf8();
    }
    return std::nullopt;
}

QString tooLargeMessage()
{
    return QCoreApplication::translate("Api", "The server's answer is too large.");
}

Json read(int status, const QByteArray &contentType, const QByteArray &body, const QString &invalidMessage)
{
    const std::optional<QByteArray> text = utf8Body(contentType, body);
    if (!text)
        throw ApiException(status, invalidMessage);
    json::BoundedParse parsed
        = json::parseBounded(*text, { maxListRecords, maxObjectMembers, maxAnswerValues });
    if (parsed.tooManyValues)
        throw ApiException(status, tooLargeMessage());
    Json &object = parsed.value;
    if (!object.is_object())
        throw ApiException(status, invalidMessage);
    if (parsed.droppedElements > 0) {
        qCWarning(lcApi) << "The answer was larger than the client keeps: left out" << parsed.droppedElements
                         << "records past the first" << maxListRecords
                         << "of a list (or members past the first" << maxObjectMembers << "of an object)";
    }
    // `object` is a reference into `parsed`, so without the move the whole tree would be copied.
    if (status >= 200 && status <= 299)
        return std::move(object);
    const Json &error = json::member(object, "error");
    throw ApiException(status, error.is_null() ? QStringLiteral("HTTP %1").arg(status) : json::textOf(error));
}

QCoro::Task<Json> readInBackground(
    int status, QByteArray contentType, QByteArray body, QString invalidMessage)
{
    // The lambda owns its inputs, so the worker reads nothing from the coroutine's parameters.
    auto reading = [status, contentType = std::move(contentType), body = std::move(body),
                       invalidMessage = std::move(invalidMessage)] {
        return read(status, contentType, body, invalidMessage);
    };
    auto parsed = background::run(std::move(reading));
    co_return co_await std::move(parsed);
}

} // namespace answer
