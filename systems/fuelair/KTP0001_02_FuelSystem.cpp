/*
 * Runs the fuel system one step at a time, from the inputs in the block to the fuel available at
 * the two engines and the APU. Iterate gates the demand with the availability of the step before,
 * runs the management unit and the plant, and judges availability last. Fuel comes aboard in two
 * ways: a load request, which sets a target for each tank, and refuelling, which adds a fixed mass
 * per step through a sequence of stages. A total freeze stops the plant but still lets quick start
 * and loads through.
 */
#include "KTP0001_02_FuelSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "FiniteField.h"
#include "FmsSystemFields.h"
#include "FuelSystemOut.h"
#include "InitMessage.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "ViewInitialise.h"

using namespace fuelair_inputs;

namespace {
constexpr double kQuickStartHold = 10.0;  // s
constexpr double kMaxFlow = 1000.0;       // kg/s, beyond any engine or APU
// In the order of the rows of kFailed in ApplyPumpMalfunctions; the two tables must stay in step.
constexpr int kPumpMalfunctionRecord[6] = {1, 2, 3, 4, 44, 45};
constexpr int kOuterTransferFailRecord = 5;
constexpr int kTrimTransferFailRecord = 6;
constexpr double kMaxFuelMass = 122100.0;  // kg, the set-up's check of the tank set
// Per step, not per second: the refuelling time depends on how often Iterate runs, not on dt.
constexpr double kFastRefuelRate = 10.0;   // kg per step and tank
constexpr double kRefuelRate = 3.0;
constexpr double kRefuelWindow = 50.0;     // kg

// Tank set: capacity (l), unit factor, initial mass (kg).
struct TankSpec {
    double capacity, unitFactor, mass;
};
using fuel_system_out::kTankCapacity;
constexpr TankSpec kTanks[KTP0001_02_FuelSystem::kTankCount] = {
    {kTankCapacity[0], 0.978686, 200.0},   {kTankCapacity[1], 0.972, 5000.0},    {kTankCapacity[2], 1.1346, 1000.0},
    {kTankCapacity[3], 0.92348686, 200.0}, {kTankCapacity[4], 0.816345, 5000.0}, {kTankCapacity[5], 0.9456, 1000.0},
    {kTankCapacity[6], 0.984365, 100.0},   {kTankCapacity[7], 1.0987323, 350.0},
};

}  // namespace

// The order matters: SetUpSignalSources needs both the message object and the bus, and the first
// output of the tanks needs the masses that SetUp configures.
KTP0001_02_FuelSystem::KTP0001_02_FuelSystem(void* block) : BaseModel(block) {
    RegisterRevisions();
    initMessage_ = std::make_unique<InitMessage>(block, kStartupSlot);
    initMessage_->Post("KTP0001_02_FuelSystem Refuel Version", "Instantaited KT-P-0001-02-7014");
    bus_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    for (int t = 0; t < kTankCount; ++t) tank_[t].SetIndex(t);
    SetUp();
    // The tanks the first step starts from are in the block from the start.
    if (block_) WriteTankOutputs();
    SetUpSignalSources();
    fmuBus_ = kAc1;
    // State 7 is idle. Refuelling started from it spends its first step going to state 1 and adds
    // fuel from the next.
    refuel_ = {false, 0.0, kFastRefuelRate, 7};
    debug_.SetDescriptor(kDebugPageId, 2, "   FUEL SYSTEM", block);
}

KTP0001_02_FuelSystem::~KTP0001_02_FuelSystem() = default;

void KTP0001_02_FuelSystem::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "KTP0001_02_Fuel System",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7014 KTP0001_02_FuelSystem.cpp $Revision: 1.6 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7014 KTP0001_02_FuelSystem.h $Revision: 1.6 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7014:03 FuelSystemOut.h $Revision: 1.6 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7024 FuelModel.cpp $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7014 FmuFaultMon.cpp $Revision: 1.2 $",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7024 Fmu.cpp $Revision: 1.7 $"});
}

