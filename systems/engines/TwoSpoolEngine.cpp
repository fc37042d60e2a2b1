/*
 * Steps an engine through stopping, starting and running, with Iterate choosing one branch per
 * time step from engineState_. Starting goes through a second state machine in SynchroniseStates,
 * which moves the spools, fuel flow and EGT target, while the manual and automatic modes decide on
 * fuel, time-outs and aborts before calling it. Running is left to the derived type, which ends
 * its update with FinishRunning. The start fields are shared by all three branches, and both
 * stopping and running clear them, so a new start begins from a clean sequence. Initialise must
 * succeed before SynchroniseStates does anything.
 */
#include "Table.h"
#include "TwoSpoolEngine.h"

#include <algorithm>

#include "LimitFunctions.h"

TwoSpoolEngine::TwoSpoolEngine(const TypeSettings& settings) : settings_(settings) {}

TwoSpoolEngine::~TwoSpoolEngine() {
    DeleteTable(fuelFlowTable_);
    DeleteTable(startFuelFlowTable_);
    DeleteTable(fuelFlowFactorTable_);
    DeleteTable(n2Table_);
    DeleteTable(n1Table_);
    DeleteTable(egtTable_);
    DeleteTable(eprTable_);
}

bool TwoSpoolEngine::Initialise(std::int32_t engineIndex, double healthFactor, void* block) {
    // When InitialiseOnce refuses, the method leaves before it touches the models or the start
    // sequence.
    if (!InitialiseOnce(engineIndex, healthFactor, block)) return false;
    InitialiseFuelFlowModel();
    InitialiseN1Model();
    InitialiseN2Model();
    InitialiseEgtModel();
    if (IsPw4000()) InitialiseEprModel();
    engineState_ = kStarting;
    startState_ = kStartIdle;
    ClearStartSequence();
    n1SettleTarget_ = 59.1;
    n2SettleTarget_ = 53.5;
    // Set last, after models and targets are in place, because SynchroniseStates returns 0 while
    // this is clear.
    initialised_ = 1;
    return true;
}

bool TwoSpoolEngine::IsFailed() { return IsEngineMalfunctionActive(engineIndex_); }

// The start request of these types is the master lever or MAN START: the
// start-air area, which carries the request of the Trent 700, stays clear for
// them. A failed engine takes no start from them.
bool TwoSpoolEngine::IsStartSelected() {
    return BasicEngine::IsStartSelected() || (in_.masterOrManStart && !IsFailed());
}

void TwoSpoolEngine::Iterate(double dt) {
    // A refused step returns before the noise flags shift, so noiseThisStep_ still describes the
    // last step that ran.
    if (!BeginStep(dt, settings_.name)) return;
    noiseLastStep_ = noiseThisStep_;
    noiseThisStep_ = false;
    const double t = in_.ambientTemperature;
    // The idle floors rise with ambient temperature: at 15 degrees N2 is 54.25 and N1 21.55. They
    // are set before the switch because FinishRunning clamps to them.
    n2Minimum_ = 53.5 + 0.05 * t;
    n1Minimum_ = 21.4 + 0.01 * t;
    maximumFuelFlow_ = t + settings_.maximumFuelFlowBase;
    // The state is read once, so a branch that changes engineState_ still finishes its own step
    // and the new state acts from the next one.
    switch (engineState_) {
        case kStopping: StepStopping(dt); break;
        case kStarting: StepStarting(dt); break;
        case kRunning: StepRunning(dt); break;
        default: break;
    }
    EndStep(dt);
}

// ---- Stopping -----------------------------------------------------------------

void TwoSpoolEngine::StepStopping(double dt) {
    dt_ = dt;
    SpoolDown(dt);
}

void TwoSpoolEngine::SpoolDown(double dt) {
    // The airflow alone holds the spools turning.
    const double v = in_.trueAirspeed;
    // The holding values are proportional to true airspeed: a speed of 140 passes 28, 20 and 17.5,
    // and at rest all three are zero.
    RunDown(dt, v / 5.0, v / 7.0, v / 8.0, IsPw4000(), 1.0);
    ClearStartSequence();
    UpdateFuelFlowFilter();
}

// ---- Starting -----------------------------------------------------------------

