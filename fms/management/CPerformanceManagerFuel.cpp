// CPerformanceManager: the fuel plan of the flight plan (block, taxi, trip,
// route reserve, alternate, final reserve, extra), the planning machine that
// walks the planned waypoints, the fuel on board at each waypoint, the
// fuel-flow model, the fuel burn and the hold exit.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"
#include "FiniteField.h"

namespace {
constexpr double kDefaultTaxiFuel = 200.0;   // kg
constexpr double kDefaultFinalFuel = 1000.0;  // kg
constexpr double kMinTripFuel = 100.0;       // kg; a plan starts from 10,000 kg below it
constexpr double kStartTripFuel = 10000.0;
constexpr double kMaxLegTime = 7000.0;       // s
constexpr double kWideHoldFlow = 2.5;        // kg/s, 9000 kg/h
constexpr double kNarrowHoldFlow = 10.0 / 9.0;  // kg/s, 4000 kg/h
constexpr double kTimeToExitFuel = 200.0;    // kg
constexpr double kMinAlternateDistance = 10.0;  // m
constexpr double kWideFinalRate = 4000.0;    // kg/h
constexpr double kNarrowFinalRate = 1400.0;  // kg/h
constexpr double kMinBurnInterval = 0.0001;  // s
constexpr int kMaxPlanFailures = 20;

// The planning words.
enum { kTripTime = FmcSharedData::kPlanningTripTime, kState = FmcSharedData::kPlanningState, kIndex = 2, kCount = 3, kFailures = 4, kPasses = 5 };
// PlanFuel acts on one state per call. kStart clears the counters, kPlanning handles a single
// waypoint, kDone refreshes the sums on each further call, and kFailed counts calls until it falls
// back to kIdle, where nothing happens. PlanFuel itself has no way out of kDone.
enum { kIdle = 0, kStart = 1, kPlanning = 2, kDone = 3, kFailed = 4 };

// An HHMM time of hours, to the nearest minute.
int HhmmOfHours(double hours) {
    // Rounding to whole minutes comes before the split into hours and minutes, so a minute field
    // of 60 cannot appear: 1.995 h is 119.7 min, rounds to 120 and gives 200, not 160.
    const int minutes = static_cast<int>(std::lround(Limit(0.0, hours, 99.0) * 60.0));
    return minutes / 60 * 100 + minutes % 60;
}

// The predicted flight time of the plan as HHMM: from the time of its first
// waypoint to the destination's ETA, the times the F-PLN shows; 0 while the
// legs are not timed.
int PredictedTripTime(CRouteManager& route) {
    const CWayPoint* first = route.GetWayPoint(0);
    const CWayPoint* destination = route.GetDestinationWayPoint();
    // An ETA of zero or less counts as not timed, and a destination ETA before the first
    // waypoint's also gives 0 rather than a negative time.
    if (!first || !destination || first->GetEta() <= 0 || destination->GetEta() < first->GetEta()) return 0;
    return HhmmOfHours((destination->GetEta() - first->GetEta()) / 3600.0);
}
}  // namespace

// Reverses the HHMM packing: 130 gives 1 + 30/60 = 1.5 h. The first division is an integer one and
// must stay so.
double CPerformanceManager::HoursOf(int hhmm) { return hhmm / 100 + (hhmm % 100) / 60.0; }

// Turns the sensed flow in kg/h into the kilograms burnt in dt seconds, scaled by the speed
// factor: 3600 kg/h over 0.5 s at factor 4 is 2 kg. A non-finite factor counts as 1, and a flow
// that is non-finite, zero or negative burns nothing, so bad input cannot add fuel.
double CPerformanceManager::SensedBurn(double dt, double speedFactor) const {
    const double flow = fmc_->FmsInput.totalFuelFlow;
    const double factor = std::isfinite(speedFactor) ? Limit(0.0, speedFactor, 100.0) : 1.0;
    return std::isfinite(flow) && flow > 0.0 ? flow / 3600.0 * dt * factor : 0.0;
}

// ---- Entries --------------------------------------------------------------------------------

