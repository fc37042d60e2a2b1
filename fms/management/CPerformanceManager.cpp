#include "CPerformanceManager.h"

#include <cmath>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr int kSteps = 4;
constexpr double kDefaultHoldFlow = 2.5;  // kg/s, 9000 kg/h
constexpr double kTimeToExitFuel = 200.0;
constexpr double kMinAlternateDistance = 10.0;
constexpr double kSpeedLimit = 128.61140834636595;           // 250 kt
constexpr double kSpeedLimitAltitude = 3048.0000000121922;  // 10,000 ft

// Wide-body flow per engine, kg/h, by waypoint phase (cruise until the
// fuel-burn tables come with the performance model).
double PhaseFlow(int phase) {
    switch (phase) {
        case 0: return 8000.0;
        case 1: return 80.0;
        case 2: return 7800.0;
        case 3: return 2800.0;
        case 4: return 500.0;
        case 5: return 2800.0;
        case 7: return 2500.0;
        case 8: return 50.0;
        default: return 0.0;
    }
}
}  // namespace

CPerformanceManager::CPerformanceManager() : fmc_(nullptr), routePerf_(nullptr), route_(nullptr) {}

void CPerformanceManager::Initialise(FmcSharedData* fmc, RoutePerfData* routePerf, CRouteManager* route) {
    fmc_ = fmc;
    routePerf_ = routePerf;
    route_ = route;
    ResetPerformance();
}

void CPerformanceManager::ResetPerformance() {
    if (fmc_) fmc_->SpeedLimits = {kSpeedLimit, kSpeedLimitAltitude, kSpeedLimit, kSpeedLimitAltitude};
}

namespace {
// kg/s of the sensed fuel flow (kg/h); 0 when it is no number or negative.
double SensedFlow(const FmcSharedData& d) {
    const double flow = d.FmsInput.totalFuelFlow;
    return std::isfinite(flow) && flow > 0.0 ? flow / 3600.0 : 0.0;
}
double Burnt(const FmcSharedData& d, double dt, double speedFactor) {
    const double factor = std::isfinite(speedFactor) ? Limit(0.0, speedFactor, 100.0) : 1.0;
    return SensedFlow(d) * dt * factor;
}
}  // namespace

bool CPerformanceManager::UpdateFuelBurn(double dt, double speedFactor) {
    if (!fmc_ || !(dt >= 0.0001)) return false;
    const double sensed = fmc_->FmsInput.totalFuelQuantity;
    fmc_->FuelOnBoardAtStart = std::isfinite(sensed) ? sensed : 0.0;
    const double fuel = std::isfinite(fmc_->FuelOnBoard) ? fmc_->FuelOnBoard : 0.0;
    fmc_->FuelOnBoard = Limit(0.0, fuel - Burnt(*fmc_, dt, speedFactor), 111000.0);
    return true;
}

bool CPerformanceManager::UpdateGrossWeightBurn(double dt, double speedFactor) {
    if (!fmc_) return false;
    const std::uint32_t phase = fmc_->FmsInput.fmgsPhase;
    if (phase == 0 || phase == 1 || phase == 8) {
        fmc_->GrossWeight = fmc_->ZeroFuelWeight + fmc_->FuelOnBoard;
        return true;
    }
    if (!(dt >= 0.0001)) return false;
    const double weight = std::isfinite(fmc_->GrossWeight) ? fmc_->GrossWeight : 0.0;
    fmc_->GrossWeight = weight - Burnt(*fmc_, dt, speedFactor);
    return true;
}

bool CPerformanceManager::TakeScratchPadMessage(char* out, int size, int* colour) {
    if (!out || size < 1 || !message_[0]) return false;
    CopyText(out, message_, size);
    if (colour) *colour = messageColour_;
    message_[0] = '\0';
    return true;
}