void KTP0001_02_FuelSystem::SetUp() {
    // The set-up's own viewer over this block; the process's viewer area is put back after it.
    void* const viewerArea = ViewInitialise::GetArea();
    ViewInitialise view(Bytes() + GenericBlock::kInitViewerArea);
    view.ShowMessage("Fuel System", "Fuel System Model KT-P-0001-02-7014 :: $Revision: 1.1 $");
    ConfigurePlant();
    FmuUnpoweredReset();
    double maxMass = 0.0;
    for (const FuelTank& t : tank_) {
        if (t.IsCapacityInvalid())
            view.ShowError("Fuel Tank Volume invalid", "Check Aircraft Definitions", "Unstable aircraft model");
        maxMass += t.GetMaxMass();
    }
    // The check only shows an error; set-up carries on with the tanks as configured. The text
    // gives both masses in tonnes.
    if (maxMass > kMaxFuelMass) {
        char text[96];
        std::snprintf(text, sizeof text, "Max Fuel Mass = %6.1f against Max possible of %6.1f", maxMass / 1000.0,
                      kMaxLoad / 1000.0);
        view.ShowError(text, "Check Aircraft Definitions", "Unstable aircraft model");
    }
    flows_ = {};
    tailEmptyTime_ = 0.0;
    UpdateTotals();
    ViewInitialise::SetArea(viewerArea);
}

void KTP0001_02_FuelSystem::ConfigurePlant() {
    for (int t = 0; t < kTankCount; ++t) tank_[t].Configure(kTanks[t].mass, kTanks[t].capacity, kTanks[t].unitFactor);
    for (int p = 0; p < kPumpCount; ++p)
        pump_[p].Configure({p == kTailTransfer ? 3.0 : 0.35, 25.0, 350.0, false, CFuelPump::kOff});
    for (int v = 0; v < kValveCount; ++v) {
        double travel = 0.5;
        if (v == kEngine1Lp || v == kEngine2Lp || v == kLeftInnerInlet || v == kRightInnerInlet) travel = 2.0;
        if (v == kCrossfeed) travel = 4.0;
        valve_[v].Configure(travel, CFuelValve::kClosed);
    }
    // Done after the loop, which gives each valve a closed start; the inner tanks' inlets are the
    // two that begin open.
    valve_[kLeftInnerInlet].SetFullyOpen();
    valve_[kRightInnerInlet].SetFullyOpen();
}

void KTP0001_02_FuelSystem::SetUpSignalSources() {
    int failures = 0;
    for (int signal : {91, 92, 93, 94, 95, 97, 98, 99, 100, 101, 102, 103})
        if (!bus_->SetSource(signal, 0, kLri)) ++failures;
    // One message covers all the signals that failed, not one for each.
    if (failures) initMessage_->Post("KTP0001_02_FuelSystem::SetUpSignalSources", bus_->GetErrorText());
}

// Copies the block into in_ at the start of a step, so that the methods after it work on one set
// of values. Flows are bounded here, before they can reach a tank mass.
void KTP0001_02_FuelSystem::ReadInputs() {
    const unsigned char* b = Bytes();
    Inputs& in = in_;
    in.quickEngines = b[kQuickEngineStart];
    in.quickApu = b[kQuickApuStart];
    in.totalFreeze = b[kTotalFreeze];
    in.fuelFreeze = b[kFuelFreeze];
    const int icRecord = InitialConditionRecord(kIcFuel);
    in.loadRequest = b[InitialConditionValidOffset(icRecord)];
    in.loadTotal = GetField<double>(block_, InitialConditionValueOffset(icRecord));
    in.sat = GetBoundedField(block_, kStaticAirTemperature, kMinAirTemperature, kMaxAirTemperature, 15.0);
    in.pitch = GetFiniteField(block_, kPitch, 0.0);
    // The speed factor multiplies the demand: one that is not a number counts as 1.
    const double factor = Limit(0.0, GetFiniteField(block_, kSpeedFactor, 1.0), 100.0);
    in.speedFactor = factor;
    in.apuFlow = FiniteLimited(0.0, kMaxFlow, GetField<double>(block_, kApuFuelFlow) * factor);
    // The engine flow is divided by 3600 to get kg/s: 3600 in the block at speed factor 2 becomes
    // 2 kg/s. The APU flow is taken per second as it stands.
    for (int e = 0; e < 2; ++e)
        in.engineFlow[e] = FiniteLimited(0.0, kMaxFlow, GetField<double>(block_, ForEngine(kEngineFuelFlow, e)) / 3600.0 * factor);
    in.onGround = b[kGearOnGround0];
    in.ac1 = b[BusPowered(kAc1)];
    in.ac2 = b[BusPowered(kAc2)];
    in.acEss = b[BusPowered(kAcEss)];
    in.dc1 = b[BusPowered(kDc1)];
    in.dc2 = b[BusPowered(kDc2)];
    in.batBus = b[BusPowered(kBatBus)];
    in.apuSupply = b[kApuFuelSupply];
    in.apuValveRequest = b[kApuFuelValveRequest];
    for (int i = 0; i < 6; ++i) in.pumpMalfunction[i] = MalfunctionRecords::IsActive(block_, kPumpMalfunctionRecord[i]);
    in.outerTransferFail = MalfunctionRecords::IsActive(block_, kOuterTransferFailRecord);
    in.trimTransferFail = MalfunctionRecords::IsActive(block_, kTrimTransferFailRecord);
    in.aboveTransferAltitude = b[fms_system_fields::kAboveTransferAltitude];
    in.aftRequest = b[fms_system_fields::kAftTransferRequest];
    in.forwardRequest = b[fms_system_fields::kForwardTransferRequest];
    in.panel = GetField<FuelPanelSwitches>(block_, FuelPanelSwitches::kOffset);
    in.jettisonArm = b[kJettisonArm];
    in.jettisonButton = b[kJettisonPushButton];
    for (int e = 0; e < 2; ++e) {
        in.master[e] = b[kEngineMaster + e];
        in.engineFire[e] = b[kEngineFirePushButton + e];
    }
    in.apuFire = b[kApuFirePushButton];
    in.lampTest = b[kLampTestFlag];
}

