// What the flight controls publish after the surfaces have moved: the
// deflections for the flight model, the THS and rudder trim, the computer
// statuses, the master PRIM's protection outputs and the stick flag, with the
// elevator fade-in after a reset.
#include "BlockField.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "PedestalPanelAreas.h"
#include "Z26_FltCtls.h"

namespace {
constexpr std::int32_t kSimRunning = 3;
// The fade is complete after ten seconds of running.
constexpr double kFadeRate = 0.1;  // per second of running
constexpr std::size_t kStatusWords = flight_control_fields::kComputerStatusWords;
constexpr std::size_t kStatusStride = 24;
constexpr std::size_t kPrimOperative = flight_control_fields::kPrimOperative;  // bytes, PRIM 1 to 3
constexpr std::size_t kTrimHold = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, trimming);
constexpr std::size_t kSpeedBrakeLever = SpeedBrakeOutputs::kOffset + offsetof(SpeedBrakeOutputs, position);
constexpr std::size_t kGroundSpoilersArmed = flight_control_fields::kGroundSpoilersArmed;
constexpr std::size_t kSpeedBrakesExtended = flight_control_fields::kSpeedBrakesExtended;
constexpr std::size_t kAlphaFloor = flight_control_fields::kAlphaFloor;
constexpr std::size_t kAboveMaxSpeed = flight_control_fields::kAboveMaxSpeed;
constexpr std::size_t kMasterIsPrim = flight_control_fields::kMasterIsPrim;
constexpr std::size_t kMasterIsPrimCopy = flight_control_fields::kMasterIsPrimCopy;
constexpr std::size_t kBetaTargetEngineOut = flight_control_fields::kBetaTargetEngineOut;
constexpr std::size_t kBetaTargetValue = flight_control_fields::kBetaTargetValue;  // float
constexpr std::size_t kStickOutOfNeutral = flight_control_fields::kStickOutOfNeutral;
constexpr std::size_t kManualTrim = flight_control_fields::kManualTrim;
constexpr std::size_t kRudderTrimFloat = flight_control_fields::kRudderTrimFloat;
// Offsets from the surface output area.
constexpr std::size_t Aero(std::size_t field) { return field - flight_control_fields::kAeroSurfaceOutput; }
// These offsets count from surfaceOutput_, not from block_; using one with the wrong base would
// write to an unrelated field.
constexpr std::size_t kAeroElevator = Aero(flight_control_fields::kAeroElevator);
constexpr std::size_t kAeroAileron = Aero(flight_control_fields::kAeroAileron);
constexpr std::size_t kAeroRudder = Aero(flight_control_fields::kAeroRudder);
constexpr std::size_t kAeroThs = Aero(flight_control_fields::kAeroThs);
constexpr std::size_t kAeroRudderTrim = Aero(flight_control_fields::kAeroRudderTrim);
// From spoiler 1 to spoiler 6. The weights add up to 1.02, so spoiler 1 at 30 and the others at 35
// degrees give 1.5 + 33.95 = 35.45.
constexpr double kSpoilerWeights[6] = {0.05, 0.08, 0.14, 0.18, 0.23, 0.34};
}  // namespace