void TwoSpoolEngine::StepStarting(double) {
    std::uint8_t complete;
    // MAN START takes precedence over crank, and the automatic start is what remains when neither
    // is selected.
    if (in_.manStart) {
        startMode_ = 0;
        complete = StartManual();
    } else if (in_.crankSelected) {
        startMode_ = 2;
        complete = ResetStart();
    } else {
        startMode_ = 1;
        complete = StartAutomatic();
    }
    PresetEgt();
    if (IsPw4000()) FilterEpr();
    UpdateFuelFlowFilter();
    out_.startComplete = complete;
    // This can only take effect on the next step. It needs fuel supply, master lever and a healthy
    // engine as well as N1 above 19, the same conditions whose loss makes StepRunning stop the
    // engine.
    if (out_.n1 > 19.0 && in_.engineSupplied && in_.masterLever && !IsFailed()) engineState_ = kRunning;
    if (startState_ == kStartStable) AddOutputNoiseHeld(0.2, false);
}

std::uint8_t TwoSpoolEngine::StartManual() {
    // fuelOn_ latches: moving the lever back does not clear it here, only ClearStartSequence does.
    if (in_.masterLever) fuelOn_ = 1;
    retryCounter_ = 0;
    abortLatch_ = 0;
    if (!in_.ignStartSelected && startState_ != kStartIdle) {
        engineState_ = kStopping;
        startState_ = kStartIdle;
    }
    return SynchroniseStates();
}

std::uint8_t TwoSpoolEngine::StartAutomatic() {
    // The PW4000 latches fuel by N2 above 33, the other type as soon as the master lever is on.
    if (IsPw4000() ? out_.n2 > 33.0 : in_.masterLever != 0) fuelOn_ = 1;
    if (!in_.masterLever && startState_ != kStartIdle) {
        engineState_ = kStopping;
        startState_ = kStartIdle;
    }
    if (startState_ != kStartIdle) startTimer_ += dt_;
    // An attempt that never reached the assisted phase is given up after 70 seconds. The first
    // time-out makes the counter 1 and selects RETRY, the second makes it 2 and selects ABORTED.
    // Once assisted_ is set, the timer no longer ends the start.
    if (startTimer_ > 70.0 && !assisted_) {
        ++retryCounter_;
        startState_ = retryCounter_ < 2 ? kStartRetry : kStartAborted;
        startTimer_ = 0.0;
    }
    if (retryCounter_ > 1 && !in_.ignStartSelected) {
        retryCounter_ = 0;
        abortLatch_ = 0;
    }
    return SynchroniseStates();
}

