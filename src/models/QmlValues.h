#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>
#include <optional>

/// How the records hand C++-only types to QML, which knows neither
/// std::optional nor lists of our value types.
namespace models {

/// The value, or an invalid QVariant, which QML reads as undefined.
template<typename T> [[nodiscard]] QVariant variantOf(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

template<typename T> [[nodiscard]] QVariantList variantListOf(const QList<T> &list)
{
    QVariantList variants;
    variants.reserve(list.size());
    for (const T &item : list)
        variants.append(QVariant::fromValue(item));
    return variants;
}

} // namespace models
