#pragma once
// One standby value of a radio management panel: an integer count within
// its range (clamped, or wrapping round as a course does), the count of one
// knob step, and the value in display units (count / divisor).
#include <cstdint>

class RmpChannel {
public:
    void Set(std::int32_t minimum, std::int32_t maximum, std::int32_t start, double divisor, bool wrap);
    void SetStep(std::int32_t step) { step_ = step; }
    // Steps by the knob's signed step count, clamped or wrapped.
    void Step(int steps);
    // The count nearest to a value in display units, within the range (not a number: the minimum).
    void SetFromUnits(double units);
    std::int32_t GetValue() const { return value_; }
    float GetUnits() const { return units_; }
    std::int32_t GetMinimum() const { return min_; }
    std::int32_t GetMaximum() const { return max_; }

private:
    void Store(std::int64_t value);

    std::int32_t max_ = 0;
    std::int32_t min_ = 0;
    std::int32_t step_ = 1;
    std::int32_t value_ = 0;
    float units_ = 0.0f;
    double divisor_ = 1.0;
    bool wrap_ = false;
};