void CPerformanceManager::SetBlockFuel(double tonnes) {
    // A rejected entry leaves the old plan untouched; the comparisons alone would let NaN through,
    // hence the isfinite test.
    if (!fmc_ || !std::isfinite(tonnes) || tonnes < 0.0) return;
    const double fuel = Limit(0.0, tonnes, kMaxFuel / 1000.0) * 1000.0;
    fmc_->FuelOnBoard = fuel;
    fuel_ = enteredBlock_ = fuel;
    fmc_->BlockFuelValue = fuel;
    RecomputeFuelIfValid();
    UpdateWeightsFromFuel();
}

// Unlike SetBlockFuel this neither caps the fuel nor touches BlockFuelValue and enteredBlock_, so
// the in-flight extra fuel, which starts from BlockFuelValue, does not follow it.
void CPerformanceManager::SetBlockFuelUnlimited(double tonnes) {
    if (!fmc_ || !std::isfinite(tonnes) || tonnes < 0.0) return;
    fmc_->FuelOnBoard = tonnes * 1000.0;
    fuel_ = fmc_->FuelOnBoard;
    RecomputeFuelIfValid();
    UpdateWeightsFromFuel();
}

double CPerformanceManager::GetBlockFuel() const { return fmc_ ? fmc_->FuelOnBoard : 0.0; }

// Only stores the value. The waypoint predictions take it up at the next
// UpdateFuelOnBoardPredictions, and the sums when they are next computed.
void CPerformanceManager::SetTaxiFuel(double tonnes) {
    if (!fmc_ || !std::isfinite(tonnes) || tonnes < 0.0) return;
    fmc_->TaxiFuel = tonnes * 1000.0;
}

// The value is a percentage of the trip fuel or a fuel in tonnes, and RouteReserveEntered records
// which: 1 for percent, 0 for fuel. With a trip fuel of 10,000 kg, 5 percent stores 500 kg, and
// 0.5 t stores 500 kg and derives 5 percent.
void CPerformanceManager::SetRouteReserve(double value, bool percent) {
    if (!fmc_ || !std::isfinite(value) || value < 0.0) return;
    if (percent) {
        fmc_->RouteReserve = value / 100.0 * fmc_->TripFuel;
        fmc_->RouteReservePercent = value;
        fmc_->RouteReserveEntered = 1;
        return;
    }
    fmc_->RouteReserve = value * 1000.0;
    fmc_->RouteReserveEntered = 0;
    // The percentage needs a usable divisor: the trip fuel first, else the block fuel, else -1 to
    // mark that there is none. The thresholds also keep the division away from zero.
    if (fmc_->TripFuel > kMinTripFuel)
        fmc_->RouteReservePercent = fmc_->RouteReserve / fmc_->TripFuel * 100.0;
    else if (fmc_->BlockFuelValue > kMinTripFuel)
        fmc_->RouteReservePercent = fmc_->RouteReserve / fmc_->BlockFuelValue * 100.0;
    else
        fmc_->RouteReservePercent = -1.0;
}

// Enters the stored reserve again so that the derived half follows a changed trip fuel: a
// percentage gets new kilograms, a fuel gets a new percentage. The fuel is stored in kg, while the
// setter takes tonnes.
void CPerformanceManager::ApplyRouteReserveEntry() {
    if (fmc_->RouteReserveEntered)
        SetRouteReserve(fmc_->RouteReservePercent, true);
    else
        SetRouteReserve(fmc_->RouteReserve / 1000.0, false);
}

void CPerformanceManager::SetAlternateFuel(double tonnes) {
    if (!fmc_ || !std::isfinite(tonnes) || tonnes < 0.0) return;
    char ident[sizeof fmc_->Alternate.Selected.Ident + 1];
    CopyText(ident, fmc_->Alternate.Selected.Ident, sizeof ident);
    if (EqualIgnoringBlanks(ident, "") || EqualIgnoringBlanks(ident, "NONE")) return;
    fmc_->AlternateFuel.Fuel = tonnes * 1000.0;
    // This flag makes EstimateAlternateFuel leave the crew's figure alone until ClearAlternateFuel
    // resets it. The time of -1 drops any time worked out for the earlier fuel.
    fmc_->AlternateFuel.FuelEntered = 1;
    fmc_->AlternateFuel.TimeEntered = 0;
    fmc_->AlternateFuel.Time = -1;
}

