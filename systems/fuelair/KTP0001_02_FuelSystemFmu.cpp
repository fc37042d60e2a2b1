// The fuel management unit: the automatic commands of the transfer valves
// and of the pumps the push-buttons do not drive (outer tanks, trim tank,
// centre tank, APU feed, jettison), the refuel-detect and low-fuel flags and
// the FMU words on bus 3. It is powered by AC 1.
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"

namespace {
constexpr double kOuterOpen = 3500.0;      // kg in the mid and inner tanks of a side
constexpr double kOuterClose = 4000.0;
constexpr double kOuterEmpty = 100.0;      // kg
constexpr double kOuterEmptyTime = 300.0;  // s
constexpr double kWingsHeavy = 6250.0;     // kg, mid and inner of a side
constexpr double kManualTailPumpTime = 180.0;  // s of an empty tail
constexpr double kAutoTailPumpTime = 1.0;
constexpr double kCentreHold = 30.0;       // s after a mid tank was full
constexpr double kJettisonDelay = 4.0;     // s
constexpr double kJettisonStuck = 5.0;
constexpr int kSampleSteps = 11;
constexpr double kRisingHold = 4.0;        // s
}  // namespace

void KTP0001_02_FuelSystem::RunFmu() {
    if (!in_.ac1) {
        if (!fmu_.resetDone) FmuUnpoweredReset();
        bus_->SetLriPowered(false, kLri);
        // The APU feed runs unpowered too (on the batteries, from cold): it needs to know the
        // aircraft is on the ground, or a unit never powered keeps it in flight and feeds from no pump.
        fmu_.onGround = in_.onGround;
        ApuFeed();
        return;
    }
    fmu_.onGround = in_.onGround;
    fmu_.belowTransferAltitude = !in_.aboveTransferAltitude;
    AutomaticOuterTransfer();
    if (++fmu_.sampleCounter >= kSampleSteps) {
        fmu_.sampleCounter = 0;
        fmu_.sample = total_;
    }
    valveCommand_[kLeftInnerInlet] = valveCommand_[kRightInnerInlet] = 1;
    ManualOuterTransfer();
    AftTransfer();
    ManualForwardTransfer();
    TrimTankSelector();
    AutomaticForwardTransfer();
    ApuFeed();
    CentreTank();
    JettisonLogic();
    bus_->SetLriPowered(true, kLri);
    WriteBusQuantities();
    WriteBusWords();
    LowFuelFlags();
    RunFaultMonitor();
    fmu_.resetDone = false;
}

void KTP0001_02_FuelSystem::FmuUnpoweredReset() {
    fmu_.outerEmptyTimer[0] = fmu_.outerEmptyTimer[1] = 0.0;
    for (std::uint8_t& c : valveCommand_) c = 0;
    // The pump command bytes stay: with AC power left the plant commands the pumps again.
    for (CFuelPump& p : pump_) p.SetOff();
    fmu_.monitorInitialised = false;
    fmu_.manualForward = false;
    fmu_.centreHoldTimer[0] = fmu_.centreHoldTimer[1] = kCentreHold;
    fmu_.sampleCounter = 0;
    fmu_.resetDone = true;
}

void KTP0001_02_FuelSystem::AutomaticOuterTransfer() {
    static constexpr int kInner[2] = {kTankLeftInner, kTankRightInner};
    static constexpr int kMid[2] = {kTankLeftMid, kTankRightMid};
    static constexpr int kOuter[2] = {kTankLeftOuter, kTankRightOuter};
    static constexpr int kValve[2] = {kLeftOuterTransfer, kRightOuterTransfer};
    for (int s = 0; s < 2; ++s) {
        const double wing = mass_[kMid[s]] + mass_[kInner[s]];
        if (mass_[kOuter[s]] >= kOuterEmpty) fmu_.outerEmptyTimer[s] = 0.0;
        else fmu_.outerEmptyTimer[s] += dt_;
        if (wing < kOuterOpen) valveCommand_[kValve[s]] = !in_.outerTransferFail;
        if (wing > kOuterClose) valveCommand_[kValve[s]] = 0;
        if (fmu_.outerEmptyTimer[s] > kOuterEmptyTime) valveCommand_[kValve[s]] = 0;
    }
}

