/*
 * Turns raw request input into checked values and throws a 400 for input that breaks a rule. The
 * functions in fields hold the shared checks on strings; JsonBody and QueryParams find the value,
 * settle what an absent one means and pass it on. JSON null counts as absent throughout. A handler
 * that gets a value back can therefore use it without repeating these checks.
 */
#include "http/RequestFields.h"

#include "HttpError.h"
#include "Text.h"

#include <charconv>
#include <httplib.h>
#include <limits>

namespace fields {

std::string checkedText(const std::string &value, const TextRule &rule)
{
    // Comes first because the length below is counted in characters, which needs well-formed text.
    if (!text::isValidUtf8(value))
        throw HttpError::badRequest(std::string(rule.label) + " must be valid UTF-8 text.");
    // Trimming precedes the next two checks, so a value of blanks alone fails a required rule and
    // outer blanks do not count towards the length.
    std::string result = rule.trim ? text::trim(value) : value;
    if (rule.required && result.empty())
        throw HttpError::badRequest(std::string(rule.label) + " cannot be empty.");
    // A maximum of 0 means no limit.
    if (rule.maxCharacters > 0 && text::characterCount(result) > rule.maxCharacters)
        throw HttpError::badRequest(std::string(rule.label) + " is too long (at most "
            + std::to_string(rule.maxCharacters) + " characters).");
    return result;
}

std::int64_t parseId(const std::string &value, const char *key)
{
    const std::string digits = text::trim(value);
    std::int64_t id = 0;
    const auto *end = digits.data() + digits.size();
    const auto [ptr, error] = std::from_chars(digits.data(), end, id);
    // The whole text must be one number: " 42 " gives 42, while "12a" stops early at the "a", "+5"
    // does not parse, and a number too large for 64 bits sets the error.
    if (digits.empty() || error != std::errc() || ptr != end || id <= 0)
        throw HttpError::badRequest(std::string(key) + " must be a positive whole number.");
    return id;
}

std::string checkedChoice(const std::string &value, std::initializer_list<const char *> allowed,
    const char *label, const char *fallback)
{
    const std::string lower = text::toLower(text::trim(value));
    // The fallback is returned without being compared with the allowed values, so callers can pass
    // "" to recognise a missing choice.
    if (lower.empty())
        return fallback;
    for (const char *option : allowed) {
        // Only the input is lowered, so the allowed values themselves must be written in lower
        // case.
        if (lower == option)
            return lower;
    }
    std::string list;
    for (const char *option : allowed)
        list += (list.empty() ? "" : ", ") + std::string(option);
    throw HttpError::badRequest(std::string(label) + " must be one of: " + list + ".");
}

} // namespace fields

JsonBody::JsonBody(const std::string &body)
    : m_object(Json::object())
{
    if (text::trim(body).empty())
        return;
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // turns into a 400.
    m_object = Json::parse(body, nullptr, false);
    if (m_object.is_discarded())
        throw HttpError::badRequest("The request body is not valid JSON.");
    if (!m_object.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
}

// Returns null for an absent member and for a JSON null alike. The pointer leads into m_object, so
// it is good only while this body exists.
const Json *JsonBody::member(const char *key) const
{
    const auto found = m_object.find(key);
    return found == m_object.end() || found->is_null() ? nullptr : &*found;
}

bool JsonBody::has(const char *key) const
{
    return member(key) != nullptr;
}

std::optional<std::int64_t> JsonBody::optionalId(const char *key) const
{
    const Json *value = member(key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return fields::parseId(value->get<std::string>(), key);
    // An unsigned value above the signed maximum, such as 9223372036854775808, would not survive
    // conversion to int64, so it is ruled out before get is called. Fractions such as 5.0 are not
    // integers and are refused too.
    const bool fitsInt64 = value->is_number_integer()
        && !(value->is_number_unsigned()
            && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max());
    if (fitsInt64 && value->get<std::int64_t>() > 0)
        return value->get<std::int64_t>();
    throw HttpError::badRequest(std::string(key) + " must be a positive whole number.");
}

std::int64_t JsonBody::id(const char *key) const
{
    const auto value = optionalId(key);
    if (!value)
        throw HttpError::badRequest(std::string(key) + " is required.");
    return *value;
}

bool JsonBody::flag(const char *key) const
{
    const Json *value = member(key);
    if (!value)
        throw HttpError::badRequest(std::string(key) + " is required.");
    if (value->is_boolean())
        return value->get<bool>();
    // Other integers, such as 2, fall through to the refusal, as does the text "true".
    if (value->is_number_integer() && (*value == 0 || *value == 1))
        return *value == 1;
    throw HttpError::badRequest(std::string(key) + " must be true or false.");
}

std::string JsonBody::text(const char *key, const TextRule &rule) const
{
    const Json *value = member(key);
    if (!value) {
        // An absent member "is required", while one that is present but blank is reported by
        // checkedText as "cannot be empty".
        if (rule.required)
            throw HttpError::badRequest(std::string(rule.label) + " is required.");
        return {};
    }
    if (!value->is_string())
        throw HttpError::badRequest(std::string(key) + " must be text.");
    return fields::checkedText(value->get<std::string>(), rule);
}

std::string JsonBody::choice(
    const char *key, std::initializer_list<const char *> allowed, const char *fallback) const
{
    // The key doubles as the label, and 40 caps the length. The rule is optional, so an absent
    // member arrives as "" and yields the fallback.
    return fields::checkedChoice(text(key, { key, 40 }), allowed, key, fallback);
}

std::int64_t QueryParams::id(const char *key) const
{
    if (!m_request.has_param(key))
        throw HttpError::badRequest(std::string(key) + " is required.");
    return fields::parseId(m_request.get_param_value(key), key);
}

std::string QueryParams::text(const char *key, const TextRule &rule) const
{
    if (!m_request.has_param(key)) {
        if (rule.required)
            throw HttpError::badRequest(std::string(rule.label) + " is required.");
        return {};
    }
    return fields::checkedText(m_request.get_param_value(key), rule);
}

int QueryParams::limit(int fallback, int max) const
{
    if (!m_request.has_param("limit"))
        return fallback;
    // Too large a limit is lowered, not refused: 500 with a max of 100 gives 100. Zero, negatives
    // and non-numbers get a 400 from parseId.
    const auto value = fields::parseId(m_request.get_param_value("limit"), "limit");
    return static_cast<int>(std::min<std::int64_t>(value, max));
}