// ReadInputs comes first because the rest of the step works from in_. The load request is taken
// ahead of the freeze test, so a load can be made while the simulation stands still.
void KTP0001_02_FuelSystem::Iterate(double dt) {
    if (!block_) return;
    ReadInputs();
    WriteDebugPages();
    // A zero, negative or NaN step becomes 0.
    dt_ = dt > 0.0 ? FiniteOr(dt) : 0.0;
    ambient_ = in_.sat;
    // Demand, gated by the availability of the last step.
    for (int e = 0; e < 2; ++e) {
        engineDemand_[e] = in_.engineFlow[e];
        // The demand itself is kept beside the gated flow, so an engine cut off from fuel still
        // shows what it asks for.
        gatedEngine_[e] = fuelAvailable_[e] ? engineDemand_[e] : 0.0;
    }
    apuDemand_ = in_.apuFlow;
    gatedApu_ = fuelAvailable_[2] ? apuDemand_ : 0.0;
    QuickStart();
    if (in_.loadRequest) TakeFuelLoad(false);
    if (!in_.totalFreeze) {
        UpdateTailEmptyTime();
        RunFmu();
        RunPlant();
        UpdatePanel();
        WriteTankOutputs();
        ApplyPumpMalfunctions();
        // Runs after the tank outputs are written, so the fuel added here shows in them from the
        // next step.
        RunRefuel();
        // Comes last so that it judges the valves, pumps and tanks as this step leaves them.
        ComputeAvailability();
    } else {
        // Frozen, the tanks stand as the next free step takes them.
        WriteTankOutputs();
    }
    WriteAvailability();
}

void KTP0001_02_FuelSystem::QuickStart() {
    // The hold is set anew while either request stands, so it runs on for 10 s after the request
    // goes.
    quickStartTimer_ -= dt_;
    if (in_.quickEngines || in_.quickApu) quickStartTimer_ = kQuickStartHold;
    if (quickStartTimer_ > 0.0) {
        valve_[kEngine1Lp].SetFullyOpen();
        valve_[kEngine2Lp].SetFullyOpen();
        // In a step without total freeze ComputeAvailability replaces these flags later; frozen,
        // they go to the block as set here.
        for (bool& a : fuelAvailable_) a = true;
    }
}

