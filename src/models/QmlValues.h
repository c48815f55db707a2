#pragma once

#include <QVariant>
#include <optional>

/// How the records hand C++-only types to QML, which does not know
/// std::optional.
namespace models {

/// The value, or an invalid QVariant, which QML reads as undefined.
template<typename T> [[nodiscard]] QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace models
