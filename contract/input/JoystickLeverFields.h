// Written by the joystick library (CJoystickInput) and the thrust-lever panel.
#pragma once
// Joystick and cockpit thrust-lever inputs of the generic block: whether a
// joystick thrust lever is assigned, its value, the cockpit lever input and
// the reverse-lever switch of each engine.
#include <cstddef>

#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "PedestalPanelAreas.h"

namespace joystick_lever_fields {
inline constexpr std::size_t kJoystickLeverAssigned = joystick_fields::kLeverMapInUse;  // byte
inline constexpr std::size_t kJoystickLever = thrust_lever_fields::kJoystickLever;  // double, engine e at + 40 e
inline constexpr std::size_t kCockpitLever = thrust_lever_fields::kLeverValue;  // double, engine e at + 8 e
// byte, engine e at + 40 e
inline constexpr std::size_t kReverseSwitch = joystick_fields::kLeverRecords + joystick_fields::kLeverReverse;

constexpr std::size_t JoystickLever(int engine) { return kJoystickLever + 40u * (engine == 0 ? 0u : 1u); }
constexpr std::size_t CockpitLever(int engine) { return kCockpitLever + 8u * (engine == 0 ? 0u : 1u); }
constexpr std::size_t ReverseSwitch(int engine) { return kReverseSwitch + 40u * (engine == 0 ? 0u : 1u); }

static_assert(kReverseSwitch == 88593 && JoystickLever(1) == 88760 && CockpitLever(1) == 88336 && ReverseSwitch(1) == 88633);
static_assert(kCockpitLever >= GenericBlock::kCockpitArea && JoystickLever(1) + 8 <= GenericBlock::kCockpitAreaEnd);
}  // namespace joystick_lever_fields
