#pragma once
// A circular dial: turns a value into a point on a circle. One full range is
// one full turn; angles are degrees clockwise from straight up on a screen
// whose y grows downwards. The E/WD gauges and the SD dials each hold one.
#include <cstdint>

#include "DrawTypes.h"

// The set-up record an owner fills (48 bytes).
struct DialRecord {
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t radius = 0;
    std::uint8_t unused[4] = {};
    double maximum = 0.0;  // value at the end of the range
    double minimum = 0.0;  // enters only through the range
    double third = 0.0;    // not used
    double startAngle = 0.0;  // where the value 0 lies
};
static_assert(sizeof(DialRecord) == 48);

class Dial {
public:
    Dial();
    explicit Dial(const DialRecord& record);

    // May be called again to move or rescale the dial.
    void Initialise(const DialRecord& record);
    bool IsInitialised() const { return initialised_; }
    // maximum - minimum; 0.1 when that is not positive or not a number.
    double GetRange() const { return range_; }
    const DialRecord& GetRecord() const { return record_; }

    // The point of a value at the dial radius or another radius; the point is
    // left unchanged while the dial is not initialised.
    void ValueToPoint(double value, draw::Point& out) const;
    void ValueToPointAtRadius(double value, draw::Point& out, int radius) const;

private:
    DialRecord record_;
    double range_ = 0.1;
    bool initialised_ = false;
};
