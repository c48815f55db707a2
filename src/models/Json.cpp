#include "Json.h"

#include <QByteArray>

namespace json {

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
    return Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
}

QByteArray serialize(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace json
