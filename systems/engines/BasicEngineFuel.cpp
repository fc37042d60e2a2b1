// Fuel flow, EGT, EPR and thrust of the core.
#include "BasicEngine.h"
#include "FireSystemArea.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "ReverserArea.h"

namespace {
// Malfunction records of the fuel-flow blockage.
constexpr int kEngine1FuelBlockage = 27;
constexpr int kEngine2FuelBlockage = 28;
}  // namespace

// Puts the engine straight into the running state without a start sequence. The ceiling and
// governed idle values are integrator states, so these numbers are only the points from which
// GovernFuelFlowCeiling and GovernIdleFuelFlow move on in later steps.
void BasicEngine::SetRunning() {
    out_.n1 = 30.0;
    engineState_ = kRunning;
    fuelFlowCeiling_ = 5000.0;
    governedIdleFuelFlow_ = 500.0;
    SetOilRunning();
}

void BasicEngine::InitialiseFuelFlowModel() {
    InitialiseFuelFlowTables();
    SetModel(fuelFlowModel_, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0);
    fuelFlowFactor_ = 1.0;
    // Starting value only. GovernFuelFlowCeiling limits its result to 3000 or more, so the first
    // governed step lifts the ceiling well above this figure.
    fuelFlowCeiling_ = 500.0;
}

void BasicEngine::InitialiseEgtModel() {
    InitialiseEgtTables();
    SetModel(egtModel_, 0.0, 1.0, 1.0, 1.0, 7.0, 1.0);
}

void BasicEngine::InitialiseEprModel() {
    InitialiseEprTables();
    // The EPR filter keeps its last output in eprModelOutput_, apart from the coefficients,
    // whereas the fuel flow and EGT models carry the output inside the model. Both have to be
    // reset together.
    eprModel_ = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.1};
    eprModelOutput_ = 0.0;
    TransferFunction(0.0, 0.0, eprModel_);
}

void BasicEngine::InitialiseFuelFlowTables() {}
void BasicEngine::InitialiseEgtTables() {}
void BasicEngine::InitialiseEprTables() {}

double BasicEngine::GetFuelFlowRatio() { return fuelFlowRatio_; }

double BasicEngine::GetSteadyStateEpr(double) { return 0.0; }

void BasicEngine::GetThrustParameterRange(ThrustParameterRecord&) {}

double BasicEngine::LookupFuelFlowForCommand(double leverDemand) {
    return LookupFuelFlow(leverDemand, in_.ambientTemperature);
}

double BasicEngine::LookupFuelFlow(double, double) { return 0.0; }
double BasicEngine::LookupFuelFlowFactor(double) { return 0.0; }
double BasicEngine::LookupStartFuelFlow(double) { return 0.0; }
double BasicEngine::GetTypeFuelFlowCeiling() { return 0.0; }
double BasicEngine::LookupEgt(double, double) { return 0.0; }
double BasicEngine::LookupEpr(double, double) { return 0.0; }
double BasicEngine::LookupEprFromN1(double) { return 0.0; }

// Takes the table value for the demand, adds one percent of its filtered value, then holds the sum
// between the governed idle flow and the maximum before LimitFuelFlow applies the ceiling and any
// blockage. With x and y both 1000, z is 1010.
double BasicEngine::ComputeFuelFlow(double demand) {
    const double idleTarget = in_.trueAirspeed < 30.0 ? parameters_[0] : parameters_[1];
    // Also an integration step: it moves governedIdleFuelFlow_ by dt_, so a second call to this
    // method in one frame would advance the idle governor twice.
    const double idle = GovernIdleFuelFlow(idleTarget);
    fuelFlowModel_.tf.dt = dt_;
    tableFuelFlow_ = LookupFuelFlow(demand, in_.ambientTemperature);
    const double x = tableFuelFlow_ * fuelFlowFactor_;
    const double y = TransferFunction(x, fuelFlowModel_.output, fuelFlowModel_.tf);
    const double z = x + 0.01 * y;
    const double w = Limit(idle, z, maximumFuelFlow_);
    computedFuelFlow_ = LimitFuelFlow(w);
    // Converts an hourly flow to a flow per second, so 3600 becomes 1.0.
    fuelFlowKgPerSecond_ = computedFuelFlow_ / 3600.0;
    fuelFlowModel_.output = y;
    return computedFuelFlow_;
}

