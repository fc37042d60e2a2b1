#pragma once
// Conversions of computed values into the integer fields of the block: the
// value truncated toward zero, limited to the field's range, 0 for NaN.
#include <cstdint>
#include <limits>

template <class Int>
inline Int SaturateTo(double x) {
    static_assert(std::numeric_limits<Int>::is_integer);
    if (!(x == x)) return 0;
    constexpr double kLow = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kHigh = static_cast<double>(std::numeric_limits<Int>::max());
    if (x <= kLow) return std::numeric_limits<Int>::min();
    if (x >= kHigh) return std::numeric_limits<Int>::max();
    return static_cast<Int>(x);
}
