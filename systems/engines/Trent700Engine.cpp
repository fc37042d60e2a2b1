/*
 * Steps a three-spool engine through stopping, starting and running. Iterate brackets each step
 * with BeginStep and EndStep and dispatches on engineState_ in between. In the running state the
 * lever gives a fuel flow, the fuel flow gives spool targets, and the blended, limited speeds give
 * EPR. Starting and stopping keep the fuel-flow filter updated, and starting the EPR filter too,
 * so that running can take over from them. The predictions reuse the same lookups without the
 * smoothing or the fuel limits.
 */
#include "Table.h"
#include "Trent700Engine.h"

#include "AirDataArea.h"
#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"

namespace {
// Malfunction records of the start failure.
constexpr int kEngine1StartFail = 46;
constexpr int kEngine2StartFail = 47;
}  // namespace

void Trent700Engine::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Trent700Engine",
                        {"%Z% RrTrent KT-P-0021-01 RrTrent.cpp $Revision: 1.5 $ ",
                         "%Z% RrTrent KT-P-0021-01 Epr.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 N1.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 EprTables.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 EgtTables.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 Ff.cpp $Revision: 1.2 $ ",
                         "%Z% RrTrent KT-P-0021-01 FfTables.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 N3Tables.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 N2Tables.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 N1Tables.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 WindMill.cpp $Revision: 1.2 $ ",
                         "%Z% RrTrent KT-P-0021-01 Start.cpp $Revision: 1.3 $ ",
                         "%Z% RrTrent KT-P-0021-01 Egt.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 N2.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 ThrsutTable.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 N3.cpp $Revision: 1.1 $ ",
                         "%Z% RrTrent KT-P-0021-01 SpoolDown.cpp $Revision: 1.2 $ ",
                         "%Z% RrTrent KT-P-0021-01 SpoolRun.cpp $Revision: 1.2 $ "});
}

Trent700Engine::Trent700Engine() { RegisterRevisions(); }

Trent700Engine::~Trent700Engine() {
    DeleteTable(fuelFlowTable_);
    DeleteTable(startFuelFlowTable_);
    DeleteTable(n3Table_);
    DeleteTable(n3StartTable_[0]);
    DeleteTable(n3StartTable_[1]);
    DeleteTable(n2Table_);
    DeleteTable(n2StartTable_[0]);
    DeleteTable(n2StartTable_[1]);
    DeleteTable(n1Table_);
    DeleteTable(n1StartTable_[0]);
    DeleteTable(n1StartTable_[1]);
    DeleteTable(eprTable_);
    DeleteTable(egtTable_);
    DeleteTable(trentThrustTable_);
    DeleteTable(windmillTable_);
}

// When InitialiseOnce refuses, false comes back before any model here is touched. On success the
// engine is left in the starting state with its start sequence idle.
bool Trent700Engine::Initialise(std::int32_t engineIndex, double healthFactor, void* block) {
    if (!InitialiseOnce(engineIndex, healthFactor, block)) return false;
    InitialiseFuelFlowModel();
    InitialiseN1Model();
    InitialiseN2Model();
    InitialiseN3Model();
    InitialiseEprModel();
    InitialiseEgtModel();
    InitialiseThrustTable();
    InitialiseThrust();
    engineState_ = kStarting;
    startState_ = kStartIdle;
    ClearStartState();
    n1SettleTarget_ = 59.1;
    n2SettleTarget_ = 53.5;
    startRecord_ = {};
    startDrag_[0] = 0.032;
    startDrag_[1] = 0.021;
    startDrag_[2] = 0.0125;
    startEgtGain_ = 0.5;
    InitialiseWindmillTable();
    initialised_ = 1;
    // At sea-level density these give 200 kg/s at 24 % N1 and 1200 at 100 %. At 62 % the flow is
    // 700 kg/s, 560 through the fan stream and 140 through the core.
    constexpr double kThrustModel[ThrustModel::kParameterCount] = {5.0,  4.792, 1200.0, 200.0, 214.0, 1.03,
                                                                   1.35, 1.1,   100.0,  24.0,  0.7};
    thrustModel_.Initialise(kThrustModel);
    return true;
}

void Trent700Engine::Iterate(double dt) {
    if (!BeginStep(dt, "ROLLS ROYCE TRENT 700")) return;
    if (settleCounter_ > -1) --settleCounter_;  // only its sign is read
    maximumFuelFlow_ = 50000.0 + in_.ambientTemperature;
    // Comes before the switch because SpoolDown hands the windmill speeds to RunDown.
    UpdateWindmill(ReadBlockDouble(AirDataArea::kCalibratedAirspeed), in_.altitude);
    switch (engineState_) {
        case kStopping: SpoolDown(dt); break;
        case kStarting:
            // A stable start only sets lit_; this branch leaves engineState_ as it is.
            if (StartStep(dt)) lit_ = 1;
            break;
        case kRunning: RunningStep(dt); break;
        default: break;
    }
    EndStep(dt);
    // Copied after EndStep, so these hold the outputs as the step left them.
    noiseFree_[0] = out_.epr;
    noiseFree_[1] = out_.n1;
    noiseFree_[2] = out_.n2;
    noiseFree_[3] = out_.n3;
    noiseFree_[4] = out_.fuelFlow;
    noiseFree_[5] = out_.egt;
}

