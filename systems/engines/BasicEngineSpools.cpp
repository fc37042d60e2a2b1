// Spool dynamics and windmilling of the core.
#include <cmath>

#include "BasicEngine.h"
#include "LimitFunctions.h"

void BasicEngine::InitialiseN1Model() {
    InitialiseN1Tables();
    SetModel(n1Model_, 0.0, 1.0, 1.0, 0.0, 3.0, 1.0);
}

void BasicEngine::InitialiseN2Model() {
    InitialiseN2Tables();
    SetModel(n2Model_, 0.0, 1.0, 1.0, 0.5, 1.0, 1.0);
}

// Replaces all nine coefficients and restarts the filter from zero output, so the filtered N2
// climbs from zero unless a speed is loaded afterwards. The caller must pass nine values, since
// the array size in the parameter is not enforced.
void BasicEngine::SetN2TransferFunction(const double v[9]) {
    InitialiseN2Tables();
    n2Model_.tf = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    n2Model_.output = 0.0;
    TransferFunction(0.0, 0.0, n2Model_.tf);
}

void BasicEngine::InitialiseN1Tables() {}
void BasicEngine::InitialiseN2Tables() {}
void BasicEngine::InitialiseN3Tables() {}

// Moves n1State_ towards the table target. Within 8 units the approach is proportional, so a gap
// of 4 over 0.1 s adds 0.28. Outside that band it follows the acceleration rate, with deceleration
// 1.4 times as fast.
double BasicEngine::UpdateN1(double f, double y) {
    const double target = LookupN1(f, y);
    const double n1 = noiseFree_[1];
    n1AccelerationRate_ = GetN1AccelerationRate(n1);
    const double e = target - n1;
    if (std::fabs(e) < 8.0)
        n1State_ += e * dt_ * 0.7;
    else if (out_.n1 > target)
        n1State_ -= n1AccelerationRate_ * dt_ * 1.4;
    else if (out_.n1 < target)
        n1State_ += n1AccelerationRate_ * dt_;
    // The limit acts on the stored state, so the integration cannot wind up beyond the range while
    // a target stays out of reach.
    n1State_ = Limit(n1Minimum_, n1State_, 110.0);
    return n1State_;
}

double BasicEngine::UpdateN1SingleAt(double f, double y) {
    n1Model_.tf.dt = dt_;
    const double x = UpdateN1(f, y);
    n1Target_ = x;
    const double filtered = TransferFunction(x, n1Model_.output, n1Model_.tf);
    n1Model_.output = filtered;
    return x + (filtered > 75.0 ? 0.001 : 0.002) * filtered;
}

double BasicEngine::UpdateN1Single(double f) { return UpdateN1SingleAt(f, 0.0); }

double BasicEngine::LookupN1(double f, double y) { return UpdateN1SingleAt(f, y); }

double BasicEngine::LookupN1ForFuelFlow(double f) { return LookupN1(f, 0.0); }

// Loads both the integrator and the filter output. Setting just one would make the next
// UpdateN1SingleAt mix the new speed with an old one.
void BasicEngine::SetN1(double n1) {
    n1State_ = n1;
    n1Model_.output = n1;
}

double BasicEngine::UpdateN2RateLimited(double f) {
    const double target = LookupN2(f, 0.0);
    return UpdateN2Towards(target, 110.0);
}

// Same scheme as UpdateN1 with a band of 12, but both the gap and the direction come from out_.n2.
// The caller supplies the upper limit.
double BasicEngine::UpdateN2Towards(double target, double ceiling) {
    n2AccelerationRate_ = GetN2AccelerationRate(out_.n2);
    const double e = target - out_.n2;
    if (std::fabs(e) < 12.0)
        n2State_ += e * dt_ * 0.7;
    else if (out_.n2 > target)
        n2State_ -= n2AccelerationRate_ * dt_ * 1.4;
    else if (out_.n2 < target)
        n2State_ += n2AccelerationRate_ * dt_;
    n2State_ = Limit(n2Minimum_, n2State_, ceiling);
    return n2State_;
}

// Rate limiting comes first and the filter second. The filtered value is returned, while n2State_
// keeps the unfiltered speed for the next step.
double BasicEngine::UpdateN2(double f) {
    n2Model_.tf.dt = dt_;
    const double x = UpdateN2RateLimited(f);
    const double y = TransferFunction(x, n2Model_.output, n2Model_.tf);
    n2Model_.output = y;
    return y;
}

double BasicEngine::UpdateN2Filtered(double f) {
    const double t = LookupN2(f, 0.0);
    const double y = TransferFunction(t, n2Model_.output, n2Model_.tf);
    n2Model_.output = y;
    // The target is the table value plus the filter output, so it can go beyond 110; the limit
    // passed here is 200 instead.
    return UpdateN2Towards(t + y, 200.0);
}

double BasicEngine::LookupN2(double, double) { return 0.0; }