void CPerformanceManager::ClearAlternateFuel() {
    if (!fmc_) return;
    fmc_->AlternateFuel.Fuel = 0.0;
    fmc_->AlternateFuel.FuelEntered = fmc_->AlternateFuel.TimeEntered = 0;
    fmc_->AlternateFuel.Time = -1;
}

// The value is in hours when time is set, otherwise in tonnes. Both entry flags are cleared first,
// so at most one of them is set afterwards.
void CPerformanceManager::SetFinalFuel(double value, bool time) {
    if (!fmc_ || !std::isfinite(value) || value < 0.0) return;
    FuelTimeEntry& final = fmc_->FinalFuel;
    final.FuelEntered = final.TimeEntered = 0;
    if (time && !narrowBody_) {
        // The wide-body reserve time of a fuel is 0.5 h below 14,000 kg, so no
        // fuel answers a shorter time: the entered time stands at 4,000 kg/h.
        final.Fuel = value * kWideFinalRate;
        final.Time = HhmmOfHours(value);
        final.TimeEntered = 1;
        return;
    }
    double fuel;
    if (time) {
        fuel = value * kNarrowFinalRate;
        // Corrects the fuel until FuelToTime gives back the entered time. For 0.75 h the start is
        // 1050 kg, which reads as 40 minutes; the corrections give about 1167, 1213 and 1237 kg,
        // which reads as 45 minutes, and the last two rounds then add nothing.
        for (int i = 0; i < 5; ++i) fuel += kNarrowFinalRate * (value - HoursOf(FuelToTime(fuel, true)));
        final.TimeEntered = 1;
    } else {
        fuel = value * 1000.0;
        final.FuelEntered = 1;
    }
    final.Time = FuelToTime(fuel, true);
    final.Fuel = fuel;
}

void CPerformanceManager::DefaultFuelPlan() {
    if (!fmc_) return;
    // The clearing relies on the declaration order in the shared data: everything from FuelOnBoard
    // through RouteReserveEntered is zeroed as raw bytes. A member placed between them is wiped
    // too, and must be plain data. The defaults have to be written after this.
    auto* first = reinterpret_cast<unsigned char*>(&fmc_->FuelOnBoard);
    auto* last = reinterpret_cast<unsigned char*>(&fmc_->RouteReserveEntered) + sizeof fmc_->RouteReserveEntered;
    std::memset(first, 0, static_cast<std::size_t>(last - first));
    fmc_->TaxiFuel = kDefaultTaxiFuel;
    fmc_->FinalFuel.Fuel = kDefaultFinalFuel;
    fmc_->FinalFuel.Time = 0;
    fmc_->AlternateFuel.Fuel = 0.0;
    fmc_->AlternateFuel.Time = 0;
    fmc_->AlternateFuel.FuelEntered = fmc_->AlternateFuel.TimeEntered = 0;
}

// ---- Fuel flow and time ---------------------------------------------------------------------

double CPerformanceManager::FuelFlowModel(const FuelFlowRecord& r) {
    // The result is in kg/s, since callers multiply it by seconds. Phase 3 reads the performance
    // tables by weight, altitude and Mach; the other phases scale one figure per phase.
    const double altitude = FiniteOr(r.altitude);
    if (r.phase == 3)
        return narrowBody_ ? narrowTables_.GetFuelFlow(r.weight, altitude, r.mach)
                           : wideTables_.GetFuelFlow(r.weight, altitude, r.mach);
    // Phase 6 and numbers outside 0 to 8 share entry 9, which also keeps the index within the
    // table.
    const bool known = r.phase >= 0 && r.phase <= 8 && r.phase != 6;
    const double table = known ? phaseFlow_[r.phase] : phaseFlow_[9];
    if (!narrowBody_) {
        // Three percent less flow per 1000 m, down to 0.7 from 10,000 m upwards; 5000 m gives
        // 0.85.
        const double factor = Limit(0.7, 1.0 - altitude / 1000.0 * 0.03, 1.0);
        return 2.0 * table * factor / 3600.0;
    }
    // The weight acts by its square: 72,000 kg gives 0.8 and so 0.64 of the table figure. Phase 4
    // and unknown phases use the table figure without it. The factor is kept in a member, so each
    // call that gets here overwrites it.
    narrowWeightFactor_ = Limit(0.2, FiniteOr(r.weight) / 90000.0, 1.0);
    double base = table * narrowWeightFactor_ * narrowWeightFactor_;
    if (r.phase == 4 || !known) base = table;
    const double flow = base * flowScale_ - 0.138 * altitude;
    return 2.0 * flow / 3600.0;
}

