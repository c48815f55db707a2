#pragma once

#include <QString>
#include <nlohmann/json.hpp>

/// Every JSON value in the application. The ordered flavour keeps the member
/// order of request bodies, and nlohmann tells integers from reals (3 vs 3.0),
/// which the decoding rules depend on.
using Json = nlohmann::ordered_json;

namespace json {

/// The text form of any JSON value: a string unchanged, a number in decimal
/// (a real keeps its fraction: 3.0 stays "3.0"), booleans as "true"/"false",
/// null as "null", arrays and objects as their compact JSON text.
[[nodiscard]] QString textOf(const Json &value);

/// The member `key` of `object`, or null when `object` is not an object or has
/// no such member. Never throws.
[[nodiscard]] const Json &member(const Json &object, const char *key);

/// Text of `object[key]`, or `fallback` when the member is absent or null.
[[nodiscard]] QString textOr(const Json &object, const char *key, const QString &fallback = {});

/// The deepest nesting of arrays and objects that parse() accepts. Answers of
/// the service are a handful of levels deep; the bound is far above that and
/// far below what the recursive parts of nlohmann (dump, copy, comparison)
/// can take on a thread's stack.
inline constexpr int maxDepth = 256;

/// Parses UTF-8 bytes; returns a discarded value (is_discarded()) on any error,
/// and for text nested deeper than maxDepth.
[[nodiscard]] Json parse(const QByteArray &utf8);

/// Compact JSON text as UTF-8 bytes.
[[nodiscard]] QByteArray serialize(const Json &value);

} // namespace json
