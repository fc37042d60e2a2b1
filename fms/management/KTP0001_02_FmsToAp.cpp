// The flight-management results the autopilot reads: the desired course and
// cross-track deviation on bus 2, the take-off and green-dot speeds, the
// descent-path flag and the approach flags.
#include <cmath>

#include "ArincBusArea.h"
#include "AfcsFields.h"
#include "BlockField.h"
#include "CPhaseOfFlight.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "FmsBusLabels.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "KTP0001_02_Fms.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PhaseOfFlightOut.h"

namespace {
constexpr int kCourseSignal = fms_bus::kCourse;
constexpr int kDeviationSignal = fms_bus::kDeviation;
constexpr std::size_t kAfcsStatus = afcs_fields::kExpedite;
constexpr double kFullDeviationRange = 3000.0;  // m from the leg reference point
constexpr double kLatchBelow = -167.64;         // m, 550 ft below the descent profile
constexpr double kUnlatchAbove = -22.86;        // m, 75 ft
}  // namespace

void KTP0001_02_Fms::FmsToAp() {
    FmsToApCourse();
    const FmsTargetBlock& t = Target();
    FmsOutputArea& out = Output();
    // A take-off speed that is not finite is passed on as -1.
    out.v1 = FiniteOr(t.v1, -1.0);
    out.vr = FiniteOr(t.vr, -1.0);
    out.v2 = FiniteOr(t.v2, -1.0);
    DescentPathFlag();
    for (int i = 0; i < 3; ++i) out.greenDot[i] = t.greenDot[i];
    const std::uint32_t phase = GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase);
    out.ilsIntercept = t.ilsIntercept;
    // The crew's enabling and the approach phase are both needed; the flag falls as soon as either
    // goes.
    out.approachActive = t.approachEnabled && phase == CPhaseOfFlight::FMS_POF_APPROACH ? 1 : 0;
    out.fromIsIntercept = t.fromIsIntercept;
    out.directToUpdate = t.directToUpdate;
}

void KTP0001_02_Fms::FmsToApCourse() {
    const FmsTargetBlock& t = Target();
    double course = 0.0;
    double deviation = 0.0;
    // Without valid navigation both signals are still written, as 0 and marked invalid, so an old
    // course does not stay on the bus.
    const bool valid = t.navValid != 0;
    if (valid) {
        course = FiniteOr(t.desiredCourse);
        if (t.deviationValid) {
            const LonLat aircraft{GetFiniteField(block_, flight_model_out::kLongitude),
                                  GetFiniteField(block_, flight_model_out::kLatitude)};
            const LonLat reference{FiniteOr(t.legLongitude, 0.0), FiniteOr(t.legLatitude, 0.0)};
            // The deviation is an angle: the desired course compared with the bearing between the
            // aircraft and the leg reference point.
            const double bearing = GetCourseRad(&aircraft, &reference, 0) * navgeog::kRadToDeg;
            const double d = GetAxisAngleDifference(course, bearing);
            const double s = GetGreatCircleDistance(&aircraft, &reference);
            // Near the reference point the bearing swings quickly, so the angle is scaled down
            // with distance. Ten degrees count in full from 3000 m, as 5 at 1500 m and as 0.5 from
            // 150 m inwards, where the factor stops at 0.05.
            deviation = d * Limit(0.05, std::fabs(s) / kFullDeviationRange, 1.0);
            if (!std::isfinite(deviation)) deviation = 0.0;
        }
    }
    bus2_->WriteSignal(kCourseSignal, course, ArincBus::kDouble, kLri, 0, valid);
    bus2_->WriteSignal(kDeviationSignal, deviation, ArincBus::kDouble, kLri, 0, valid);
    FmsOutputArea& out = Output();
    out.course = course;
    out.deviation = deviation;
}

void KTP0001_02_Fms::DescentPathFlag() {
    const FmsTargetBlock& t = Target();
    FmsOutputArea& out = Output();
    const bool descent = GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase) == CPhaseOfFlight::FMS_POF_DESCENT;
    // In a hold the flag is set outright, and the latch keeps its state for when the hold ends.
    if (descent && t.inHold) {
        out.descentPath = 1;
        return;
    }
    if (descent && t.verticalDeviationValid) {
        const double dev = t.verticalDeviation;
        // Hysteresis: -200 m sets the latch, -100 m leaves it alone and -20 m clears it, so the
        // flag does not flicker around one threshold.
        if (dev < kLatchBelow) descentPathLatch_ = true;
        else if (dev > kUnlatchAbove) descentPathLatch_ = false;
        // The AFCS byte masks the flag but not the latch, so the flag returns once the byte is 0.
        out.descentPath = descentPathLatch_ && !GetField<std::uint8_t>(block_, kAfcsStatus) ? 1 : 0;
        return;
    }
    // Outside the descent phase or without a valid deviation the latch is dropped, so the next
    // descent has to go below the threshold again.
    descentPathLatch_ = false;
    out.descentPath = 0;
}