// Gives HHMM with the minutes cut off, not rounded as in HhmmOfHours. Wide-body, reserve: 21,000
// kg is 7000/7000 + 0.5 = 1.5 h, or 130. Narrow-body, reserve: 1000 kg is 0.41 + 0.25 = 0.66 h, or
// 39. Fuel under 1 kg, negative or NaN gives 0.
int CPerformanceManager::FuelToTime(double fuel, bool reserve) const {
    if (!(fuel >= 1.0)) return 0;
    double hours;
    if (!narrowBody_) {
        const double a = reserve ? 5000.0 : 10000.0;
        const double b = reserve ? 4000.0 : 7000.0;
        const double c = reserve ? 0.5 : 2.0;
        hours = Limit(0.0, Limit(0.0, fuel - a - b - 5000.0, kMaxFuel) / 7000.0 + c, 16.0);
    } else {
        hours = Limit(0.0, fuel / 1000.0 * 0.41 + (reserve ? 0.25 : 0.0), 7.0);
    }
    const int whole = static_cast<int>(hours);
    return whole * 100 + static_cast<int>((hours - whole) * 60.0);
}

// ---- The planning machine -----------------------------------------------------------------

void CPerformanceManager::PlanFuel() {
    std::int32_t* words = fmc_->FuelPlanningWords;
    switch (words[kState]) {
        case kStart:
            fmc_->BlockFuelComputed = 0.0;
            words[kFailures] = words[kPasses] = words[kIndex] = 0;
            // The count is taken once for the whole plan. If the route then loses a waypoint,
            // PlanWaypointFuel finds none at that index and the plan fails.
            words[kCount] = GetLastPredictionSlot();
            log_.WriteLine(
                "============== CPerformanceManager::PlanFuel ================> Planning Started ===========>");
            words[kState] = kPlanning;
            break;
        case kPlanning:
            // A failing step has already written kFailed and returns false, so the state must not
            // be set here in that case.
            if (PlanFuelStep()) words[kState] = kDone;
            break;
        case kDone:
            // PlanFuelStep raises the lockout at every step; it is released on the first call
            // after the plan has ended, whether done or failed.
            fmc_->PerfLockout = 0;
            ComputeFuelSum();
            RecomputeFuelIfValid();
            break;
        case kFailed:
            // The crew's block fuel stays; the state tells the pages the plan failed.
            fmc_->PerfLockout = 0;
            words[kFailures] = LimitInt(0, words[kFailures], kMaxPlanFailures) + 1;
            // The count starts at 0 and the limit is 20, so the failed state stays for 21 calls
            // before the machine goes idle.
            if (words[kFailures] > kMaxPlanFailures) words[kState] = kIdle;
            break;
        default: break;
    }
}

