#pragma once

#include <utility>

namespace player {

/// Stores `value` in `field` and tells whether that changed it, for setters
/// that notify only on a real change.
template<typename T> [[nodiscard]] bool assign(T &field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace player
