// CPerformanceManager: the green dot, the characteristic speeds of take-off,
// approach and go-around, the approach speed and VLS, the arrival target
// speeds, the speed limits and the OPT and REC MAX flight levels.
#include <cmath>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "FiniteField.h"

namespace {
// This is the reciprocal of kKnotsPerMs, so a speed converted to knots and back returns to its
// value within rounding. Change both together.
constexpr double kKnotsToMs = 0.5144456333854638;
constexpr double kKnotsPerMs = 1.94384;
constexpr double kGreenDotChange = 6096.0;     // m, 20,000 ft
constexpr double kGreenDotSpan = 7620.0;       // m
constexpr double kGreenDotRate = 0.0016878;    // m/s per m, 1 kt per 1000 ft
constexpr double kEngineOutDecrement = 5.144456333854638;  // 10 kt
constexpr double kGreenDotMax = 169.767;       // m/s, 330 kt
constexpr double kSpeedLimit = 250.0 * kKnotsToMs;            // m/s
constexpr double kSpeedLimitAltitude = 3048.0000000121922;  // m, 10,000 ft
constexpr double kMinWindCorrection = 2.5722;  // m/s, 5 kt
constexpr double kMaxWindCorrection = 7.7166;  // m/s, 15 kt
constexpr double kVlsFactor = 1.23;
constexpr double kApproachDecelSpeed = 108.0336;  // m/s, 210 kt
constexpr double kMinWeight = 10.0;            // kg
constexpr int kCharacteristicWrap = 30;

}  // namespace

// Reads altitude and weight from the record and fills in its three speeds. Example: 200000 kg
// gives 0.6 * 200 + 107 = 227 kt; at 9144 m, 3048 m above the change altitude, about 10 kt are
// added, and with one engine out 10 kt are taken off again.
void CPerformanceManager::GreenDotSpeed(GreenDotRecord* r) const {
    if (!r) return;
    const double altitude = FiniteOr(r->altitude);
    const double w = Limit(80000.0, FiniteOr(r->weight), 300000.0);
    double greenDot = (w / 1000.0 * 0.6 + 107.0) * kKnotsToMs;
    if (altitude > kGreenDotChange) greenDot += Limit(0.0, altitude - kGreenDotChange, kGreenDotSpan) * kGreenDotRate;
    if (fmc_ && fmc_->FmsInput.oneEngineOut) greenDot -= kEngineOutDecrement;
    r->greenDot = Limit(minimumSpeed_, greenDot, kGreenDotMax);
    // The true airspeed comes from the limited speed and the Mach number from that true airspeed,
    // so the three values agree only if computed in this order.
    r->tas = atmosphere_.CasToTas(r->greenDot, altitude);
    r->mach = atmosphere_.TasToMach(r->tas, altitude);
}

// Besides filling the shared array, this sets greenDotCas_, which CharacteristicTriple reads for
// the narrow body, so it has to run before the take-off and landing speeds are updated.
void CPerformanceManager::ComputeGreenDot() {
    const double altitude = FiniteOr(fmc_->FmsInput.standardAltitude);
    if (!narrowBody_) {
        GreenDotRecord r{altitude, fmc_->GrossWeight, 0.0, 0.0, 0.0};
        GreenDotSpeed(&r);
        greenDotCas_ = r.greenDot;
        greenDotTas_ = r.tas;
        greenDotMach_ = r.mach;
    } else {
        // The three getters below return what this call computed, so it must come first.
        speedCalc_.Calculate({Limit(35000.0, FiniteOr(fmc_->GrossWeight), 1000000.0), altitude,
                              static_cast<double>(fmc_->FmsInput.outsideAirTemperature), minimumSpeed_, 13});
        greenDotTas_ = speedCalc_.GetTas();
        greenDotCas_ = speedCalc_.GetCas();
        greenDotMach_ = speedCalc_.GetMach();
    }
    fmc_->GreenDot[0] = greenDotTas_;
    fmc_->GreenDot[1] = greenDotMach_;
    fmc_->GreenDot[2] = greenDotCas_;
}

double CPerformanceManager::GetFirstCharacteristicSpeed(bool takeOff) const {
    // The input array holds the take-off pair at 0 and 1 and the landing pair at 2 and 3.
    return fmc_ ? static_cast<double>(fmc_->FmsInput.characteristicSpeeds[takeOff ? 0 : 2]) : 0.0;
}

double CPerformanceManager::GetSecondCharacteristicSpeed(bool takeOff) const {
    return fmc_ ? static_cast<double>(fmc_->FmsInput.characteristicSpeeds[takeOff ? 1 : 3]) : 0.0;
}

