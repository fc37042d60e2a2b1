/*
 * Integrates rotor speed and exhaust gas temperature with one explicit step per Iterate call.
 * SetDiscretes and SetAmbient should precede it, since they store the fuel, starter and density
 * values that the step reads. Within a step the speed ceiling, starter term, gains and load droop
 * are settled first, then N, and the temperature and fuel flow follow from the new N.
 */
#include "ApuCore.h"

#include "LimitFunctions.h"

namespace {
// Values are matched to ApuCore::Parameters by position, so a field inserted or moved there shifts
// the values in both sets.
constexpr ApuCore::Parameters kDefaultSet = {1.0, 1.0, 0.5, 26.0, -1.0, 8.0, 33.0, 1100.0, 780.0, 380.0, 50.0, 60.0, true};
constexpr ApuCore::Parameters kZ26Set = {1.0, 1.0, 0.7, 50.0, -1.0, 7.0, 45.0, 1250.0, 870.0, 450.0, 20.0, 30.0, false};

constexpr double kRunningSpeed = 90.0;      // %: above it the core counts as running
constexpr double kStoppingSlowSpeed = 20.0;  // %: below it a cut core winds down at -0.2
}  // namespace

ApuCore::ApuCore() { Reset(); }

// Reset also returns to the default parameters; a user of the Z26 set must load it again
// afterwards.
void ApuCore::Reset() {
    n_ = 0.0;
    egt_ = 0.0;
    loadDroop_ = 0.0;
    bleedEdge_.SetBool(false);
    bleedEdge_.Acknowledge();
    generatorEdge_.SetBool(false);
    generatorEdge_.Acknowledge();
    LoadDefaultParameters();
    state_ = kStopping;
}

void ApuCore::LoadDefaultParameters() { p_ = kDefaultSet; }
void ApuCore::LoadZ26Parameters() { p_ = kZ26Set; }

void ApuCore::QuickStart() {
    // 99.9 is above kRunningSpeed, so the next SetDiscretes reports kRunning; state_ itself is
    // unchanged until then.
    n_ = 99.9;
    egt_ = 350.0;
    accelerationTerm_ = 0.0;
    starterTerm_ = 0.0;
    loadDroop_ = 0.0;
    accelerationCommand_ = 0.0;
}

void ApuCore::SetDiscretes(const ApuCoreDiscretes& d) {
    bleedLoad_ = d.bleedLoad != 0;
    generatorLoad_ = d.generatorLoad != 0;
    runCommand_ = d.runCommand != 0;
    masterSwitch_ = d.masterSwitch != 0;
    starterPowered_ = d.starterPowered != 0 || p_.starterAlwaysPowered;
    fuelCut_ = d.stopRequest != 0 || d.fuelReady == 0;
    // Uses N from the previous step: with the Z26 set, fuel flows only once the starter has taken
    // N above 7 %.
    fuelFlowing_ = !fuelCut_ && d.fuelReady != 0 && n_ > p_.lightOffSpeed;
    // Speed is tested first, so a core cut at 99 % still counts as running until N is down to 90
    // %.
    if (n_ > kRunningSpeed)
        state_ = kRunning;
    else if (runCommand_ && starterPowered_)
        state_ = kStarting;
    else
        state_ = kStopping;
}

void ApuCore::SetAmbient(const ApuCoreAmbient& a) {
    // The floor of 0.2 also bounds the division by density in UpdateEgt. At 0.3 the first ratio is
    // 0.75, its square 0.5625, and the second ratio, about 0.32, is raised to 0.6.
    airDensity_ = Limit(0.2, a.airDensity, 1.2);
    densityRatio1_ = Limit(0.03, airDensity_ / 0.4, 1.0);
    densityRatio1Squared_ = densityRatio1_ * densityRatio1_;
    densityRatio2_ = Limit(0.6, airDensity_ / 0.53 * densityRatio1Squared_, 1.0);
    outsideTemperature_ = a.outsideTemperature;
}

double ApuCore::NGain() const {
    // With fuel cut, N 99 % gives gain 6, so a deceleration of -1 takes off 6 %/s; at 10 % the
    // gain is 1 and the -0.2 command applies.
    if (fuelCut_) return Limit(0.1, n_ / 10.0, 6.0);
    double g;
    if (n_ < 20.0)
        g = 1.4;
    else if (n_ < p_.selfSustainingSpeed)
        g = 0.6;
    else
        g = n_ / 50.0;
    if (n_ >= p_.selfSustainingSpeed) g *= densityRatio2_;
    return Limit(0.1, g, 2.0);
}