// Takes the waiting request: spreads it over the tanks and, when atOnce is set or the simulation
// is frozen, completes it in this call. Otherwise the tanks move towards their targets by 100 kg
// per load call.
void KTP0001_02_FuelSystem::TakeFuelLoad(bool atOnce) {
    const double requested = in_.loadTotal;
    if (std::isfinite(requested)) {
        LoadTanks(Limit(0.0, requested, kMaxLoad));
    } else if (!badRequestReported_) {
        // A request that is no number loads nothing; it is reported once.
        initMessage_->Post("KTP0001_02_FuelSystem::LoadFuel", "Fuel load request is not a number: refused");
        badRequestReported_ = true;
    }
    // Asked for while the simulation stands frozen (a situation loaded, an
    // instructor's set-up), the load is on board before the simulation runs
    // on: the displays never show the fuel on its way to the total.
    if (atOnce || in_.totalFreeze) {
        for (FuelTank& t : tank_) t.CompleteLoad();
        // The totals are renewed before the outputs and the bus quantities are written, so that
        // none of them shows the fuel from before the load.
        UpdateTotals();
        WriteTankOutputs();
        if (bus_->IsLriPowered(kLri)) WriteBusQuantities();
    }
    fmu_.manualOuter = false;
    // Cleared for a refused request as well, or it would be taken again in each step.
    Bytes()[InitialConditionValidOffset(InitialConditionRecord(kIcFuel))] = 0;
}

// Splits a total into tank targets. For 30000 kg the outers get 2800 each and the inners, centre
// and tail 40 each, 5760 in all, and the mids share the rest with 12120 each. StartLoad caps each
// target at what its tank holds.
void KTP0001_02_FuelSystem::LoadTanks(double total) {
    double target[kTankCount];
    double saved = 0.0;
    for (double m : savedLoad_) saved += m;
    // The saved masses count only if their sum agrees with the request; a different total gets the
    // normal split.
    if (savedLoadPending_ && std::fabs(saved - total) <= fuel_system_out::kSavedLoadMatch) {
        // A saved load is the same fuel as the request: its own tank masses.
        for (int t = 0; t < kTankCount; ++t) target[t] = savedLoad_[t];
    } else {
        for (double& t : target) t = 40.0;
        const double outer = total < 5999.0 ? 40.0 : 2800.0;
        target[kTankLeftOuter] = target[kTankRightOuter] = outer;
        // At 80000 kg the tail gets 2400 and the centre 6000. At 72000 the tail gets 400 and the
        // centre keeps its 40.
        if (total >= 74000.0) {
            target[kTankTail] = 2400.0;
            target[kTankCentre] = total - 74000.0;
        } else if (total >= 71600.0) {
            target[kTankTail] = total - 71600.0;
        }
        // The mids take what the six other tanks leave of the request; what
        // they cannot hold goes to the centre.
        double others = 0.0;
        // Each tank counts with no more than it can hold, so that mass cut off by its cap passes
        // to the mids instead of being lost.
        for (int t = 0; t < kTankCount; ++t)
            if (t != kTankLeftMid && t != kTankRightMid) others += std::min(target[t], tank_[t].GetMaxMass());
        // A request smaller than what the six others get leaves the mids empty rather than
        // negative.
        const double mid = std::max(0.0, (total - others) / 2.0);
        double spill = 0.0;
        for (int t : {kTankLeftMid, kTankRightMid}) {
            target[t] = std::min(mid, tank_[t].GetMaxMass());
            spill += mid - target[t];
        }
        target[kTankCentre] += spill;
    }
    // Dropped whether it was used or not, so a later request for the same total gets the normal
    // split.
    savedLoadPending_ = false;
    for (int t = 0; t < kTankCount; ++t) tank_[t].StartLoad(target[t]);
    // One of these flags is the APU line, which ComputeAvailability needs before it gives the APU
    // fuel.
    for (bool& l : line_) l = true;
}

// Takes a waiting request outside Iterate and completes it at once, frozen or not. It reads the
// total from the block itself, as in_ still holds the values of the last step.
void KTP0001_02_FuelSystem::TakeSituationLoad() {
    if (!block_) return;
    const int icRecord = InitialConditionRecord(kIcFuel);
    if (!Bytes()[InitialConditionValidOffset(icRecord)]) return;
    in_.loadTotal = GetField<double>(block_, InitialConditionValueOffset(icRecord));
    TakeFuelLoad(true);
}

// Only stores the masses; they are used when the next load request is taken, so this call has to
// come before that. Negative and non-finite masses count as 0.
void KTP0001_02_FuelSystem::SetSavedLoad(const double masses[kTankCount]) {
    for (int t = 0; t < kTankCount; ++t) {
        const double m = masses[t];
        savedLoad_[t] = std::isfinite(m) && m > 0.0 ? m : 0.0;
    }
    savedLoadPending_ = true;
}

