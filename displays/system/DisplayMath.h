#pragma once
// Conversions of the display code that never meet undefined behaviour: a
// double turned into a pixel is cut toward zero and held inside the 32-bit
// range, a value that is not a number giving 0.
#include <cmath>
#include <cstdint>

namespace displaymath {

inline std::int32_t Trunc(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

inline std::int32_t ClampToInt(long long v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(v));
}

// The sum of pixel coordinates, held inside the 32-bit range.
inline std::int32_t Sum(long long a, long long b) { return ClampToInt(a + b); }
inline std::int32_t Sum(long long a, long long b, long long c) { return ClampToInt(a + b + c); }

}  // namespace displaymath