bool CPerformanceManager::PlanFuelStep() {
    std::int32_t* words = fmc_->FuelPlanningWords;
    fmc_->PerfLockout = 1;
    // Written as a negated comparison so that NaN is replaced too. The starting figure stands
    // until the end of the pass, when ComputeTripFuel puts the sum of the legs in its place.
    if (!(fmc_->TripFuel >= kMinTripFuel)) fmc_->TripFuel = kStartTripFuel;
    if (words[kIndex] == 0) {
        log_.WriteLine("");
        log_.Log("   Trip     : %10.3f", fmc_->TripFuel);
        log_.Log("   Block    : %10.3f", fmc_->BlockFuelValue);
        log_.Log("   Rsv\t\t : %10.3f", fmc_->RouteReserve);
        log_.Log("   Final\t : %10.3f", fmc_->FinalFuel.Fuel);
        log_.Log("   Alternate: %10.3f", fmc_->AlternateFuel.Fuel);
        log_.Log("   Taxi\t : %10.3f", fmc_->TaxiFuel);
        log_.WriteLine("");
        log_.WriteLine("   Name         Br      Time         Segmnt     WptFob      TripCalc    Trip ");
    }
    if (!PlanWaypointFuel(words[kIndex], false)) {
        words[kState] = kFailed;
        return false;
    }
    if (++words[kIndex] >= words[kCount]) {
        // Flow depends on weight, weight on the fuel on board, and that on the flow, so the plan
        // is repeated. Each pass ends by making the computed sum the block fuel, which rewrites
        // the fuel at the waypoints for the next pass to weigh.
        words[kPasses] = LimitInt(0, words[kPasses], kPlanningPasses) + 1;
        words[kIndex] = 0;
        ComputeTripFuel();
        ComputeFuelSum();
        SetBlockFuel(fmc_->BlockFuelComputed / 1000.0);
        RecomputeFuelIfValid();
    }
    if (words[kPasses] >= kPlanningPasses) {
        words[kState] = kDone;
        return true;
    }
    return false;
}

bool CPerformanceManager::PlanWaypointFuel(int index, bool segmentOnly) {
    CWayPoint* w = route_ ? route_->GetWayPoint(index) : nullptr;
    // False stops the whole plan, as it does for the discontinuity and temporary waypoints below;
    // true without a leg burn merely passes over the waypoint.
    if (!w) return false;
    switch (w->GetType()) {
        case FIRST_WAYPOINT:
        case DISC_WAYPOINT:
        case TEMPORAY_WAYPOINT:
        case TEMP_SID_WAYPOINT:
        case TEMP_STAR_WAYPOINT:
        case TEMP_HOLD_WAYPOINT:
        case TEMP_DECCEL_WAYPOINT: return false;
        case END_WAYPOINT:
        case END_OF_ROUTE_WAYPOINT:
        case ALTN_ORIGIN_WAYPOINT:
        case PRESENT_POS_WAYPOINT:
        case END_OF_ALTN_RTE_WPT: return true;
        case END_RWY_WAYPOINT: runwayEndFuel_ = w->GetFuelOnBoard(); return true;
        case ALTERNATE_WAYPOINT: alternateLegFuel_ = w->GetFuelOnBoard(); return true;
        default: break;
    }
    const double tas = w->GetTgtVtas();
    const double altitude = FiniteOr(w->GetPredictedAlt());
    // The Mach of the leg: its true airspeed at its predicted altitude.
    const double mach = atmosphere_.TasToMach(tas, altitude);
    // The weight uses the fuel on board left by the last prediction run, not one updated within
    // this walk.
    const double flow = FuelFlowModel({w->GetPhase(), w->GetFuelOnBoard() + zfw_, tas, altitude, mach});
    const double legTime = Limit(0.0, w->GetTimeToNext(), kMaxLegTime);
    const double segment = std::isfinite(flow) ? legTime * flow : 0.0;
    w->SetLegFuelBurn(segment);
    if (segmentOnly) return true;
    if (index == 0) fmc_->TripTime = 0.0;
    // TripTime serves here as the running sum of leg fuel in kg, not as a time. A sum above
    // kMaxFuel fails the plan.
    fmc_->TripTime += segment;
    log_.Log("   %-10s   %4.2f  %9.3f  %9.3f   %9.3f   %9.3f   %9.3f", w->GetIdent(), flow, legTime, segment / 1000.0,
             w->GetFuelOnBoard() / 1000.0, fmc_->TripTime / 1000.0, fmc_->TripFuel / 1000.0);
    if (fmc_->TripTime > kMaxFuel) {
        fmc_->TripTime = kMaxFuel;
        return false;
    }
    return true;
}