void Trent700Engine::SetRunning() {
    BasicEngine::SetRunning();
    // Iterate counts down before it runs the step, so 5 pins the speeds for four running steps, at
    // counts 4, 3, 2 and 1.
    settleCounter_ = 5;
}

// ---- Running ------------------------------------------------------------------

void Trent700Engine::RunningStep(double dt) {
    SetTestOverride(1, in_.masterLeverTrent != 0);
    // These tests only choose the state of the next step: SpoolRun below still completes this one,
    // and the run-down begins at the next Iterate.
    if (out_.n1 < 0.0) engineState_ = kStopping;
    if (!in_.engineSupplied) engineState_ = kStopping;
    if (testOverride_ == 0) engineState_ = kStopping;
    if (IsEngineMalfunctionActive(engineIndex_)) engineState_ = kStopping;
    SpoolRun(dt);
}

// Gives the mix at the present weight and then moves the weight on by dt / 100. SpoolRun calls it
// six times a step, so the change from saved speeds to targets takes about 100 / 6 = 16.7 s, and
// later calls in a step see a slightly larger weight. At weight 0.5, 60 and 90 give 75.
double Trent700Engine::Blend(double from, double to) {
    const double w = blendWeight_;
    const double result = (1.0 - w) * from + w * to;
    blendWeight_ = Limit(0.0, w + dt_ / 100.0, 1.0);
    return result;
}

void Trent700Engine::SpoolRun(double) {
    out_.leverDemand = in_.leverDemand;
    const double fuelFlow = ComputeFuelFlow(in_.leverDemand);
    out_.fuelFlow = fuelFlow;

    // Kept from before UpdateN3, so that N2 is driven by the N3 the step began with.
    const double n3Before = out_.n3;
    const double n3Target = UpdateN3(fuelFlow);
    const double n2Target = UpdateN2(n3Before);
    const double n1Target = UpdateN1SingleAt(fuelFlowKgPerSecond_, in_.airDensity);

    out_.n3 = Blend(savedN3_, n3Target);
    out_.n2 = Blend(savedN2_, n2Target);
    out_.n1 = Blend(savedN1_, n1Target);
    // The floors rise from the saved speeds to idle along with the blend. With a saved N3 of 50,
    // an idle of 62 and a weight of 0.5 the floor is 56; a floor at full idle from the first step
    // would make a slower spool jump.
    n3Minimum_ = Blend(savedN3_, in_.idleN3);
    n2Minimum_ = Blend(savedN2_, in_.idleN2);
    n1Minimum_ = Blend(savedN1_, in_.idleN1);
    out_.n3 = Limit(n3Minimum_, out_.n3, 99.7);
    out_.n2 = Limit(n2Minimum_, out_.n2, 102.7);
    out_.n1 = Limit(n1Minimum_, out_.n1, 98.7);

    out_.epr = UpdateEpr(out_.n1);
    // UpdateEgt gives the rise above ambient, so the air temperature is added here.
    out_.egt = UpdateEgt(fuelFlow) + in_.ambientTemperature;
    // Uses the N1 target, not the blended and limited N1 that the EPR above is based on.
    out_.thrust = ComputeTableThrust(n1Target_, in_.trueAirspeed, in_.airDensity);
    ClearStartState();

    if (settleCounter_ > 0) {
        out_.n1 = 23.0;
        out_.n2 = 55.0;
        out_.n3 = 60.0;
        // Ends the blend at once: from here on Blend returns its second argument, and the floors
        // are the plain idle speeds.
        blendWeight_ = 1.0;
        // The rate-limited N1 follows the pinned fan speed: it closes on its
        // target from the reported N1, and left alone it would wind up while
        // the quick-start hold keeps the fan at 23 %, giving near full thrust
        // at the idle lever until the hold ends.
        SetN1(out_.n1);
    }
    const double inputs[4] = {in_.airDensity, in_.trueAirspeed, out_.n1, out_.egt};
    // Runs after the pinning and so sees the pinned N1. Its result is kept inside the model;
    // out_.thrust stays the table value.
    thrustModel_.Compute(inputs);
}

