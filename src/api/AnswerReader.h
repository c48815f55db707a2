#pragma once

#include "Json.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace answer {

/// Decodes an answer body to text by its Content-Type: the named character set
/// (strict UTF-8, strict ASCII, Latin-1, and Latin-1 for names we do not know);
/// without one, UTF-8 for application/json and Latin-1 for anything else.
/// Returns nothing when the bytes are not valid in that character set.
[[nodiscard]] std::optional<QString> decodeBody(const QByteArray &contentType, const QByteArray &body);

/// Turns a complete answer into the JSON object it carries, or throws
/// ApiException: `invalidMessage` with the status when the body is not a JSON
/// object, the object's `error` text (or "HTTP <status>") for a status outside
/// 200–299.
[[nodiscard]] Json read(
    int status, const QByteArray &contentType, const QByteArray &body, const QString &invalidMessage);

} // namespace answer
