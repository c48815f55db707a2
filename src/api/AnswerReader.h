#pragma once

#include "models/Json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace answer {

/// The most records kept of any one list of an answer. The service's lists
/// are tens long (the feeds ask for 50); one past this is cut there, and the
/// cut is logged. What a list costs in memory grows with its records.
inline constexpr qsizetype maxListRecords = 5000;
/// The most members kept of any one object. A record has a few tens; the
/// bound is there for the time an object of very many members takes to build.
inline constexpr qsizetype maxObjectMembers = 256;
/// The most values an answer may hold once its lists are cut (every object,
/// array, member and element counts); one that needs more is refused as too
/// large. The largest answer the service sends with full lists (four lists
/// of maxListRecords tracks, about 35 values each) stays well inside.
inline constexpr qsizetype maxAnswerValues = 1'000'000;

/// "The server's answer is too large."
[[nodiscard]] QString tooLargeMessage();

/// The answer body as UTF-8, by its Content-Type: the named character set
/// (strict UTF-8, strict ASCII, Latin-1, and Latin-1 for names we do not know);
/// without one, UTF-8 for application/json and Latin-1 for anything else.
/// UTF-8 and ASCII bodies come back as they are, without a copy. Returns
/// nothing when the bytes are not valid in that character set.
[[nodiscard]] std::optional<QByteArray> utf8Body(const QByteArray &contentType, const QByteArray &body);

/// Turns a complete answer into the JSON object it carries, its lists cut to
/// maxListRecords and its objects to maxObjectMembers, or throws ApiException: `invalidMessage` with the
/// status when the body is not a JSON object, tooLargeMessage() when it holds more than maxAnswerValues
/// values, the object's `error` text (or "HTTP <status>") for a status outside 200–299.
[[nodiscard]] Json read(
    int status, const QByteArray &contentType, const QByteArray &body, const QString &invalidMessage);

/// read() on a worker thread: a large answer is parsed without holding up the
/// interface thread. The awaiting coroutine resumes on its own thread with
/// the object, or with read()'s exception.
QCoro::Task<Json> readInBackground(
    int status, QByteArray contentType, QByteArray body, QString invalidMessage);

} // namespace answer
