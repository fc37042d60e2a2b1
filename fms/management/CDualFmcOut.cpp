// The FMS inputs and the FMC data outputs of the flight-management object:
// the copy of the FMS input block into both plans' records at the start of
// every step, and the values published from the active plan for the other
// aircraft systems and the displays in the slots of the six-slot rotation.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CDualFmc.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FmsNdBlock.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "NavAid.h"
#include "NavGeogFcns.h"
#include "Saturate.h"
#include "TextFunctions.h"

namespace {
constexpr double kKnotsToMs = 0.51444566;             // as the take-off speeds are published
constexpr double kShortFlightDistance = 370320.82701;  // 200 NM at 1851.60413505 m
constexpr double kShortIlsRoute = 333288.744309;       // 180 NM
constexpr double kCruiseLevelBand = 50.0;              // m
constexpr double kCruiseLevelDwell = 5.0;              // s of run time
constexpr double kApproachSlope = 0.0524;              // about 3 degrees

bool AnyIrsValid(const FmsInputBlock& in) {
    for (const FmsIrsRecord& r : in.irs)
        if (r.irsValid) return true;
    return false;
}
}  // namespace

// The rest of the step reads these copies and not the live block, so both plans work from the same
// inputs. It has to run before any code that uses FmsInput, and it needs block_ to be set. The raw
// copy relies on FmsInputBlock matching the block's layout byte for byte.
void CDualFmc::FmsInputs() {
    const auto* in = static_cast<const unsigned char*>(block_) + FmsInputBlock::kOffset;
    std::memcpy(&active_->data.FmsInput, in, sizeof(FmsInputBlock));
    std::memcpy(&secondary_->data.FmsInput, in, sizeof(FmsInputBlock));
}

// RadNav holds the VOR entries of both sides at 0 and 1 and the ADF entries at 2 and 3. Autotuning
// updates the entries first, and the second loop then publishes them, so a newly tuned station
// goes out in the same call.
void CDualFmc::OutputRadios() {
    FmcSharedData& d = active_->data;
    FmsTargetBlock* t = Target();
    const FmsInputBlock& in = d.FmsInput;
    const bool irsValid = AnyIrsValid(in);
    const std::int32_t autotuned[2] = {in.autotuned1, in.autotuned2};
    for (int side = 0; side < 2; ++side) {
        NavaidEntry& vor = d.RadNav[side];
        // Without any valid IRS the VOR is marked as not set, but its index, course and frequency
        // stay, and the second loop still publishes the index and course.
        if (!irsValid) {
            vor.Set = 0;
            continue;
        }
        // A manually tuned VOR keeps its station; autotuning skips this side altogether, its ADF
        // entry included.
        if (vor.Manual) continue;
        vor.DataBaseIndex = autotuned[side];
        NavAid navaid;
        if (!wayPoints_.GetWayPointInfo(autotuned[side], &navaid)) continue;
        // The type of the station found decides which entry receives it: on side 1 a VOR goes to
        // RadNav[1] and any other type to RadNav[3].
        NavaidEntry& entry = navaid.type == NavAid::kVor ? vor : d.RadNav[2 + side];
        entry.DataBaseIndex = autotuned[side];
        entry.Set = 1;
        CopyText(entry.Ident, navaid.ident, sizeof entry.Ident);
        // The database stores hundredths, so 11030 becomes 110.3.
        entry.Frequency = navaid.frequency / 100.0;
    }
    for (int side = 0; side < 2; ++side) {
        const NavaidEntry& vor = d.RadNav[side];
        const NavaidEntry& adf = d.RadNav[2 + side];
        t->manualTune[side] = vor.Manual || adf.Manual ? 1 : 0;
        t->radNavSelected[side] = static_cast<std::uint32_t>(d.RadNavSelected[side]);
        t->vorCourse[side] = vor.Course;
        t->vorIndex[side] = SaturateTo<std::int16_t>(vor.DataBaseIndex);
        t->adfIndex[side] = SaturateTo<std::int16_t>(adf.DataBaseIndex);
    }
    if (d.Ils.IlsSet || d.Ils.IlsManual) {
        t->ilsIndex = d.Ils.IlsMInd;
        t->ilsManual = d.Ils.IlsManual;
        t->ilsCourse = d.Ils.IlsCourse;
    } else {
        // An index of -1 tells the reader that no ILS is tuned; 0 is not used for that.
        t->ilsIndex = -1;
        t->ilsManual = 0;
        t->ilsCourse = 0;
    }
}

