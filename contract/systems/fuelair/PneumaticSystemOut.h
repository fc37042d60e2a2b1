// Written by KTP0001_02_PneumaticSystem.
#pragma once
// Output area of the pneumatic system model in the generic block
// (49192..49942): the cabin, the pneumatic node table, the valve, pack and
// bleed fields of the bleed and pack plant, the plant fault copies and
// anti-ice bytes, the cabin-pressure indications and the zone temperature
// area. Pressures are Pa absolute unless called gauge or differential.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)
// One node of the pneumatic network.
struct PneumaticNode {
    double temperature;  // degrees C
    double pressure;     // Pa absolute
    double flow;
};

// The outputs of one pack.
struct PackRecord {
    double compressorOutletTemperature;  // degrees C
    double outletTemperature;            // degrees C
    double flow;                         // the pack's flow figure (demand 80, 150 or 210)
    double bypassValve;                  // 0.2..1
};

// Bleed temperature and pressure of one side (engine 1 side, engine 2 side).
struct BleedSideRecord {
    float temperature;                // degrees C
    float pressure;                   // Pa above ambient
    std::uint8_t aboveAmbient;        // temperature above the ambient temperature
    std::uint8_t pressureAvailable;   // pressure above 1.1 times ambient
    std::uint8_t spare[2];
};

// The three cabin-pressure indications for the system display.
struct CabPressDisplay {
    std::uint8_t controller1Ok;   // controller 1 not failed
    std::uint8_t controller2Ok;
    std::uint8_t spare[2];
    float cabinAltitude;          // m
    std::int32_t cabinAltitudeStatus;
    float differentialPressure;   // Pa
    std::int32_t differentialPressureStatus;
    float verticalSpeed;          // m/s
    std::int32_t verticalSpeedStatus;
};

// The zone temperature control's outputs.
struct EcsOutputArea {
    double zoneTemperature[6];     // degrees C
    double circuitTemperature[9];  // degrees C
    double trimValve[9];           // %
    std::uint32_t hotAirValve[3];  // 1 open, 2 shut, 6 closing, 7 opening
    std::uint8_t valid;
    std::uint8_t hotAir1Available;
    std::uint8_t hotAir2Available;
};

struct PneumaticArea {
    static constexpr std::size_t kOffset = GenericBlock::kPneumaticArea;
    enum Node : int {
        kEngine1Bleed = 0,
        kEngine2Bleed = 1,
        kUnusedNode = 2,
        kApuBleed = 3,
        kLeftSupply = 4,
        kRightSupply = 5,
        kPack1Outlet = 6,
        kPack2Outlet = 7,
        kMixer = 8,
        kNodeCount = 9,
    };

