// The green, blue and yellow system steps: fire shut-off valves, electric
// and engine pumps, user demand and the circuit, each in its own phase.
#include <cmath>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "ElecPageRecords.h"
#include "ElexBusTable.h"
#include "LimitFunctions.h"
#include "OverheadEnginePanelAreas.h"
#include "OverheadPanelAreas.h"
#include "SlatFlapData.h"
#include "UndercarriageOut.h"
#include "Z26_Hyd.h"

namespace {
constexpr std::size_t kDcEssSupply = ElecConsumerPower::At(ElecConsumerPower::kDcEssFireTest);  // consumer byte 9
constexpr std::size_t kDc1Supply = ElecConsumerPower::At(ElecConsumerPower::kDc1Supply);  // consumer bytes 0 and 1
constexpr std::size_t kDc2Bus = ElexBusPowered(kBusDc2), kDcEssBus = ElexBusPowered(kBusDcEss);
constexpr std::size_t kAc1Bus = ElexBusPowered(kBusAc1), kAc2Bus = ElexBusPowered(kBusAc2);
constexpr std::size_t kEngine1Fire = EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[4]);
constexpr std::size_t kEngine2Fire = EngFireOutputs::kOffset + offsetof(EngFireOutputs, button[5]);
constexpr std::size_t kSlatsMoving = slat_flap_fields::kSlatMoving, kFlapsMoving = slat_flap_fields::kFlapMoving;
// + 16 i: extension (f64), position code (i32) at + 8
constexpr std::size_t kGearLeg = GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg);
// The emergency generator's cell of the SD ELEC AC record: the generator is
// driven by green, and each change of its normal-and-connected state gives
// green a one-step demand pulse.
constexpr std::size_t kEmerGenCell =
    ElecAcPageRecord::kOffset + offsetof(ElecAcPageRecord, generator) + 3 * sizeof(ElecGeneratorCell);
constexpr std::size_t kGearPulseA = kEmerGenCell + offsetof(ElecGeneratorCell, normal);
constexpr std::size_t kGearPulseB = kEmerGenCell + offsetof(ElecGeneratorCell, contactor);
constexpr std::size_t kSwitches = HydPanelOutputs::kOffset;

// The wiring of one system.
struct SystemWiring {
    // Offsets of bytes in the block, which UpdateSystem reads as powered when they are not 0.
    std::size_t elecControlPower;  // consumer byte
    std::size_t elecAcPower;       // bus powered byte
    int elecPushButton;            // sw[n]
    // Because 0 means no button, sw[0] cannot be wired to an engine pump through this table.
    int engPumpPushButton[2];      // sw[n], 0 for none
    int engPumpOff[2];             // HydSysOut::EngPumpOff, -1 for none
    int engine[2];                 // 0 engine 1, 1 engine 2, -1 none
    double dryRun[2];              // quantity (per cent) below which the pump counts as failed
};
// The row's position is the system number: green, blue, yellow. Green's two pumps fail at
// different levels: at 2 per cent the first, with its limit of 3.0, has failed while the second,
// with 1.5, still delivers.
constexpr SystemWiring kWiring[3] = {
    {kDc1Supply + 1, kAc1Bus, 10, {6, 8}, {HydSysOut::kOffGreen1, HydSysOut::kOffGreen2}, {0, 1}, {3.0, 1.5}},
    {kDc1Supply, kAc2Bus, 12, {9, 0}, {HydSysOut::kOffBlue, -1}, {0, -1}, {2.5, 0.0}},
    {kDc1Supply, kAc1Bus, 11, {7, 0}, {HydSysOut::kOffYellow, -1}, {1, -1}, {2.0, 0.0}},
};

// {initial temperature, volume, initial pressure, maximum pump pressure, system factor, low-pressure threshold}
constexpr HydCircuitConfig kConfig[3] = {
    {15.0, 75.0, 0.0, 215.0, 0.97373, 100.0},
    {15.0, 80.0, 0.0, 215.0, 0.97373, 100.0},
    {15.0, 85.0, 0.0, 215.0, 0.99823, 100.0},
};
}  // namespace

// The first call ties the circuit to green's number and its state in out_, the second hands it the
// constants. Blue and yellow are set up the same way.
void Z26_Hyd::SetUpGreen() {
    green_.Configure(kHydGreen, &out_.system[kHydGreen]);
    green_.Configure(kConfig[kHydGreen]);
}