double BasicEngine::LimitFuelFlow(double command) {
    const int record = engineIndex_ == 0 ? kEngine1FuelBlockage : kEngine2FuelBlockage;
    if (MalfunctionRecords::IsActive(block_, record))
        fuelFlowDegradation_ -= 0.1 * dt_;
    else
        fuelFlowDegradation_ = 1.0;
    fuelFlowDegradation_ = Limit(0.4, fuelFlowDegradation_, 1.0);
    // Refreshes the ceiling member; the value itself is read below.
    GetFuelFlowCeiling();
    // The factor is applied after the limits, so a blocked engine can fall below parameters_[4]: a
    // limited flow of 500 at factor 0.4 gives 200.
    return Limit(parameters_[4], command, fuelFlowCeiling_) * fuelFlowDegradation_;
}

double BasicEngine::GetFuelFlowCeiling() {
    return in_.thrustRatingMode ? GovernFuelFlowCeiling() : GetTypeFuelFlowCeiling();
}

// Integral governor: it estimates the N1 that the present ceiling would give and shifts the
// ceiling by 100 per second for each unit of N1 error. With n1Limit 90, an estimate of 88 and a
// step of 0.1 s, the ceiling rises by 20.
double BasicEngine::GovernFuelFlowCeiling() {
    const double n = LookupN1ForFuelFlow(fuelFlowCeiling_ / 3600.0);
    fuelFlowCeiling_ += (in_.n1Limit - n) * 100.0 * dt_;
    fuelFlowCeiling_ = Limit(3000.0, fuelFlowCeiling_, maximumFuelFlow_);
    return fuelFlowCeiling_;
}

// Works like GovernFuelFlowCeiling, but seeks the idle N1 target and may go down to 200. The
// result is the lower limit in ComputeFuelFlow.
double BasicEngine::GovernIdleFuelFlow(double target) {
    const double n = LookupN1ForFuelFlow(governedIdleFuelFlow_ / 3600.0);
    governedIdleFuelFlow_ += (target - n) * 100.0 * dt_;
    governedIdleFuelFlow_ = Limit(200.0, governedIdleFuelFlow_, maximumFuelFlow_);
    return governedIdleFuelFlow_;
}

// Variant that passes y on to the N1 lookup. It integrates the same governedIdleFuelFlow_ as
// GovernIdleFuelFlow, so using both in one step would move the idle flow twice.
double BasicEngine::GovernIdleFuelFlowAt(double target, double y) {
    const double n = LookupN1(governedIdleFuelFlow_ / 3600.0, y);
    governedIdleFuelFlow_ += (target - n) * 100.0 * dt_;
    governedIdleFuelFlow_ = Limit(200.0, governedIdleFuelFlow_, maximumFuelFlow_);
    return governedIdleFuelFlow_;
}

// Keeps the filter following the actual flow while SynchroniseStates drives the engine, and resets
// the idle governor to 400, from where ComputeFuelFlow takes over.
void BasicEngine::UpdateFuelFlowFilter() {
    fuelFlowModel_.tf.dt = dt_;
    fuelFlowModel_.output = TransferFunction(out_.fuelFlow, fuelFlowModel_.output, fuelFlowModel_.tf);
    governedIdleFuelFlow_ = 400.0;
}

// The fire contribution grows faster the longer the fire lasts: 1 per second up to 10, 5 per
// second up to 20, then 20 per second. Reaching the cap of 1000 takes about 10 + 2 + 49 seconds;
// after the fire it falls by 10 per second.
double BasicEngine::UpdateFireTerm() {
    if (ReadBlockByte(FireSystemArea::EngineFirePresent(engineIndex_))) {
        if (fireTerm_ < 10.0)
            fireTerm_ += 1.0 * dt_;
        else if (fireTerm_ < 20.0)
            fireTerm_ += 5.0 * dt_;
        else
            fireTerm_ += 20.0 * dt_;
    } else {
        fireTerm_ -= 10.0 * dt_;
    }
    fireTerm_ = Limit(0.0, fireTerm_, 1000.0);
    return fireTerm_;
}

