// The command selection of the autopilot channel: the engaged vertical and
// lateral modes' laws, the pitch limits and gains by mode, the V/S-FPA
// window synchronisation and the managed-vertical sub-modes.
#include <algorithm>
#include <cmath>

#include "AfcsFields.h"
#include "ApMain.h"
#include "BlockField.h"
#include "FcdcPageRecord.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"

using namespace afcs_fields;

namespace {
// Metres in one foot. The laws here work in metres and metres per second.
constexpr double kFoot = 0.3048;
constexpr double kDescentPathVsRate = 0.5;  // m/s per second toward the descent path's vertical speed
constexpr double kDescentPathSpeedMargin = 7.716667;  // m/s (15 kt) above the speed target
constexpr double kDescentPathMachMargin = 0.03;
struct PitchLimits {
    double up, down;
};
// Gives the pitch limits for a mode. Mode 13, like mode 0, has no case of its own and gets the
// narrow default of 12 up and 8 down.
PitchLimits LimitsOf(int mode) {
    switch (mode) {
        case 1: case 2: case 3: case 4: case 11: case 12: return {20.0, -15.0};
        case 5: case 9: case 10: return {25.0, -10.0};
        case 6: case 7: return {18.0, -12.0};
        case 8: return {25.0, -5.0};
        default: return {12.0, -8.0};
    }
}
}  // namespace

// Runs only in pitch modes 1 and 2, ahead of the law's Compute, so that a preset given here is in
// place when the law engages.
void ApMain::SynchroniseVsFpa() {
    ApChannelData& d = record_;
    const bool trackFpa = TrackFpa();
    const double window = trackFpa ? d.fcuFpa : d.fcuVerticalSpeed;
    // A window within 0.01 of zero counts as not dialled, but only while vsPullHold is negative.
    const bool zeroWindow = std::fabs(window) < 0.01 && d.vsPullHold < 0;
    // On steps without a mode change the presets are dropped. On the step of a change, a zero
    // window takes the present value: with the window at 0 and the aircraft climbing at 5 m/s,
    // both window and target become 5. A window that is not zero is left alone.
    if (!d.pitchModeChanged || d.vsEngagedByPush) {
        verticalSpeed_.ClearPreset();
        flightPathAngle_.ClearPreset();
    } else if (zeroWindow) {
        if (!trackFpa) {
            interface_.SynchroniseVerticalSpeed(d.verticalSpeed);
            verticalSpeed_.SetPresetTarget(d.verticalSpeed);
        } else {
            interface_.SynchroniseFpa(d.flightPathAngle);
            flightPathAngle_.SetPresetTarget(d.flightPathAngle);
        }
    }
    // A push of the knob asks for level flight, so it comes after the zero-window case and
    // overrides it with a target of 0.
    if (d.vsEngagedByPush) {
        if (!trackFpa) {
            interface_.SynchroniseVerticalSpeed(0.0);
            verticalSpeed_.SetPresetTarget(0.0);
        } else {
            interface_.SynchroniseFpa(0.0);
            flightPathAngle_.SetPresetTarget(0.0);
        }
        // The push is used up here. Left set, it would force the target to zero at every later
        // step.
        d.vsEngagedByPush = 0;
    }
    // vsInHdgVs_ was noted at the end of the previous step, so together with trackFpa it marks the
    // step at which the reference switched. The new window starts from the angle being flown and
    // not from an old selection. The opposite switch below mirrors this.
    if (vsInHdgVs_ && trackFpa) {
        interface_.SynchroniseFpa(d.flightPathAngle);
        flightPathAngle_.SetPresetTarget(d.flightPathAngle);
    }
    if (fpaInTrkFpa_ && !trackFpa) {
        interface_.SynchroniseVerticalSpeed(d.verticalSpeed);
        verticalSpeed_.SetPresetTarget(d.verticalSpeed);
    }
}

// A managed speed is used as it stands. Otherwise the airspeed is held between a reference and a
// margin above it, 25 kt with two engines running and 15 kt if not. With a reference of 70 m/s and
// two engines, 75 stays 75, 60 becomes 70 and 90 becomes about 82.9.
double ApMain::GoAroundSpeedTarget() const {
    const ApChannelData& d = record_;
    if (d.speedManaged) return d.fcuSpeed;
    const bool engaged = Byte(afcs_fields::kAutopilot1Engaged) || Byte(afcs_fields::kAutopilot2Engaged);
    double reference =
        GetFiniteField<double>(block_, engaged ? fcdc_fields::kPfdSpeed2 : fcdc_fields::kPfdSpeed1, -1.0);
    // The -1 default for an unusable field fails this test too, and the present airspeed then
    // serves as the reference.
    if (!(reference > 0.0 && reference < 1000.0)) reference = d.cas;
    const double margin = d.enginesRunning == 2 ? 12.861140834636595 : 7.716684500781957;
    return Limit(reference, d.cas, reference + margin);
}