void Z26_Hyd::SetUpBlue() {
    blue_.Configure(kHydBlue, &out_.system[kHydBlue]);
    blue_.Configure(kConfig[kHydBlue]);
}

void Z26_Hyd::SetUpYellow() {
    yellow_.Configure(kHydYellow, &out_.system[kHydYellow]);
    yellow_.Configure(kConfig[kHydYellow]);
}

void Z26_Hyd::UpdateGreen() { UpdateSystem(kHydGreen); }
void Z26_Hyd::UpdateBlue() { UpdateSystem(kHydBlue); }
void Z26_Hyd::UpdateYellow() { UpdateSystem(kHydYellow); }

// A full travel takes two calls: a closed valve told to open goes 1, 2, 0 and then stays at 0.
// Closing runs 0, 2, 1. With neither flag set the valve holds its state, even at 2, and if both
// were set, opening would win.
void Z26_Hyd::CommandFireValve(HydSystemState& state, int valve, bool open, bool close) {
    // Valve numbers outside 0 and 1 are clamped, so the array is never left.
    std::int32_t& v = state.fireValve[valve < 0 ? 0 : (valve > 1 ? 1 : valve)];
    // One circuit step moving between its end positions; without power it stays.
    if (open) v = v == 1 ? 2 : 0;
    else if (close) v = v == 0 ? 2 : 1;
}

// Runs one step of one system in a fixed order: valves, pumps and demand first, since the circuit
// step takes their results as inputs, then the added temperature.
void Z26_Hyd::UpdateSystem(int system) {
    const auto* b = static_cast<const std::uint8_t*>(block_);
    const std::uint8_t* sw = b + kSwitches;
    const SystemWiring& w = kWiring[system];
    HydSystemState& state = out_.system[system];
    const ReservoirGauge& gauge = out_.gauge[system];
    const std::uint8_t* malf = out_.malfunction[system];
    HydCirciut& circuit = Circuit(system);

    // 1. Fire shut-off valves.
    const bool dc2OrEss = b[kDc2Bus] || b[kDcEssBus];
    // Valve 1 of green and blue needs the DC ESS supply and follows engine 1's fire button.
    // Yellow's runs from DC 2 or DC ESS and follows engine 2's.
    const bool valve1Power = system == kHydYellow ? dc2OrEss : b[kDcEssSupply] != 0;
    const bool valve1Button = (system == kHydYellow ? b[kEngine2Fire] : b[kEngine1Fire]) != 0;
    // Without power both arguments are false, so a fire button pressed then moves nothing until
    // power returns.
    CommandFireValve(state, 0, valve1Power && !valve1Button, valve1Power && valve1Button);
    if (system == kHydGreen) {
        const bool button = b[kEngine2Fire] != 0;
        CommandFireValve(state, 1, dc2OrEss && !button, dc2OrEss && button);
    }

    // 2. Electric pump.
    const bool lowLevel = gauge.LowLevelMark() > state.quantityLitres;
    ElecPumpInputs pump = {};
    pump.controlPower = b[w.elecControlPower] != 0;
    pump.acPower = b[w.elecAcPower] != 0;
    pump.pushButton = sw[w.elecPushButton] != 0;
    pump.relayCommand = out_.hsmu[system][HydSysOut::kRelayCommand];
    pump.lowLevel = lowLevel;
    pump.overheat = state.overheat;
    pump.malfunction = system == kHydYellow ? malf[HydSysOut::kElecPumpOverheat] : 0;
    pump.dt = dt3_;
    circuit.IterateElecPump(pump);

    // 3. Engine pumps; blue and yellow have only the first.
    for (int p = 0; p < 2; ++p) {
        // A pump that does not exist is still stepped, switched on and not failed but at zero
        // speed. This test also keeps the -1 entries of the table from being used as indices
        // below.
        if (w.engine[p] < 0) {
            circuit.IterateEngPump(p, true, false, 0.0);
            continue;
        }
        const bool on = !out_.engPumpOff[w.engPumpOff[p]];
        // A pump fails by its malfunction or by running dry. Blue's fails at 2.4 per cent but not
        // at exactly 2.5.
        const bool failed = malf[p == 0 ? HydSysOut::kEngPump1Failure : HydSysOut::kEngPump2Failure] ||
                            state.quantity < w.dryRun[p];
        circuit.IterateEngPump(p, on, failed, in_.n2[w.engine[p]]);
    }

    // 4. Demand.
    state.demand = ComputeDemand(system);

    // 5. The circuit.
    HydCircuitInputs c = {};
    c.engPump1PushButton = sw[w.engPumpPushButton[0]] != 0;
    c.engPump2PushButton = w.engPumpPushButton[1] ? sw[w.engPumpPushButton[1]] != 0 : 0;
    c.fireValve1Open = state.fireValve[0] == 0;
    // Blue and yellow have no second valve, so it is passed as closed whatever their state holds.
    c.fireValve2Open = system == kHydGreen && state.fireValve[1] == 0;
    c.leak = system == kHydGreen ? malf[HydSysOut::kReservoirLeak] : 0;
    c.demand = state.demand;
    c.ambientTemperature = in_.ambient;
    c.lowLevelMark = gauge.LowLevelMark();
    // The three reservoirs share one air pressure; the low-air malfunction takes it away from blue
    // alone.
    c.airPressure = system == kHydBlue && malf[HydSysOut::kReservoirLowAir] ? 0.0 : reservoirAir_;
    c.dt = dt3_;
    // The RAT feeds green alone.
    c.ratPressure = system == kHydGreen ? out_.ratPressureToGreen : 0.0;
    circuit.Iterate(c);

    // 6. Temperature add.
    if (malf[HydSysOut::kReservoirOverheat]) circuit.UpdateOverheat();
    else circuit.UpdateTemperatureAdd();
}

