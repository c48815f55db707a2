#pragma once

#include <utility>

namespace values {

/// Stores `value` in `field` and tells whether that changed it, for setters
/// that notify only on a real change. Serves plain values and guarded
/// pointers (a QPointer and the object it is given) alike.
template<typename Field, typename Value> [[nodiscard]] bool assign(Field &field, Value &&value)
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    return true;
}

} // namespace values