// Flies mode 12 through sub-modes: 4 changes level, 5 descends, 3 captures the altitude and 2
// holds it. captureLatch_ stops the choice of direction from undoing a capture in progress.
double ApMain::ManagedVertical() {
    ApChannelData& d = record_;
    const bool engaged = d.pitchModeChanged != 0;
    if (engaged) {
        d.vnavSubMode = 0;
        lastSubMode_ = 0;
        captureLatch_ = 0;
    }
    if (!captureLatch_) {
        // Within 20 m of the selected altitude neither branch applies and the sub-mode stays as it
        // was, which keeps altitude hold from dropping out on small deviations.
        const double dh = d.fcuAltitude - d.baroAltitude;
        if (dh > 20.0) d.vnavSubMode = 4;
        else if (dh < -20.0) d.vnavSubMode = d.fmgsPhase4 || d.fmsFlag51030 || d.fmsDescentPath ? 5 : 4;
    }
    if (altAcquire_.ShouldCapture() && d.vnavSubMode != 3 && d.vnavSubMode != 2) {
        captureLatch_ = 1;
        d.vnavSubMode = 3;
    }
    // Releasing the latch on completion lets a later change of the selected altitude start a new
    // climb or descent.
    if (altAcquire_.IsCaptureComplete()) {
        captureLatch_ = 0;
        d.vnavSubMode = 2;
    }
    // The law of the new sub-mode must initialise when the sub-mode changes, and also when mode 12
    // itself has just engaged.
    const bool subEngage = d.vnavSubMode != lastSubMode_ || engaged;
    lastSubMode_ = d.vnavSubMode;
    double command = 0.0;
    switch (d.vnavSubMode) {
        case 2: command = altHold_.Compute(subEngage); break;
        case 3: command = altAcquire_.Compute(subEngage); break;
        case 4: command = levelChange_.Compute(subEngage); break;
        case 5:
            // Without a computed path, sub-mode 5 ramps to a descent of 5.08 m/s (1000 ft/min).
            command = d.fmsDescentPath ? DescentPathVerticalSpeed(subEngage)
                                       : verticalSpeed_.ComputeRamp(subEngage, -5.08, d.verticalSpeed);
            break;
        default: break;
    }
    // The field holds hundreds of feet: 350 gives 10668 m. A jump of more than 20 m releases the
    // latch after this step's command is computed, so the direction is chosen afresh at the next
    // step.
    const double target = GetFiniteField<double>(block_, kManagedAltitudeTarget) * 100.0 * kFoot;
    if (std::fabs(target - lastManagedTarget_) > 20.0) captureLatch_ = 0;
    lastManagedTarget_ = target;
    return command;
}

// The descent path's vertical speed from the flight management, never a
// climb on the way down to the altitude target, reached at a bounded rate
// from the vertical speed at the engagement. Where the path is steeper than
// the aircraft descends at idle, the speed would run away: from 15 kt
// (M 0.03, the top of the descent speed window) above the target the pitch
// holds the speed instead and the aircraft leaves the path above, as in the
// idle descent. The managed target already moves up inside the window while
// the aircraft is above the path, so the speed held is never above the
// window's top: the margin over a target that stands at the top would take
// the aircraft 15 kt beyond it.
double ApMain::DescentPathVerticalSpeed(bool engage) {
    const ApChannelData& d = record_;
    if (engage) pathVs_ = d.verticalSpeed;
    const double target = std::min(d.fmsDescentPathVs, 0.0);
    // The change allowed per step scales with dt. At 0.05 s it is 0.025 m/s, so going from level
    // to -10 m/s takes 20 s.
    const double step = kDescentPathVsRate * d.dt;
    pathVs_ = Limit(pathVs_ - step, target, pathVs_ + step);
    const double path = verticalSpeed_.Command(pathVs_);
    double margin = kDescentPathSpeedMargin;
    // With the target at 150 m/s and the window's top at 152, the margin shrinks to 2. A target at
    // or above the top leaves none.
    if (d.speedManaged && d.descentWindowTop > 0.0) margin = Limit(0.0, d.descentWindowTop - d.fcuSpeed, margin);
    // Computed at every step, even when the path wins, because LastSpeedError below reads this
    // call's result. Taking the larger command means the speed law can only raise the command
    // above the path's, never steepen the descent.
    const double speed = levelChange_.ComputeAbove(margin, kDescentPathMachMargin, engage);
    return levelChange_.LastSpeedError() < 0.0 ? std::max(path, speed) : path;
}

