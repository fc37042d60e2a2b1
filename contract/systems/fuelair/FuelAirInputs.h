// Written by other systems and the panels: the fields the fuel and air models read, by name.
#pragma once
// Generic-block fields of other systems that the fuel, weight and balance,
// pneumatic and oxygen models read, and the panel areas through which the
// crew works them: the air data and aircraft state, the engine records, the
// APU, the gear, the doors, the power bytes, the fuel, jettison, AIR,
// ventilation, cargo smoke and oxygen panels.
#include <cstddef>
#include <cstdint>

#include "AirDataArea.h"
#include "DoorsArea.h"
#include "ElecConsumerPower.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "NarrowBusTable.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "SmallOverheadPanelAreas.h"
#include "UndercarriageOut.h"
#include "Z26_ApuOut.h"
#include "Z26_EnginesOut.h"

namespace fuelair_inputs {
using namespace GenericBlock;

// Air data and aircraft state.
inline constexpr std::size_t kStaticPressure = AirDataArea::kStaticPressure;  // double, Pa
inline constexpr std::size_t kTotalPressure = AirDataArea::kTotalPressure;  // double, Pa
inline constexpr std::size_t kStaticAirTemperature = AirDataArea::kStaticTemperatureC;  // double, degrees C
inline constexpr std::size_t kAircraftAltitude = kFlightModelOutputArea;  // double, m
inline constexpr std::size_t kGrossMass = flight_model_out::kTotalMass;  // double, kg
inline constexpr std::size_t kPitch = flight_model_out::kPitchDeg;       // double, degrees
// The range the models take these in: air data beyond any flight is held at its end.
inline constexpr double kMinAirPressure = 0.0, kMaxAirPressure = 300000.0;         // Pa
inline constexpr double kMinAirTemperature = -100.0, kMaxAirTemperature = 100.0;  // degrees C
inline constexpr double kMinAltitude = -1000.0, kMaxAltitude = 30000.0;           // m

// Engine records, engine e at + 224 e.
inline constexpr std::size_t kEngineSpeed = engines_out::OutputField(0, offsetof(EngineOutputArea, n1));  // double, %
inline constexpr std::size_t kEngineFuelFlow =
    engines_out::OutputField(0, offsetof(EngineOutputArea, fuelFlow));  // double, kg/h
inline constexpr std::size_t kEngineRunning = engines_out::OutputField(0, offsetof(EngineOutputArea, running));  // byte
inline constexpr std::size_t kEngineStarting =
    engines_out::OutputField(0, offsetof(EngineOutputArea, startLight));  // byte
static_assert(kEngineSpeed == 47320 && kEngineFuelFlow == 47360 && kEngineRunning == 47418 && kEngineStarting == 47419);
constexpr std::size_t ForEngine(std::size_t field, int engine) {
    return field + (engine == 0 ? 0u : EngineOutputArea::kStride);
}

// APU.
// byte, with the APU fuel supply opens the APU fuel valve
inline constexpr std::size_t kApuFuelValveRequest = apu_out::kMasterSwitch;
inline constexpr std::size_t kApuFuelFlow = apu_out::kFuelFlow;  // double, kg/s
inline constexpr std::size_t kApuSpeed = apu_out::kSpeed;  // double, %

// Landing gear: weight on wheels of legs 0, 1 and 2.
inline constexpr std::size_t kGearOnGround0 = undercarriage_fields::kOnGroundSaved;
inline constexpr std::size_t kGearOnGround1 = undercarriage_fields::kOnGround;
inline constexpr std::size_t kGearOnGround2 = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);

// Doors: door i open at + 2 i, i = 0..11.
inline constexpr std::size_t kDoorOpen = DoorsArea::kOffset + offsetof(DoorsArea, door);
inline constexpr int kDoorCount = 12;