std::uint8_t TwoSpoolEngine::SynchroniseStates() {
    if (!initialised_) return 0;
    const bool fuel = in_.engineSupplied && fuelOn_;
    const double t = in_.ambientTemperature;
    const double dt = dt_;
    double& n1 = out_.n1;
    double& n2 = out_.n2;
    // Captures by reference, so it uses N2 and fuel flow as they stand when called, after the
    // spools have moved. Fuel flow 300 and N2 50 give 200; without fuel the target is 55.
    auto runningEgtTarget = [&] { return fuel ? out_.fuelFlow / 2.0 + n2 : n2 + 5.0; };

    switch (startState_) {
        case kStartIdle:
            if (!IsPw4000()) startFuelFlow_ = 0.0;
            if ((in_.masterOrManStart || in_.crankSelected) && !abortLatch_) startState_ = kStartInitial;
            // These tests come after the start request and override it, so spools that are still
            // turning fast re-enter the sequence at a matching state, even without a request.
            if (n2 > settings_.reentryN2)
                startState_ = kStartStable;
            else if (n2 > 40.0)
                startState_ = kStartInitial;
            egtTarget_ = t;
            break;
        case kStartInitial: {
            // Full starter torque up to N2 35, then a factor that drops at once to a small
            // remainder: 0.08 at N2 36 and zero from 39.
            const double k = Limit(0.0, n2 <= 35.0 ? 1.0 : 1.0 - n2 / 39.0, 1.0);
            n2 = AccelerateN2OnStarter(k, n2, dt);
            n1 = AccelerateN1OnStarter(IsPw4000() ? k : 0.75, n1, dt);
            if (fuel) startState_ = kStartAssisted;
            egtTarget_ = n2 + 1.5;
            out_.fuelFlow = 0.0;
            break;
        }
        case kStartAssisted: {
            ScheduleStartFuel(fuel);
            const bool assisted = fuel && !in_.startFailMalfunction && in_.engineSupplied && in_.ignStartSelected;
            double f2, f1, k;
            if (assisted) {
                f2 = 4.0;
                f1 = 2.0;
                k = 1.0;
                assisted_ = 1;
            } else {
                f2 = n2 < 30.0 ? 0.7 : 0.5;
                f1 = n1 < 10.0 ? 0.7 : 0.5;
                // The same form with a later cut-off: full up to N2 42, 0.09 at 43 and zero from
                // 47.
                k = n2 <= 42.0 ? 1.0 : Limit(0.0, 1.0 - n2 / 47.0, 1.0);
            }
            n2 = AccelerateN2OnStarter(f2 * k, n2, dt);
            n1 = AccelerateN1OnStarter(f1 * k, n1, dt);
            startFilter_[0]->SetOutput(n1);
            startFilter_[1]->SetOutput(n2);
            if (n2 > 56.0) startState_ = kStartStable;
            // Refreshed on each assisted step, so STABLE starts with targets taken from the last
            // one: N2 56.2 leaves 52.04.
            n1SettleTarget_ = n1 - 1.56;
            n2SettleTarget_ = n2 - 4.16;
            egtTarget_ = runningEgtTarget();
            break;
        }
        case kStartStable: {
            SettleStartSpools(fuel, dt);
            egtTarget_ = runningEgtTarget();
            break;
        }
        case kStartRetry:
        case kStartAborted:
            // Both spools lose 1 per cent a second and stop at zero. A retry from N2 25 is back in
            // IDLE after about 20 seconds, while an abort waits until N2 is below 1.
            n2 = std::max(0.0, n2 - dt);
            n1 = std::max(0.0, n1 - dt);
            out_.fuelFlow = 0.0;
            egtTarget_ = t;
            if (startState_ == kStartRetry) {
                if (n2 < 5.0) startState_ = kStartIdle;
            } else {
                if (n2 < 1.0) startState_ = kStartIdle;
                // The latch stops a start request from leading IDLE back to INITIAL.
                abortLatch_ = 1;
            }
            break;
        default: startState_ = kStartIdle; break;
    }

    out_.epr = 1.0 + n1 / 10000.0;
    SetN1(n1);
    SetN2(n2);
    UpdateFuelFlowFilter();
    out_.thrust = n1 * 100.0;
    out_.egt = egtFilter_->Filter(egtTarget_, dt);
    return startComplete_;
}

void TwoSpoolEngine::ScheduleStartFuel(bool fuelOn) {
    // The ceiling moves with ambient temperature: at 15 degrees no more than 515 is scheduled,
    // whatever the table gives.
    startFuelFlow_ =
        fuelOn ? Limit(0.0, LookupStartFuelFlow(out_.n2), in_.ambientTemperature + 500.0) : 0.0;
    out_.fuelFlow = startFuelFlow_;
}

void TwoSpoolEngine::AddOutputNoiseHeld(double scale, bool holdEpr) {
    // Restores the values from before the last noise, and only if the previous step added some, so
    // noise does not pile up on outputs that are not recomputed.
    if (noiseLastStep_) {
        out_.n3 = noiseFree_[3];
        if (holdEpr) out_.epr = noiseFree_[0];
    }
    AddOutputNoise(scale);
    noiseThisStep_ = true;
}

void TwoSpoolEngine::ClearStartSequence() {
    startState_ = kStartIdle;
    fuelOn_ = 0;
    startTimer_ = 0.0;
    retryCounter_ = 0;
    assisted_ = 0;
    abortLatch_ = 0;
}

// ---- Running ------------------------------------------------------------------

void TwoSpoolEngine::StepRunning(double) {
    if (out_.n1 < 0.0 || !in_.engineSupplied || !in_.masterLever || IsFailed()) engineState_ = kStopping;
    // Still runs in the step that selects stopping, so the outputs stay current until the
    // spool-down takes over.
    UpdateRunning();
}

