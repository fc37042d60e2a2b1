// Engine-state control and the start operations of the core.
#include <algorithm>
#include <cmath>

#include "BasicEngine.h"
#include "LimitFunctions.h"

// Moves the engine state by at most one transition per call. lit_ is consumed only in kStarting
// and cleared in the stopping, running and failing states, so a light-up from an earlier run
// cannot complete the next start.
void BasicEngine::UpdateEngineState() {
    startSelected_ = IsStartSelected();
    switch (engineState_) {
        case kStopping:
            lit_ = 0;
            if (startSelected_) engineState_ = kStarting;
            break;
        case kStarting:
            if (lit_) engineState_ = kRunning;
            // Tested second: it wins in the same step.
            if (!startSelected_ && !in_.startAirArea.fuelPermitted) engineState_ = kStopping;
            break;
        case kRunning:
            lit_ = 0;
            if (out_.n1 < 0.0 || !in_.engineSupplied) engineState_ = kStopping;
            break;
        // Lasts a single call: the next update passes on to kStopping, from where a new start can
        // be selected.
        case kFailing:
            lit_ = 0;
            engineState_ = kStopping;
            break;
        default: break;
    }
}

bool BasicEngine::IsStartSelected() { return in_.startAirArea.startRequest || in_.crankSelected; }

// Cuts the start fuel and, when neither crank nor ignition start is selected, returns the sequence
// to idle. It still runs one sequence step afterwards, so the spools keep moving, and returns the
// completion flag.
std::uint8_t BasicEngine::ResetStart() {
    fuelOn_ = 0;
    if (!in_.crankSelected && !in_.ignStartSelected && startState_ != kStartIdle) {
        engineState_ = kStopping;
        startState_ = kStartIdle;
    }
    return SynchroniseStates();
}

// Runs the start sequence first, then derives EPR, EGT and thrust from the new speeds; N1 50 gives
// an EPR of 1.005. Loading the speeds into the running models on each call lets them take over
// without a jump.
std::uint8_t BasicEngine::SynchroniseStates() {
    const std::uint8_t r = RunStartSequence();
    out_.epr = 1.0 + out_.n1 / 10000.0;
    out_.egt = egtRise_ + in_.ambientTemperature;
    SetN1(out_.n1);
    SetN2(out_.n2);
    UpdateFuelFlowFilter();
    out_.thrust = out_.n1 * 100.0;
    savedN1_ = out_.n1;
    savedN2_ = out_.n2;
    savedEgt_ = out_.egt;
    return r;
}