// Electrical: the bus table's powered bytes (record 80 bytes, index = bus id)
// and the APU fuel supply's consumer byte (valve power and APU fuel).
inline constexpr std::size_t kBusPowered = ElexBusPowered(kBusAc1);
constexpr std::size_t BusPowered(int bus) { return kBusPowered + 80u * static_cast<std::size_t>(bus); }
inline constexpr int kAc1 = 0, kAc2 = 1, kAcEss = 2, kDc1 = 9, kDc2 = 10, kBatBus = 18;
inline constexpr std::size_t kApuFuelSupply = ElecConsumerPower::At(ElecConsumerPower::kApuBatteryBus);
// bytes: narrow-body oxygen system, narrow-body mask deployment
inline constexpr std::size_t kNarrowSystemPower = NarrowBusPowered(kNarrowBusAcEssShed);
inline constexpr std::size_t kNarrowDeployPower = NarrowBusPowered(kNarrowBusDcEssShed);

// Engine masters and fire push-buttons.
// byte, engine e at + e
inline constexpr std::size_t kEngineMaster = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[0]);
// byte, engine e at + e
inline constexpr std::size_t kEngineFirePushButton = EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[4]);
// byte
inline constexpr std::size_t kApuFirePushButton = ApuFireOutputs::kOffset + offsetof(ApuFireOutputs, button[2]);

// The narrow-body fuel record the weight and balance computer reads.
inline constexpr std::size_t kNarrowFuelValid = kNarrowFuelRecordValid;  // byte, non-zero
inline constexpr std::size_t kNarrowFuelState = kNarrowFuelRecordState;  // int32, 1 valid
inline constexpr std::size_t kNarrowFuelMass = kNarrowFuelRecordMass;    // float, kg

// Fuel panel: push-buttons and trim-tank selector (its keys from + 3), its
// lights (upper light of button i at + 2 i, lower at + 2 i + 1).
struct FuelPanelSwitches {
    static constexpr std::size_t kOffset = FuelPanelOutputs::kOffset + offsetof(FuelPanelOutputs, button);
    std::uint8_t leftMain1, leftMain2, leftStandby;
    std::uint8_t rightMain1, rightMain2, rightStandby;
    std::uint8_t crossfeed;       // 1 open
    std::uint8_t trimForward;     // 0: manual forward transfer selected
    std::uint8_t outerTransfer;   // 0: manual outer transfer selected
    std::uint8_t leftCentre;
    std::uint8_t centreMode;      // 1 automatic, 0 manual
    std::uint8_t rightCentre;
    std::uint8_t trimIsolate;     // (1, 0) isolate, (0, 1) forward
    std::uint8_t trimSelectForward;
};
inline constexpr std::size_t kFuelPanelLights = FuelPanelInputs::kOffset;
inline constexpr int kFuelPanelButtons = 12;
// Jettison panel: arm and push-button bytes, lights.
inline constexpr std::size_t kJettisonArm = small_panel_areas::kJettisonArm;
inline constexpr std::size_t kJettisonPushButton = small_panel_areas::kJettisonPushButton;
inline constexpr std::size_t kJettisonLights = small_panel_areas::kJettisonInput;

// AIR panel switch area (48 bytes) and light area (two bytes per push-button
// b: first light at + 2 b, second at + 2 b + 1).
#pragma pack(push, 1)
struct AirPanelSwitches {
    static constexpr std::size_t kOffset = AirPanelOutputs::kOffset;
    std::uint8_t spare0[3];
    std::uint8_t ramAir, pack1, pack2, eng1Bleed, hotAir1, apuBleed, hotAir2, eng2Bleed;  // +3 .. +10
    std::uint8_t wingAntiIce, eng1AntiIce, eng2AntiIce, button14, modeSelect, ditching;  // +11 .. +16
    std::uint8_t outflowValve1, outflowValve2;  // +17, +18: three-position switch
    std::uint8_t rateUp, rateDown;              // +19, +20: three-position switch
    std::uint8_t spare21[3];
    std::uint32_t packFlow;                     // +24: 7 LO, 0 NORM, other HI
    std::uint32_t temperature1, temperature2;   // +28, +32: positions 0..7
    std::uint32_t spare36;
    std::uint32_t landingElevation;             // +40: 0 AUTO, 1..7
    std::uint32_t crossBleed;                   // +44: 7 SHUT, 1 OPEN, other AUTO
};
#pragma pack(pop)
inline constexpr std::size_t kAirPanelLights = AirPanelInputs::kOffset;
enum AirPanelButton : int {
    kRamAirButton = 0, kPack1Button, kPack2Button, kEng1BleedButton, kHotAir1Button, kApuBleedButton,
    kHotAir2Button, kEng2BleedButton, kModeSelButton = 12, kDitchingButton = 13,
};
constexpr std::size_t AirLight(int button, int light) { return kAirPanelLights + 2u * button + (light ? 1u : 0u); }

