// CDualFmc: the autoflight commands of the FMS target block: the target and
// cruise altitudes with their validity, the flight-mode messages, the
// acceleration altitudes, the cruise and hold vertical speed, the hold and
// green-dot outputs and the approach flags.
#include <cmath>
#include <cstring>

#include "CDualFmc.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FmsNdBlock.h"
#include "FmsTargetBlock.h"
#include "McduScreenBlock.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kMoreDragDeviation = 200.0;  // m above the profile
constexpr int kMinimumTargetFeet = 1000;
constexpr int kMinimumCruiseFeet = 5000;
constexpr int kCruiseMarginFeet = 50;
constexpr std::int16_t kDescendWord = -10;  // 1000 ft/min down
constexpr int kHoldSpeedWaypointIndex = 21;
constexpr double kForwardTransferWindow = 2100.0;  // s before the intercept
constexpr int kIlsInterceptType = 15;

// A float for the block: non-numbers go out as 0.

// Whole hundreds of feet of a feet value, in the 16-bit word.
std::uint16_t HundredsOfFeet(long feet) {
    return static_cast<std::uint16_t>(LimitInt(0, static_cast<std::int32_t>((feet + 50) / 100), 65535));
}

// The text with its blanks left out equals the word.
bool EqualsIgnoringBlanks(const char* text, int size, const char* word) {
    char packed[16] = {};
    int n = 0;
    for (int i = 0; i < size && text[i] && n < 15; ++i)
        if (text[i] != ' ') packed[n++] = text[i];
    return std::strcmp(packed, word) == 0;
}
}  // namespace

void CDualFmc::AltitudeTarget() {
    FmsTargetBlock* t = Target();
    CWayPoint* to = active_->route.GetToWayPoint();
    if (!t || !to) return;
    const FmcSharedData& d = active_->data;
    const FmsInputBlock& in = d.FmsInput;
    const long target = to->GetTgtAltFt();
    const double cruiseFeet = FiniteOr(d.CruiseAltitude, 0.0) * kFeetPerMetre;
    const long cruise = static_cast<long>(Limit(-1.0e6, cruiseFeet, 1.0e6));
    t->targetAltitude = in.afcsStatus1 && narrowBody_ ? in.fcuAltitude : HundredsOfFeet(target);
    t->cruiseAltitude = HundredsOfFeet(cruise);
    switch (FmgsPhase()) {
        case CPhaseOfFlight::FMS_POF_PREFLIGHT:
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_CLIMB:
            t->targetAltitudeValid =
                target < kMinimumTargetFeet || cruise + kCruiseMarginFeet < target || cruise < kMinimumCruiseFeet ? 0 : 1;
            break;
        case CPhaseOfFlight::FMS_POF_CRUISE:
        case CPhaseOfFlight::FMS_POF_DESCENT:
        case CPhaseOfFlight::FMS_POF_APPROACH: t->targetAltitudeValid = target >= kMinimumTargetFeet ? 1 : 0; break;
        default: t->targetAltitudeValid = 1; break;
    }
    FlightModeMessages();
}

void CDualFmc::FlightModeMessages() {
    FmsTargetBlock* t = Target();
    const FmcSharedData& d = active_->data;
    const FmsInputBlock& in = d.FmsInput;
    const std::uint32_t phase = FmgsPhase();
    const bool moreDrag = !in.afcsStatus1 && in.vnavEngaged && phase == CPhaseOfFlight::FMS_POF_DESCENT &&
                          in.levelFlag && t->verticalDeviationValid &&
                          static_cast<double>(t->verticalDeviation) >= kMoreDragDeviation;
    const FmsNdBlock* nd = NdBlock();
    // The index word is written by nothing in this build, so the message
    // stays down until a writer gives it a meaning.
    const bool holdSpeed = EqualsIgnoringBlanks(nd->toIdent, sizeof nd->toIdent, "HOLD") &&
                           phase != CPhaseOfFlight::FMS_POF_APPROACH && !in.fcuSpeedManaged && !d.Hold.InHold &&
                           !d.DiscontinuityAfterTo && d.ToWaypointIndex == kHoldSpeedWaypointIndex;
    std::uint32_t code = 9;
    if (moreDrag) code = 8;
    if (holdSpeed) code = 3;
    t->flightModeMessage = code;
    const std::uint8_t enables[5] = {static_cast<std::uint8_t>(moreDrag), static_cast<std::uint8_t>(holdSpeed), 0, 0, 0};
    const bool left = Screens()->side[0].mcduActive != 0;
    messages_[left ? 0 : 1].SetEnables(enables);
}

void CDualFmc::AccelerationData() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    t->thrRedReached = active_->perf.ThrRedReached;
    t->accReached = active_->perf.AccReached;
    t->accelerationAltitude = BlockFloat(active_->data.AccAlt);
    t->goAroundAcceleration = BlockFloat(active_->data.GaAccAlt);
}

