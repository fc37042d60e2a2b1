#pragma once
// Hydraulic and landing-gear bytes of the generic block that the engines
// and the flight controls read: reverser pressure, the low-pressure byte, the
// gear on-ground outputs, the gear-down discrete and the push-back in progress.
#include <cstddef>

#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "UndercarriageOut.h"

namespace hydraulic_fields {
inline constexpr std::size_t kReverserPressure1 =  // byte, engine 1
    HydDistributionArea::kOffset + offsetof(HydDistributionArea, system[HydDistributionArea::kBlue].pressurised);
inline constexpr std::size_t kReverserPressure2 =  // byte, engine 2
    HydDistributionArea::kOffset + offsetof(HydDistributionArea, system[HydDistributionArea::kYellow].pressurised);
inline constexpr std::size_t kLowPressure =  // byte
    HydDistributionArea::kOffset + offsetof(HydDistributionArea, system[HydDistributionArea::kGreen].lowPressure);
inline constexpr std::size_t kGearOutputsValid =  // byte, LGCIU 1
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]);
inline constexpr std::size_t kGearOutputsValid2 =  // byte, LGCIU 2
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[1]);
inline constexpr std::size_t kBothMainGearsOnGround =  // byte
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, bothMainsOnGround);
inline constexpr std::size_t kNotBothMainGearsOnGround =  // byte, the negation of the byte before
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, notBothMainsOnGround);
inline constexpr std::size_t kPushBackInProgress = 99456;  // byte
inline constexpr std::size_t kGearDownDiscrete =  // byte, the gear down and locked
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, upLock[1]);

constexpr std::size_t ReverserPressure(int engine) { return engine == 0 ? kReverserPressure1 : kReverserPressure2; }

static_assert(kLowPressure >= GenericBlock::kAircraftArea && kNotBothMainGearsOnGround < GenericBlock::kAircraftAreaEnd);
static_assert(kPushBackInProgress >= GenericBlock::kOptionsArea && kPushBackInProgress < GenericBlock::kOptionsAreaEnd);
}  // namespace hydraulic_fields