void CPerformanceManager::PlanAllWaypoints() {
    if (!fmc_ || !route_) return;
    const int n = GetLastPredictionSlot();
    // With segmentOnly set only the leg burns are renewed and TripTime is left alone. The result
    // is ignored, so a waypoint that cannot be planned does not stop the others.
    for (int i = 0; i < n; ++i) PlanWaypointFuel(i, true);
    RecomputeFuelIfValid();
}

// On the ground as in flight: the fuel on board at the waypoints, and with it
// the destination fuel and the landing weight, follow the leg fuel the trip
// fuel is the sum of.
void CPerformanceManager::RecomputeFuelIfValid() { UpdateFuelOnBoardPredictions(); }

void CPerformanceManager::UpdateFuelOnBoardPredictions() {
    if (!fmc_ || !route_) return;
    double fob = FiniteOr(fmc_->FuelOnBoard);
    // Before the flight the taxi fuel is burnt before the take-off: the
    // predictions start from the take-off fuel, as the take-off weight does
    // (a plan without a block fuel taxies on none).
    if (fmc_->FmsInput.fmgsPhase == CPhaseOfFlight::FMS_POF_PREFLIGHT)
        fob -= Limit(0.0, FiniteOr(fmc_->TaxiFuel), std::max(fob, 0.0));
    const int n = GetLastPredictionSlot();
    for (int i = 0; i < n; ++i) {
        CWayPoint* w = route_->GetWayPoint(i);
        if (!w) continue;
        // The fuel is stored before the leg's own burn is taken off, so it is the fuel at the
        // start of that leg. Before flight, 10,000 kg with 200 kg of taxi fuel gives 9800 at the
        // first waypoint and, after a 500 kg leg, 9300 at the second. No floor applies: a shortage
        // shows as a negative fuel.
        w->SetFuelOnBoard(fob);
        fob -= FiniteOr(w->GetLegFuelBurn());
    }
    if (CWayPoint* destination = route_->GetDestinationWayPoint()) destination->SetFuelOnBoard(fob);
    if (routePerf_) routePerf_->DestinationEfob = fob;
    fmc_->DestinationEfob = fob;
}

void CPerformanceManager::ComputeTripFuel() {
    double sum = 0.0;
    const int n = GetLastPredictionSlot();
    for (int i = 0; i < n; ++i)
        if (const CWayPoint* w = route_->GetWayPoint(i)) sum += FiniteOr(w->GetLegFuelBurn());
    fmc_->TripFuel = Limit(0.0, sum, kMaxFuel);
    fmc_->FuelPlanningWords[kTripTime] = PredictedTripTime(*route_);
}

void CPerformanceManager::UpdateTripAndReserve() {
    // The trip fuel must come first, because a percentage reserve is taken from it.
    ComputeTripFuel();
    RecomputeFuelIfValid();
    ApplyRouteReserveEntry();
}

void CPerformanceManager::ComputeFuelSum() {
    fmc_->BlockFuelComputed = fmc_->TripFuel + fmc_->TaxiFuel + fmc_->RouteReserve + fmc_->AlternateFuel.Fuel;
}

void CPerformanceManager::ComputeExtraFuel() {
    // FuelOnBoard falls as UpdateFuelBurn runs, whereas BlockFuelValue does not, so the choice
    // decides whether fuel already burnt counts. The extra may be negative; its time is then 0.
    const double fuel = InFlight() ? fmc_->BlockFuelValue : fmc_->FuelOnBoard;
    const double extra = fuel - fmc_->TripFuel - fmc_->TaxiFuel - fmc_->RouteReserve - fmc_->AlternateFuel.Fuel -
                         fmc_->FinalFuel.Fuel;
    fmc_->ExtraFuel.Fuel = extra;
    fmc_->ExtraFuel.Time = FuelToTime(extra, true);
}

void CPerformanceManager::ComputeMinimumDestinationFuel() {
    // The alternate fuel counts only while the alternate is valid, even if a figure is still
    // stored.
    fmc_->RequiredEfob = fmc_->FinalFuel.Fuel + (fmc_->Altn.Valid ? fmc_->AlternateFuel.Fuel : 0.0);
}

