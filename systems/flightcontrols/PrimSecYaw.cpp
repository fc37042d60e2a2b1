// The yaw control of PrimSec: damping, pedal and engine-out assist within
// the rudder travel limit, and the engine-out sideslip target.
#include <cmath>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "PrimSec.h"
#include "Table.h"

using namespace fcc_fields;

namespace {
// Rudder travel limit by calibrated airspeed.
constexpr double kTravelSpeeds[] = {0.0, 230.0, 250.0, 300.0, 350.0, 380.0};  // kt
constexpr double kTravelLimits[] = {29.2, 29.2, 15.0, 7.0, 2.0, 0.0};         // degrees
constexpr double kFullTravel = 29.2;
constexpr double kTravelStep = 0.2;  // degrees per step while the slats are out
constexpr double kHeightFadeStart = 12.192;  // m (40 ft)
}  // namespace

void PrimSec::CreateTravelTable() {
    // The count of 6 is written out here, so a point added to or removed from either array needs a
    // change here too.
    travelTable_ = std::make_unique<Table>(TableArray{kTravelSpeeds, 6}, TableArray{kTravelLimits, 6});
}

void PrimSec::DeleteTravelTable() { travelTable_.reset(); }

double PrimSec::YawCommand() {
    yawControl_.FilterYawSignal(input_.inertialSignal13, dt_);
    // With the autopilot the damping fades in between 40 and 72.8 ft.
    const double heightFade =
        autopilot_.engaged ? Limit(0.0, (input_.radioAltitude - kHeightFadeStart) / 10.0, 1.0) : 1.0;
    const double damping = prim_ ? PrimYawDamping() : SecYawDamping();
    // At a radio altitude of 17.192 m with the autopilot engaged the factor is 5 / 10 = 0.5; in
    // manual flight it is 1 at any height.
    yaw_.flightControlCommand = damping * heightFade;

    turnInputs_.height = GetBoundedField(genericBlock_, kHeightAboveTerrain, -1.0e5, 1.0e5);
    turnInputs_.sideGain = -0.01;
    turnInputs_.washedGain = 1.2;
    turnInputs_.authority = 29.0;
    turnInputs_.dt = dt_;
    turnInputs_.inhibit = onGround_ != 0;
    turnInputs_.enable = EngineOutDetected();
    const bool assist = GetField<std::uint8_t>(genericBlock_, kEngineOutYawAssist) != 0;
    yaw_.engineOutAssist = assist ? yawControl_.TurnCoordinationTerm(turnInputs_, input_) : 0.0;
    yaw_.autopilotCommand = yawControl_.AutopilotRudderTerm(autopilot_);
    yaw_.pilotCommand = computer_->pedal;
    yaw_.finalCommand = yaw_.flightControlCommand + yaw_.pilotCommand + yaw_.engineOutAssist;
    // Must come before the limit is read, so that the command is held to the limit of this step.
    UpdateTravelLimit(true, input_.calibratedAirspeed);
    const double limit = computer_->rudderTravelLimit;
    // Only the returned value is limited; yaw_.finalCommand keeps the full sum.
    return Limit(-limit, yaw_.finalCommand, limit);
}

double PrimSec::DampingLimit() const {
    switch (yawLaw_) {
        case kLawNormal: return 15.0;
        case kLawDirect:
        case kLawAlternate:
            if (record_->systemMode == kSystemAlt1) return 15.0;
            // Direct and alternate law get the small authority of 4 only when clean and outside
            // kSystemAlt1. PrimYawDamping drops turn coordination in just these cases, so the two
            // conditions should change together.
            return clean_ ? 4.0 : 15.0;
        default: return 0.0;
    }
}

double PrimSec::PrimYawDamping() {
    // Computed in each step, even when the law in force then discards it.
    const double t = yawControl_.YawDamperTerm(dt_, 10.0, input_);
    const bool directOrAlternate = yawLaw_ == kLawDirect || yawLaw_ == kLawAlternate;
    const bool useTurn = yawLaw_ == kLawNormal ||
                         (directOrAlternate && (record_->systemMode == kSystemAlt1 || !clean_));
    yaw_.turnCoordination = useTurn ? t : 0.0;
    yaw_.yawDamping = yawControl_.YawRateDampingTerm(DampingLimit(), input_);
    yaw_.flightControlYaw = yaw_.turnCoordination + yaw_.yawDamping;
    return yaw_.flightControlYaw;
}

double PrimSec::SecYawDamping() {
    // The trim is updated only on this path, not in PrimYawDamping.
    UpdateTrim();
    yaw_.yawDamping = yawControl_.YawRateDampingTerm(DampingLimit(), input_);
    yaw_.turnCoordination = 0.0;
    yaw_.flightControlYaw = yaw_.yawDamping;
    return yaw_.flightControlYaw;
}

bool PrimSec::EngineOutDetected() const {
    const double n1 = GetBoundedField(genericBlock_, kEngine1N1, -1000.0, 1000.0);
    const double n2 = GetBoundedField(genericBlock_, kEngine2N1, -1000.0, 1000.0);
    // One engine must be above 40 and the two more than 15 apart: 80 and 60 count as an engine
    // out, 38 and 10 do not.
    return (n1 > 40.0 || n2 > 40.0) && std::fabs(n1 - n2) > 15.0;
}

void PrimSec::UpdateBetaTarget(bool operative) {
    ComputerRecord& r = *computer_;
    const double slatLeft = GetFiniteField(genericBlock_, kSlatLeft);
    const double slatRight = GetFiniteField(genericBlock_, kSlatRight);
    r.betaTargetOk = operative;
    // The slats must also be out by more than 1 on at least one side; otherwise the target value
    // is 0.
    r.betaTargetEngineOut = EngineOutDetected() && (slatLeft > 1.0 || slatRight > 1.0);
    r.betaTargetValue = r.betaTargetEngineOut ? input_.inertialSignal13 * 0.015 : 0.0;
}

void PrimSec::UpdateTravelLimit(bool active, double calibratedAirspeed) {
    ComputerRecord& r = *computer_;
    // The inactive path reports full travel but marks it not valid. travelLimit_ is left alone, so
    // a later active call with slats out steps on from the old value.
    if (!active) {
        r.rudderTravelLimit = kFullTravel;
        r.travelLimitValid[0] = r.travelLimitValid[1] = 0;
        return;
    }
    // A fixed step per call, not scaled by the step time.
    if (slatsExtended_)
        travelLimit_ += kTravelStep;
    else
        travelLimit_ = travelTable_->Lookup(calibratedAirspeed * kMsToKnots);
    // With slats out the limit opens gradually, from 7 to 29.2 degrees in about 111 calls, and
    // this stops it at full travel. With slats in it takes the table value at once.
    travelLimit_ = Limit(0.0, travelLimit_, kFullTravel);
    r.rudderTravelLimit = travelLimit_;
    r.travelLimitValid[0] = r.travelLimitValid[1] = 1;
}