// While the hot start is active the term climbs below an EGT of 750 and falls from 750 upwards,
// which makes the indicated EGT hover near that value. Once the input clears, it drains at 5 per
// second.
double BasicEngine::UpdateHotStartTerm() {
    if (in_.egtHotStart)
        hotStartTerm_ += out_.egt < 750.0 ? 3.0 * dt_ : -4.0 * dt_;
    else
        hotStartTerm_ -= 5.0 * dt_;
    hotStartTerm_ = Limit(0.0, hotStartTerm_, 400.0);
    return hotStartTerm_;
}

// Fire and hot start terms are added after the filter, so the filter does not smooth them.
// parameters_[5] scales the fuel flow and must not be zero.
double BasicEngine::UpdateEgt(double fuelFlow) {
    egtModel_.tf.dt = dt_;
    tableEgt_ = LookupEgt(fuelFlow / parameters_[5], 0.0);
    const double f = FilterEgt(tableEgt_);
    const double fire = UpdateFireTerm();
    const double hot = UpdateHotStartTerm();
    return f + fire + hot;
}

// Runs the filters on the EGT already shown, so that a later UpdateEgt continues from it. The
// second filter is optional and may be null.
void BasicEngine::PresetEgt() {
    egtModel_.tf.dt = dt_;
    egtModel_.output = TransferFunction(out_.egt, egtModel_.output, egtModel_.tf);
    if (egtFilter_ != nullptr) egtFilter_->SetOutput(out_.egt);
}

double BasicEngine::FilterEgt(double value) {
    egtModel_.tf.dt = dt_;
    egtModel_.output = TransferFunction(value, egtModel_.output, egtModel_.tf);
    return egtModel_.output;
}

// Returns the table value with a small filter share of y / 1000, held within 0.02 either way; a y
// of 1.5 adds 0.0015. The full filter output is kept in filteredEpr_. Active reverse cuts the
// lookup input by a fifth, so 1.5 becomes 1.2.
double BasicEngine::UpdateEpr(double v) {
    eprModel_.dt = dt_;
    if (ReadBlockByte(ReverserArea::AreaOffset(engineIndex_) + ReverserArea::kReverseActive)) v *= 0.8;
    const double t = LookupEpr(v, in_.ambientTemperature);
    const double y = TransferFunction(t, eprModelOutput_, eprModel_);
    eprModelOutput_ = y;
    filteredEpr_ = y;
    return t + Limit(-0.02, y / 1000.0, 0.02);
}

void BasicEngine::FilterEpr() {
    eprModel_.dt = dt_;
    eprModelOutput_ = TransferFunction(out_.epr, eprModelOutput_, eprModel_);
}

void BasicEngine::InitialiseThrust() {
    constexpr double kConstants[7] = {1.1, 0.3, 0.7, 5.0, 14.0, 1.0, 6.767};
    for (int i = 0; i < 7; ++i) thrustConstants_[i] = kConstants[i];
}

// Splits the flow m into a core part, to which the fuel is added, and a fan part, each multiplied
// by its own jet speed. For n 100, ambientValue 0, airDensity 1 and fuelFlow 1: m is 110, the core
// gives 34 * 1400 and the fan 77 * 500, so the gross total is 86100 * 6.767.
double BasicEngine::ComputeThrust(double n, double fuelFlow) {
    const double* c = thrustConstants_;
    const double s = n * c[5];
    const double k = (0.0002 * in_.ambientValue + 1.0) * in_.airDensity;
    const double m = s * c[0] * k;
    const double mc = m * c[1];
    const double g = mc + fuelFlow;
    const double vc = n * c[4];
    coreGross_ = g * vc;
    // Net values subtract the airspeed from the jet speed, so they turn negative when the aircraft
    // flies faster than the jet.
    coreNet_ = (vc - in_.trueAirspeed) * g;
    const double mf = m * c[2];
    const double vf = s * c[3];
    fanGross_ = mf * vf;
    fanNet_ = (vf - in_.trueAirspeed) * mf;
    totalGross_ = (coreGross_ + fanGross_) * c[6];
    totalNet_ = (coreNet_ + fanNet_) * c[6];
    return totalNet_;
}
