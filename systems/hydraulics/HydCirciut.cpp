/*
 * Steps one hydraulic system from its pump flags to a system pressure, a reservoir quantity and a
 * fluid temperature. The pump calls write into the shared HydSystemState and Iterate reads the
 * flags back from it, so they come first in a step. Update picks a source, forms the raw pressure
 * and its state, then the quantity and the accumulator, which feed the raw pressure of the next
 * step. Without a state record Iterate does nothing.
 */
#include "HydCirciut.h"

#include <cmath>

#include "ConfigControl.h"
#include "HydSysOut.h"
#include "LimitFunctions.h"

HydCirciut::HydCirciut() {
    static bool registered = false;
    RegisterClassIdents(registered, "HydraulicCircuit",
                        {"%Z% HydraulicCircuit KT2129  HydraulicCircuit $Revision: 1.6 $ ",
                         "%Z% HydraulicCircuit KT2129  HydraulicCircuit $Revision: 1.1 $"});
}

void HydCirciut::Configure(int system, HydSystemState* state) {
    system_ = system;
    state_ = state;
    accumulatorGain_ = 0.2;
    overheatAdd_ = 0.0;
    engineSpool_ = 0.0;
    elecSpool_ = 0.0;
    riseRate_ = 0.013888888888888888;   // 1/72 degree per second
    fallRate_ = -0.005555555555555556;  // 1/180 degree per second
    maxTemperature_ = 55.0;
}

// The quantity lag starts at the full volume, so the reservoir does not have to fill through the
// filter. Reset refills from the v0_ set here.
void HydCirciut::Configure(const HydCircuitConfig& c) {
    bodyTemperature_ = c.initialTemperature * c.systemFactor;
    v0_ = v0Reference_ = c.volume * c.systemFactor;
    rawPressure_ = c.initialPressure;
    maxPumpPressure_ = c.maxPumpPressure;
    lowPressureThreshold_ = c.lowPressureThreshold;
    systemFactor_ = c.systemFactor;
    pressureState_ = rawPressure_ > 200.0 && quantity_ > 0.0 ? 0 : 1;
    temperatureLag_.SetOutput(0.0);
    quantityLag_.SetOutput(v0_);
    sourceLag_.SetOutput(0.0);
    demand_ = accumulator_ = heldPressure_ = absorbedVolume_ = 0.0;
}

void HydCirciut::IterateElecPump(const ElecPumpInputs& in) {
    elecPump_.SetInputs(in);
    if (state_) elecPump_.GetOutputs(*state_);
}

void HydCirciut::IterateEngPump(int pump, bool on, bool failed, double n2) {
    const int p = LimitInt(0, pump, 1);
    if (state_) state_->engPumpPressurising[p] = EngPump::IsPressurising(on, failed, n2);
}

void HydCirciut::Iterate(const HydCircuitInputs& in) {
    if (!state_) return;
    in_ = in;
    in_.engPump1Pressurising = state_->engPumpPressurising[0];
    in_.engPump2Pressurising = state_->engPumpPressurising[1];
    in_.elecRunning = state_->elecRunning;
    Update();
    WriteOutputs();
}

void HydCirciut::Reset() {
    bodyTemperature_ = 30.0;
    quantity_ = v0_;
    heldPressure_ = 0.0;
    overheatAdd_ = 0.0;
}

void HydCirciut::Update() {
    const double dt = in_.dt;
    dt_ = dt;
    const double ambient = Limit(-20.0, in_.ambientTemperature, 25.0);

    engineDrive_ = (in_.engPump1Pressurising && in_.fireValve1Open) || (in_.engPump2Pressurising && in_.fireValve2Open);
    // The spool needs 1 / 0.3, about 3.3 s, to run up and 2 s to run down. Delivery stops at once
    // when the drive is lost, but a restart within those 2 s resumes from the spool that is left.
    engineSpool_ = Limit(0.0, engineSpool_ + (engineDrive_ ? 0.3 * dt : -0.5 * dt), 1.0);
    engineDelivery_ = engineDrive_ ? maxPumpPressure_ * engineSpool_ : 0.0;
    elecSpool_ = Limit(0.0, elecSpool_ + (in_.elecRunning ? 0.2 * dt : -0.5 * dt), 1.0);
    elecDelivery_ = in_.elecRunning ? maxPumpPressure_ * elecSpool_ : 0.0;

    // The first source that gives pressure wins; the RAT is the last choice.
    double source = 0.0;
    onRat_ = false;
    if (engineDelivery_ > 0.0) {
        source = engineDelivery_;
    } else if (elecDelivery_ > 0.0) {
        source = elecDelivery_;
    } else if (in_.ratPressure > 0.0) {
        source = in_.ratPressure;
        onRat_ = true;
    }
    sourceGood_ = source > kSourceGood;
    // Without a good source the lag follows the held pressure, so laggedSource_ declines smoothly
    // instead of dropping to zero.
    laggedSource_ = sourceLag_.Filter(sourceGood_ ? source : heldPressure_, dt);

    demand_ = Limit(-10.0, in_.demand, 10.0);
    double overshoot = 10.0 * RemainingFractionOf(timeNormal_, 2.0) - demand_;
    if (sourceGood_) {
        heldPressure_ = source;
    } else {
        // Without a source the held pressure bleeds down by the step and the users' draw.
        heldPressure_ -= 0.5;
        heldPressure_ -= std::fabs(demand_ + systemFactor_) * dt;
        heldPressure_ = Limit(0.0, heldPressure_, maxPumpPressure_);
        overshoot = 0.0;
    }
    // The quantity factor scales the whole sum, so an emptying reservoir takes the pressure down
    // whatever the source delivers. Factor and accumulator are those of the previous step.
    rawPressure_ = Limit(0.0, (overshoot + laggedSource_ + accumulator_) * quantityFactor_, 300.0);

    // With a threshold of 100 bar the state turns low below 100 and normal again only above 120.
    if (pressureState_ == 0) {
        timeLow_ = 0.0;
        timeNormal_ += dt;
        if (rawPressure_ < lowPressureThreshold_) pressureState_ = 1;
    } else {
        timeLow_ += dt;
        timeNormal_ = 0.0;
        if (rawPressure_ > 1.2 * lowPressureThreshold_) pressureState_ = 0;
    }

    // Warming from 30 to 55 degrees at 1/72 degree per second takes 1800 s. The ceiling holds only
    // the body temperature: overheatAdd_ comes on top of it.
    bodyTemperature_ = Limit(ambient, bodyTemperature_ + (timeNormal_ > 0.0 ? riseRate_ : fallRate_) * dt,
                             maxTemperature_);
    fluidTemperature_ = temperatureLag_.Filter((bodyTemperature_ + overheatAdd_) * systemFactor_, dt);
    rawPressure_ += Limit(0.0, 0.01 * fluidTemperature_, 500.0);

    UpdateQuantity();
    UpdateQuantityFactor();
    UpdateAccumulator();

    if (rawPressure_ < kPublishFloor) {
        filteredPressure_ = 0.0;
        pressureLag_.SetOutput(0.0);
    } else {
        filteredPressure_ = pressureLag_.Filter(rawPressure_, dt);
    }
    CheckReservoirAir();
}