// The bare schedule, with no filter, idle governor or ceiling. Running and predictions share it,
// so a change here moves both.
double Trent700Engine::ScheduleFuelFlow(double lever, double density, double temperature) {
    return LookupFuelFlowFactor(density) * LookupFuelFlow(lever, temperature);
}

double Trent700Engine::ComputeFuelFlow(double lever) {
    const double idleN1 = in_.trueAirspeed >= 30.0 ? parameters_[1] : parameters_[0];
    const double governed = GovernIdleFuelFlowAt(idleN1, in_.airDensity);
    fuelFlowModel_.tf.dt = dt_;
    tableFuelFlow_ = LookupFuelFlow(lever, in_.ambientTemperature);
    const double v = ScheduleFuelFlow(lever, in_.airDensity, in_.ambientTemperature) * fuelFlowFactor_;
    const double f = TransferFunction(v, fuelFlowModel_.output, fuelFlowModel_.tf);
    // Only a hundredth of the filter output is added to the schedule, but the whole output is
    // stored as the filter's state for the next step. The governed idle flow is the floor: a
    // scheduled 900 against a governed 1100 gives 1100 before LimitFuelFlow.
    const double c = v + 0.01 * f;
    computedFuelFlow_ = LimitFuelFlow(Limit(governed, c, maximumFuelFlow_));
    // The lookups for N1 take flow per second: 7200 an hour becomes 2.
    fuelFlowKgPerSecond_ = computedFuelFlow_ / 3600.0;
    fuelFlowModel_.output = f;
    return computedFuelFlow_;
}

double Trent700Engine::GetFuelFlowCeiling() { return BasicEngine::GetFuelFlowCeiling(); }

double Trent700Engine::GovernFuelFlowCeiling() {
    // Integrates the N1 error until the ceiling would just give the N1 limit. One percent below
    // the limit with a dt of 0.05 s raises it by 1 x 1000 x 0.05 = 50.
    fuelFlowCeiling_ += (in_.n1Limit - LookupN1(fuelFlowCeiling_ / 3600.0, in_.airDensity)) * 1000.0 * dt_;
    fuelFlowCeiling_ = Limit(1000.0, fuelFlowCeiling_, maximumFuelFlow_);
    return fuelFlowCeiling_;
}

double Trent700Engine::GetTypeFuelFlowCeiling() {
    const double epr = LookupEprFromN1(LookupN1(fuelFlowCeiling_ / 3600.0, in_.airDensity));
    // The same integration on the EPR error: 0.01 short of the limit at 0.05 s also adds 50. Both
    // methods move the one fuelFlowCeiling_, so a change between them starts from the last
    // ceiling.
    fuelFlowCeiling_ += (in_.eprLimit - epr) * 100000.0 * dt_;
    fuelFlowCeiling_ = Limit(1000.0, fuelFlowCeiling_, maximumFuelFlow_);
    return fuelFlowCeiling_;
}

double Trent700Engine::UpdateEpr(double n1) {
    // Below a reverser thrust vector of 0.5 the table is entered with 70 % of N1: 80 is looked up
    // as 56.
    const double x = in_.reverserThrustVector >= 0.5 ? n1 : 0.7 * n1;
    const double raw = LookupEpr(x, in_.ambientTemperature);
    trentEprModel_.tf.dt = dt_;
    const double f = TransferFunction(raw, trentEprModel_.output, trentEprModel_.tf);
    trentEprModel_.output = f;
    return raw + f / 1000.0;
}

// Advances the filter on the reported EPR without changing it. StartStep calls this so that
// UpdateEpr does not begin from an old filter state when the engine starts running.
void Trent700Engine::FilterEpr() {
    trentEprModel_.tf.dt = dt_;
    trentEprModel_.output = TransferFunction(out_.epr, trentEprModel_.output, trentEprModel_.tf);
}

double Trent700Engine::GetSteadyStateEpr(double lever) {
    const double fuelFlow = LookupFuelFlowForCommand(SafeLever(lever));
    const double n1 = LookupN1ForFuelFlow(fuelFlow / 3600.0);
    return LookupEprFromN1(n1);
}

// ---- Stopping -----------------------------------------------------------------

void Trent700Engine::SpoolDown(double dt) {
    RunDown(dt, windmill_.n3, windmill_.n2, windmill_.n1, true, 0.995);
    // Repeated on each stopping step, so a later start begins with its timers and retry count at
    // zero.
    ClearStartState();
    UpdateFuelFlowFilter();
}

void Trent700Engine::ClearStartState() {
    startState_ = kStartIdle;
    startSelected_ = 0;
    startTimer_ = 0.0;
    retryCounter_ = 0;
    assisted_ = 0;
    lightUpRegion_ = 0;
    abortLatch_ = 0;
    stabilisationTimer_ = 0.0;
}

// ---- Starting -----------------------------------------------------------------