// F, S and green dot (m/s) at the weight for take-off or landing.
void CPerformanceManager::CharacteristicTriple(bool takeOff, double weight, double out[3]) {
    // For the wide body the first two speeds come from the input and do not depend on the weight;
    // only green dot is computed, at the elevation of the field concerned. A weight below 10 kg,
    // or one that is no number, gives three zeros.
    if (!narrowBody_) {
        GreenDotRecord r{takeOff ? fmc_->OriginElevation : fmc_->DestinationElevation, weight, 0.0, 0.0, 0.0};
        GreenDotSpeed(&r);
        if (weight >= kMinWeight) {
            out[0] = GetFirstCharacteristicSpeed(takeOff);
            out[1] = GetSecondCharacteristicSpeed(takeOff);
            out[2] = r.greenDot;
        } else {
            out[0] = out[1] = out[2] = 0.0;
        }
        return;
    }
    out[0] = narrowTables_.GetSpeedPlus15(false, weight) * kKnotsToMs;
    out[1] = narrowTables_.GetSSpeed(weight) * kKnotsToMs;
    // The narrow body takes over the green dot last computed; the two factors cancel, so the value
    // stays in m/s.
    out[2] = greenDotCas_ * kKnotsPerMs * kKnotsToMs;
}

void CPerformanceManager::UpdateCharacteristicSpeeds() {
    // The counter runs from 0 to 30, so a full cycle takes 31 calls, and the work is spread over
    // them.
    if (++characteristicCounter_ > kCharacteristicWrap) characteristicCounter_ = 0;
    const int n = characteristicCounter_;
    double (*speeds)[3] = fmc_->CharacteristicSpeeds;
    double triple[3];
    if (!narrowBody_) {
        // The wide body refreshes the take-off row at counts 0, 10, 20 and 30 and the two landing
        // rows, which get the same values, at 5, 15 and 25.
        if (n % 10 == 0) {
            CharacteristicTriple(true, grossWeight_, triple);
            for (int i = 0; i < 3; ++i) {
                speeds[0][i] = triple[i];
                takeOffKnots_[i] = triple[i] * kKnotsPerMs;
            }
        } else if (n % 10 == 5) {
            CharacteristicTriple(false, landingWeight_, triple);
            for (int i = 0; i < 3; ++i) speeds[1][i] = speeds[2][i] = triple[i];
        }
        return;
    }
    const bool takeOff = n == 0;
    // The narrow body refreshes one row at each of the counts 0, 10 and 20: take-off first, then
    // the two landing rows. Other counts leave the table alone.
    const int row = n == 0 ? 0 : (n == 10 ? 1 : (n == 20 ? 2 : -1));
    if (row < 0) return;
    const double weight = takeOff ? grossWeight_ : landingWeight_;
    // Unlike the wide body, which writes zeros, a missing weight here leaves the row with its
    // earlier values.
    if (!(weight >= kMinWeight)) return;
    CharacteristicTriple(takeOff, weight, triple);
    for (int i = 0; i < 3; ++i) speeds[row][i] = triple[i];
    if (takeOff)
        for (int i = 0; i < 3; ++i) takeOffKnots_[i] = triple[i] / kKnotsToMs;
}

void CPerformanceManager::ComputeOptimumLevels() {
    if (!fmc_->BlockFuel.Valid) return;
    const double weight = FiniteOr(grossWeight_);
    const double costIndex = static_cast<double>(LimitInt(0, fmc_->CostIndex.Value, 999));
    if (!narrowBody_) {
        // Example: 200000 kg gives 420 - 16 = 404, rounded down to a REC MAX of 400. OPT is capped
        // by the same unrounded limit and rounded the same way, so it cannot end above REC MAX.
        const double limit = 420.0 - Limit(0.0, weight / 250000.0 * 20.0, 20.0);
        const double table = wideTables_.GetOptimumLevel(weight, costIndex / 10.0);
        fmc_->PerfPhaseWords[1] = static_cast<int>(std::floor(limit / 5.0)) * 5;
        fmc_->PerfPhaseWords[0] = static_cast<int>(std::floor(Limit(280.0, table, limit) / 5.0)) * 5;
        return;
    }
    int recMax = 340;
    // The bounds are strict: exactly 63000 kg already gives 380. From 75000 kg upwards the
    // starting value of 340 stands.
    if (weight < 63000.0) recMax = 390;
    else if (weight < 66000.0) recMax = 380;
    else if (weight < 68000.0) recMax = 370;
    else if (weight < 72000.0) recMax = 360;
    else if (weight < 75000.0) recMax = 350;
    // Example: 65000 kg and cost index 50 give 390 - (50 + 0.5) = 339.5, rounded down to 335.
    const double opt = Limit(220.0, 390.0 - (5.0 * (weight - 55000.0) / 1000.0 + costIndex / 100.0), 390.0);
    fmc_->PerfPhaseWords[0] = static_cast<int>(std::floor(opt / 5.0)) * 5;
    fmc_->PerfPhaseWords[1] = recMax;
}

void CPerformanceManager::UpdateApproachSpeeds() {
    // Until the first STAR slot is 2 or higher, neither the arrival targets nor the approach speed
    // is updated from here.
    if (!(route_->GetFirstStarSlot() >= 2)) return;
    SetArrivalTargetSpeeds();
    ComputeApproachSpeed();
}

