#pragma once
// Generic-block bytes that the ground-services dialog writes.
#include <cstddef>

#include "GenericBlockMap.h"
#include "PedestalPanelAreas.h"
#include "UndercarriageOut.h"

namespace ground_service_fields {
inline constexpr std::size_t kPushBackRequested = 99361;  // byte

static_assert(kPushBackRequested >= GenericBlock::kOptionsArea && kPushBackRequested < GenericBlock::kOptionsAreaEnd);
}  // namespace ground_service_fields

// The fields the Ground Services dialog shows and acts on.
namespace ground_service_fields {
inline constexpr std::size_t kGroundPowerConnected = 2476;  // byte, written by SimManager
inline constexpr std::size_t kOutsideAirTemperature = 42432;  // double, degrees C
inline constexpr std::size_t kHeading = 42656;              // double, degrees
inline constexpr std::size_t kAltitude = 43424;             // double, m
inline constexpr std::size_t kMagneticVariation = 48496;    // double, degrees
inline constexpr std::size_t kOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, nose);  // byte
inline constexpr std::size_t kParkBrakeLever = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);  // byte, set when the brake is on
inline constexpr std::size_t kSeaLevelPressure = 98248;     // double, Pa
inline constexpr std::size_t kWindSpeed = 98272;            // double, knots
inline constexpr std::size_t kWindDirection = 98280;        // double, degrees from
inline constexpr std::size_t kGroundAir = 98488;            // double: 0 or kGroundAirAttached
inline constexpr std::size_t kPushBackRequest = 99360;      // byte
inline constexpr std::size_t kParkBrakeCopy = 99361;        // byte, kept by the undercarriage
inline constexpr std::size_t kSteeringCopy = 99362;         // byte, kept by the undercarriage
inline constexpr std::size_t kPushBackNoseRight = 99364;    // byte
inline constexpr std::size_t kPushBackDistance = 99376;     // double, m, negative
inline constexpr std::size_t kPushBackInProgress = 99456;   // byte
inline constexpr double kGroundAirAttached = 241312.81412904686;
}  // namespace ground_service_fields
