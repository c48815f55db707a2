#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Small text helpers shared by validation, storage and the HTML pages.
namespace text {

/// True when `value` is well-formed UTF-8 (no overlong forms, no surrogates).
[[nodiscard]] bool isValidUtf8(std::string_view value);

/// Number of Unicode code points in well-formed UTF-8; limits count characters, not bytes.
[[nodiscard]] std::size_t characterCount(std::string_view utf8);

/// `value` without leading and trailing ASCII white space.
[[nodiscard]] std::string trim(std::string_view value);

[[nodiscard]] std::string toLower(std::string_view value);

/// A URL-friendly key made of lower-case ASCII letters, digits and single dashes;
/// "track" when nothing of the title survives.
[[nodiscard]] std::string slugify(std::string_view title);

/// Escapes `%`, `_` and the escape character itself for `LIKE ... ESCAPE '\'`.
[[nodiscard]] std::string likePattern(std::string_view needle);

/// Percent-encodes everything but unreserved characters (RFC 3986).
[[nodiscard]] std::string percentEncode(std::string_view value);

/// Escapes the five characters that are special in HTML text and attributes.
[[nodiscard]] std::string htmlEscape(std::string_view value);

/// Lower-case hexadecimal form of raw bytes.
[[nodiscard]] std::string toHex(std::string_view bytes);

} // namespace text
