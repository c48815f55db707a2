#include "models/Decoding.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace models {

namespace {

constexpr qint64 maxInt = std::numeric_limits<qint64>::max();
constexpr qint64 minInt = std::numeric_limits<qint64>::min();

/// An optional sign and ASCII digits with blanks around them; 0 for
/// anything else, including numbers that do not fit in 64 bits.
qint64 parseDecimal(const QString &text)
{
    // The accepted shape is spelled out here rather than left to the leniency
    // of toLongLong(), which only does the arithmetic and the range check.
    static const QRegularExpression decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return 0;
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    return ok ? number : 0;
}

/// Casting a double beyond the range is undefined behaviour, so clamp.
qint64 truncated(double number)
{
    constexpr double twoToThe63 = 9223372036854775808.0;
    if (std::isnan(number))
        return 0;
    if (number >= twoToThe63)
        return maxInt;
    if (number <= -twoToThe63)
        return minInt;
    return static_cast<qint64>(number);
}

/// The parser stores non-negative integers as unsigned; those beyond the
/// signed range are not integers we can hold.
bool isInt64(const Json &value)
{
    return value.is_number_integer()
        && (!value.is_number_unsigned() || value.get<quint64>() <= quint64(maxInt));
}

} // namespace

qint64 intValue(const Json &value)
{
    if (isInt64(value))
        return value.get<qint64>();
    // The text of null is "null" rather than "0"; both read as 0.
    return parseDecimal(json::textOf(value));
}

bool boolValue(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    return value.is_number() && value.get<double>() == 1.0;
}

bool lenientBoolValue(const Json &value)
{
    return boolValue(value) || (value.is_string() && value.get_ref<const std::string &>() == "1");
}

QString textValue(const Json &value, const QString &absent)
{
    return value.is_null() ? absent : json::textOf(value);
}

std::optional<QString> optionalText(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    return json::textOf(value);
}

std::optional<qint64> numberValue(const Json &value, const char *what)
{
    if (value.is_null())
        return std::nullopt;
    if (isInt64(value))
        return value.get<qint64>();
    if (value.is_number_unsigned())
        return maxInt;
    if (value.is_number_float())
        return truncated(value.get<double>());
    throw DecodeError(std::string(what) + " is not a number.");
}

int clampedToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace models
