// Written by Z26_FltCtls and Z26_FlapSys.
#pragma once
// Surface and high-lift positions that the flight controls publish in the
// generic block for the flight model, displays and other systems (44232..44311).
// Deflections in degrees; the elevator output is positive trailing edge down.
// The THS angle at 44272 is also read by the core runtime (the situation files).
#include <cstddef>

#include "GenericBlockMap.h"

struct FlightControlSurfaceArea {
    static constexpr std::size_t kOffset = 44232;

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

// The positions by name (doubles, degrees): the surfaces that the flight
// controls write, the slats and flaps that the slat/flap system writes.
namespace flight_control_surfaces {
constexpr std::size_t At(std::size_t member) { return FlightControlSurfaceArea::kOffset + member; }
inline constexpr std::size_t kElevatorPosition = At(offsetof(FlightControlSurfaceArea, elevator));
inline constexpr std::size_t kAileronPosition = At(offsetof(FlightControlSurfaceArea, aileron));
inline constexpr std::size_t kRudderPosition = At(offsetof(FlightControlSurfaceArea, rudder));
inline constexpr std::size_t kSpoilerLeftPosition = At(offsetof(FlightControlSurfaceArea, spoilerLeft));
inline constexpr std::size_t kSpoilerRightPosition = At(offsetof(FlightControlSurfaceArea, spoilerRight));
inline constexpr std::size_t kSlatLeftPosition = At(offsetof(FlightControlSurfaceArea, slatLeft));
inline constexpr std::size_t kSlatRightPosition = At(offsetof(FlightControlSurfaceArea, slatRight));
inline constexpr std::size_t kFlapLeftPosition = At(offsetof(FlightControlSurfaceArea, flapLeft));
inline constexpr std::size_t kFlapRightPosition = At(offsetof(FlightControlSurfaceArea, flapRight));
// The THS angle (double, degrees), written by the flight controls.
inline constexpr std::size_t kStabiliserTrim = 44272;
// The nose-wheel steering command (double) just past the area: the autopilot's
// debug page shows it; no model writes it.
inline constexpr std::size_t kNoseWheelSteeringCommand = At(sizeof(FlightControlSurfaceArea));
}  // namespace flight_control_surfaces

namespace flight_control_surface_layout {
using namespace flight_control_surfaces;
static_assert(kElevatorPosition == 44232 && kAileronPosition == 44240 && kRudderPosition == 44248);
static_assert(kSpoilerLeftPosition == 44256 && kSpoilerRightPosition == 44264);
static_assert(At(offsetof(FlightControlSurfaceArea, stabiliser)) == kStabiliserTrim);
static_assert(kSlatLeftPosition == 44280 && kSlatRightPosition == 44288);
static_assert(kFlapLeftPosition == 44296 && kFlapRightPosition == 44304);
static_assert(sizeof(FlightControlSurfaceArea) == 80);
static_assert(GenericBlock::kFlightModelOutputAreaEnd <= FlightControlSurfaceArea::kOffset &&
              FlightControlSurfaceArea::kOffset + sizeof(FlightControlSurfaceArea) <= GenericBlock::kAircraftAreaEnd);
}  // namespace flight_control_surface_layout
