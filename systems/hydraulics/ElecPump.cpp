/*
 * Steps one electric pump per circuit step: SetInputs decides whether it runs, then calls Update
 * for pressure, trip and heat. The trip found in Update blocks the pump only from the next
 * SetInputs. GetOutputs copies the result out.
 */
#include "ElecPump.h"

#include "HydSysOut.h"
#include "LimitFunctions.h"

void ElecPump::SetInputs(const ElecPumpInputs& in) {
    dt_ = in.dt;
    // A tripped pump loses its control power, so it cannot re-arm its own trip.
    controlAvailable_ = !tripped_ && in.controlPower;
    request_ = in.pushButton && in.relayCommand;
    command_ = controlAvailable_ && request_;
    running_ = command_ && in.acPower;
    Update(in.lowLevel, in.overheat, in.malfunction);
    acPower_ = in.acPower;
    controlPower_ = in.controlPower;
    pushButton_ = in.pushButton;
}

void ElecPump::Update(bool lowLevel, bool overheat, bool malfunction) {
    // Per circuit step, not scaled by the time step.
    if (lowLevel) pressure_ -= kLowLevelFall;
    else if (running_) pressure_ += kRise;
    else pressure_ -= kFall;
    pressure_ = Limit(0.0, pressure_, kMaxPressure);
    // Set to 20 and decremented in the same call, so one overheat trips the pump for 19 steps,
    // counter values 19 to 1.
    if (overheat && running_) tripCounter_ = kTripSteps;
    if (tripCounter_ > 0) --tripCounter_;
    tripped_ = tripCounter_ >= 1 || runOverheat_ || malfunction;
    runningOut_ = running_;
    // Cooling is five times as fast as heating: 100 s of running is undone by 20 s of rest.
    heat_ = Limit(0.0, heat_ + (running_ ? dt_ : -5.0 * dt_), kMaxHeat);
    runOverheat_ = heat_ > kOverheatHeat;
}

void ElecPump::GetOutputs(HydSystemState& state) const {
    state.elecPressure = pressure_;
    state.elecRunning = runningOut_;
    state.elecPushButton = pushButton_;
    state.elecTripped = tripped_;
    state.elecControlPower = controlPower_;
    state.elecAcPower = acPower_;
}
