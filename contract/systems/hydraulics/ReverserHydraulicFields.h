// Written by Z26_Hyd, Z26_LndGear and the ground services: the fields the reversers read.
#pragma once
// Hydraulic and landing-gear bytes of the generic block that the engines
// and the flight controls read: reverser pressure, the low-pressure byte, the
// gear on-ground outputs, the gear-down discrete and the push-back in progress.
#include <cstddef>

#include "GenericBlockMap.h"
#include "GroundServiceFields.h"
#include "HydDistributionRecord.h"
#include "UndercarriageOut.h"

namespace hydraulic_fields {
inline constexpr std::size_t kReverserPressure1 = hyd_fields::kBluePressurised;  // byte, engine 1
inline constexpr std::size_t kReverserPressure2 = hyd_fields::kYellowPressurised;  // byte, engine 2
inline constexpr std::size_t kLowPressure = hyd_fields::kGreenLowPressure;  // byte
// byte, LGCIU 1
inline constexpr std::size_t kGearOutputsValid =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]);
// byte, LGCIU 2
inline constexpr std::size_t kGearOutputsValid2 =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1]);
// byte
inline constexpr std::size_t kBothMainGearsOnGround =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround);
// byte, the negation of the byte before
inline constexpr std::size_t kNotBothMainGearsOnGround =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, notBothMainsOnGround);
inline constexpr std::size_t kPushBackInProgress = ground_service_fields::kPushBackInProgress;  // byte
// byte, the gear down and locked
inline constexpr std::size_t kGearDownDiscrete =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, upLock[1]);

constexpr std::size_t ReverserPressure(int engine) { return engine == 0 ? kReverserPressure1 : kReverserPressure2; }

static_assert(kLowPressure >= GenericBlock::kAircraftArea && kNotBothMainGearsOnGround < GenericBlock::kAircraftAreaEnd);
static_assert(kPushBackInProgress >= GenericBlock::kOptionsArea && kPushBackInProgress < GenericBlock::kOptionsAreaEnd);
}  // namespace hydraulic_fields
