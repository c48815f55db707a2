#pragma once

#include "models/Json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace answer {

/// The answer body as UTF-8, by its Content-Type: the named character set
/// (strict UTF-8, strict ASCII, Latin-1, and Latin-1 for names we do not know);
/// without one, UTF-8 for application/json and Latin-1 for anything else.
/// UTF-8 and ASCII bodies come back as they are, without a copy. Returns
/// nothing when the bytes are not valid in that character set.
[[nodiscard]] std::optional<QByteArray> utf8Body(const QByteArray &contentType, const QByteArray &body);

/// Turns a complete answer into the JSON object it carries, or throws
/// ApiException: `invalidMessage` with the status when the body is not a JSON
/// object, the object's `error` text (or "HTTP <status>") for a status outside
/// 200–299.
[[nodiscard]] Json read(
    int status, const QByteArray &contentType, const QByteArray &body, const QString &invalidMessage);

/// read() on a worker thread: a large answer is parsed without holding up the
/// interface thread. The awaiting coroutine resumes on its own thread with
/// the object, or with read()'s exception.
QCoro::Task<Json> readInBackground(
    int status, QByteArray contentType, QByteArray body, QString invalidMessage);

} // namespace answer