double ApuCore::AccelerationGain() const {
    if (fuelCut_) return 1.0;
    // Before light-off the gain is zero and only the starter term can raise N.
    if (n_ < p_.lightOffSpeed) return 0.0;
    if (n_ < p_.selfSustainingSpeed) return 0.01 * densityRatio1Squared_;
    return 0.4 * densityRatio1Squared_;
}

double ApuCore::AccelerationCommand() const {
    if (fuelCut_) return n_ > kStoppingSlowSpeed ? p_.stoppingDeceleration : -0.2;
    if (!fuelFlowing_) return 0.0;
    const double error = nCeiling_ - n_;
    // In the Z26 set, N 45 % under a ceiling of 100 % has an error of 55, cut to 10; times 0.4 at
    // full density that is an acceleration term of 4.
    return n_ < p_.selfSustainingSpeed ? error : Limit(-10.0, error, 10.0);
}

void ApuCore::UpdateLoadDroop() {
    // Only a load coming on adds droop. A step of 1.0 fades at 0.1 per second, so it is gone after
    // 10 s even if the load stays on.
    bleedEdge_.SetBool(bleedLoad_);
    if (bleedEdge_.Rising()) loadDroop_ += p_.bleedLoadStep;
    generatorEdge_.SetBool(generatorLoad_);
    if (generatorEdge_.Rising()) loadDroop_ += p_.generatorLoadStep;
    loadDroop_ = Limit(0.0, loadDroop_ - 0.1 * dt_, 10.0);
}

void ApuCore::Iterate(const ApuCoreStep& step) {
    dt_ = step.dt;
    // The governor: the ceiling moves at 2 %/s between the speed reference and the failure ceiling.
    nCeiling_ += step.speedReference < 99.0 ? -2.0 * dt_ : 2.0 * dt_;
    // The lower bound lifts the ceiling at once when the reference rises; a drop of the reference
    // from 100 to 82 % takes 9 s from a ceiling of 100 %.
    nCeiling_ = Limit(step.speedReference, nCeiling_, step.speedCeiling);

    // Below 21.33 V the starter term is negative.
    starterTerm_ = runCommand_ ? (0.15 * step.batteryVoltage - 3.2) * p_.starterGain : 0.0;
    // At 28 V the term is 1.0 times the starter gain, 0.7 in the Z26 set, until one of these
    // conditions removes it.
    if (n_ > p_.starterCutOut || fuelCut_ || !starterPowered_) starterTerm_ = 0.0;

    nGain_ = NGain();
    accelerationGain_ = AccelerationGain();
    UpdateLoadDroop();
    accelerationCommand_ = AccelerationCommand();
    accelerationTerm_ = accelerationGain_ * accelerationCommand_;
    netRate_ = accelerationTerm_ + starterTerm_ - loadDroop_;
    // Clipping to the ceiling lets a falling ceiling pull N down with it.
    n_ = Limit(0.0, n_ + nGain_ * netRate_ * dt_, nCeiling_);
    UpdateEgt();
    fuelFlow_ = fuelFlowing_ ? egt_ / 15000.0 : 0.0;
}

void ApuCore::UpdateEgt() {
    if (fuelCut_)
        egtGain_ = n_ / 10000.0 + 0.002;
    else if (n_ < 45.0)
        egtGain_ = 0.75;
    else if (n_ < 85.0)
        egtGain_ = 0.65;

    // Z26 examples: N 40 % aims at 870 - 40 = 830, and N 60 % at 870 - 120 = 750. Running with
    // both loads at 15 degrees C and density 1.2, the target is 450 + 30 + 20 - 22.5 + 39.2, about
    // 517.
    if (fuelCut_)
        egtTarget_ = n_;  // taken as degrees C: a windmilling core stays near ambient
    else if (n_ < p_.lightOffSpeed)
        egtTarget_ = 20.0;
    else if (n_ < 45.0)
        egtTarget_ = p_.egtStartPeak - n_;
    else if (n_ < 70.0)
        egtTarget_ = p_.egtStartPeak - 2.0 * n_;
    else
        egtTarget_ = p_.runningEgtBase + (generatorLoad_ ? p_.generatorEgtIncrement : 0.0) +
                     (bleedLoad_ ? p_.bleedEgtIncrement : 0.0) - 1.5 * outsideTemperature_ + 47.0 / airDensity_;
    // A first-order lag: each step closes the fraction egtGain_ * dt_ of the gap to the target.
    egt_ = Limit(0.0, egt_ + egtGain_ * (egtTarget_ - egt_) * dt_, p_.egtCeiling);
}