void KTP0001_02_FuelSystem::ManualOuterTransfer() {
    if (in_.panel.outerTransfer == 0) {
        valveCommand_[kLeftOuterTransfer] = valveCommand_[kRightOuterTransfer] = 1;
        fmu_.manualOuter = true;
    } else if (fmu_.manualOuter) {
        valveCommand_[kLeftOuterTransfer] = valveCommand_[kRightOuterTransfer] = 0;
        fmu_.manualOuter = false;
    }
}

void KTP0001_02_FuelSystem::SetTailFillPath(bool on) {
    valveCommand_[kTailInlet] = valveCommand_[kLeftGallery] = valveCommand_[kRightGallery] = on;
    fmu_.aftTransfer = on;
}

void KTP0001_02_FuelSystem::AftTransfer() {
    const bool requested = in_.aftRequest;
    const bool wingsHeavy = mass_[kTankLeftMid] + mass_[kTankLeftInner] > kWingsHeavy ||
                            mass_[kTankRightMid] + mass_[kTankRightInner] > kWingsHeavy;
    const bool tailFull = tank_[kTankTail].IsFull();
    if (requested && !tailFull && wingsHeavy) SetTailFillPath(true);
    if (tailFull || !wingsHeavy) SetTailFillPath(false);
    if (!requested && fmu_.aftTransfer && !refuel_.active) SetTailFillPath(false);
    if (fmu_.manualForward || fmu_.manualOuter) SetTailFillPath(false);
    if (fmu_.onGround && !refuel_.active) SetTailFillPath(false);
}

void KTP0001_02_FuelSystem::SetForwardTransferCommands(bool on, bool tailPump) {
    valveCommand_[kLeftForwardInlet] = valveCommand_[kRightForwardInlet] = on;
    valveCommand_[kTrimLineA] = valveCommand_[kTrimLineB] = on;
    valveCommand_[kTailOutlet] = on && !fmu_.trimIsolated;
    valveCommand_[kLeftGallery] = valveCommand_[kRightGallery] = 0;
    pumpCommand_[kTailTransfer] = on && tailPump;
}

void KTP0001_02_FuelSystem::ManualForwardTransfer() {
    const bool selected = in_.panel.trimForward == 0 && (fmu_.trimForwardSelected || !IsTailEmpty());
    if (selected) {
        SetForwardTransferCommands(true, tailEmptyTime_ <= kManualTailPumpTime);
        fmu_.manualForward = true;
    } else if (fmu_.manualForward) {
        SetForwardTransferCommands(false, false);
        fmu_.manualForward = false;
    }
}

void KTP0001_02_FuelSystem::TrimTankSelector() {
    const bool isolate = in_.panel.trimIsolate != 0, forward = in_.panel.trimSelectForward != 0;
    if (isolate && !forward) {
        fmu_.trimIsolated = true;
        fmu_.trimForwardSelected = false;
        valveCommand_[kTailInlet] = valveCommand_[kTailOutlet] = 0;
        valveCommand_[kTrimLineA] = valveCommand_[kTrimLineB] = 0;
    } else if (!isolate && forward) {
        fmu_.trimIsolated = false;
        fmu_.trimForwardSelected = true;
        valveCommand_[kTailOutlet] = valveCommand_[kTrimLineA] = 1;
    } else {
        fmu_.trimIsolated = fmu_.trimForwardSelected = false;
    }
}

