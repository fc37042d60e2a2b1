#pragma once
// Surface and high-lift positions that the flight controls publish in the
// generic block for the flight model, displays and other systems (44232..44311).
// Deflections in degrees; the elevator output is positive trailing edge down.
#include <cstddef>

#include "GenericBlockMap.h"

struct FlightControlSurfaceArea {
    static constexpr std::size_t kOffset = GenericBlock::kElevatorPosition;

    double elevator;      // 44232, minus the mean elevator times the fade factor
    double aileron;       // 44240, effective aileron
    double rudder;        // 44248
    double spoilerLeft;   // 44256, weighted sum of the left spoilers
    double spoilerRight;  // 44264
    double stabiliser;    // 44272, THS angle
    double slatLeft;      // 44280
    double slatRight;     // 44288
    double flapLeft;      // 44296
    double flapRight;     // 44304
};

namespace flight_control_surface_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kElevatorPosition + member; }
static_assert(At(offsetof(FlightControlSurfaceArea, aileron)) == kAileronPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, rudder)) == kRudderPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, spoilerLeft)) == kSpoilerLeftPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, spoilerRight)) == kSpoilerRightPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, stabiliser)) == kStabiliserTrim);
static_assert(At(offsetof(FlightControlSurfaceArea, slatLeft)) == kSlatLeftPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, slatRight)) == kSlatRightPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, flapLeft)) == kFlapLeftPosition);
static_assert(At(offsetof(FlightControlSurfaceArea, flapRight)) == kFlapRightPosition);
static_assert(sizeof(FlightControlSurfaceArea) == 80);
}  // namespace flight_control_surface_layout