// Each event loads a timer, and its pulse is on while the timer is above zero. The timers are
// counted down after the pulses are written, so an event shows at once and at full length: 2.0 s
// at 0.25 s per run gives eight runs.
void CDualFmc::OutputPulses() {
    FmcSharedData& d = active_->data;
    FmsTargetBlock* t = Target();
    const double cruise = FiniteOr(d.CruiseAltitude, 0.0);
    // The cruise level is a pressure level: the aircraft's standard altitude
    // is compared with it. (Its geometric altitude lies some tens of metres
    // off the level away from the standard atmosphere, outside the band, and
    // the climb then never ended.)
    const double altitude = FiniteOr(static_cast<double>(d.FmsInput.standardAltitude), 0.0);
    const bool inBand = cruise != 0.0 && altitude >= cruise - kCruiseLevelBand && altitude < cruise + kCruiseLevelBand;
    // The time in the band must be unbroken; one run outside starts the count again, so merely
    // passing through the level gives no pulse. A cruise altitude of zero counts as not entered.
    cruiseLevelDwell_ = inBand ? cruiseLevelDwell_ + dt_ : 0.0;
    // Reloaded on each run while the aircraft stays at the level, so the pulse lasts for the whole
    // stay and about 10 s beyond it.
    if (cruiseLevelDwell_ > kCruiseLevelDwell) cruiseLevelTimer_ = 10.0;
    if (d.TodSequenced) {
        todTimer_ = 5.0;
        // Event flags are cleared once taken over; left set, they would reload the timer on each
        // run and the pulse would never end.
        d.TodSequenced = 0;
    }
    if (d.NewDestinationInserted) {
        newDestinationTimer_ = 5.0;
        d.NewDestinationInserted = 0;
    }
    // Compared with the previous run and not with the last announced value, so the cruise altitude
    // has to move by more than 2 m between two runs to start the pulse.
    if (std::fabs(lastCruiseAltitude_ - cruise) > 2.0) cruiseAltitudeTimer_ = 2.0;
    lastCruiseAltitude_ = cruise;
    for (std::int32_t page : d.LastPageId)
        if (page == 2 || page == 18) initPageTimer_ = 2.0;
    if (d.PredictionRequest) {
        predictionTimer_ = 2.0;
        d.PredictionRequest = 0;
    }
    t->pulses[FmsTargetBlock::kCruiseLevel] = cruiseLevelTimer_ > 0.0;
    t->pulses[FmsTargetBlock::kCruiseAltitudeChange] = cruiseAltitudeTimer_ > 0.0;
    t->pulses[FmsTargetBlock::kTodSequenced] = todTimer_ > 0.0;
    t->pulses[FmsTargetBlock::kNewDestination] = newDestinationTimer_ > 0.0;
    t->pulses[FmsTargetBlock::kInitPage] = initPageTimer_ > 0.0;
    // Passed on as it stands, with no timer, and not cleared here: this pulse lasts as long as the
    // flag does.
    t->pulses[FmsTargetBlock::kDecelSequenced] = d.DecelSequenced;
    t->pulses[FmsTargetBlock::kPredictionRequest] = predictionTimer_ > 0.0;
    for (double* timer : {&cruiseLevelTimer_, &todTimer_, &newDestinationTimer_, &cruiseAltitudeTimer_,
                          &initPageTimer_, &predictionTimer_})
        *timer -= dt_;
}

// The destination waypoint of the active route comes first, then the elevation from a valid
// FROM/TO entry. With neither, -1000 is published as "none".
void CDualFmc::OutputDestinationAltitude() {
    const FmcSharedData& d = active_->data;
    double altitude = -1000.0;
    if (const CWayPoint* w = active_->route.GetDestinationWayPoint()) altitude = w->GetTgtAlt();
    else if (d.FromTo.Valid) altitude = d.DestinationElevation;
    Target()->destinationAltitude = BlockFloat(altitude, -1000.0f);
}