// Ventilation panel, cargo smoke push-button.
// bytes, button k at + k, k = 0..3
inline constexpr std::size_t kVentilationButtons =
    CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, button[0]);
// u32: 0, 1 or 7
inline constexpr std::size_t kVentilationOffNormMax =
    CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, selector[0]);
// u32: 0..7
inline constexpr std::size_t kVentilationColdHot =
    CargoAirConOutputs::kOffset + offsetof(CargoAirConOutputs, selector[1]);
// bytes, button k at + 2 k and + 2 k + 1
inline constexpr std::size_t kVentilationLights = small_panel_areas::kCargoAirConInput;
inline constexpr std::size_t kCargoSmokeButton = kEmerElecCargoSmokeButton;
inline constexpr std::size_t kCargoSmokeLight = kEmerElecCargoSmokeLight;

// Oxygen panel: output bytes (3 crew supply, 4 mask manual-on, 6 cabin oxygen
// off) and annunciator bytes (1, 4, 7) of the wide-body and narrow-body fits.
inline constexpr std::size_t kOxygenPanelOutputs = small_panel_areas::kOxygenOutput;
inline constexpr std::size_t kOxygenPanelLights = small_panel_areas::kOxygenInput;
inline constexpr std::size_t kNarrowOxygenPanelOutputs = small_panel_areas::kOxygenNarrowOutput;
inline constexpr std::size_t kNarrowOxygenPanelLights = small_panel_areas::kOxygenNarrowInput;
inline constexpr std::size_t kOxygenMasksLamp = 4;  // annunciator byte: the masks deployed

static_assert(sizeof(FuelPanelSwitches) == FuelPanelOutputs::kButtonCount + 2 &&
              FuelPanelSwitches::kOffset + sizeof(FuelPanelSwitches) == FuelPanelOutputs::kOffset + sizeof(FuelPanelOutputs));
static_assert(offsetof(FuelPanelSwitches, crossfeed) == 6 && offsetof(FuelPanelSwitches, centreMode) == 10);
static_assert(sizeof(AirPanelSwitches) == sizeof(AirPanelOutputs));
static_assert(offsetof(AirPanelSwitches, ramAir) == offsetof(AirPanelOutputs, button[0]) &&
              offsetof(AirPanelSwitches, ditching) == offsetof(AirPanelOutputs, button[13]));
static_assert(offsetof(AirPanelSwitches, outflowValve1) == offsetof(AirPanelOutputs, switches[0][0]) &&
              offsetof(AirPanelSwitches, rateDown) == offsetof(AirPanelOutputs, switches[1][1]));
static_assert(offsetof(AirPanelSwitches, packFlow) == offsetof(AirPanelOutputs, selector[0]) &&
              offsetof(AirPanelSwitches, landingElevation) == offsetof(AirPanelOutputs, selector[4]) &&
              offsetof(AirPanelSwitches, crossBleed) == offsetof(AirPanelOutputs, selector[5]));
static_assert(AirLight(kEng1BleedButton, 0) == AirPanelInputs::kOffset + offsetof(AirPanelInputs, lamps[3][0]) &&
              AirLight(kDitchingButton, 1) == AirPanelInputs::kOffset + offsetof(AirPanelInputs, lamps[13][1]));
static_assert(BusPowered(kDc1) == ElexBusPowered(kBusDc1) && BusPowered(kDc2) == ElexBusPowered(kBusDc2) &&
              BusPowered(kBatBus) == ElexBusPowered(kBusBatBus) && BusPowered(kAcEss) == ElexBusPowered(kBusAcEss));
static_assert(ForEngine(kEngineRunning, 1) == engines_out::kEngine2Running);
static_assert(kStaticPressure >= kAircraftArea && kNarrowFuelMass + 4 <= kNarrowBodyAreaEnd);
}  // namespace fuelair_inputs