// ---- Burn, alternate and hold ---------------------------------------------------------------

bool CPerformanceManager::UpdateFuelBurn(double dt, double speedFactor) {
    if (!fmc_ || !(dt >= kMinBurnInterval)) return false;
    fmc_->FuelOnBoardAtStart = FiniteOr(fmc_->FmsInput.totalFuelQuantity);
    // The fuel on board is integrated from the sensed flow and is not read from the sensed
    // quantity, which is only recorded beside it.
    fmc_->FuelOnBoard = Limit(0.0, FiniteOr(fmc_->FuelOnBoard) - SensedBurn(dt, speedFactor), kMaxFuel);
    return true;
}

void CPerformanceManager::EstimateAlternateFuel(double distance) {
    // A crew entry takes precedence over the estimate. The distance is in metres, and NaN is
    // refused.
    if (!fmc_ || fmc_->AlternateFuel.FuelEntered || !(distance >= kMinAlternateDistance)) return;
    const double greenDot = fmc_->GreenDot[0];
    if (!(greenDot >= 1.0)) return;  // no speed to fly the alternate leg at
    const double weight = FiniteOr(fmc_->LandingWeight);
    const double climb = FuelFlowModel({2, weight, greenDot, 3000.0, 0.4});
    const double cruise = FuelFlowModel({3, weight, greenDot, 5000.0, 0.77});
    const double descent = FuelFlowModel({4, weight, 1.2 * greenDot, 5000.0, 0.7});
    // The time for climb or descent grows with distance up to 900 s at 50 km. Below 50 km it is
    // flown wholly at cruise flow: 30 km gives 540 s.
    const double t = 900.0 * Limit(0.0, distance / 50000.0, 1.0);
    double fuel;
    if (distance < 50000.0) {
        fuel = cruise * t;
    } else if (distance < 100000.0) {
        fuel = climb * t + descent * t;
    } else {
        // What remains after climb and descent: 600 km with a green dot of 100 m/s takes 5000 s at
        // 120 m/s, less 1800 s, leaving 3200 s. On shorter legs the difference can be negative and
        // is held at 0.
        const double cruiseTime = Limit(0.0, distance / (1.2 * greenDot) - 2.0 * t, 10000000.0);
        fuel = climb * t + cruise * cruiseTime + descent * t;
    }
    fmc_->AlternateFuel.Fuel = fuel;
    fmc_->AlternateFuel.Time = FuelToTime(fuel, true);
}

void CPerformanceManager::ComputeHoldExitTime() {
    if (!fmc_) return;
    const bool holding = fmc_->Hold.InHold != 0;
    const double fallback = narrowBody_ ? kNarrowHoldFlow : kWideHoldFlow;
    double flow = holding ? fmc_->FmsInput.totalFuelFlow / 3600.0 : fallback;
    // No sensed flow (engines at idle cut-off, a bad word): the planning flow.
    if (!(flow > 0.0) || !std::isfinite(flow)) flow = fallback;
    const double extra = fmc_->ExtraFuel.Fuel;
    // No extra fuel to hold on, or NaN: a fuel of -2 and a time of 0 mark that there is no exit to
    // show.
    if (!(extra >= 0.0)) {
        fmc_->HoldExitFuel = -2.0;
        fmc_->HoldExitTime = 0;
        return;
    }
    fmc_->HoldExitFuel = fmc_->FuelOnBoard - extra;
    // The hold lasts until the extra fuel is gone: 1800 kg at 2.5 kg/s adds 720 s to the clock.
    // The mask drops the clock's top bit, and the limit below keeps the sum within an int before
    // the cast.
    const double exit = static_cast<double>(fmc_->FmsInput.clockTime & 0x7fffffffu) + std::floor(extra / flow);
    fmc_->HoldExitTime = static_cast<int>(Limit(0.0, exit, 2147483647.0));
    if (holding && extra < kTimeToExitFuel) PostScratchPadMessage("TIME TO EXIT", 1);
}