// Advances the start by one step of dt_ and returns startComplete_. The normal path is idle,
// initial (air only), assisted (air and fuel), then stable. Only startFilter_[0] is checked, so
// the start filters have to be created together.
std::uint8_t BasicEngine::RunStartSequence() {
    if (startFilter_[0] == nullptr) return 0;  // not initialised
    const bool fuel = in_.engineSupplied && fuelOn_;
    // Scales the start air to a fraction, with full effect from 2.8 upwards: 1.4 gives 0.5.
    const double air = Limit(0.0, in_.startAir / 2.8, 1.0);
    const double egtFloor = in_.ambientTemperature - 5.0 + 2.0 * out_.n2;
    // References into out_, so each change is seen at once by helpers such as DecayEgtRise and
    // SettleStartSpools, which read out_ themselves.
    double& n1 = out_.n1;
    double& n2 = out_.n2;
    const double dt = dt_;

    switch (startState_) {
        case kStartIdle: {
            startFuelFlow_ = 0.0;
            // Taken before the spool is slowed below, so the restart check uses the speed at the
            // start of the step.
            const bool low = n2 < restartThreshold_;
            n2 = std::max(0.0, n2 - 1.0 * dt);
            n1 = std::max(0.0, n1 - 0.5 * dt);
            // The abort latch and the N2 limit hold back only a start by crank; masterOrManStart
            // gets through regardless.
            if (in_.masterOrManStart || (in_.crankSelected && !abortLatch_ && low)) startState_ = kStartInitial;
            // Tested after the start request and therefore overrides it: a spool that still turns
            // fast enough joins the sequence at the assisted or stable phase.
            if (n2 > stabilisedThreshold_)
                startState_ = kStartStable;
            else if (n2 > lightUpThreshold_)
                startState_ = kStartAssisted;
            DecayEgtRise(egtFloor);
            startComplete_ = 0;
            startFuel_ = 0;
            break;
        }
        case kStartInitial: {
            // The small constant makes the spools creep down when there is no air. A correction of
            // 2 at half air gives 0.999 per second.
            const double c2 = GetN2StartCorrection(n2, fuel) * air - 0.001;
            const double c1 = GetN1StartCorrection(n1, fuel) * air - 0.0005;
            n2 = std::max(0.0, n2 + c2 * dt);
            n1 = std::max(0.0, n1 + c1 * dt);
            if (fuel) startState_ = kStartAssisted;
            egtRise_ -= n2 * 0.1 * dt;
            egtRise_ = Limit(egtFloor, egtRise_, 1000.0);
            out_.fuelFlow = 0.0;
            startFuel_ = 0;
            break;
        }
        case kStartAssisted: {
            ScheduleStartFuel(fuel);
            const bool supplied = in_.engineSupplied != 0;
            // Latches the light-up: lightUpEnable is needed only to begin, after which the fuel
            // stays lit as long as fuel and supply remain. Losing either clears it, and
            // lightUpEnable is needed again.
            startFuel_ = startFuel_ ? (fuel && supplied) : (fuel && supplied && in_.lightUpEnable);
            // Air now counts for a fifth and burning fuel adds its own correction. With
            // corrections of 1 for air and 2 for fuel at full air, N2 gains 2.199 per second.
            double c2 = GetN2StartCorrection(n2, false) * air * 0.2 +
                        (startFuel_ ? GetN2StartCorrection(n2, true) : 0.0) - 0.001;
            double c1 = GetN1StartCorrection(n1, false) * air * 0.2 +
                        (startFuel_ ? GetN1StartCorrection(n1, true) : 0.0) - 0.0005;
            // Replaces both accelerations by a fixed slow one, but only once fuel is burning.
            if (in_.startCreep && startFuel_) c2 = c1 = 0.05;
            n2 += c2 * dt;
            n1 += c1 * dt;
            // Keeps the settling filters at the present speeds, so that SettleStartSpools begins
            // from them when the stable phase takes over.
            startFilter_[1]->SetOutput(n2);
            startFilter_[0]->SetOutput(n1);
            if (n2 > stabilisedThreshold_) {
                startState_ = kStartStable;
                // Where the spools settle if the fuel is cut in the stable phase: N2 passing at 50
                // would sink back to 45.84.
                n2SettleTarget_ = n2 - 4.16;
                n1SettleTarget_ = n1 - 1.56;
            }
            // Burning fuel above the light-off speed heats the engine. Otherwise the rise drifts
            // towards 120, falling at n2 / 10 or climbing at n2 / 65 per second; at N2 30 that is
            // 3 down or about 0.46 up.
            if (startFuel_ && n2 > lightOffThreshold_)
                egtRise_ += GetLightUpEgtStep();
            else if (egtRise_ > 120.0)
                egtRise_ -= n2 / 10.0 * dt;
            else
                egtRise_ += n2 / 65.0 * dt;
            egtRise_ = Limit(-50.0, egtRise_, GetStartEgtCeiling());
            break;
        }
        case kStartStable: {
            SettleStartSpools(fuel, dt);
            // Without fuel the temperature rise fades three times as fast.
            egtRise_ -= fuel ? dt : 3.0 * dt;
            egtRise_ = Limit(-50.0, egtRise_, GetStartEgtCeiling());
            startFuel_ = 1;
            break;
        }
        case kStartRetry:
        // Retry and abort share the coast-down but return to idle below different N2 thresholds.
        // Only an abort sets the latch that blocks a later start by crank.
        case kStartAborted: {
            n2 = std::max(0.0, n2 - 1.0 * dt);
            n1 = std::max(0.0, n1 - 0.5 * dt);
            out_.fuelFlow = 0.0;
            if (startState_ == kStartRetry) {
                if (n2 < restartThreshold_) startState_ = kStartIdle;
            } else {
                if (n2 < abortResetThreshold_) startState_ = kStartIdle;
                abortLatch_ = 1;
            }
            DecayEgtRise(egtFloor);
            startFuel_ = 0;
            break;
        }
        default: startState_ = kStartIdle; break;
    }
    // Evaluated after the switch, so it reflects the fuel flag and N2 of this step.
    assisted_ = startFuel_ && n2 > lightOffThreshold_;
    return startComplete_;
}