    double landingElevation;      // 49192, m, in use by the controller
    double cabinAltitude;         // 49200, m
    double cabinVerticalSpeed;    // 49208, m/s through the 10 s lag
    double cabinTemperature[4];   // 49216, K (four times the same value)
    double cabinPressure;         // 49248, Pa
    double spareCabin;            // 49256, always 0
    double outflowValve2;         // 49264, 0..1
    double outflowValve1;         // 49272, 0..1
    double targetCabinRate;       // 49280, m/s (automatic mode)
    double differentialPressure;  // 49288, Pa, cabin minus ambient
    std::uint8_t cabinAbove9550;  // 49296
    std::uint8_t cabinAbove9900;  // 49297
    std::uint8_t spare298[2];
    std::uint32_t controllerState;  // 49300: 0 manual, 1 controller 1, 2 controller 2, 3 off
    std::uint8_t landingElevationAuto;  // 49304
    std::uint8_t spare305[7];
    PneumaticNode node[kNodeCount];     // 49312 + 24 n
    std::uint8_t engineBleedValve[4];   // 49528 + 2 e commanded, 49529 + 2 e open
    std::uint8_t hpValve[4];            // 49532 + 2 e commanded, 49533 + 2 e open
    std::uint8_t apuBleedCommanded;     // 49536
    std::uint8_t apuBleedOpen;          // 49537
    std::uint8_t crossBleedCommanded;   // 49538
    std::uint8_t crossBleedOpen;        // 49539
    std::uint8_t pack1Open[2];          // 49540, 49541
    std::uint8_t pack2Open[2];          // 49542, 49543
    std::uint8_t ramAir[2];             // 49544, 49545
    std::uint8_t spare546[6];
    PackRecord pack[2];                 // 49552 + 32 p
    BleedSideRecord bleed[2];           // 49616 + 12 s
    std::uint8_t pack1HeldShut;         // 49640
    std::uint8_t pack2HeldShut;         // 49641
    std::uint8_t wingAntiIceFault;      // 49642
    std::uint8_t wingAntiIceSelected;   // 49643
    std::uint8_t crossBleedOpenCopy;    // 49644
    std::uint8_t bleedOverheat[2];      // 49645, 49646
    std::uint8_t wingAntiIceCrossFed[2];  // 49647, 49648
    std::uint8_t fixedValues[7];        // 49649..49655: 1, 0, 1, 0, 0, 1, 0
    std::uint8_t ipPortPressurised[2];  // 49656, 49657: above 131722.5 Pa
    std::uint8_t apuAbove70;            // 49658
    std::uint8_t alwaysZero;            // 49659
    std::uint8_t packFlowing[2];        // 49660, 49661
    std::uint8_t acPowered;             // 49662
    std::uint8_t wingAntiIceCommanded[2];  // 49663, 49664
    std::uint8_t engineAntiIceOpen[2];  // 49665, 49666
    std::uint8_t safetyValveOpen;       // 49667
    std::uint8_t groundNotDitching[2];  // 49668, 49669
    std::uint8_t spare670[2];
    std::uint8_t controller1InControl;  // 49672
    std::uint8_t controller1Failed;     // 49673
    std::uint8_t controller2InControl;  // 49674
    std::uint8_t controller2Failed;     // 49675
    CabPressDisplay display;            // 49676
    double nacelleTemperature[2];       // 49704, 49712, degrees C
    double hpPortPressure[2];           // 49720, 49728, Pa
    EcsOutputArea ecs;                  // 49736
};
#pragma pack(pop)

namespace pneumatic_fields {
// The APU bleed node's flow, which the APU takes as the bleed demand (f64,
// a demand while above 0), and its pressure (f64, Pa).
inline constexpr std::size_t kApuBleedDemand = PneumaticArea::kOffset + offsetof(PneumaticArea, node) +
                                               PneumaticArea::kApuBleed * sizeof(PneumaticNode) +
                                               offsetof(PneumaticNode, flow);
inline constexpr std::size_t kApuBleedPressure = PneumaticArea::kOffset + offsetof(PneumaticArea, node) +
                                                 PneumaticArea::kApuBleed * sizeof(PneumaticNode) +
                                                 offsetof(PneumaticNode, pressure);
}  // namespace pneumatic_fields