// Green's branch also advances gearPulse_, so it must be called once per step: a second call would
// no longer see the change and would lose the pulse.
double Z26_Hyd::ComputeDemand(int system) {
    const auto* b = static_cast<const std::uint8_t*>(block_);
    const bool slats = b[kSlatsMoving] != 0, flaps = b[kFlapsMoving] != 0;
    const double elevator = rate_[kElevatorRate], aileron = rate_[kAileronRate];
    const double spoiler = rate_[kSpoilerRate], stabiliser = rate_[kStabiliserRate];
    switch (system) {
        case kHydGreen: {
            double demand = (slats ? 1.5 : 0.0) + (flaps ? 2.5 : 0.0) + elevator + aileron + spoiler;
            // With the priority valve closed neither the gear nor the pulse adds demand, and the
            // pulse input is not sampled.
            if (!out_.system[kHydGreen].priorityValveClosed) {
                for (std::size_t i = 0; i < 3; ++i) {
                    const std::size_t leg = kGearLeg + sizeof(GearExtensionArea::LegRecord) * i;
                    // A leg counts only while its position code says moving, and adds 3.0 times
                    // its extension limited to 0 to 1. Half extended it adds 1.5, and three legs
                    // together add at most 9.0.
                    if (GetField<std::int32_t>(block_, GearPositionCodeAt(i)) == GearExtensionArea::kMoving)
                        demand += 3.0 * Limit(0.0, GetFiniteField(block_, leg), 1.0);
                }
                gearPulse_.SetBool(b[kGearPulseA] && b[kGearPulseB]);
                // A change in either direction adds 25.0, in this step only.
                if (gearPulse_.Changed()) demand += 25.0;
            }
            return demand;
        }
        case kHydBlue:
            return (slats ? 1.5 : 0.0) + elevator + aileron + spoiler + stabiliser;
        default:
            // The door term falls with the valve timer: 5.0 at 20 s, 2.0 at 8 s, and 0 once the
            // timer has run out or gone negative.
            return (flaps ? 15.0 : 0.0) + std::fabs(elevator) + std::fabs(aileron) + std::fabs(spoiler) +
                   std::fabs(stabiliser) + Limit(0.0, cargoDoorTimer_, 20.0) / 4.0;
    }
}

// Passes each surface signal through its washout filter, so a surface held still fades towards no
// demand. It steps with dt_, not with the dt3_ of the system steps. Results stay within -5 to 5,
// so a jump that gives 7.3 counts as 5.0. The order of in_.surface must match the rate indices.
void Z26_Hyd::UpdateSurfaceRates() {
    for (int i = 0; i < kRateCount; ++i) rate_[i] = Limit(-5.0, washout_[i].Filter(in_.surface[i], dt_), 5.0);
}