// In the descent, out of a hold, the target vertical speed is the descent
// path's (DescentVerticalSpeed), and the managed descent flies it: with the
// idle descent alone the aircraft leaves a path that a constraint has made
// shallower than idle, and 1,000 ft/min below the path takes it further down.
void CDualFmc::SelectDescentVerticalSpeed() {
    descentVerticalSpeedMode_ = FmgsPhase() == CPhaseOfFlight::FMS_POF_DESCENT && active_->route.GetToWayPoint() &&
                                        !active_->route.IsInHold()
                                    ? 1
                                    : 0;
    if (FmsTargetBlock* t = Target()) t->descentPathVerticalSpeed = descentVerticalSpeedMode_;
}

void CDualFmc::CruiseVerticalSpeed() {
    SelectDescentVerticalSpeed();
    if (descentVerticalSpeedMode_) {
        DescentVerticalSpeed();
        return;
    }
    FmsTargetBlock* t = Target();
    const CWayPoint* to = active_->route.GetToWayPoint();
    if (!t || !to) return;
    const double h = FiniteOr(active_->data.FmsInput.standardAltitude, 0.0);
    const double a = to->GetTgtAlt();
    t->targetVerticalSpeed = 0;
    if (FmgsPhase() == CPhaseOfFlight::FMS_POF_CRUISE && a < h) t->targetVerticalSpeed = kDescendWord;
    else if (active_->route.IsInHold() && a < h) t->targetVerticalSpeed = kDescendWord;
    else if (FmgsPhase() != CPhaseOfFlight::FMS_POF_DESCENT) descentRateIntegrator_ = 0.0;
}

void CDualFmc::DescentVerticalSpeed() {
    FmsTargetBlock* t = Target();
    const CWayPoint* to = active_->route.GetToWayPoint();
    if (!t) return;
    if (FmgsPhase() != CPhaseOfFlight::FMS_POF_DESCENT || !to) {
        descentRateIntegrator_ = 0.0;
        return;
    }
    const FmcSharedData& d = active_->data;
    const double h = FiniteOr(d.FmsInput.standardAltitude, 0.0);
    const double a = to->GetTgtAlt();
    const bool valid = d.DescentMonitor.Valid != 0;
    const double dev = valid ? FiniteOr(d.DescentMonitor.Deviation, 0.0) : 0.0;
    descentRateIntegrator_ += (dev > 0.0 ? -0.05 : 0.05) * dt_;
    descentRateIntegrator_ = valid ? Limit(-10.16, descentRateIntegrator_, 5.08) : 0.0;
    double rate = -5.08 + descentRateIntegrator_ - 0.3 * dev;
    rate = h + 5.0 - a > 0.0 ? Limit(-12.7, rate, 0.0) : 1.016;
    if (std::fabs(h - a) < 2.0) rate = 0.0;
    t->targetVerticalSpeed = static_cast<std::int16_t>(Limit(-32768.0, rate * kFeetPerMetre * 60.0 / 100.0, 32767.0));
}

void CDualFmc::HoldFlag() {
    if (FmsTargetBlock* t = Target()) t->inHold = active_->route.IsInHold() ? 1 : 0;
}

void CDualFmc::GreenDotOutputs() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    const double* g = active_->data.GreenDot;
    t->greenDot[0] = BlockFloat(g[2]);
    t->greenDot[1] = BlockFloat(g[0]);
    t->greenDot[2] = BlockFloat(g[1]);
}

void CDualFmc::ApproachFlags() {
    FmsTargetBlock* t = Target();
    if (!t) return;
    CRouteManager& route = active_->route;
    const CWayPoint* from = route.GetWayPoint(0);
    const bool interceptFrom = from && from->GetType() == kIlsInterceptType;
    const CWayPoint* w = route.GetIlsInterceptWayPoint();
    bool faf = true;
    double eta = 0.0;
    if (w) {
        faf = std::strncmp(w->GetIdent(), "FAF", 3) == 0;
        eta = w->GetEta();
    }
    t->ilsIntercept = faf ? 0 : 1;
    t->approachEnabled = 1;
    t->fromIsIntercept = interceptFrom ? 1 : 0;
    const double remaining = eta - static_cast<double>(active_->data.FmsInput.clockTime);
    const std::uint32_t phase = FmgsPhase();
    const bool phaseOk = phase == CPhaseOfFlight::FMS_POF_DESCENT || phase == CPhaseOfFlight::FMS_POF_CRUISE ||
                         phase == CPhaseOfFlight::FMS_POF_APPROACH;
    t->forwardTransfer = remaining < kForwardTransferWindow && remaining >= 2.0 && phaseOk ? 1 : 0;
}