// Writes to two places: surfaceOutput_ and the shared block, which do not always get the same
// value. It reads the reported master, so SelectMasterId has to run first for that to be current.
void Z26_FltCtls::WriteSurfaceData() {
    using namespace GenericBlock;
    using namespace flight_control_surfaces;
    // Computer statuses.
    for (int k = 0; k < kComputerCount; ++k)
        SetField<std::int32_t>(block_, kStatusWords + kStatusStride * k, out_.computers[k].status);
    for (int i = 0; i < kPrimCount; ++i) {
        const ComputerRecord& c = out_.computers[i];
        // An operative PRIM without hydraulics is published as 0, although its status word above
        // still says operative. The index serves both arrays because the PRIMs hold the first
        // three records.
        SetField<std::uint8_t>(block_, kPrimOperative + i, c.status == kStatusOperative && c.anyHydraulics);
    }
    // Elevator with its fade-in.
    const SurfaceState& s = out_.surfaces;
    const double mean = (s.elevators[0] + s.elevators[1]) / 2.0;
    // This output gets the plain mean; the block gets it faded and with the sign reversed. With a
    // mean of 10 degrees four seconds into the fade, 10 goes out here and -4 to the block.
    SetField<double>(surfaceOutput_, kAeroElevator, mean);
    // Time counts only while the simulation runs, so a pause does not use up the fade.
    if (GetField<std::int32_t>(block_, kSimStateWord) == kSimRunning) resetFadeTime_ += dt_;
    // The timer goes on growing after ten seconds; the clamp holds the factor at 1.
    out_.elevatorFade = Limit(0.0, kFadeRate * resetFadeTime_, 1.0);
    SetField<double>(block_, kElevatorPosition, -(mean * out_.elevatorFade));
    // Aileron, rudder and rudder trim.
    const double aileron =
        ((0.75 * s.ailerons[0] + 0.25 * s.ailerons[1]) - (0.75 * s.ailerons[2] + 0.25 * s.ailerons[3])) / 2.0;
    // Half the left-minus-right difference, with the inner aileron weighted three to one over the
    // outer. Left at 10 and right at -10 give 10, while an equal droop on both sides cancels to 0.
    SetField<double>(surfaceOutput_, kAeroAileron, aileron);
    SetField<double>(block_, kAileronPosition, aileron);
    SetField<double>(surfaceOutput_, kAeroRudder, s.rudder);
    SetField<double>(block_, kRudderPosition, s.rudder);
    // FiniteOr has 0.0 as its fallback, and the value is narrowed once so that both destinations
    // get the same float.
    const float trim = static_cast<float>(FiniteOr(out_.cockpit.rudderTrim, 0.0));
    SetField<float>(surfaceOutput_, kAeroRudderTrim, trim);
    SetField<float>(block_, kRudderTrimFloat, trim);
    // THS.
    SetField<double>(surfaceOutput_, kAeroThs, out_.cockpit.thsAngle);
    SetField<double>(block_, flight_control_surfaces::kStabiliserTrim, out_.cockpit.thsAngle);
    SetField<std::uint8_t>(block_, kManualTrim, out_.cockpit.manualPitchTrim);
    // Spoilers, weighted by their lift.
    double sums[2] = {0.0, 0.0};
    // i / 6 selects the side and i % 6 the spoiler: i = 8 is right spoiler 3 with weight 0.14.
    for (int i = 0; i < kSpoilerCount; ++i) sums[i / 6] += kSpoilerWeights[i % 6] * s.spoilers[i];
    SetField<double>(block_, kSpoilerLeftPosition, sums[0]);
    SetField<double>(block_, kSpoilerRightPosition, sums[1]);
    const std::uint32_t lever = GetField<std::uint32_t>(block_, kSpeedBrakeLever);
    // Lever value 0 means armed and 2 to 5 extended; 1 and anything above 5 set neither flag.
    SetField<std::uint8_t>(block_, kGroundSpoilersArmed, lever == 0);
    SetField<std::uint8_t>(block_, kSpeedBrakesExtended, lever >= 2 && lever <= 5);
    // The master PRIM's outputs.
    const int master = out_.reportedMaster;
    // A SEC as master, or the -1 for none, goes to the other branch.
    if (master >= kIdPrim1 && master <= kIdPrim3) {
        // Works because PRIM ids and PRIM records run in the same order: id 7 less 6 is record 1,
        // PRIM 2.
        const ComputerRecord& c = out_.computers[master - kIdPrim1];
        // Alpha floor is held at 0 while the byte at kTrimHold is set, whatever the PRIM says.
        SetField<std::uint8_t>(block_, kAlphaFloor, B(kTrimHold) ? 0 : c.alphaFloor);
        SetField<std::uint8_t>(block_, kAboveMaxSpeed, c.aboveMaxSpeed);
        SetField<std::uint8_t>(block_, kMasterIsPrim, 1);
        SetField<std::uint8_t>(block_, kMasterIsPrimCopy, 1);
        SetField<std::uint8_t>(block_, kBetaTargetEngineOut, c.betaTargetEngineOut);
        SetField<float>(block_, kBetaTargetValue, static_cast<float>(FiniteOr(c.betaTargetValue, 0.0)));
    } else {
        // Clearing these keeps the flags of an earlier master PRIM from standing on after it has
        // lost that role.
        for (std::size_t b : {kAlphaFloor, kAboveMaxSpeed, kMasterIsPrim, kMasterIsPrimCopy})
            SetField<std::uint8_t>(block_, b, 0);
    }
    const CockpitControlState& c = out_.cockpit;
    // Either axis is enough. Both thresholds are a fifth of full travel: 3.2 of 16 degrees in
    // pitch and 4 of 20 in roll.
    SetField<std::uint8_t>(block_, kStickOutOfNeutral,
                           !IsInRange(-3.2, c.pitchStick, 3.2) || !IsInRange(-4.0, c.rollStick, 4.0));
}