double BasicEngine::LookupN2ForFuelFlow(double x) { return LookupN2(x, 0.0); }

void BasicEngine::SetN2(double n2) {
    n2State_ = n2;
    n2Model_.output = n2;
}

// Loads only the filter history and output. Unlike SetN2, it leaves n2State_ alone.
void BasicEngine::PresetN2Filter(double n2) {
    n2Model_.tf.x1 = 0.0;
    n2Model_.tf.x2 = n2 / 2.0;
    n2Model_.output = n2;
    n2Model_.tf.dt = dt_;
}

double BasicEngine::LookupN3(double, double) { return 0.0; }

// N3 has no rate limiter: the filter alone shapes its response. Fuel flow is scaled by 14000
// before the lookup, so 7000 enters as 0.5.
double BasicEngine::UpdateN3(double fuelFlow) {
    n3Model_.tf.dt = dt_;
    const double x = LookupN3(fuelFlow / 14000.0, 0.0);
    const double y = TransferFunction(x, n3Model_.output, n3Model_.tf);
    n3Model_.output = y;
    return y;
}

// Uses the same scaling as UpdateN3 but bypasses the filter and leaves its state unchanged.
double BasicEngine::GetSteadyStateN3(double fuelFlow) { return LookupN3(fuelFlow / 14000.0, 0.0); }

void BasicEngine::SetN3(double n3) {
    n3Model_.tf.x1 = n3 / 5.0;
    n3Model_.tf.x2 = n3;
    n3Model_.output = n3;
}

// Follows a rising target at once and a falling one no faster than r.rate, which must be negative.
// With rate -2, a step of 0.1 s, state 10 and target 5, the state becomes 9.8; with target 9.9 it
// stops exactly there.
double BasicEngine::LimitFallRate(FallRateRecord& r) const {
    if (r.target > r.state)
        r.state = r.target;
    else
        r.state += Limit(r.rate * dt_, r.target - r.state, 0.0);
    return r.state;
}

void BasicEngine::UpdateWindmill(double, double) { windmill_ = {}; }

// Not a pure query: it rewrites windmill_, whose speeds UpdateStartAssist uses as lower limits.
bool BasicEngine::IsInWindmillRelightEnvelope(double airspeed, double altitude) {
    UpdateWindmill(airspeed, altitude);
    return windmill_.envelopeState == 3;
}

// Lets an unfuelled engine coast down by one step. Each spool loses a rate that depends on its
// speed, plus an extra loss while it is still fast: N2 at 100 falls by 1 + 2 units per second. The
// floors let the caller hold windmilling speeds; eprFloor counts only when withEpr is set.
void BasicEngine::RunDown(double dt, double n3Floor, double n2Floor, double n1Floor, bool withEpr, double eprFloor) {
    dt_ = dt;
    const double t = in_.ambientTemperature;
    // These rates are taken before any speed is changed below, so the extra losses do not affect
    // them within the step.
    const double rN3 = Limit(0.2, out_.n3 / 80.0, 10.0);
    const double rN2 = Limit(0.2, out_.n2 / 100.0, 10.0);
    const double rN1 = Limit(0.3, out_.n1 / 200.0, 10.0);
    // The extra loss equals the excess over 18, held between 0.5 and 5 per second: at N1 20 it is
    // 2 per second.
    if (out_.n1 > 18.0) out_.n1 -= Limit(0.5, out_.n1 - 18.0, 5.0) * dt;
    if (withEpr && out_.epr > 1.2) out_.epr -= Limit(0.5, (out_.epr - 1.2) * 10.0, 5.0) * dt;
    if (out_.n2 > 35.0) out_.n2 -= 2.0 * dt;
    if (out_.n3 > 40.0) out_.n3 -= 2.0 * dt;
    // Cooling uses the N1 already reduced above and slows as EGT nears ambient, which is also the
    // lower limit.
    const double rEgt = Limit(0.1, (out_.egt - t) / 200.0 * out_.n1, 2.0);
    out_.leverDemand = in_.leverDemand;
    out_.fuelFlow = 0.0;
    out_.n3 -= rN3 * dt;
    out_.n2 -= rN2 * dt;
    out_.n1 -= rN1 * dt;
    out_.egt -= rEgt * dt;
    if (withEpr) out_.epr -= rN1 * dt;
    out_.n3 = Limit(n3Floor, out_.n3, 200.0);
    out_.n2 = Limit(n2Floor, out_.n2, 200.0);
    out_.n1 = Limit(n1Floor, out_.n1, 200.0);
    out_.egt = Limit(t, out_.egt, 1000.0);
    if (withEpr) out_.epr = Limit(eprFloor, out_.epr, 200.0);
    out_.thrust = out_.n1 * 100.0;
    // Hands the coasting speeds to the running models, so that a later UpdateN1 or UpdateN2 does
    // not continue from the speed before the shutdown.
    SetN1(out_.n1);
    SetN2(out_.n2);
}