void TwoSpoolEngine::FinishRunning(bool holdEpr) {
    // UpdateEgt gives the rise above ambient, so the ambient temperature is added here.
    out_.egt = UpdateEgt(out_.fuelFlow) + in_.ambientTemperature;
    out_.n2 = Limit(n2Minimum_, out_.n2, 200.0);
    out_.n1 = Limit(n1Minimum_, out_.n1, 200.0);
    // The table's kilonewtons are per unit air density (kg/m3): at sea level it gives 1.225 times its value.
    out_.thrust = ComputeTableThrust(n1Target_, in_.trueAirspeed, in_.airDensity);
    ClearStartSequence();
    // Noise comes after the limits and the thrust, so it does not feed into the thrust of this
    // step.
    AddOutputNoiseHeld(healthFactor_, holdEpr);
}

// ---- Models and tables --------------------------------------------------------

void TwoSpoolEngine::InitialiseN1Model() {
    InitialiseN1Tables();
    SetModel(n1Model_, 0.0, 1.0, 1.0, 0.0, 3.0, 1.0);
}

void TwoSpoolEngine::InitialiseN2Model() {
    InitialiseN2Tables();
    SetModel(n2Model_, 1.0, 0.5, 1.0, 2.0, 1.0, 1.0);
}

void TwoSpoolEngine::InitialiseFuelFlowModel() {
    InitialiseFuelFlowTables();
    SetModel(fuelFlowModel_, 1.0, 0.5, 1.0, 2.0, 1.0, 1.0);
    fuelFlowFactor_ = 1.0;
    fuelFlowCeiling_ = 500.0;
}

void TwoSpoolEngine::InitialiseEgtModel() {
    InitialiseEgtTables();
    SetModel(egtModel_, 0.0, 1.0, 1.0, 1.0, 7.0, 1.0);
}

void TwoSpoolEngine::InitialiseN1Tables() {
    if (n1Table_ == nullptr) n1Table_ = Cf6Pw4000Tables::NewN1Table(settings_.tables);
}

void TwoSpoolEngine::InitialiseN2Tables() {
    if (n2Table_ == nullptr) n2Table_ = Cf6Pw4000Tables::NewN2Table(settings_.tables);
}

void TwoSpoolEngine::InitialiseFuelFlowTables() {
    if (fuelFlowTable_ == nullptr) fuelFlowTable_ = Cf6Pw4000Tables::NewFuelFlowTable(settings_.tables);
    if (startFuelFlowTable_ == nullptr) startFuelFlowTable_ = Cf6Pw4000Tables::NewStartFuelFlowTable(settings_.tables);
    if (fuelFlowFactorTable_ == nullptr) fuelFlowFactorTable_ = Cf6Pw4000Tables::NewFuelFlowFactorTable();
}

void TwoSpoolEngine::InitialiseEgtTables() {
    if (egtTable_ == nullptr) egtTable_ = Cf6Pw4000Tables::NewEgtTable();
}

double TwoSpoolEngine::LookupN1(double fuelFlowKgPerSecond, double y) {
    return Lookup2D(n1Table_, fuelFlowKgPerSecond, y);
}

double TwoSpoolEngine::LookupN2(double x, double y) { return Lookup2D(n2Table_, x, y); }

double TwoSpoolEngine::UpdateN2(double fuelFlow) {
    // The step length can change between calls, so it is set before each use. The stored output is
    // the starting point of the next step, which makes N2 lag behind the table value.
    n2Model_.tf.dt = dt_;
    const double x = fuelFlow / settings_.n2Normaliser;
    if (IsPw4000()) fuelFlowRatio_ = x;
    const double steady = LookupN2(x, 0.0);
    const double n2 = TransferFunction(steady, n2Model_.output, n2Model_.tf);
    n2Model_.output = n2;
    return n2;
}

double TwoSpoolEngine::LookupFuelFlow(double lever, double temperature) {
    return Lookup2D(fuelFlowTable_, lever, temperature);
}

double TwoSpoolEngine::LookupFuelFlowFactor(double density) { return Lookup(fuelFlowFactorTable_, density); }

double TwoSpoolEngine::LookupStartFuelFlow(double n2) { return Lookup(startFuelFlowTable_, n2); }

double TwoSpoolEngine::LookupEgt(double x, double y) { return Lookup2D(egtTable_, x, y); }
