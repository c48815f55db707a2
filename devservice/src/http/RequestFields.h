#pragma once

#include "Json.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

/// How one text input is checked. Lengths count characters, not bytes.
struct TextRule
{
    const char *label; ///< the name used in messages, e.g. "Comment"
    std::size_t maxCharacters = 0;
    bool required = false; ///< absent or empty after trimming is refused
    bool trim = true; ///< passwords keep their blanks
};

/// The JSON object of a request body, with checked access to its members.
/// Every refusal is a 400 whose text names the member and the problem.
class JsonBody
{
public:
    /// An empty body counts as `{}`; anything else must be a JSON object.
    explicit JsonBody(const std::string &body);

    [[nodiscard]] bool has(const char *key) const;
    /// A required positive id, given as a JSON integer or as decimal text.
    [[nodiscard]] std::int64_t id(const char *key) const;
    [[nodiscard]] std::optional<std::int64_t> optionalId(const char *key) const;
    /// A required flag: true or false (1 and 0 are taken as well).
    [[nodiscard]] bool flag(const char *key) const;
    /// Text checked by `rule`; "" when an optional member is absent or null.
    [[nodiscard]] std::string text(const char *key, const TextRule &rule) const;
    /// One of `allowed` in lower case, or `fallback` when absent or empty.
    [[nodiscard]] std::string choice(
        const char *key, std::initializer_list<const char *> allowed, const char *fallback) const;

private:
    const Json *member(const char *key) const;

    Json m_object;
};

/// The query parameters of a request, with the same checks as JsonBody.
class QueryParams
{
public:
    explicit QueryParams(const httplib::Request &request)
        : m_request(request)
    { }

    [[nodiscard]] std::int64_t id(const char *key) const;
    [[nodiscard]] std::string text(const char *key, const TextRule &rule) const;
    /// `limit` between 1 and `max`, `fallback` when absent.
    [[nodiscard]] int limit(int fallback, int max) const;

private:
    const httplib::Request &m_request;
};

namespace fields {

/// Checks UTF-8, trimming and length of a text input; returns the value to use.
[[nodiscard]] std::string checkedText(const std::string &value, const TextRule &rule);
/// A positive decimal id, or a 400 that names `key`.
[[nodiscard]] std::int64_t parseId(const std::string &value, const char *key);
/// One of `allowed`, compared without letter case; a 400 that names `label` otherwise.
[[nodiscard]] std::string checkedChoice(const std::string &value, std::initializer_list<const char *> allowed,
    const char *label, const char *fallback);

} // namespace fields
