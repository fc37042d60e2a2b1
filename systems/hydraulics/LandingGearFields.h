#pragma once
// Generic-block fields that the landing gear reads besides the flight model's
// outputs: the cockpit's gear lever and parking brake and the brake pedals of
// both stations.
#include <cstddef>

#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "LandingGearPanelArea.h"
#include "PedestalPanelAreas.h"

namespace landing_gear_fields {
// byte: 1 up, 0 down
inline constexpr std::size_t kGearLever = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
// byte: parking brake set
inline constexpr std::size_t kParkBrake = ParkBrakeOutputs::kOffset + offsetof(ParkBrakeOutputs, parkBrakeOn);
// Brake pedals (doubles, 0 released .. 1 fully pressed), left and right of
// the captain and of the first officer.
inline constexpr std::size_t kCaptainBrakeLeft = joystick_fields::kStation1 + joystick_fields::kBrakeLeft;
inline constexpr std::size_t kCaptainBrakeRight = joystick_fields::kStation1 + joystick_fields::kBrakeRight;
inline constexpr std::size_t kFirstOfficerBrakeLeft = joystick_fields::kStation2 + joystick_fields::kBrakeLeft;
inline constexpr std::size_t kFirstOfficerBrakeRight = joystick_fields::kStation2 + joystick_fields::kBrakeRight;

static_assert(kCaptainBrakeLeft >= GenericBlock::kCockpitArea && kParkBrake < GenericBlock::kCockpitAreaEnd);
}  // namespace landing_gear_fields
