// The fuel system, the weight and balance computer, the pneumatic system and
// the oxygen model fed with arbitrary values in every block field they read
// (air data, engines, APU, gear, doors, power bytes, the fuel, jettison, AIR,
// ventilation and oxygen panels, malfunction records, the fuel-load and
// cabin requests, the flight-management bytes, the debug page selection): no
// crash, and no number that is not finite in what they publish.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "COxygen.h"
#include "FmsSystemFields.h"
#include "FuelAirInputs.h"
#include "FuelSystemOut.h"
#include "FuzzSupport.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "KTP0001_02_Wbc.h"
#include "MalfunctionRecord.h"
#include "OxygenOut.h"
#include "PneumaticSystemOut.h"
#include "StartupPause.h"

namespace {
using Field = fuzz::BlockField;

std::vector<Field> InputFields() {
    using namespace fuelair_inputs;
    const int fuelIc = InitialConditionRecord(kIcFuel), altitudeIc = InitialConditionRecord(kIcAltitude);
    std::vector<Field> f = {
        {kTotalFreeze, 1}, {kFuelFreeze, 1}, {kQuickEngineStart, 1}, {kQuickApuStart, 1},
        {kRepositionInProgress, 1}, {kLampTestFlag, 1}, {kSpeedFactor, 8},
        {InitialConditionValidOffset(fuelIc), 1}, {InitialConditionValueOffset(fuelIc), 8},
        {InitialConditionValidOffset(altitudeIc), 1}, {InitialConditionValueOffset(altitudeIc), 8},
        {InitialConditionValidOffset(InitialConditionRecord(kIcGroundElevation)), 1},
        {kStaticPressure, 8}, {kTotalPressure, 8}, {kStaticAirTemperature, 8}, {kAircraftAltitude, 8},
        {kGrossMass, 8}, {kPitch, 8}, {kApuFuelValveRequest, 1}, {kApuFuelFlow, 8}, {kApuSpeed, 8},
        {kGearOnGround0, 3}, {kDoorOpen, 2 * kDoorCount}, {kApuFuelSupply, 1}, {kNarrowSystemPower, 1},
        {kNarrowDeployPower, 1}, {kEngineMaster, 2}, {kEngineFirePushButton, 2}, {kApuFirePushButton, 1},
        {kNarrowFuelValid, 1}, {kNarrowFuelState, 4}, {kNarrowFuelMass, 4},
        {FuelPanelSwitches::kOffset, sizeof(FuelPanelSwitches)}, {kJettisonArm, 2},
        {AirPanelSwitches::kOffset, sizeof(AirPanelSwitches)}, {kVentilationButtons, 4},
        {kVentilationOffNormMax, 4}, {kVentilationColdHot, 4}, {kCargoSmokeButton, 1},
        {kOxygenPanelOutputs, 8}, {kNarrowOxygenPanelOutputs, 8},
        {fms_system_fields::kAboveTransferAltitude, 3}, {fms_system_fields::kEcamFlightPhase, 4},
        {fms_system_fields::kDestinationElevation, 4}, {GenericBlock::kDebugSelectedPage, 2},
        {GenericBlock::kDebugSelectedSubPage, 2},
    };
    for (int e = 0; e < 2; ++e)
        for (std::size_t field : {kEngineSpeed, kEngineFuelFlow, kEngineRunning, kEngineStarting})
            f.push_back({ForEngine(field, e), field == kEngineRunning || field == kEngineStarting ? 1u : 8u});
    for (int bus : {kAc1, kAc2, kAcEss, kDc1, kDc2, kBatBus}) f.push_back({BusPowered(bus), 1});
    for (int record : {1, 2, 3, 4, 5, 6, 39, 40, 41, 42, 44, 45})
        f.push_back({MalfunctionRecords::ActiveOffset(record), 1});
    // Bytes of their own areas, which the models read back.
    f.push_back({GenericBlock::kFuelSystemArea, GenericBlock::kFuelSystemAreaEnd - GenericBlock::kFuelSystemArea});
    f.push_back({GenericBlock::kPneumaticArea, GenericBlock::kPneumaticAreaEnd - GenericBlock::kPneumaticArea});
    return f;
}

bool Finite(double x) { return std::isfinite(x); }
void NoPause(int) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Field> fields = InputFields();
    static std::vector<unsigned char> block(GenericBlock::kSize);
    SetStartupPause(NoPause);
    std::memset(block.data(), 0, block.size());
    KTP0001_02_FuelSystem fuel(block.data());
    KTP0001_02_Wbc wbc(block.data());
    wbc.SetAircraftFit(8);
    KTP0001_02_PneumaticSystem air(block.data());
    COxygen oxygen(block.data());
    oxygen.Initialise();
    oxygen.SetAircraftFit(8);

    // A field, its new value, then a few steps of every model.
    fuzz::FeedFields(fields, block.data(), data, size, [&](std::uint8_t steps) {
        for (int i = 0; i <= steps % 8; ++i) {
            fuel.Iterate(4.0 / 60.0);
            air.Iterate(4.0 / 60.0);
            oxygen.Iterate(4.0 / 60.0);
            wbc.Iterate(4.0 / 60.0);
        }
        if (steps & 0x80) wbc.SetAircraftFit(steps & 0x0F);
        if (steps & 0x40) oxygen.SetAircraftFit(steps & 0x0F);
    });

    // Running again, the models publish what they hold: two steps, as the
    // mixer takes the pack outlet temperatures of the step before.
    block[GenericBlock::kTotalFreeze] = 0;
    for (int i = 0; i < 2; ++i) {
        fuel.Iterate(4.0 / 60.0);
        air.Iterate(4.0 / 60.0);
    }
    const auto* f = GenericBlock::AreaAt<FuelQuantityArea>(block.data());
    if (!Finite(f->totalFuel) || !Finite(f->feedFactorLeft) || !Finite(f->feedFactorRight)) __builtin_trap();
    for (int t = 0; t < 8; ++t)
        if (!Finite(f->tankMass[t]) || f->tankMass[t] < 0.0 || !Finite(f->tankTemperature[t])) __builtin_trap();
    const auto* p = GenericBlock::AreaAt<PneumaticArea>(block.data());
    for (double v : {p->landingElevation, p->cabinAltitude, p->cabinVerticalSpeed, p->cabinPressure,
                     p->differentialPressure, p->outflowValve1, p->outflowValve2, p->nacelleTemperature[0],
                     p->nacelleTemperature[1], p->hpPortPressure[0]})
        if (!Finite(v)) __builtin_trap();
    // The unused node is neither written nor read by any model: it keeps what
    // the input laid there.
    for (int n = 0; n < PneumaticArea::kNodeCount; ++n) {
        const PneumaticNode& node = p->node[n];
        if (n != PneumaticArea::kUnusedNode &&
            (!Finite(node.temperature) || !Finite(node.pressure) || !Finite(node.flow)))
            __builtin_trap();
    }
    for (const PackRecord& pack : p->pack)
        if (!Finite(pack.flow) || !Finite(pack.outletTemperature) || !Finite(pack.compressorOutletTemperature))
            __builtin_trap();
    for (double z : p->ecs.zoneTemperature)
        if (!Finite(z)) __builtin_trap();
    if (!Finite(GenericBlock::AreaAt<OxygenArea>(block.data())->pressure) || !Finite(wbc.GetCg()) ||
        !Finite(wbc.GetGrossWeight()))
        __builtin_trap();
    SetStartupPause(nullptr);
    return 0;
}