bool Trent700Engine::StartStep(double dt) {
    const StartAirArea& a = in_.startAirArea;
    StartDynamicsRecord& r = startRecord_;
    const bool startFail =
        MalfunctionRecords::IsActive(block_, engineIndex_ == 0 ? kEngine1StartFail : kEngine2StartFail);
    // Reads supplyA before it is refreshed below, so it sees the previous step's value; supplyA in
    // turn uses the previous step's timer.
    r.slowRamp = startFail && !(a.ignitorAAvailable && a.ignitorBAvailable) && !r.supplyA;
    r.valid = a.ignition;
    r.supplyB = a.ignitorAAvailable || a.ignitorBAvailable;
    r.supplyA = r.starterFactor > 0.8 && out_.egt > 220.0 && out_.n3 > 47.0;
    r.windmillFactor = a.pressureRatio * a.valvePosition;
    // The fuel-on timer runs only while fuel reaches the engine: without it
    // there is no light-up.
    r.starterFactor = a.ignition && a.fuelPermitted && in_.engineSupplied ? r.starterFactor + dt : 0.0;
    // Stops at 1, while supplyA needs more than 0.8: ignition and fuel must have lasted over 0.8 s
    // without a break, since one missing step sets the timer back to zero.
    r.starterFactor = Limit(0.0, r.starterFactor, 1.0);
    r.dragN1 = startDrag_[0];
    r.dragN2 = startDrag_[1];
    r.dragN3 = startDrag_[2];
    n1Minimum_ = in_.idleN1;
    n2Minimum_ = in_.idleN2;
    n3Minimum_ = in_.idleN3;
    const bool stable = UpdateStartAssist(r) != 0;
    PresetEgt();
    FilterEpr();
    UpdateFuelFlowFilter();
    if (out_.n3 > 62.0) AddOutputNoise(0.1);
    return stable;
}

void Trent700Engine::ScheduleStartFuel(bool fuelOn) {
    startFuelFlow_ = fuelOn ? Limit(0.0, LookupStartFuelFlow(out_.n3), in_.ambientTemperature + 800.0) : 0.0;
    out_.fuelFlow = startFuelFlow_;
}

void Trent700Engine::UpdateStartEgt(bool fuelOn, double starterTerm) {
    const double t = in_.ambientTemperature;
    const double d = t + 350.0 - out_.egt;
    // From 50 % N3 the temperature closes on ambient + 350 in proportion to the gap: 200 degrees
    // short, at gain 0.5 and 0.05 s, adds 5. Below that speed it climbs at a fixed rate, slower
    // within 20 degrees of the target. Without fuel it cools by 0.01 to 1.5 degrees a second,
    // faster at higher N3.
    if (fuelOn && out_.n3 >= 50.0)
        out_.egt += d * startEgtGain_ * dt_;
    else if (fuelOn)
        out_.egt += (d >= 20.0 ? 28.0 : 5.0) * starterTerm * dt_;
    else
        out_.egt -= Limit(0.01, out_.n3 / 20.0, 1.5) * dt_;
    out_.egt = Limit(t, out_.egt, 480.0);
}

// All three spools must stay no more than 2 % below idle for over 5 s in a row; one step outside
// restarts the count.
bool Trent700Engine::IsStabilised(const StartDynamicsRecord&) {
    if (out_.n3 >= n3Minimum_ - 2.0 && out_.n2 >= n2Minimum_ - 2.0 && out_.n1 >= n1Minimum_ - 2.0) {
        stabilisationTimer_ += dt_;
        return stabilisationTimer_ > 5.0;
    }
    stabilisationTimer_ = 0.0;
    return false;
}

// ---- Predictions --------------------------------------------------------------

double Trent700Engine::PredictN1(double lever, double density, double temperature) {
    in_.predictionMode = engineSelector_;
    lever = SafeLever(lever);
    density = SafeDensity(density);
    const double fuelFlow = ScheduleFuelFlow(lever, density, SafeTemperature(temperature));
    const double n1 = LookupN1(fuelFlow / 3600.0, density);
    // Stores an EPR of zero, which PredictEpr replaces afterwards.
    StorePrediction(fuelFlow, n1, 0.0, lever);
    return n1;
}

double Trent700Engine::PredictEpr(double lever, double density, double temperature) {
    in_.predictionMode = engineSelector_;
    // The given temperature stays in the engine's inputs after the call, which PredictN1 alone
    // does not cause.
    in_.ambientTemperature = SafeTemperature(temperature);
    const double n1 = PredictN1(lever, density, temperature);
    const double epr = LookupEprFromN1(n1);
    // PredictN1 has to run first, because its stored fuel flow is reused here.
    StorePrediction(prediction_.fuelFlow, n1, epr, SafeLever(lever));
    return epr;
}
