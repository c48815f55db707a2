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

/// Parses UTF-8 bytes; returns a discarded value (is_discarded()) on any error.
[[nodiscard]] Json parse(const QByteArray &utf8);

/// Compact JSON text as UTF-8 bytes.
[[nodiscard]] QByteArray serialize(const Json &value);

} // namespace json