void KTP0001_02_FuelSystem::AutomaticForwardTransfer() {
    const bool wanted = in_.forwardRequest && !IsTailEmpty();
    if (wanted && !fmu_.onGround && !in_.trimTransferFail) {
        SetForwardTransferCommands(true, tailEmptyTime_ < kAutoTailPumpTime);
        fmu_.autoForward = true;
    } else if (fmu_.autoForward) {
        SetForwardTransferCommands(false, false);
        fmu_.autoForward = false;
    }
}

void KTP0001_02_FuelSystem::ApuFeed() {
    const bool transfer = fmu_.autoForward || fmu_.manualForward;
    const bool low = fmu_.belowTransferAltitude;
    const bool isolation = valve_[kApuIsolation].IsOpen();
    const bool tailEmpty = IsTailEmpty();
    const bool a = !isolation || (transfer && low) || (!tailEmpty && !low);
    const bool b = (low && !transfer) || (tailEmpty && !low);
    if (!a || fmu_.onGround) {
        pumpCommand_[kApuFeed1] = 1;
    } else if (!b) {
        pumpCommand_[kApuFeed2] = 1;
    } else {
        pumpCommand_[kApuFeed1] = pumpCommand_[kApuFeed2] = 0;
    }
    valveCommand_[kApuIsolation] = in_.apuSupply;
    valveCommand_[kApuFuel] = in_.apuSupply && in_.apuValveRequest;
}

void KTP0001_02_FuelSystem::CentreTank() {
    if (!fmu_.centreModeAuto) {
        fmu_.centrePumpCommand[0] = pumpCommand_[kLeftCentre] != 0;
        fmu_.centrePumpCommand[1] = pumpCommand_[kRightCentre] != 0;
        valveCommand_[kLeftCentreTransfer] = valveCommand_[kRightCentreTransfer] = 1;
        return;
    }
    const bool usable = tank_[kTankCentre].IsAboveUnusable();
    fmu_.centrePumpCommand[0] = usable && pumpCommand_[kLeftCentre] && !tank_[kTankLeftMid].HasOverflowed();
    fmu_.centrePumpCommand[1] = usable && pumpCommand_[kRightCentre] && !tank_[kTankRightMid].HasOverflowed();
    if (tank_[kTankLeftMid].IsFull()) fmu_.centreHoldTimer[0] = kCentreHold;
    if (tank_[kTankRightMid].IsFull()) fmu_.centreHoldTimer[1] = kCentreHold;
    fmu_.centreHoldTimer[0] -= dt_;
    fmu_.centreHoldTimer[1] -= dt_;
    const bool pumping = pump_[kLeftCentre].HasPressure() || pump_[kRightCentre].HasPressure();
    valveCommand_[kLeftCentreTransfer] = pumping && fmu_.centreHoldTimer[0] < 0.0;
    valveCommand_[kRightCentreTransfer] = pumping && fmu_.centreHoldTimer[1] < 0.0;
}

void KTP0001_02_FuelSystem::JettisonLogic() {
    const bool on = fmu_.jettisonArmed && fmu_.jettisonSelected;
    if (on) {
        fmu_.jettisonTimer += dt_;
        if (fmu_.jettisonTimer > kJettisonDelay)
            fmu_.jettisonFlowing = fmu_.centrePumpCommand[0] || fmu_.centrePumpCommand[1];
    } else {
        fmu_.jettisonTimer = 0.0;
        fmu_.jettisonFlowing = false;
    }
    for (std::uint8_t& j : jettisonIndication_) j = 0;
    if (fmu_.jettisonFlowing) {
        jettisonIndication_[0] = jettisonIndication_[2] = 1;
    } else if (on && fmu_.jettisonTimer > kJettisonStuck) {
        for (std::uint8_t& j : jettisonIndication_) j = 1;
    }
}

void KTP0001_02_FuelSystem::LowFuelFlags() {
    lowFuel_[0] = total_ < 2000.0;
    lowFuel_[1] = total_ < 1000.0;
    lowFuel_[2] = HoldTimer(total_ > fmu_.sample + 1.0, kRisingHold, fmu_.risingHold, dt_);
}