// Time the tail has been empty without a break; it starts again from 0 as soon as the tail is no
// longer empty.
void KTP0001_02_FuelSystem::UpdateTailEmptyTime() {
    if (IsTailEmpty()) tailEmptyTime_ += dt_;
    else tailEmptyTime_ = 0.0;
}

void KTP0001_02_FuelSystem::ApplyPumpMalfunctions() {
    static constexpr int kFailed[6][3] = {{kLeftMain1, -1, -1},  {kLeftMain2, -1, -1},
                                          {kRightMain1, -1, -1}, {kRightMain2, -1, -1},
                                          {kLeftMain1, kLeftMain2, kLeftStandby},
                                          {kRightMain1, kRightMain2, kRightStandby}};
    // A pump is restored only in the step in which its malfunction ends. Restoring in each step
    // without a malfunction would let the later rows, which name the same main pumps, undo a
    // failure just set by a single-pump row.
    for (int r = 0; r < 6; ++r) {
        const bool active = in_.pumpMalfunction[r];
        for (int p : kFailed[r]) {
            // -1 fills up the rows that fail fewer than three pumps.
            if (p < 0) continue;
            if (active) pump_[p].Fail();
            else if (previousMalfunction_[r]) pump_[p].Restore();
        }
        previousMalfunction_[r] = active;
    }
}

// A target that is no number becomes 0, which ends the refuelling at its first step. The stage is
// left alone, so a new start during refuelling goes on from the stage reached.
void KTP0001_02_FuelSystem::StartRefuel(double target, bool fast) {
    refuel_.active = true;
    refuel_.target = std::isfinite(target) ? Limit(0.0, target, kMaxLoad) : 0.0;
    refuel_.rate = fast ? kFastRefuelRate : kRefuelRate;
}

void KTP0001_02_FuelSystem::StopRefuel() {
    refuel_.active = false;
    refuel_.target = 0.0;
    refuel_.rate = kFastRefuelRate;
}

// Fills in stages, one per state: mids to 9000 kg together, outers to 5725 together, mids to
// 29650, tail to 2400, mids to 65000, then the centre, the tail and at last the outers until full.
// A step that changes the stage adds no fuel. The total is tested first in each step, so a small
// target ends the refuelling in an early stage.
void KTP0001_02_FuelSystem::RunRefuel() {
    if (!refuel_.active) {
        refuel_.state = 7;
        return;
    }
    // Refuelling never removes fuel: a target at or below the fuel on board ends it at once.
    auto done = [this] { return refuel_.target - total_ < kRefuelWindow; };
    auto end = [this] {
        refuel_.active = false;
        SetTailFillPath(false);
    };
    // With a target of 20000 kg it ends once the total is above 19950.
    if (done()) {
        end();
        return;
    }
    FuelTank& lo = tank_[kTankLeftOuter];
    FuelTank& ro = tank_[kTankRightOuter];
    FuelTank& lm = tank_[kTankLeftMid];
    FuelTank& rm = tank_[kTankRightMid];
    FuelTank& tail = tank_[kTankTail];
    FuelTank& centre = tank_[kTankCentre];
    const double r = refuel_.rate;
    auto addMids = [&] {
        lm.Add(r);
        rm.Add(r);
    };
    // Taken before this step's addition, so a stage can pass its limit by up to twice the rate.
    const double mids = lm.GetMass() + rm.GetMass();
    switch (refuel_.state) {
        case 1:
            if (mids < 9000.0) addMids();
            else refuel_.state = 2;
            break;
        case 2:
            if (lo.GetMass() + ro.GetMass() < 5725.0) {
                lo.Add(r);
                ro.Add(r);
            } else {
                refuel_.state = 3;
            }
            break;
        case 3:
            if (mids <= 29650.0) addMids();
            else refuel_.state = 4;
            break;
        case 4:
            // An isolated trim line skips this stage; the tail then waits for state 6.
            if (fmu_.trimIsolated) {
                refuel_.state = 5;
            } else if (tail.GetMass() <= 2400.0) {
                SetTailFillPath(true);
                tail.Add(r);
            } else {
                // Each way out of tail filling shuts the path again, here as in state 6 and in
                // end.
                SetTailFillPath(false);
                refuel_.state = 5;
            }
            break;
        case 5:
            if (mids < 65000.0) addMids();
            else refuel_.state = 6;
            break;
        case 6:
            // IsFull already holds above 99 % of the maximum mass, while Add still accepts fuel up
            // to the capacity, so the stage can come to its end.
            if (!centre.IsFull()) {
                centre.Add(r);
            } else if (!tail.IsFull()) {
                SetTailFillPath(true);
                tail.Add(r);
            } else {
                SetTailFillPath(false);
                refuel_.state = 8;
            }
            break;
        // State 7 is left out because it means idle. With both outers full the refuelling ends
        // here even if the target is not reached.
        case 8:
            if (!lo.IsFull()) {
                lo.Add(r);
            } else if (!ro.IsFull()) {
                ro.Add(r);
            } else {
                end();
                return;
            }
            break;
        default:
            refuel_.state = 1;
            break;
    }
}