void CDualFmc::OutputDescentMonitor() {
    const DescentMonitorRecord& m = active_->data.DescentMonitor;
    FmsTargetBlock* t = Target();
    // The deviation is written even when the record is invalid, so readers must check the flag
    // next to it. SendDescentIntercept relies on that flag.
    t->verticalDeviation = BlockFloat(m.Deviation);
    t->verticalDeviationValid = m.Valid ? 1 : 0;
}

void CDualFmc::PromotePendingIls() {
    FmcSharedData& d = active_->data;
    // The air/ground byte is the AFCS on-ground flag: set on the ground.
    if (!d.FmsInput.airGround || !(d.TotalRouteDistance <= kShortIlsRoute) || d.ApproachTypeU != 1 ||
        !d.PendingIls.IlsSet)
        return;
    // The whole record is copied before the pending one is marked as used, so each pending ILS is
    // promoted once and the active one keeps its set flag.
    d.Ils = d.PendingIls;
    d.PendingIls.IlsSet = 0;
}

void CDualFmc::OutputArrival() {
    const FmcSharedData& d = active_->data;
    const std::uint32_t type = static_cast<std::uint32_t>(d.ApproachTypeU);
    Target()->approachType = type;
    FmsNdBlock* nd = NdBlock();
    nd->approachType = type;
    // Takes characters 3 to 5 of the first arrival text, so ABCDEF gives DEF; the fourth byte ends
    // the string.
    for (int i = 0; i < 3; ++i) nd->approachSelection[i] = static_cast<std::uint8_t>(d.ArrivalTexts[0][3 + i]);
    nd->approachSelection[3] = 0;
}

void CDualFmc::OutputWeights() {
    const FmcSharedData& d = active_->data;
    FmsTargetBlock* t = Target();
    // Sent in thousands in a single byte, which can hold at most 255.
    t->grossWeight = SaturateTo<std::uint8_t>(d.GrossWeight / 1000.0);
    t->takeOffWeight = SaturateTo<std::uint8_t>(d.TakeOffWeight / 1000.0);
    t->landingWeight = SaturateTo<std::uint8_t>(d.LandingWeight / 1000.0);
}

void CDualFmc::OutputMinimums() {
    const FmcSharedData& d = active_->data;
    FmsTargetBlock* t = Target();
    t->mda = BlockFloat(d.Mda);
    t->dh = BlockFloat(d.Dh);
    t->config3 = d.Config3;
}

void CDualFmc::OutputApproachDeviation() {
    const FmcSharedData& d = active_->data;
    FmsTargetBlock* t = Target();
    // Outside the approach phase, or with the approach not enabled, zero is written with the flag
    // off, so no old deviation remains.
    if (d.FmsInput.fmgsPhase != CPhaseOfFlight::FMS_POF_APPROACH || !t->approachEnabled) {
        t->approachDeviation = 0.0f;
        t->approachDeviationValid = 0;
        return;
    }
    double distance = 0.0;
    std::uint8_t valid = 0;
    if (const CWayPoint* w = active_->route.GetWayPoint(active_->route.GetEndSlot())) {
        const LonLat here{FiniteOr(d.FmsInput.longitude, 0.0), FiniteOr(d.FmsInput.latitude, 0.0)};
        const LonLat runway{w->GetLongitude(), w->GetLatitude()};
        distance = std::fabs(GetGreatCircleDistance2(&here, &runway));
        valid = 1;
    }
    // Height above a line rising from the destination elevation. At 10000 m from the end waypoint
    // the line is 524 m up; with an elevation of 100 m and a baro altitude of 700 m the deviation
    // is 76 m, positive above the line. Without an end waypoint the distance is 0 and the value is
    // flagged invalid.
    const double deviation = FiniteOr(d.FmsInput.baroAltitude, 0.0) - (d.DestinationElevation + kApproachSlope * distance);
    t->approachDeviation = BlockFloat(deviation);
    t->approachDeviationValid = valid;
}

