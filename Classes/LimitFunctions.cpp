/*
 * Numeric helpers for limiting, bit tests, fractions, rate limits, timers and backlash. Nothing is
 * stored here: the timers and the backlash work on variables passed by reference, which the caller
 * must keep from one step to the next.
 */
#include "LimitFunctions.h"

#include <cmath>

float LimitFloat(float min, float x, float max) {
    // The upper limit is tested first, so it wins if the limits cross. A NaN fails both
    // comparisons and gives min.
    if (x >= max) return max;
    if (x >= min) return x;
    return min;
}

double LimitFloatValue(double min, float x, double max) { return Limit(min, static_cast<double>(x), max); }

int32_t LimitInt(int32_t min, int32_t x, int32_t max) {
    return static_cast<int32_t>(Limit(static_cast<double>(min), static_cast<double>(x), static_cast<double>(max)));
}

int32_t WholeInt(double x) {
    // Converting a NaN or an out-of-range double to an integer is undefined in C++, so these cases
    // are settled before the cast. The cast drops the fraction, so -2.7 becomes -2.
    if (!std::isfinite(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483647.0) return -2147483647;
    return static_cast<int32_t>(x);
}

double Clamp(double x, double upper, double lower) {
    if (x >= upper) return upper;
    if (x > lower) return x;
    return lower;
}

bool IsInRange(double min, double x, double max) { return min <= x && x <= max; }

bool IsInRangeInt(int32_t min, int32_t x, int32_t max) { return min <= x && x <= max; }

// An empty mask gives false, although no bit would be missing.
bool AllBitsSet(uint32_t value, uint32_t mask) { return mask != 0 && (value & mask) == mask; }

bool AllBitsSetInt(uint32_t value, uint16_t mask) {
    return mask != 0 && (static_cast<uint16_t>(value & 0xFFFFu) & mask) == mask;
}

bool AllBitsSetInWord(const uint16_t* word, uint16_t mask) { return word && mask != 0 && (*word & mask) == mask; }

bool AllBitsSetByte(uint8_t value, uint8_t mask) { return mask != 0 && (value & mask) == mask; }

double AbsValue(double x) { return std::fabs(x); }

double FractionOf(double x, double full) {
    if (full == 0.0) return 1.0;
    return Limit(0.0, x, full) / full;
}

double RemainingFractionOf(double x, double full) {
    if (full == 0.0) return 1.0;
    return 1.0 - Limit(0.0, x, full) / full;
}

double CrossFade(double a, double b, double t, double T) {
    if (T == 0.0) return a;
    // The blend runs from b at t = 0 to a at t = T. With a = 10, b = 20, t = 1 and T = 4 the
    // result is 17.5.
    double f = Limit(0.0, t / T, 1.0);
    return (1.0 - f) * b + f * a;
}

double RateLimit(double target, double current, const RateRecord& record) {
    if (record.dt == 0.0) return 0.0;
    double d = target - current;
    if (target > current) {
        double step = record.up * record.dt;
        return d > step ? current + step : target;
    }
    // The down rate is expected to be negative. With down -2 and dt 0.5 the step is -1, so a
    // current value of 5 moves to 4 on its way to 0.
    double step = record.down * record.dt;
    return d < step ? current + step : target;
}

bool ConfirmTimer(bool condition, double preset, double& timer, double dt) {
    // A false condition reloads the timer. From a preset of 1.0 with dt 0.25, four true steps
    // reach exactly 0 and the fifth gives true.
    timer = condition ? timer - dt : preset;
    return timer < 0.0;
}

bool HoldTimer(bool condition, double preset, double& timer, double dt) {
    timer = condition ? preset : timer - dt;
    return timer > 0.0;
}

bool WouldConfirmTimerExpire(bool condition, double preset, double timer, double dt) {
    // The timer is a copy here, so the caller's own timer does not advance.
    return ConfirmTimer(condition, preset, timer, dt);
}

bool WouldHoldTimerRun(bool condition, double preset, double timer, double dt) {
    return HoldTimer(condition, preset, timer, dt);
}

double Backlash(double x, BacklashRecord& r) {
    // States 2 and 3 move the edges with the input and compute the output; 0 and 1 hold both until
    // the input leaves the gap. In state 3, width 2, gain 1 and input 5 give edges 3 and 5 and
    // output 4. A new state acts from the next call, because the case is already chosen.
    switch (r.state) {
        case 0:
            if (x < r.lowerEdge) r.state = 2;
            if (x > r.upperEdge) r.state = 3;
            break;
        case 1:
            if (x > r.upperEdge) r.state = 3;
            if (x < r.lowerEdge) r.state = 2;
            break;
        case 2:
            if (x > r.previousInput) r.state = 1;
            r.lowerEdge = x;
            r.upperEdge = x + r.width;
            r.output = (x + r.width / 2.0) * r.gain;
            break;
        case 3:
            if (x < r.previousInput) r.state = 0;
            r.lowerEdge = x - r.width;
            r.upperEdge = x;
            r.output = (x - r.width / 2.0) * r.gain;
            break;
        default:
            r.state = 1;
            break;
    }
    r.previousInput = x;
    return r.output;
}