void KTP0001_02_FuelSystem::ComputeAvailability() {
    const bool xfeed = valve_[kCrossfeed].IsOpen();
    auto hasPressure = [this](int side) { return PumpsWithPressure(side) > 0; };
    // A side is a source when its low-pressure valve is open and its inner or mid tank has fuel;
    // the centre, outer and tail tanks do not count.
    const bool leftSource = valve_[kEngine1Lp].IsOpen() && (tank_[kTankLeftInner].HasFuel() || tank_[kTankLeftMid].HasFuel());
    const bool rightSource =
        valve_[kEngine2Lp].IsOpen() && (tank_[kTankRightInner].HasFuel() || tank_[kTankRightMid].HasFuel());
    // With the crossfeed open, a source on one side serves both engines.
    const bool leftAvailable = leftSource || (rightSource && xfeed);
    const bool rightAvailable = rightSource || (leftSource && xfeed);
    // Feed without pump pressure falls with pitch: 0.3 at 0 or below, 0.15 at 5 and nothing from
    // 10 on.
    const double suction = Limit(0.0, 0.3 * Limit(0.0, (10.0 - in_.pitch) / 10.0, 1.0), 1.0);
    for (int s = 0; s < 2; ++s)
        feedFactor_[s] = hasPressure(s) || (xfeed && hasPressure(1 - s)) ? 1.0 : suction;
    // Returns before feedFactorOut_ is written, so a fuel freeze leaves those two values as they
    // were.
    if (in_.fuelFreeze) {
        for (bool& a : fuelAvailable_) a = true;
        return;
    }
    feedFactorOut_[0] = feedFactor_[0];
    feedFactorOut_[1] = feedFactor_[1];
    fuelAvailable_[2] = line_[kApuLine] && !in_.apuFire;
    // The 0.01 threshold cuts off suction feed just before it reaches zero: pitch 9.6 gives 0.012
    // and still feeds, 9.7 gives 0.009 and does not.
    fuelAvailable_[0] = feedFactor_[0] > 0.01 && leftAvailable && !in_.engineFire[0];
    fuelAvailable_[1] = feedFactor_[1] > 0.01 && rightAvailable && !in_.engineFire[1];
}

// A malfunction that is still active fails its pumps again in the next step without total freeze.
void KTP0001_02_FuelSystem::ResetPumps() {
    for (CFuelPump& p : pump_) p.ClearFault();
}

// -1 marks an index out of range and cannot be mistaken for an empty tank, which reads 0 or more.
double KTP0001_02_FuelSystem::GetTankMass(int tank) const {
    return tank >= 0 && tank < kTankCount ? tank_[tank].GetMass() : -1.0;
}

double KTP0001_02_FuelSystem::GetTankMassRate(int tank) const {
    return tank >= 0 && tank < kTankCount ? tank_[tank].GetMassRate() : -1.0;
}

// An index out of range reads as not open.
bool KTP0001_02_FuelSystem::IsValveOpen(int valve) const {
    return valve >= 0 && valve < kValveCount && valve_[valve].IsOpen();
}

bool KTP0001_02_FuelSystem::HasPumpPressure(int pump) const {
    return pump >= 0 && pump < kPumpCount && pump_[pump].HasPressure();
}

// The tank keeps 0.5 kg. Its next drain reports the drop as a mass rate, since the mass it
// compares with is not changed here.
void KTP0001_02_FuelSystem::EmptyTank(int tank) {
    if (tank >= 0 && tank < kTankCount) tank_[tank].Empty();
}
