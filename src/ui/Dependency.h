#pragma once

#include <QPointer>

namespace dependency {

/// Sets a dependency held by `field`; true when it changed, so that the
/// owner notifies only then.
template<typename T> [[nodiscard]] bool assign(QPointer<T> &field, T *value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace dependency
