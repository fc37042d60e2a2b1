#pragma once
// Fields of other systems that the GPWS and the TCAS read by offset: the
// landing gear, the autopilot, the flight management, the flaps, the
// glareshield and GPWS push buttons, the options and the flight warning.
// Their owners' area structs take their place as those systems are built.
#include <cstddef>
#include "AfcsFields.h"
#include "ClockPanelArea.h"
#include "EcamPanelOutputs.h"
#include "ElecConsumerPower.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "FwcOutputFields.h"
#include "GlareShieldPanelArea.h"
#include "LandingGearPanelArea.h"
#include "SlatFlapData.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

namespace survinputs {
// Landing gear.
inline constexpr std::size_t kLgciu1Healthy = undercarriage_fields::kLgciu1HealthyInput;  // byte
// byte, the same as the other systems see it
inline constexpr std::size_t kLgciu1Valid =
    LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, lgciuPowered[0]);
inline constexpr std::size_t kGearLeverUp = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);  // byte: 1 up

// Autopilot and flight management.
// int32: 6 to 8 and 13 approach, 9 take-off, 10 go-around
inline constexpr std::size_t kPitchMode = afcs_fields::kPitchModeWord;
inline constexpr std::size_t kFmgc1Healthy = FmsOutputArea::kOffset + offsetof(FmsOutputArea, fmgc1Healthy);  // byte
// byte, selected on the FMGC
inline constexpr std::size_t kLandingConfig3 = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, config3);
// double, m
inline constexpr std::size_t kNearestAirportDistance =
    TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, airports[0].distance);

// Flaps.
// byte
inline constexpr std::size_t kFlapComputer1Flag =
    SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[0].powered);
// byte
inline constexpr std::size_t kFlapComputer2Flag =
    SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[1].powered);
inline constexpr std::size_t kFlapConfiguration = slat_flap_fields::kHandle;  // int32: 3 and 4 land

// Glareshield push buttons and lights of the GPWS.
// The glide-slope keys; their upper lamps are the PULL UP lights, their lower
// lamps the GPWS lights.
inline constexpr std::size_t kGpwsButtonCaptain = glareshield::KeyOffset(0, glareshield::kGlideSlope);
inline constexpr std::size_t kGpwsButtonFirstOfficer = glareshield::KeyOffset(1, glareshield::kGlideSlope);
// The TERR ON ND keys are the clock panel's green-dot key (captain) and the
// landing-gear panel's key 6 (first officer); their lights the lower lamps of
// those keys. The lights are enabled by their DC 1 supply.
inline constexpr std::size_t kTerrOnNdCaptain = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, greenDot);
inline constexpr std::size_t kTerrOnNdFirstOfficer = LndGearOutputs::kOffset + offsetof(LndGearOutputs, keys[6]);
inline constexpr std::size_t kTerrOnNdEnable = ElecConsumerPower::At(ElecConsumerPower::kDc1Supply);
inline constexpr std::size_t kPullUpLightCaptain =
    glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kUpperLamp);
inline constexpr std::size_t kGpwsLightCaptain =
    glareshield::LampOffset(0, glareshield::kGlideSlope, glareshield::kLowerLamp);
inline constexpr std::size_t kPullUpLightFirstOfficer =
    glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kUpperLamp);
inline constexpr std::size_t kGpwsLightFirstOfficer =
    glareshield::LampOffset(1, glareshield::kGlideSlope, glareshield::kLowerLamp);
inline constexpr std::size_t kTerrOnNdLightFirstOfficer =
    LndGearInputs::kOffset + offsetof(LndGearInputs, lamps[6][1]);
inline constexpr std::size_t kTerrOnNdLightCaptain =
    ClockPanelInputs::kOffset + offsetof(ClockPanelInputs, greenDotLamp);
// int32, the ECAM control panel's last key: 1, EMER CANC, cancels the sounding GPWS code
inline constexpr std::size_t kAuralCancel = EcamPanelOutputs::kOffset + offsetof(EcamPanelOutputs, pageRequest);

// The terrain program's data keep arriving (terrain model).
// byte
inline constexpr std::size_t kTerrainDataLive =
    TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, externalTerrain);

// Flight warning: TCAS forced to TA only while the stall aural's condition holds.
inline constexpr std::size_t kTcasTaOnlyRequest = fwc_fields::kStallAuralRequest;  // byte
}  // namespace survinputs
