#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>

/// Look-ups both ways in a fixed table of pairs: the names a foreign format
/// gives an enum's values, or one layer's enum as another layer's.
namespace pairs {

namespace detail {

/// The other member of the first pair whose member `Known` (0 or 1) equals `key`.
template<std::size_t Known, typename Table, typename Key>
[[nodiscard]] constexpr auto lookUp(const Table &table, const Key &key)
{
    constexpr std::size_t wanted = 1 - Known;
    using Pair = std::remove_cvref_t<decltype(*std::begin(table))>;
    using Value = std::remove_cvref_t<std::tuple_element_t<wanted, Pair>>;
    for (const Pair &pair : table) {
        if (std::get<Known>(pair) == key)
            return std::optional<Value>(std::get<wanted>(pair));
    }
    return std::optional<Value>();
}

} // namespace detail

/// The second member of the pair of `table` whose first is `first`; nothing
/// when no pair has it.
template<typename Table, typename First>
[[nodiscard]] constexpr auto secondOf(const Table &table, const First &first)
{
    return detail::lookUp<0>(table, first);
}

/// The first member of the pair of `table` whose second is `second`; nothing
/// when no pair has it.
template<typename Table, typename Second>
[[nodiscard]] constexpr auto firstOf(const Table &table, const Second &second)
{
    return detail::lookUp<1>(table, second);
}

} // namespace pairs