namespace pneumatic_layout {
constexpr std::size_t At(std::size_t member) { return PneumaticArea::kOffset + member; }
using A = PneumaticArea;
static_assert(sizeof(PneumaticNode) == 24 && sizeof(PackRecord) == 32 && sizeof(BleedSideRecord) == 12);
static_assert(sizeof(CabPressDisplay) == 28 && sizeof(EcsOutputArea) == 207);
static_assert(sizeof(A) == GenericBlock::kPneumaticAreaEnd - GenericBlock::kPneumaticArea && sizeof(A) == 751);
static_assert(At(offsetof(A, cabinAltitude)) == 49200 && At(offsetof(A, cabinVerticalSpeed)) == 49208);
static_assert(At(offsetof(A, cabinTemperature)) == 49216 && At(offsetof(A, cabinPressure)) == 49248);
static_assert(At(offsetof(A, outflowValve2)) == 49264 && At(offsetof(A, outflowValve1)) == 49272);
static_assert(At(offsetof(A, targetCabinRate)) == 49280 && At(offsetof(A, differentialPressure)) == 49288);
static_assert(At(offsetof(A, cabinAbove9550)) == 49296 && At(offsetof(A, controllerState)) == 49300);
static_assert(At(offsetof(A, landingElevationAuto)) == 49304 && At(offsetof(A, node)) == 49312);
static_assert(At(offsetof(A, node) + 4 * sizeof(PneumaticNode) + offsetof(PneumaticNode, pressure)) == 49416);
static_assert(At(offsetof(A, node) + 5 * sizeof(PneumaticNode) + offsetof(PneumaticNode, pressure)) == 49440);
static_assert(At(offsetof(A, node) + 8 * sizeof(PneumaticNode) + offsetof(PneumaticNode, flow)) == 49520);
static_assert(At(offsetof(A, node) + 3 * sizeof(PneumaticNode) + offsetof(PneumaticNode, temperature)) == 49384);
static_assert(At(offsetof(A, engineBleedValve)) == 49528 && At(offsetof(A, hpValve)) == 49532);
static_assert(At(offsetof(A, apuBleedCommanded)) == 49536 && At(offsetof(A, crossBleedOpen)) == 49539);
static_assert(At(offsetof(A, pack1Open)) == 49540 && At(offsetof(A, pack2Open)) == 49542);
static_assert(At(offsetof(A, ramAir)) == 49544 && At(offsetof(A, pack)) == 49552);
static_assert(At(offsetof(A, pack) + sizeof(PackRecord) + offsetof(PackRecord, outletTemperature)) == 49592);
static_assert(At(offsetof(A, bleed)) == 49616 && At(offsetof(A, bleed) + 12 + 4) == 49632);
static_assert(At(offsetof(A, bleed) + offsetof(BleedSideRecord, pressureAvailable)) == 49625);
static_assert(At(offsetof(A, pack1HeldShut)) == 49640 && At(offsetof(A, bleedOverheat)) == 49645);
static_assert(At(offsetof(A, wingAntiIceCrossFed)) == 49647 && At(offsetof(A, fixedValues)) == 49649);
static_assert(At(offsetof(A, ipPortPressurised)) == 49656 && At(offsetof(A, apuAbove70)) == 49658);
static_assert(At(offsetof(A, packFlowing)) == 49660 && At(offsetof(A, acPowered)) == 49662);
static_assert(At(offsetof(A, wingAntiIceCommanded)) == 49663 && At(offsetof(A, engineAntiIceOpen)) == 49665);
static_assert(At(offsetof(A, safetyValveOpen)) == 49667 && At(offsetof(A, groundNotDitching)) == 49668);
static_assert(At(offsetof(A, controller1InControl)) == 49672 && At(offsetof(A, controller2Failed)) == 49675);
static_assert(At(offsetof(A, display)) == 49676 && At(offsetof(A, display) + 24) == 49700);
static_assert(At(offsetof(A, nacelleTemperature)) == 49704 && At(offsetof(A, hpPortPressure)) == 49720);
static_assert(At(offsetof(A, ecs)) == 49736 && At(offsetof(A, ecs) + offsetof(EcsOutputArea, circuitTemperature)) == 49784);
static_assert(At(offsetof(A, ecs) + offsetof(EcsOutputArea, trimValve)) == 49856);
static_assert(At(offsetof(A, ecs) + offsetof(EcsOutputArea, hotAirValve)) == 49928);
static_assert(At(offsetof(A, ecs) + offsetof(EcsOutputArea, valid)) == 49940 && At(sizeof(A)) == 49943);
static_assert(PneumaticArea::kOffset % 8 == 0);
}  // namespace pneumatic_layout
