#pragma once

#include <chrono>
#include <cmath>
#include <optional>
#include <ratio>
#include <type_traits>

/// Times converted between units and representations with the result held
/// at the limits of its type when it cannot count the value: std::chrono's
/// casts overflow there (undefined behaviour, in practice a wrapped sign), and
/// times come from outside (a media file, another program on the bus).
namespace saturating {

namespace detail {

/// The limit of `To` that `time` lies at or beyond, zero for not a number,
/// nothing when `To` can count it.
template<typename To, typename Rep, typename Period>
[[nodiscard]] std::optional<To> limitFor(std::chrono::duration<Rep, Period> time)
{
    static_assert(std::is_integral_v<typename To::rep>, "a count of whole units");
    if constexpr (std::is_floating_point_v<Rep>) {
        const double count = std::chrono::duration<double, typename To::period>(time).count();
        if (std::isnan(count))
            return To::zero();
        // The double nearest the largest count is above it: anything below fits.
        if (count >= double(To::max().count()))
            return To::max();
        if (count <= double(To::min().count()))
            return To::min();
    } else {
        // In whole counts a unit as long as To's or longer never overflows,
        // and a shorter one does past the largest count over the ratio.
        using Ratio = std::ratio_divide<Period, typename To::period>;
        static_assert(Ratio::num == 1 || Ratio::den == 1, "units that divide each other");
        if constexpr (Ratio::num > 1) {
            if (time.count() > To::max().count() / Ratio::num)
                return To::max();
            if (time.count() < To::min().count() / Ratio::num)
                return To::min();
        }
    }
    return std::nullopt;
}

} // namespace detail

/// `time` in `To`, truncated toward zero as std::chrono::duration_cast does.
template<typename To, typename Rep, typename Period>
[[nodiscard]] To durationCast(std::chrono::duration<Rep, Period> time)
{
    if (const auto limit = detail::limitFor<To>(time))
        return *limit;
    return std::chrono::duration_cast<To>(time);
}

/// `time` in `To`, to the nearest whole count, halves away from zero.
template<typename To, typename Rep, typename Period>
[[nodiscard]] To round(std::chrono::duration<Rep, Period> time)
{
    if (const auto limit = detail::limitFor<To>(time))
        return *limit;
    if constexpr (std::is_floating_point_v<Rep>) {
        const double count = std::chrono::duration<double, typename To::period>(time).count();
        return To(static_cast<typename To::rep>(std::llround(count)));
    } else {
        // In whole counts: a double would round one above 2^53 on its own.
        const To whole = std::chrono::duration_cast<To>(time);
        const auto rest = time - whole;
        if (2 * std::chrono::abs(rest) < To(1))
            return whole;
        return rest < rest.zero() ? whole - To(1) : whole + To(1);
    }
}

} // namespace saturating
