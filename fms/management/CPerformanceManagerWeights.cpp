// CPerformanceManager: the zero-fuel weight, the gross weight with its CG,
// the take-off and landing weights. Entries are tonnes; everything inside is
// kilograms.
#include <algorithm>
#include <cmath>

#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "FiniteField.h"

namespace {
constexpr double kDefaultZfw = 128950.0;        // kg
constexpr double kWeightChangeMargin = 100.0;   // kg
constexpr double kFuelPerMetre = 0.0085;        // kg of estimated fuel per metre of route
constexpr double kMinBurnInterval = 0.0001;     // s

// An entered mass or CG: a finite value not below 0.
bool Usable(double v) { return std::isfinite(v) && v >= 0.0; }
}  // namespace

void CPerformanceManager::DefaultWeights() {
    zfw_ = kDefaultZfw;
    fuel_ = grossWeight_ = landingWeight_ = enteredBlock_ = cgOffset_ = 0.0;
    cgOffsetPending_ = false;
}

void CPerformanceManager::SetZeroFuelWeight(double tonnes) {
    if (!fmc_ || !Usable(tonnes)) return;
    zfw_ = tonnes * 1000.0;
    fmc_->ZeroFuelWeight = zfw_;
    UpdateWeightsFromFuel();
}

void CPerformanceManager::SetZeroFuelWeightCg(double percent) {
    if (!fmc_ || !std::isfinite(percent)) return;
    fmc_->ZeroFuelWeightCg = percent;
    UpdateWeightsFromFuel();
}

void CPerformanceManager::SetGrossWeight(double tonnes) {
    if (!fmc_ || !Usable(tonnes)) return;
    grossWeight_ = tonnes * 1000.0;
    fmc_->ZeroFuelWeight = grossWeight_ - fuel_;
    fmc_->GrossWeight = grossWeight_;
    fmc_->GrossWeightValid = 1;
}

// The sensed CG: the weight-and-balance computer's, which the input block
// holds as 0 while the bus carries none (the narrow-body computer is
// unpowered while no engine runs or starts). 0 is no CG: the last one the
// bus carried stands for it, 0 before any.
double CPerformanceManager::SensedCg() {
    const double bus = FiniteOr(fmc_->FmsInput.centreOfGravity);
    if (bus != 0.0) sensedCg_ = bus;
    return sensedCg_;
}

void CPerformanceManager::SetGrossWeightCg(double percent) {
    if (!fmc_ || !std::isfinite(percent)) return;
    const double sensed = SensedCg();
    // Entered before any CG was sensed, the entry is the plan's CG until
    // one is, and then its offset from that one.
    cgOffsetPending_ = sensed == 0.0;
    cgOffset_ = cgOffsetPending_ ? 0.0 : percent - sensed;
    fmc_->GrossWeightCg = percent;
    UpdateGrossWeightCg();
    UpdateWeightsFromFuel();
}

void CPerformanceManager::UpdateGrossWeightCg() {
    if (!fmc_) return;
    const double sensed = SensedCg();
    if (sensed != 0.0) {
        if (cgOffsetPending_) cgOffset_ = FiniteOr(fmc_->GrossWeightCg) - sensed;
        cgOffsetPending_ = false;
        fmc_->GrossWeightCg = sensed + cgOffset_;
    }
    fmc_->GrossWeightCgValid = 1;
}

double CPerformanceManager::GetTakeOffWeight() const { return fmc_ ? fmc_->TakeOffWeight : 0.0; }
double CPerformanceManager::GetLandingWeight() const { return fmc_ ? fmc_->LandingWeight : 0.0; }
double CPerformanceManager::GetGrossWeight() const { return fmc_ ? fmc_->GrossWeight : 0.0; }
double CPerformanceManager::GetGrossWeightCg() const { return fmc_ ? fmc_->GrossWeightCg : 0.0; }

double CPerformanceManager::EstimateFuelFromDistance() {
    if (!route_) return 0.0;
    const double distance = route_->GetTotalDistance();
    return std::isfinite(distance) && distance > 0.0 ? kFuelPerMetre * distance : 0.0;
}

