#pragma once

#include "models/Json.h"

#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

/// How the records read the service's JSON. The service is loose about types
/// (ids arrive as numbers or as text, flags as true or 1), so every field goes
/// through one of these rules and a record decodes whatever object it is given.
/// The only exception is numberValue(), for the few places that must refuse an
/// answer rather than guess.
namespace models {

/// @brief An answer the client refuses to read; what() is shown to the user.
class DecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An integer field. A JSON integer is taken as it is; anything else by its
/// text form: an optional sign and decimal digits, blanks around them allowed.
/// Everything else gives 0: null, words, integers beyond 64 bits, and any JSON
/// real (3.0 reads as "3.0", which is not an integer). Never throws.
[[nodiscard]] qint64 intValue(const Json &value);

/// A flag: the boolean true or the number 1 (1 or 1.0). The text "1" is false.
[[nodiscard]] bool boolValue(const Json &value);

/// A flag that some answers also send as the text "1"; otherwise as boolValue().
[[nodiscard]] bool lenientBoolValue(const Json &value);

/// A text field: the text form of any value; `absent` for null or a missing key.
[[nodiscard]] QString textValue(const Json &value, const QString &absent = {});

/// An optional text field: nothing for null or a missing key, otherwise the
/// text form. An empty string stays an empty string.
[[nodiscard]] std::optional<QString> optionalText(const Json &value);

/// A strict number: a JSON number truncated toward zero (saturating at the
/// 64-bit limits), nothing for null or a missing key. Any other type throws a
/// DecodeError "<what> is not a number.".
[[nodiscard]] std::optional<qint64> numberValue(const Json &value, const char *what);

/// A count from the service as an int, saturating at the int limits: a badge
/// or a counter never wraps around.
[[nodiscard]] int clampedToInt(qint64 value);

/// The list rule: every object element of a JSON array decoded with
/// T::fromJson, in array order; other elements are skipped, and anything but an
/// array gives an empty list.
template<typename T> [[nodiscard]] QList<T> listOf(const Json &value)
{
    QList<T> list;
    if (!value.is_array())
        return list;
    for (const Json &element : value) {
        if (element.is_object())
            list.append(T::fromJson(element));
    }
    return list;
}

} // namespace models
