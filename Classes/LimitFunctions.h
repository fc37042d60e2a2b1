#pragma once
// Clamps, range and bit tests, rate limit, cross-fade, confirmation and hold
// timers and a backlash element. No state of their own: the rate limiter, the
// timers and the backlash work on a record or variable that the caller owns.
#include <cstdint>

// Signed rates of change per second (up positive, down zero or negative) and
// the time step.
struct RateRecord {
    double up;
    double down;
    double dt;
};

// Mechanical play. state: 0 or 1 inside the band, 2 input driving the lower
// edge, 3 input driving the upper edge.
struct BacklashRecord {
    double width;
    double gain;
    double previousInput;
    double output;
    double lowerEdge;
    double upperEdge;
    uint32_t state;
};

// Clamping: the upper bound is tested first; a value that is not a number
// gives min (Clamp: lower). Limit is inline: the models call it thousands of
// times a step.
inline double Limit(double min, double x, double max) {
    if (x >= max) return max;
    if (x >= min) return x;
    return min;
}
float LimitFloat(float min, float x, float max);
double LimitFloatValue(double min, float x, double max);
int32_t LimitInt(int32_t min, int32_t x, int32_t max);
// The whole part of a value (towards zero) as an int32, saturated; not a number gives 0.
int32_t WholeInt(double x);
double Clamp(double x, double upper, double lower);

// Inclusive ranges; bit tests are false for a zero mask.
bool IsInRange(double min, double x, double max);
bool IsInRangeInt(int32_t min, int32_t x, int32_t max);
bool AllBitsSet(uint32_t value, uint32_t mask);
bool AllBitsSetInt(uint32_t value, uint16_t mask);  // low 16 bits of the value
bool AllBitsSetInWord(const uint16_t* word, uint16_t mask);
bool AllBitsSetByte(uint8_t value, uint8_t mask);

double AbsValue(double x);
// 1.0 when full is 0.
double FractionOf(double x, double full);
double RemainingFractionOf(double x, double full);
// a when T is 0; else (1 - f) b + f a with f = Limit(0, t / T, 1).
double CrossFade(double a, double b, double t, double T);
// The next value of current moving toward target; 0.0 when the time step is 0.
double RateLimit(double target, double current, const RateRecord& record);

// Confirmation: reloads to preset while the condition is false, counts down
// while true; true once the timer is below 0.
bool ConfirmTimer(bool condition, double preset, double& timer, double dt);
// Hold: reloads to preset while the condition is true, counts down while
// false; true while the timer is above 0.
bool HoldTimer(bool condition, double preset, double& timer, double dt);
bool WouldConfirmTimerExpire(bool condition, double preset, double timer, double dt);
bool WouldHoldTimerRun(bool condition, double preset, double timer, double dt);

// The output of the play element for input x.
double Backlash(double x, BacklashRecord& record);
