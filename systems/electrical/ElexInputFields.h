#pragma once
// Generic-block fields of other systems that the electrical and lights
// models read besides their own areas and the panels.
#include <cstddef>

#include "AirDataArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "HydWarningRecord.h"
#include "LightSwitchPanelArea.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"
#include "Z26_EnginesOut.h"

namespace elex_fields {
using namespace GenericBlock;

inline constexpr std::size_t kCalibratedAirspeed = AirDataArea::kCalibratedAirspeed;  // double, m/s
inline constexpr std::size_t kOutsideAirTemperature = AirDataArea::kStaticTemperatureC;  // double, degrees C
inline constexpr std::size_t kEngine1N2 =
    engines_out::OutputField(0, offsetof(EngineOutputArea, n2));  // double, %; engine 2 at + 224
inline constexpr std::size_t kGearLeftOnGround = undercarriage_fields::kOnGround;  // byte
// byte
inline constexpr std::size_t kGearRightOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);

// APU.
inline constexpr std::size_t kApuAvailable = apu_out::kAvailable;  // byte
inline constexpr std::size_t kApuStarting = apu_out::kStarting;  // byte
inline constexpr std::size_t kApuSpeed = apu_out::kSpeed;  // double, N %
// byte, APU panel
inline constexpr std::size_t kApuMasterSwitch = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, button[0]);

// Green hydraulic system (distribution record at 59280) and the RAT.
inline constexpr std::size_t kRatDeployed = HydWarningArea::kOffset + offsetof(HydWarningArea, ratDeployed);  // byte
// byte
inline constexpr std::size_t kRatPressureOk = HydWarningArea::kOffset + offsetof(HydWarningArea, ratPressureOk);
// byte, heavy users pressurised
inline constexpr std::size_t kGreenHeavyUsers = HydDistributionArea::kOffset + offsetof(HydDistributionArea, system);
inline constexpr std::size_t kGreenHeavyPressure = hyd_fields::kGreenHeavyUsersPressure;  // double, bar
inline constexpr std::size_t kGreenPressurised = hyd_fields::kGreenPressurised;  // byte

// Annunciator-light switch panel.
// byte: third position of the switch behind the panel lamp
inline constexpr std::size_t kPanelLampSwitch = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[10][1]);
// byte: annunciator-light switch at TEST
inline constexpr std::size_t kAnnLightTest = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[14][0]);
// byte: at its third position
inline constexpr std::size_t kAnnLightDim = LightSwitchOutputs::kOffset + offsetof(LightSwitchOutputs, switches[14][1]);
// byte, the lower lamp of the third key
inline constexpr std::size_t kPanelLamp = LightSwitchInputs::kOffset + offsetof(LightSwitchInputs, lamps[2][1]);

static_assert(kEngine1N2 == 47328);
static_assert(apu_out::kPanel + apu_out::kPanelMasterSwitch == kApuMasterSwitch);
static_assert(kCalibratedAirspeed >= kAircraftArea && kGreenPressurised < kAircraftAreaEnd);
static_assert(kPanelLamp >= kCockpitArea && kAnnLightDim < kCockpitAreaEnd);
}  // namespace elex_fields