void CPerformanceManager::ClearStep(int line, double altitude, bool failed) {
    if (!fmc_ || !route_) return;
    const int i = LimitInt(0, line, kSteps - 1);
    log_.Log("CPerformanceManager::ClearStep-> Clearing Step Alt %d", line);
    const double fallback = i >= 1 ? fmc_->Steps[i - 1].Altitude : (altitude >= 1.0 ? altitude : fmc_->CruiseAltitude);
    for (int s = 0; s < route_->GetNumberOfWayPoints(); ++s) {
        CWayPoint* w = route_->GetWayPoint(s);
        if (!w || w->GetStepId() != i) continue;
        if (i >= 1) {
            w->SetStep(i, fallback);
            log_.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to %f", w->GetIdent(), fallback);
        } else if (failed) {
            w->RemoveStep(0, fallback);
            log_.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f (failed Step)", w->GetIdent(),
                     fallback);
        } else {
            w->ClearStep();
            w->SetTgtAlt(fallback);
            log_.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f", w->GetIdent(), fallback);
        }
    }
    if (!failed) route_->DeleteThisWayPoint(fmc_->Steps[i].WaypointId);
    if (i < kSteps - 1) {
        const int nextId = fmc_->Steps[i + 1].WaypointId;
        if (CWayPoint* next = nextId >= 0 ? route_->AcquireWayPoint(nextId) : nullptr) {
            next->SetTgtAlt(fallback);
            next->SetFlightLevelAlt(fallback);
            next->SetPredictedAlt(fallback);
        }
    }
}

void CPerformanceManager::ComputeHoldExitTime() {
    if (!fmc_) return;
    const bool holding = fmc_->Hold.InHold != 0;
    double flow = holding ? fmc_->FmsInput.totalFuelFlow / 3600.0 : kDefaultHoldFlow;
    if (!(flow > 0.0)) flow = kDefaultHoldFlow;
    const double extra = fmc_->ExtraFuel.Fuel;
    if (!(extra >= 0.0)) {
        fmc_->HoldExitFuel = -2.0;
        fmc_->HoldExitTime = 0;
        return;
    }
    fmc_->HoldExitFuel = fmc_->FuelOnBoard - extra;
    const double exit = static_cast<double>(fmc_->FmsInput.clockTime & 0x7fffffffu) + std::floor(extra / flow);
    fmc_->HoldExitTime = static_cast<int>(Limit(0.0, exit, 2147483647.0));
    if (holding && extra < kTimeToExitFuel)
        for (TypeOneMessageEntry& m : fmc_->TypeOneMessage) {
            CopyText(m.Text, "TIME TO EXIT", 25);
            m.Colour = 1;
            m.Pending = 1;
        }
}

void CPerformanceManager::EstimateAlternateFuel(double distance) {
    if (!fmc_ || fmc_->AlternateFuel.FuelEntered || !(distance >= kMinAlternateDistance)) return;
    const double greenDot = fmc_->GreenDot[0];
    if (!(greenDot >= 1.0)) return;  // no speed to fly the alternate leg at
    const double weight = fmc_->LandingWeight;
    const double climb = FuelFlowModel({2, weight, greenDot, 3000.0, 0.4});
    const double cruise = FuelFlowModel({3, weight, greenDot, 5000.0, 0.77});
    const double descent = FuelFlowModel({4, weight, 1.2 * greenDot, 5000.0, 0.7});
    const double t = 900.0 * Limit(0.0, distance / 50000.0, 1.0);
    double fuel;
    if (distance < 50000.0) {
        fuel = cruise * t;
    } else if (distance < 100000.0) {
        fuel = climb * t + descent * t;
    } else {
        const double cruiseTime = Limit(0.0, distance / (1.2 * greenDot) - 2.0 * t, 10000000.0);
        fuel = climb * t + cruise * cruiseTime + descent * t;
    }
    fmc_->AlternateFuel.Fuel = fuel;
    fmc_->AlternateFuel.Time = FuelToTime(fuel, true);
}

double CPerformanceManager::FuelFlowModel(const FuelFlowRecord& r) {
    const double factor = Limit(0.7, 1.0 - r.altitude / 1000.0 * 0.03, 1.0);
    return 2.0 * PhaseFlow(r.phase) * factor / 3600.0;
}

int CPerformanceManager::FuelToTime(double fuel, bool reserve) {
    if (!(fuel >= 1.0)) return 0;
    const double a = reserve ? 5000.0 : 10000.0;
    const double b = reserve ? 4000.0 : 7000.0;
    const double c = reserve ? 0.5 : 2.0;
    const double hours = Limit(0.0, Limit(0.0, fuel - a - b - 5000.0, 111000.0) / 7000.0 + c, 16.0);
    const int whole = static_cast<int>(hours);
    return whole * 100 + static_cast<int>((hours - whole) * 60.0);
}