void CPerformanceManager::UpdateWeightsFromFuel() {
    if (!fmc_ || !route_ || fmc_->FmsInput.fmgsPhase != CPhaseOfFlight::FMS_POF_PREFLIGHT) return;
    if (!fmc_->BlockFuel.Valid) fuel_ = EstimateFuelFromDistance();
    grossWeight_ = zfw_ + fuel_;
    // Compared with the ZFW plus fuel of the last update (the manager's gross
    // weight becomes the take-off weight below, which would differ by the
    // taxi fuel and raise the reason at every update).
    if (std::fabs(grossWeight_ - previousGrossWeight_) > kWeightChangeMargin) weightChanged_ = 1;
    previousGrossWeight_ = grossWeight_;
    zfwPlusFuel_ = zfw_ + fuel_;
    fmc_->WeightSpeeds[0] = fuel_;
    // The gross weight is refreshed before the take-off weight is taken from
    // it: after a ZFW entry it would otherwise still be the old one.
    fmc_->GrossWeight = fmc_->ZeroFuelWeight + fmc_->FuelOnBoard;
    fmc_->TakeOffWeight = fmc_->GrossWeight - fmc_->TaxiFuel;
    if (const CWayPoint* destination = route_->GetDestinationWayPoint())
        fmc_->LandingWeight = destination->GetFuelOnBoard() + fmc_->ZeroFuelWeight;
    fuel_ = fmc_->FuelOnBoard;
    grossWeight_ = fmc_->TakeOffWeight;
    landingWeight_ = fmc_->LandingWeight;
    enteredBlock_ = fmc_->BlockFuelValue;
    zfw_ = fmc_->ZeroFuelWeight;
    zfwPlusFuel_ = zfw_ + fuel_;
    fmc_->WeightSpeeds[0] = fuel_;
}

void CPerformanceManager::UpdateWeights() {
    if (!fmc_ || !route_) return;
    const CWayPoint* destination = route_->GetDestinationWayPoint();
    const double destinationFuel = destination ? destination->GetFuelOnBoard() : 0.0;
    fuel_ = fmc_->FuelOnBoard;
    zfw_ = fmc_->ZeroFuelWeight;
    zfwPlusFuel_ = zfw_ + fuel_;
    fmc_->TakeOffWeight = fmc_->GrossWeight - fmc_->TaxiFuel;
    fmc_->LandingWeight = destinationFuel + fmc_->ZeroFuelWeight;
    grossWeight_ = fmc_->TakeOffWeight;
    landingWeight_ = fmc_->LandingWeight;
    enteredBlock_ = fmc_->BlockFuelValue;
}

bool CPerformanceManager::BurnsGrossWeight(std::uint32_t phase) {
    return phase != CPhaseOfFlight::FMS_POF_UNDETERMINED && phase != CPhaseOfFlight::FMS_POF_PREFLIGHT &&
           phase != CPhaseOfFlight::FMS_POF_DONE;
}

bool CPerformanceManager::UpdateGrossWeightBurn(double dt, double speedFactor) {
    if (!fmc_) return false;
    if (!BurnsGrossWeight(fmc_->FmsInput.fmgsPhase)) {
        fmc_->GrossWeight = fmc_->ZeroFuelWeight + fmc_->FuelOnBoard;
        return true;
    }
    if (!(dt >= kMinBurnInterval)) return false;
    UpdateGrossWeightCg();
    // Burnt down from the weight there is: a plan never given a weight
    // (0 kg) keeps none, never one below nothing.
    fmc_->GrossWeight = std::max(0.0, FiniteOr(fmc_->GrossWeight) - SensedBurn(dt, speedFactor));
    return true;
}

void CPerformanceManager::WeightsFromFuelPlan() {
    fmc_->WeightSpeeds[0] = fmc_->FuelOnBoard;
    zfwPlusFuel_ = fmc_->FuelOnBoard + zfw_;
    fuel_ = fmc_->FuelOnBoard;
}

void CPerformanceManager::CopyWeightRecord(double out[6]) const {
    if (!out) return;
    out[0] = zfw_;
    out[1] = fuel_;
    out[2] = grossWeight_;
    out[3] = landingWeight_;
    out[4] = enteredBlock_;
    out[5] = zfwPlusFuel_;
}