// Filters the spools towards their minimum speeds with fuel, or towards the stored settle targets
// without. The start counts as complete only when both are within 3 units of their minimum: for a
// minimum of 20, between 17 and 23.
void BasicEngine::SettleStartSpools(bool fuel, double dt) {
    ScheduleStartFuel(fuel);
    const double t2 = fuel ? n2Minimum_ : n2SettleTarget_;
    const double t1 = fuel ? n1Minimum_ : n1SettleTarget_;
    out_.n2 = startFilter_[1]->Filter(t2, dt);
    out_.n1 = startFilter_[0]->Filter(t1, dt);
    startComplete_ = std::fabs(out_.n1 - n1Minimum_) < 3.0 && std::fabs(out_.n2 - n2Minimum_) < 3.0;
}

void BasicEngine::DecayEgtRise(double floor) {
    // Amount taken per call, larger at higher N2: 0.5 at 30, and never below 0.02, so the rise
    // keeps falling at standstill until it meets the floor.
    const double d = Limit(0.02, out_.n2 / 60.0, 4.0);
    egtRise_ -= d;
    egtRise_ = Limit(floor, egtRise_, 1000.0);
}

double BasicEngine::GetLightUpEgtStep() { return 1.0; }

double BasicEngine::GetStartEgtCeiling() { return out_.fuelFlow + out_.n2; }

// Start model for three spools: each one gains from windmilling and starter and loses drag
// proportional to its speed. It updates speeds, EPR, thrust, EGT and fuel, and returns the
// stabilised flag.
std::uint8_t BasicEngine::UpdateStartAssist(StartDynamicsRecord& r) {
    if (startFilter_[0] == nullptr) return 0;  // not initialised
    startAirOk_ = IsStartAirSufficient(r);
    // Copied before the ramp below, so starter torque lags by one step and is zero in the first
    // step after air arrives.
    const double fraction = startAssistFraction_;
    auto terms = [&](SpoolStartTerms& t, double speed, double drag, double (BasicEngine::*correction)(double, bool)) {
        t.windmill = (this->*correction)(speed, false) * r.windmillFactor;
        t.second = 0.0;
        t.starter = startAirOk_ ? (this->*correction)(speed, true) * r.starterFactor * fraction : 0.0;
        t.drag = speed * drag;
    };
    terms(r.n3, out_.n3, r.dragN3, &BasicEngine::GetN3StartCorrection);
    terms(r.n2, out_.n2, r.dragN2, &BasicEngine::GetN2StartCorrection);
    terms(r.n1, out_.n1, r.dragN1, &BasicEngine::GetN1StartCorrection);

    // The assist builds up over about 3.3 seconds to 1.0, or over 3 seconds to just 0.3 with
    // slowRamp. Losing the air drops it to zero at once, so the ramp begins again.
    const double rate = r.slowRamp ? 0.1 : 0.3;
    const double ceiling = r.slowRamp ? 0.3 : 1.0;
    if (startAirOk_)
        startAssistFraction_ += rate * dt_;
    else
        startAssistFraction_ = 0.0;
    startAssistFraction_ = Limit(0.0, startAssistFraction_, ceiling);

    // Windmilling speed is the floor and 75 the upper limit. With starter 3, drag 1 and a step of
    // 0.1 s, a spool gains 0.2.
    auto step = [&](double speed, const SpoolStartTerms& t, double floor) {
        speed += (t.windmill + t.second + t.starter - t.drag) * dt_;
        return Limit(floor, speed, 75.0);
    };
    out_.n3 = step(out_.n3, r.n3, windmill_.n3);
    out_.n2 = step(out_.n2, r.n2, windmill_.n2);
    out_.n1 = step(out_.n1, r.n1, windmill_.n1);

    const double f = startAssistFraction_;
    // Blends from a slight pressure loss without assist to a slight gain at full assist: at N1 20,
    // from 0.99 to 1.002.
    out_.epr = 1.0 - 5.0 * (1.0 - f) * out_.n1 / 10000.0 + f * out_.n1 / 10000.0;
    out_.thrust = out_.n1 * 100.0;

    UpdateStartEgt(startAirOk_, r.n3.starter);
    ScheduleStartFuel(startAirOk_);

    savedN1_ = out_.n1;
    savedN2_ = out_.n2;
    savedN3_ = out_.n3;
    savedEgt_ = out_.egt;
    startFilter_[0]->SetOutput(out_.n1);
    startFilter_[1]->SetOutput(out_.n2);
    startFilter_[2]->SetOutput(out_.n3);

    out_.startStabilised = IsStabilised(r);
    return out_.startStabilised;
}

