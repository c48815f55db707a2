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

/// How far parseBounded() builds an answer.
struct Bounds
{
    /// Elements kept of any one array; the rest are read past without being built.
    qsizetype arrayElements = 0;
    /// Members kept of any one object, the same way. Besides their memory,
    /// they bound the time: an ordered object finds a member by looking at
    /// each before it.
    qsizetype objectMembers = 0;
    /// Values built in all (each array, object, member value and element counts).
    qsizetype values = 0;
};

/// What parseBounded() made of its text.
struct BoundedParse
{
    /// The value; discarded (is_discarded()) for text that is not JSON, that
    /// nests deeper than maxDepth or that needs more values than the bound.
    Json value;
    /// Array elements and object members left out, over all.
    qsizetype droppedElements = 0;
    /// The value was discarded for the number of its values alone.
    bool tooManyValues = false;
};

/// parse(), in one pass and within `bounds`: the memory a value takes grows
/// with the number of its values far more than with its text (a two-byte
/// element costs some sixty bytes built), so a list is cut at its bound
/// rather than built whole.
[[nodiscard]] BoundedParse parseBounded(const QByteArray &utf8, Bounds bounds);

/// Compact JSON text as UTF-8 bytes.
[[nodiscard]] QByteArray serialize(const Json &value);

} // namespace json
