#pragma once
// Reading numbers that come from outside the model (block fields written by
// other programs or models, bus values): a value that is not finite is
// replaced by the caller's fallback.
#include <cmath>
#include <cstddef>

#include "BlockField.h"

inline double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// GetFiniteField (BlockField.h) reads a field with a fallback for a non-number.

// The double at the offset held to min..max, or the fallback when it is not finite.
inline double GetBoundedField(const void* block, std::size_t offset, double min, double max, double fallback = 0.0) {
    const double x = GetField<double>(block, offset);
    if (!std::isfinite(x)) return fallback;
    return x > max ? max : (x < min ? min : x);
}