// Needs a valid record, a non-zero starter factor and at least one of the two supplies.
bool BasicEngine::IsStartAirSufficient(const StartDynamicsRecord& r) {
    if (!r.valid) return false;
    if (r.starterFactor == 0.0) return false;
    return r.supplyA || r.supplyB;
}

bool BasicEngine::IsStabilised(const StartDynamicsRecord&) { return false; }

// Proportional-integral trim towards the target, limited to 2 either way. With target 50, speed
// 49, k 0.005 and an empty integrator, the result is 1.005. At or below the threshold the
// integrator is cleared and passValue returned; when disabled, passValue is returned but the
// integrator is kept.
double BasicEngine::TrimStart(int spool, double speed, double k, double target, double threshold, double passValue,
                              bool enable) {
    if (enable && speed > threshold) {
        const double error = target - speed;
        trimIntegrator_[spool] += error * k;
        return Limit(-2.0, error + trimIntegrator_[spool], 2.0);
    }
    if (enable) trimIntegrator_[spool] = 0.0;
    return passValue;
}

double BasicEngine::TrimN1Start(double target, double threshold, double passValue, bool enable) {
    return TrimStart(0, out_.n1, 0.001, target, threshold, passValue, enable);
}

// Each spool has its own integrator slot, so the three trims do not disturb one another. N2
// integrates five times as fast as N1 and N3.
double BasicEngine::TrimN2Start(double target, double threshold, double passValue, bool enable) {
    return TrimStart(1, out_.n2, 0.005, target, threshold, passValue, enable);
}

double BasicEngine::TrimN3Start(double target, double threshold, double passValue, bool enable) {
    return TrimStart(2, out_.n3, 0.001, target, threshold, passValue, enable);
}

double BasicEngine::AccelerateN2OnStarter(double factor, double n2, double dt) const {
    const double a = n2 >= 5.0 ? 0.35 : 0.15;
    return n2 + Limit(0.0001, a * in_.startAir * factor, 4.0) * dt;
}

double BasicEngine::AccelerateN1OnStarter(double factor, double n1, double dt) const {
    // The gain rises in steps with speed: at N1 12 it is 0.2, so start air 2.8 and factor 1 give
    // 0.56 per second.
    const double a = n1 < 2.0 ? 0.08 : n1 < 10.0 ? 0.1 : n1 < 15.0 ? 0.2 : 0.25;
    return n1 + Limit(0.0001, a * in_.startAir * factor, 4.0) * dt;
}

// With zero corrections, RunStartSequence has just its small creep-down constants left to act on
// the spools in the initial phase.
double BasicEngine::GetN1StartCorrection(double, bool) { return 0.0; }
double BasicEngine::GetN2StartCorrection(double, bool) { return 0.0; }
double BasicEngine::GetN3StartCorrection(double, bool) { return 0.0; }
void BasicEngine::ScheduleStartFuel(bool) {}
void BasicEngine::UpdateStartEgt(bool, double) {}
