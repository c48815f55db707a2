#include "models/Json.h"

#include <QByteArray>

namespace json {
namespace {

/// Whether `utf8` opens more than `limit` arrays or objects inside each other.
/// A linear look at the bytes, outside strings, made before anything builds,
/// walks or prints a value of that depth: turning a value into text recurses
/// once per level, and an answer of a few ten thousand brackets would
/// overflow the stack.
bool nestsDeeperThan(const QByteArray &utf8, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : utf8) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
            continue;
        }
        switch (byte) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth; // unbalanced text is the parser's to refuse
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString textOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string &>());
    // dump() already writes integers plainly, reals with their fraction and
    // booleans as words, which is exactly the text form we want.
    return QString::fromStdString(value.dump());
}

const Json &member(const Json &object, const char *key)
{
    static const Json null;
    if (!object.is_object())
        return null;
    const auto it = object.find(key);
    return it == object.end() ? null : *it;
}

QString textOr(const Json &object, const char *key, const QString &fallback)
{
    const Json &value = member(object, key);
    return value.is_null() ? fallback : textOf(value);
}

Json parse(const QByteArray &utf8)
{
    if (nestsDeeperThan(utf8, maxDepth))
        return Json(Json::value_t::discarded);
    return Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
}

QByteArray serialize(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace json