// Runs after the mode logic has set the change flags. A case that writes pitchMode still returns
// the old mode's command. The new mode's law, limits and gains follow at the next step, once the
// mode logic has seen the difference.
double ApMain::SelectPitchCommand(double) {
    ApChannelData& d = record_;
    if (d.pitchModeChanged) {
        const PitchLimits limits = LimitsOf(d.pitchMode);
        d.pitchLimitUp = limits.up;
        d.pitchLimitDown = limits.down;
        pitchChannel_.SetGains(d.pitchMode);
    }
    const bool engage = d.pitchModeChanged != 0;
    const bool trackFpa = TrackFpa();
    double command = 0.0;
    switch (d.pitchMode) {
        case 1: case 2:
            SynchroniseVsFpa();
            command = trackFpa ? flightPathAngle_.Compute(engage) : verticalSpeed_.Compute(engage);
            break;
        case 3: command = altHold_.Compute(engage); break;
        case 4: command = altAcquire_.Compute(engage); break;
        case 5: command = levelChange_.Compute(engage); break;
        case 6:
            if (!glideSlope_.IsSettling()) d.pitchMode = pitch_mode::kGlideSlope;
            command = glideSlope_.Compute(engage);
            // Tested last, so flare replaces the glide slope mode chosen just above when both
            // conditions are met in one step.
            if (flare_.ShouldEngage()) d.pitchMode = pitch_mode::kFlare;
            break;
        case 7:
            command = glideSlope_.Track();
            if (flare_.ShouldEngage()) d.pitchMode = pitch_mode::kFlare;
            break;
        case 8:
            command = flare_.Compute(engage);
            if (d.timeOnGround > 30.0) d.pitchMode = pitch_mode::kNone;
            break;
        case 9:
            // V2 plus 10 kt (5.144 m/s) needs both a valid V2 and managed speed; otherwise the
            // selected speed is the target.
            takeOffGoAround_.SetTargetSpeed(d.v2Valid && d.speedManaged ? d.v2Speed + 5.144456333854638 : d.fcuSpeed);
            command = takeOffGoAround_.Compute(engage);
            // The law has already run for this step, but on the wheels its result gives way to the
            // fixed ground pitch.
            if (d.onGround) command = groundTakeoffPitch_;
            if (!takeOffGoAround_.IsTakeOffAvailable()) d.pitchMode = pitch_mode::kNone;
            break;
        case 10:
            takeOffGoAround_.SetTargetSpeed(GoAroundSpeedTarget());
            command = takeOffGoAround_.Compute(engage);
            if (!takeOffGoAround_.IsGoAroundAvailable()) d.pitchMode = pitch_mode::kNone;
            break;
        case 11: command = altHold_.ComputeFromCurrent(engage); break;
        case 12:
            if (engage) {
                if (trackFpa) interface_.SynchroniseFpa(0.0);
                else interface_.SynchroniseVerticalSpeed(0.0);
            }
            command = ManagedVertical();
            break;
        case 13: command = finalApproach_.Compute(engage); break;
        default:
            pitchChannel_.SetGains(0);
            command = 0.0;
            break;
    }
    // Noted after the switch, with any mode change made in it, for SynchroniseVsFpa to compare
    // with the reference at the next step.
    vsInHdgVs_ = d.pitchMode == pitch_mode::kVerticalSpeed && !trackFpa;
    fpaInTrkFpa_ = d.pitchMode == pitch_mode::kFpa && trackFpa;
    return command;
}

// Modes that lose their condition fall back to select, the track or heading mode that fits the
// present reference. As for pitch, the replacement's law runs from the next step.
double ApMain::SelectRollCommand() {
    ApChannelData& d = record_;
    const bool engage = d.lateralModeChanged != 0;
    const bool trackFpa = TrackFpa();
    const int select = trackFpa ? lateral_mode::kTrack : lateral_mode::kHeading;
    double command = 0.0;
    switch (d.lateralMode) {
        case 1: case 3: command = trackFpa ? trackSelect_.Compute(engage) : headingSelect_.Compute(engage); break;
        case 2: d.lateralMode = select; break;
        case 5: case 13:
            command = lateralNav_.Compute(engage);
            if (!lateralNav_.CanEngage()) d.lateralMode = select;
            break;
        case 6: break;
        case 7:
            command = localizer_.Compute(engage);
            localizer_.UpdateEstablished();
            if (!localizer_.IsAvailable()) d.lateralMode = select;
            break;
        case 8:
            // Never engages afresh here. Availability is tested after establishment, so a lost
            // localizer wins over the change to the tracking mode.
            command = localizer_.Compute(false);
            localizer_.UpdateEstablished();
            if (localizer_.IsEstablished()) d.lateralMode = lateral_mode::kLoc;
            if (!localizer_.IsAvailable()) d.lateralMode = select;
            break;
        case 10: {
            // The remainder wraps the angle: course 355 and heading 5 differ by 10 degrees, not
            // 350. The roll command stays 0 in this mode.
            const bool runway = d.radioAltitudeValid && d.radioAltitude < 9.144 && d.locValid &&
                                std::fabs(std::remainder(d.ilsCourse - d.heading, 360.0)) < 20.0;
            if (!runway) d.lateralMode = select;
            break;
        }
        case 11: case 12:
            if (!headingHold_.IsTrackValid()) d.lateralMode = select;
            command = headingHold_.Compute(engage);
            break;
        // Mode 0 and unlisted modes run the heading law's synchronising form, so the command here
        // need not be zero.
        default: command = headingSelect_.ComputeSync(engage); break;
    }
    return command;
}
