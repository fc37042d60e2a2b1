#pragma once
// Reading numbers that come from outside the model (block fields written by
// other programs or models, bus values): a value that is not finite is
// replaced by the caller's fallback.
#include <cmath>
#include <cstddef>

#include "BlockField.h"

// The value, or the fallback when it is not finite.
inline double FiniteOr(double value, double fallback = 0.0) { return std::isfinite(value) ? value : fallback; }

// FiniteOr that counts each value it replaces in `replaced`.
inline double FiniteOr(double value, double fallback, long& replaced) {
    if (std::isfinite(value)) return value;
    ++replaced;
    return fallback;
}

// The value when it is finite and smaller in size than `limit`; the fallback otherwise.
inline double FiniteBelow(double value, double limit, double fallback = 0.0) {
    return std::isfinite(value) && std::fabs(value) < limit ? value : fallback;
}

// The value held to min..max; the fallback (min..max too) when it is not finite.
inline double FiniteLimited(double min, double max, double value, double fallback = 0.0) {
    if (!std::isfinite(value)) value = fallback;
    return value > max ? max : (value < min ? min : value);
}

// A double narrowed for a float field of a block: the fallback for a value
// that is not finite or lies beyond the float range.
inline float BlockFloat(double value, float fallback = 0.0f) {
    return std::isfinite(value) && std::fabs(value) <= 3.4e38 ? static_cast<float>(value) : fallback;
}

// GetFiniteField (BlockField.h) reads a field with a fallback for a non-number.

// The double at the offset held to min..max, or the fallback when it is not finite.
inline double GetBoundedField(const void* block, std::size_t offset, double min, double max, double fallback = 0.0) {
    const double x = GetField<double>(block, offset);
    if (!std::isfinite(x)) return fallback;
    return x > max ? max : (x < min ? min : x);
}