void HydCirciut::UpdateQuantity() {
    const double thermal = Limit(-1.0, 0.01 * fluidTemperature_, 1.0);
    const double cap = 0.45 * v0_;
    // For a v0_ of 20 litres the absorbed volume begins at 2 litres and reaches the cap of 9 after
    // (9 - 2) / 0.02 = 350 s of normal pressure.
    const double grow = Limit(0.0, 0.1 * v0_ + 0.02 * timeNormal_, cap);
    if (pressureState_ == 0) absorbedVolume_ = grow;
    else absorbedVolume_ -= 0.1 * timeLow_;
    absorbedVolume_ = Limit(0.0, absorbedVolume_, cap);
    const double lagged = quantityLag_.Filter(thermal + v0_ - absorbedVolume_, dt_);
    // A leak drains the last quantity directly, while the lag keeps running beside it; once the
    // leak clears, the quantity goes back to the lagged value.
    if (in_.leak) quantity_ -= 0.5 * dt_;
    else quantity_ = v0Reference_ > 0.0 ? lagged / v0Reference_ * 100.0 : 0.0;
    // Held to the volume number, not to 100: a full reservoir reads V0.
    quantity_ = Limit(0.0, quantity_, v0_);
}

void HydCirciut::UpdateQuantityFactor() {
    // The per-cent quantity over the low-level mark in litres, cubed.
    const double r = in_.lowLevelMark > 0.0 ? quantity_ / in_.lowLevelMark : 1.0;
    // Half the mark gives a factor of 0.125, and a quantity at or above the mark gives 1.
    quantityFactor_ = Limit(0.0, r * r * r, 1.0);
    accumulatorTarget_ = kNominalPressure * quantityFactor_;
}

void HydCirciut::UpdateAccumulator() {
    if (sourceGood_ && !onRat_) {
        // Integrates the pressure error: 10 bar short for 0.1 s adds 10 * 0.2 * 0.1 = 0.2 bar. The
        // value may go negative here, which trims a pump that delivers more than the target.
        accumulator_ += (accumulatorTarget_ - filteredPressure_) * accumulatorGain_ * dt_;
    } else {
        accumulator_ -= dt_;
        if (accumulator_ < 0.0) accumulator_ = 0.0;
    }
}

void HydCirciut::CheckReservoirAir() {
    // Between the two limits airOk_ keeps its last value.
    if (in_.airPressure < kAirLow) airOk_ = false;
    else if (in_.airPressure > kAirOk) airOk_ = true;
}

void HydCirciut::WriteOutputs() {
    HydSystemState& s = *state_;
    s.engPumpPressure[0] = in_.engPump1Pressurising ? laggedSource_ * 1.0001 : 0.0;
    s.engPumpPressure[1] = in_.engPump2Pressurising ? laggedSource_ * 1.0002 : 0.0;
    s.elecDeliveryPressure = in_.elecRunning ? filteredPressure_ * 1.00005 : 0.0;
    s.pressure = filteredPressure_;
    s.pressureNormal = pressureState_ == 0;
    s.pressureState = pressureState_;
    s.engPumpPushButton[0] = in_.engPump1PushButton;
    s.engPumpPushButton[1] = in_.engPump2PushButton;
    if (filteredPressure_ < 100.0) s.priorityValveClosed = 1;
    else if (filteredPressure_ > 120.0) s.priorityValveClosed = 0;
}

// Uses the dt_ of the last Update. After a second of normal pressure the add climbs to its full
// 120 degrees in 6 s, and it reaches the fluid through the temperature lag.
void HydCirciut::UpdateOverheat() {
    overheatAdd_ += timeNormal_ > 1.0 ? 20.0 * dt_ : -0.05 * dt_;
    overheatAdd_ = Limit(0.0, overheatAdd_, 120.0);
}

void HydCirciut::UpdateTemperatureAdd() { overheatAdd_ = Limit(0.0, overheatAdd_ - 10.0 * dt_, 120.0); }
