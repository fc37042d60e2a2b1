#pragma once
// The geometry of a round dial: a value turned into the point at its clock
// angle (0 at twelve o'clock, growing clockwise) on the dial's radius or on
// another radius about the same centre.
#include <cstdint>

#include "DrawTypes.h"

class Dial {
public:
    struct Record {
        std::int32_t centreX = 0, centreY = 0;
        std::int32_t radius = 0;
        std::int32_t spare = 0;
        double maximum = 0.0, minimum = 0.0;
        double spare2 = 0.0;
        double startAngle = 0.0;  // degrees
    };

    Dial();

    // The range is maximum - minimum, 0.1 when that is not positive.
    void Initialise(const Record& record);
    double GetRange() const { return range_; }
    const Record& GetRecord() const { return record_; }
    // At start + 360 x clamp(value / range, 0, 1) degrees; a value that is
    // no number counts as 0.
    void ValueToPoint(double value, draw::Point& point) const { ValueToPointAtRadius(value, point, record_.radius); }
    void ValueToPointAtRadius(double value, draw::Point& point, int radius) const;

private:
    Record record_;
    double range_ = 0.1;
};