// Up to the climb the transition altitude applies, and from cruise onwards the transition level.
// In the remaining phases -1 says there is none.
void CDualFmc::OutputTransitionAltitude() {
    const FmcSharedData& d = active_->data;
    double value = -1.0;
    switch (FmgsPhase()) {
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_CLIMB: value = d.TransitionAltitude; break;
        case CPhaseOfFlight::FMS_POF_CRUISE:
        case CPhaseOfFlight::FMS_POF_DESCENT:
        case CPhaseOfFlight::FMS_POF_APPROACH:
        case CPhaseOfFlight::FMS_POF_GO_AROUND: value = d.TransitionLevel; break;
        default: break;
    }
    Target()->transitionAltitude = BlockFloat(value, -1.0f);
}

void CDualFmc::OutputShortFlight() {
    FmsTargetBlock* t = Target();
    const std::uint16_t target = t->targetAltitude;
    CRouteManager& route = active_->route;
    // All four conditions must hold: a target below both 200 and the cruise altitude, less than
    // 200 NM of route, and no step descent. The two altitudes are read back from the target block,
    // so they must be current there.
    const bool shortFlight = target < 200 && target < t->cruiseAltitude &&
                             route.GetTotalDistance() < kShortFlightDistance && !route.HasStepDescent();
    t->shortFlight = shortFlight ? 1 : 0;
}

void CDualFmc::OutputVSpeeds() {
    const FmcSharedData& d = active_->data;
    FmsTargetBlock* t = Target();
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    const bool takeOff = phase == CPhaseOfFlight::FMS_POF_PREFLIGHT || phase == CPhaseOfFlight::FMS_POF_TAKEOFF;
    // Outside preflight and take-off, or for a speed not entered, -1 is published instead of 0. An
    // entered 140 knots goes out as about 72.0 m/s.
    auto speed = [takeOff](std::uint8_t set, std::int32_t knots) {
        return takeOff && set ? static_cast<float>(knots * kKnotsToMs) : -1.0f;
    };
    t->v1 = speed(d.V1Set, d.V1);
    t->vr = speed(d.VrSet, d.Vr);
    t->v2 = speed(d.V2Set, d.V2);
}

void CDualFmc::OutputTakeOffFlaps() {
    const FmcSharedData& d = active_->data;
    Target()->takeOffFlaps = d.TakeOffFlapsSet ? static_cast<std::uint32_t>(d.TakeOffFlaps) : 1u;
}

void CDualFmc::UpdateNavigationAccuracy() {
    FmcSharedData& d = active_->data;
    double rnp = 0.0;
    double epe = 0.0;
    switch (d.FmsInput.fmgsPhase) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_DONE: rnp = 1.0, epe = 2.7; break;
        case CPhaseOfFlight::FMS_POF_TAKEOFF: rnp = 2.0, epe = 0.85; break;
        case CPhaseOfFlight::FMS_POF_CLIMB:
        case CPhaseOfFlight::FMS_POF_CRUISE: rnp = 2.0, epe = 0.22; break;
        case CPhaseOfFlight::FMS_POF_DESCENT: rnp = 1.0, epe = 0.28; break;
        case CPhaseOfFlight::FMS_POF_APPROACH:
        case CPhaseOfFlight::FMS_POF_GO_AROUND: rnp = 0.3, epe = 0.25; break;
        // The negative value leaves both figures as they were in an unlisted phase; the HIGH or
        // LOW text is still worked out from them.
        default: rnp = -1.0; break;  // no change
    }
    if (rnp >= 0.0) {
        // An RNP entered by the crew outlasts phase changes, while the estimated error is always
        // replaced.
        if (!d.RnpEntered) d.Rnp = rnp;
        d.Epe = epe;
    }
    // Accuracy is HIGH when the estimated error does not exceed the required figure, equality
    // included. Preflight gives LOW (1.0 against 2.7) and descent HIGH (1.0 against 0.28), while
    // an entered RNP of 0.2 on approach gives LOW against 0.25.
    CopyText(d.AccuracyText, d.Rnp - d.Epe >= 0.0 ? "HIGH" : "LOW", sizeof d.AccuracyText);
}