void CPerformanceManager::SetArrivalTargetSpeeds() {
    CWayPoint* destination = route_->GetDestinationWayPoint();
    const CWayPoint* ils = route_->GetIlsInterceptWayPoint();
    // Both waypoints are needed before anything is written; the deceleration waypoint is optional.
    if (!destination || !ils) return;
    destination->SetTgtCas(ils->GetTgtCas());
    if (CWayPoint* decel = route_->FindWayPointByType(ILS_DECEL_WAYPOINT)) decel->SetTgtCas(kApproachDecelSpeed);
}

void CPerformanceManager::SetApproachSpeed(double speed) {
    // A rejected entry leaves the earlier speed and its flag as they were. Once set, the flag
    // stops ComputeApproachSpeed from replacing a valid entry with its own result.
    if (!fmc_ || !std::isfinite(speed) || speed <= 0.0) return;
    fmc_->Vapp = speed;
    fmc_->VappEntered = 1;
}

void CPerformanceManager::ClearApproachSpeed() {
    if (!fmc_) return;
    // The flag has to fall before the recomputation, or the entered speed would stay in Vapp.
    fmc_->VappEntered = 0;
    ComputeApproachSpeed();
}

double CPerformanceManager::LandingWindCorrection() const {
    const CWayPoint* ils = route_ ? route_->GetIlsInterceptWayPoint() : nullptr;
    const double course = ils ? ils->GetCourse() : static_cast<double>(fmc_->FmsInput.heading);
    // The reciprocal turns the direction the wind comes from into the one it blows towards, so a
    // headwind has a negative along part. Without an ILS intercept waypoint the present heading
    // serves as the course.
    AlongAcrossRecord r{FiniteOr(fmc_->LandingWindSpeed), GetReciprocal(FiniteOr(fmc_->LandingWindDirection)),
                        FiniteOr(course), 0.0, 0.0};
    ResolveAlongAcross(&r);
    const double headwind = -FiniteOr(r.along);
    // A third of the headwind, within limits: 15 m/s gives about 5 m/s, calm or a tailwind gives
    // the minimum of 2.5722, and from about 23.2 m/s the maximum applies.
    return Limit(kMinWindCorrection, 0.333 * headwind, kMaxWindCorrection);
}

void CPerformanceManager::ComputeApproachSpeed() {
    if (!fmc_) return;
    // Without a landing weight both speeds become -1, an entered Vapp included, and ApproachSpeeds
    // keeps its earlier values.
    if (!(landingWeight_ >= 1.0)) {
        fmc_->Vapp = fmc_->VlsApp = -1.0;
        return;
    }
    const double correction = LandingWindCorrection();
    const double stall3 = narrowBody_ ? charSpd_.GetVs1gNarrow(20.0, landingWeight_, 0.0)
                                      : charSpd_.GetVs1gWide(22.0, landingWeight_);
    const double stallFull = narrowBody_ ? charSpd_.GetVs1gNarrow(40.0, landingWeight_, 0.0)
                                         : charSpd_.GetVs1gWide(32.0, landingWeight_);
    // Example: a stall speed of 60 m/s gives a VLS of 73.8 m/s, and in calm wind an approach speed
    // of about 76.4 m/s. The wind correction goes into the approach speeds only, not into VlsApp.
    const double vls3 = kVlsFactor * stall3;
    const double vlsFull = kVlsFactor * stallFull;
    fmc_->ApproachSpeeds[0] = vls3 + correction;
    fmc_->ApproachSpeeds[1] = vlsFull + correction;
    fmc_->VlsApp = fmc_->Config3 ? vls3 : vlsFull;
    if (!fmc_->VappEntered) fmc_->Vapp = fmc_->Config3 ? fmc_->ApproachSpeeds[0] : fmc_->ApproachSpeeds[1];
}

void CPerformanceManager::DefaultSpeedLimits() {
    if (fmc_) fmc_->SpeedLimits = {kSpeedLimit, kSpeedLimitAltitude, kSpeedLimit, kSpeedLimitAltitude};
}

void CPerformanceManager::SetMinimumSpeed(double speed) {
    // This is the lower limit of green dot in both body types; a negative value or one that is no
    // number leaves the earlier limit in force.
    if (std::isfinite(speed) && speed >= 0.0) minimumSpeed_ = speed;
}

double CPerformanceManager::GetSpeedPlus15(double weight, bool flag) {
    // For the wide body the result is -1, which a caller has to tell apart from a speed.
    return narrowBody_ ? narrowTables_.GetSpeedPlus15(flag, weight) * kKnotsToMs : -1.0;
}

double CPerformanceManager::GetSlatRetractionSpeed(double weight) {
    return narrowBody_ ? narrowTables_.GetSSpeed(weight) * kKnotsToMs : -1.0;
}
