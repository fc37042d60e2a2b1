// The input gathering of the autopilot interface: the FCU targets and knob
// events, the air-data, inertial, radio-altitude, engine and flight-management
// signals of the buses and the generic-block fields of the other systems.
// A bus value that is not a finite number is a failed read.
#include <cmath>

#include "AfcsFields.h"
#include "AirDataBusLabels.h"
#include "ApInterface.h"
#include "ArincBusArea.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "DuRecord.h"
#include "FadecBusLabels.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FmsBusLabels.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "IrBusLabels.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "NavRadioArea.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterBusLabels.h"
#include "SimManager.h"
#include "StateWords.h"
#include "TerrainOut.h"

using namespace afcs_fields;

namespace {
// Metres per second in one knot. ReadFcu both multiplies and divides by it, so a speed that is
// kept over a failed read comes back unchanged.
constexpr double kKnot = 0.5144456333854638;
constexpr double kFoot = 0.3048;
constexpr double kG = 9.8065;
constexpr std::size_t kFmPhase = phase_of_flight::kFmgsPhase;
constexpr std::size_t kSimState = StateWords::kOffset + offsetof(StateWords, simState);
constexpr std::size_t kMagneticVariation = TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, magneticVariation);
constexpr std::size_t kSlatFlapCode = DuRecord::kEwdFlapConfig;
// The flight management's outputs and targets.
constexpr std::size_t kFmsDirectToUpdate = fms_output_layout::At(offsetof(FmsOutputArea, directToUpdate));
constexpr std::size_t kFmsDescentPath = fms_output_layout::At(offsetof(FmsOutputArea, descentPath));
constexpr std::size_t kFmsIlsIntercept = fms_output_layout::At(offsetof(FmsOutputArea, ilsIntercept));
constexpr std::size_t kFmsApproachActive = fms_output_layout::At(offsetof(FmsOutputArea, approachActive));
constexpr std::size_t kFmsFromIsIntercept = fms_output_layout::At(offsetof(FmsOutputArea, fromIsIntercept));
constexpr std::size_t kFmsV2 = fms_output_layout::At(offsetof(FmsOutputArea, v2));
constexpr std::size_t kNavValid = fms_target_layout::At(offsetof(FmsTargetBlock, navValid));
constexpr std::size_t kTargetAltitude = fms_target_layout::At(offsetof(FmsTargetBlock, targetAltitude));
constexpr std::size_t kTargetAltitudeValid = fms_target_layout::At(offsetof(FmsTargetBlock, targetAltitudeValid));
constexpr std::size_t kAccelerationAltitude = fms_target_layout::At(offsetof(FmsTargetBlock, accelerationAltitude));
constexpr std::size_t kTodSequenced =
    fms_target_layout::At(offsetof(FmsTargetBlock, pulses)) + FmsTargetBlock::kTodSequenced;
constexpr std::size_t kFlightModeMessage = fms_target_layout::At(offsetof(FmsTargetBlock, flightModeMessage));
constexpr std::size_t kApproachType = fms_target_layout::At(offsetof(FmsTargetBlock, approachType));
// The master PRIM's outputs and the engagement prerequisites of the flight controls.
constexpr std::size_t kAlphaFloor = flight_control_fields::kAlphaFloor;
constexpr std::size_t kAboveMaxSpeed = flight_control_fields::kAboveMaxSpeed;
constexpr std::size_t kMasterIsPrim = flight_control_fields::kMasterIsPrim;
constexpr std::size_t kElevatorAvailable = flight_control_fields::kElevatorAvailable;
constexpr std::size_t kAileronAvailable = flight_control_fields::kAileronAvailable;
constexpr std::size_t kAttitudeProtectionLost = flight_control_fields::kAttitudeProtectionLost;
constexpr std::size_t kAutopilotInhibit = flight_control_fields::kAutopilotInhibit;
// The speed envelope of the PFD records: the maximum speed with its use flag, the minimum speed.
constexpr std::size_t PfdField(int side, std::size_t member) { return DuRecord::PfdOffset(side) + member; }
// Index 0 and 1 are the two PFD records. ReadOthers tries record 0 first and then record 1,
// whichever side this channel is on.
constexpr std::size_t kMaxSpeed[2] = {PfdField(0, offsetof(PfdDuRecord, maxSpeed.value)),
                                      PfdField(1, offsetof(PfdDuRecord, maxSpeed.value))};
constexpr std::size_t kMaxSpeedUsed[2] = {PfdField(0, offsetof(PfdDuRecord, maxSpeed.status)),
                                          PfdField(1, offsetof(PfdDuRecord, maxSpeed.status))};
constexpr std::size_t kMinSpeed[2] = {PfdField(0, offsetof(PfdDuRecord, lowestSelectableSpeed)),
                                      PfdField(1, offsetof(PfdDuRecord, lowestSelectableSpeed))};
// The FCU panel's buttons and knob actions, the EFIS switching panel's IR and ADR selectors.
constexpr std::size_t kAp1Button = offsetof(FcuPanelOutputs, ap1Button);
constexpr std::size_t kAp2Button = offsetof(FcuPanelOutputs, ap2Button);
constexpr std::size_t kAltButton = offsetof(FcuPanelOutputs, altButton);
constexpr std::size_t kAltKnobAction = offsetof(FcuPanelOutputs, altKnobAction);
constexpr std::size_t kHdgKnobAction = offsetof(FcuPanelOutputs, hdgKnobAction);
constexpr std::size_t kVsKnobAction = offsetof(FcuPanelOutputs, vsKnobAction);
constexpr std::size_t kSpdKnobAction = offsetof(FcuPanelOutputs, spdKnobAction);
constexpr std::size_t kIrSelector = offsetof(EfisSwitchOutputs, selector[0]);
constexpr std::size_t kAdrSelector = offsetof(EfisSwitchOutputs, selector[1]);
// The ILS area of the navigation radios.
constexpr std::size_t IlsField(std::size_t member) {
    return nav_radio_layout::At(offsetof(NavRadioArea, ils)) + member;
}
constexpr std::size_t kIlsDistance = IlsField(offsetof(IlsAreaRecord, distance));
constexpr std::size_t kIlsLocDeviation = IlsField(offsetof(IlsAreaRecord, localiserDeviation));
constexpr std::size_t kIlsGsDeviation = IlsField(offsetof(IlsAreaRecord, glideSlopeDeviation));
constexpr std::size_t kIlsCourse = IlsField(offsetof(IlsAreaRecord, selectedCourseValue));
constexpr std::size_t kIlsLocValid = IlsField(offsetof(IlsAreaRecord, validCopy));
// The glide-slope flag is taken as the byte directly after the localiser flag, so this offset
// depends on the two staying adjacent in IlsAreaRecord.
constexpr std::size_t kIlsGsValid = kIlsLocValid + 1;
constexpr std::size_t kLocaliserDistance = NavRadioArea::kLocaliserDistance;
// Radio beam data beyond this size are no readings.
constexpr double kBeamDataLimit = 1.0e7;
}  // namespace

namespace {
// The range a signal's value can have; a value outside it is a failed read.
double SignalLimit(int signal) {
    switch (signal) {
        case ir_bus::kVertAccel: case ir_bus::kLongAccel: return 20.0;  // g
        case ir_bus::kVerticalSpeed: return 300.0;                       // m/s
        case ir_bus::kPitch: case ir_bus::kFlightPath: case air_data_bus::kAngleOfAttack: return 90.0;  // degrees
        case ir_bus::kRoll: case ir_bus::kYaw: case ir_bus::kTrack: case fms_bus::kCourse: return 400.0;
        case ir_bus::kPitchRate: case ir_bus::kYawRate: return 200.0;    // degrees per second
        case air_data_bus::kAltitude: case air_data_bus::kStandardAltitude: return 30000.0;  // m
        case radio_altimeter_bus::kRadioAltitude: return 10000.0;        // m
        case air_data_bus::kMach: return 5.0;
        case air_data_bus::kCas: case air_data_bus::kTas: return 1000.0;  // m/s
        case fadec_bus::kN1: return 200.0;                               // percent
        case fms_bus::kDeviation: return 180.0;
        default: return 1.0e6;
    }
}
}  // namespace

// On failure the value is set to 0, so a caller can pass a channel field directly and have no
// stale reading left in it. ReadEntry behaves differently.
bool ApInterface::Read(KTP0001_02_ArincBus* bus, int signal, double& value) {
    double v = 0.0;
    if (!bus->ReadSignal(signal, v, 1) || !std::isfinite(v) || std::fabs(v) > SignalLimit(signal)) {
        value = 0.0;
        return false;
    }
    value = v;
    return true;
}

// Reads the entry of one chosen source instead of leaving the choice to the bus. On failure the
// caller's value stays as it was. Callers that reuse one variable for several signals must
// therefore test the result first, or they would store the previous signal's value.
bool ApInterface::ReadEntry(KTP0001_02_ArincBus* bus, int lri, int signal, int slot, double& value) {
    const ArincSourceRecord& r = bus->GetSourceEntry(lri, signal, slot);
    const double v = r.GetDouble();
    if (!r.valid || !std::isfinite(v) || std::fabs(v) > SignalLimit(signal)) return false;
    value = v;
    return true;
}

// The order matters. ReadFcu comes first because the knob and heading logic work on the new
// targets. ReadSensors comes after both, so they see the ground state, radio altitude and heading
// validity of the previous step. ReadOthers is last because it builds on the results of
// ReadSensors.
void ApInterface::ReadInputs() {
    // With one of these missing the step is skipped and the channel data stay as they were.
    if (!data_ || !block_ || !fitBound_ || !bus1_) return;
    ApChannelData& d = *data_;
    altitudeManaged_ = d.altitudeManaged = Byte(kAltitudeManaged);
    const std::int32_t airSelector = GetField<std::int32_t>(block_, switchingPanel_ + kAdrSelector);
    // The index is the source slot: 0 and 1 are the sides' own, 2 the third one. Selector 7 moves
    // side 0 to the third source and selector 1 moves side 1; any other value leaves both sides on
    // their own.
    airDataSource_[0] = airSelector == 7 ? 2 : 0;
    airDataSource_[1] = airSelector == 1 ? 2 : 1;
    ReadFcu();
    ReadKnobEvents();
    d.speedManaged = Byte(kSpeedManaged);
    ReadHeadingWindow();
    ReadExpedite();
    ReadSensors();
    ReadOthers();
}

void ApInterface::ReadFcu() {
    ApChannelData& d = *data_;
    // A target that is not a number keeps the last one.
    d.fcuAltitude = GetFiniteField<double>(block_, kFcuAltitudeMetres, d.fcuAltitude);
    // A window value of 350 gives 350 * 100 * 0.3048 = 10668 m.
    d.fcuSelectedAltitude = GetFiniteField<double>(block_, kAltitudeTarget) * 100.0 * kFoot;  // hundreds of feet
    // The fallback is stored in m/s but the field is in knots, so it is converted back before the
    // common conversion is applied. Without that, each bad read would roughly halve the kept
    // speed. A target of 250 gives about 128.6 m/s.
    d.fcuSpeed = GetFiniteField<double>(block_, kSpeedTarget, d.fcuSpeed / kKnot) * kKnot;
    d.fcuMach = GetFiniteField<double>(block_, kMachTarget, d.fcuMach);
    d.fcuHeading = GetFiniteField<double>(block_, kHeadingTarget, d.fcuHeading);
    // The same round trip in feet per minute: 1000 becomes 5.08 m/s, and a kept value is first
    // turned back into feet per minute.
    d.fcuVerticalSpeed = GetFiniteField<double>(block_, kVerticalSpeedTarget, d.fcuVerticalSpeed * 60.0 / 0.3048000000012192) *
                         0.3048000000012192 / 60.0;
    d.fcuFpa = GetFiniteField<double>(block_, kFlightPathAngleTarget, d.fcuFpa);
    d.speedTargetValid = Byte(kSpeedTargetValid);
    // The four flags are consecutive bytes. ReadKnobEvents uses index 2 to keep the vertical-speed
    // preview alive.
    for (int i = 0; i < 4; ++i) d.fcuKnobFlags[i] = Byte(kKnobTurning + i);
    d.ap1Pushbutton = Byte(fcuPanel_ + kAp1Button);
    d.ap2Pushbutton = Byte(fcuPanel_ + kAp2Button);
}

// Turns knob positions and flight-management conditions into events for the mode logic. A knob
// action of 1 is a push and 2 a pull, and a held action counts once. Conditions met on the ground
// produce the same pushed flags as the pilot's hand, stretched over several steps.
void ApInterface::ReadKnobEvents() {
    ApChannelData& d = *data_;
    const std::uint8_t vs = GetField<std::uint8_t>(block_, fcuPanel_ + kVsKnobAction);
    const std::uint8_t alt = GetField<std::uint8_t>(block_, fcuPanel_ + kAltKnobAction);
    const std::uint8_t hdg = GetField<std::uint8_t>(block_, fcuPanel_ + kHdgKnobAction);
    const std::uint8_t spd = GetField<std::uint8_t>(block_, fcuPanel_ + kSpdKnobAction);
    // Each event has its own edge detector, which has to be fed in every step to know the previous
    // level. That is why the calls are unconditional and unwanted events are cleared further down,
    // not skipped here.
    auto rise = [this](int e, bool value) {
        edges_[e].SetBool(value);
        return edges_[e].Rising();
    };
    d.vsKnobPushed = rise(kVsPush, vs == 1);
    d.vsKnobPulled = rise(kVsPull, vs == 2);
    d.altKnobPulled = rise(kAltPull, alt == 2);
    // The two causes are joined before the edge is taken, so switching expedite on counts as one
    // altitude push and not as one per step. The expedite flag here is the one ReadExpedite left
    // in the previous step.
    const bool altPush = rise(kAltPush, alt == 1 || (d.expedite && d.narrowBody));
    const bool hdgPush = rise(kHdgPush, hdg == 1);
    d.hdgKnobPulled = rise(kHdgPull, hdg == 2);
    d.spdKnobPulled = rise(kSpdPull, spd == 2);
    // Flight-management navigation request and the ground arming pulses.
    const bool navRequest = Byte(kFmsDirectToUpdate) && !(d.lateralMode == lateral_mode::kLoc && d.radioAltitudeValid &&
                                              d.radioAltitude < 213.36);
    // The request is masked in localiser mode below 213.36 m (700 ft) of valid radio altitude. The
    // mask is part of the level, so a request still present when the mask ends gives its rising
    // edge then.
    const bool navRise = rise(kNavRequest, navRequest);
    const bool fdOn = Byte(kFdEngaged) || Byte(kFdEngaged + 1);
    const int lm = d.lateralMode;
    const bool navCondition = d.onGround && Byte(kNavValid) && (lm == 0 || lm == 10 || lm == 11) && fdOn;
    // The pulse starts once when the condition becomes true, and the latch blocks a restart until
    // the condition has been false. The counter is used before it is decremented, so 5, 4, 3, 2, 1
    // make five steps with the knob reported as pushed.
    if (navCondition && !navPulseLatch_) {
        navPulse_ = 5;
        navPulseLatch_ = 1;
    } else if (!navCondition) {
        navPulseLatch_ = 0;
    }
    // The fallback of -1 stands for no altitude and fails the test for zero or more below.
    const double fmsAltitude = GetFiniteField<float>(block_, kAccelerationAltitude, -1.0f);
    // The acceleration altitude must not lie above the selected altitude, nor above the flight
    // management's target where that is valid. With 5000 ft selected (1524 m), an acceleration
    // altitude of 457.2 m passes.
    bool climbCondition = d.onGround && fdOn && fmsAltitude >= 0.0 && fmsAltitude <= d.fcuSelectedAltitude;
    if (climbCondition && Byte(kTargetAltitudeValid)) climbCondition = fmsAltitude <= FmsAltitudeA();
    if (climbCondition && !climbPulseLatch_) {
        climbPulse_ = 5;
        climbPulseLatch_ = 1;
    } else if (!climbCondition) {
        climbPulseLatch_ = 0;
    }
    d.hdgKnobPushed = hdgPush || navRise || navPulse_ >= 1;
    d.altKnobPushed = altPush || climbPulse_ >= 1;
    if (navPulse_ > 0) --navPulse_;
    if (climbPulse_ > 0) --climbPulse_;
    // In land mode the vertical and heading knob events are dropped, while the speed pull stays.
    // The pulses have already been counted down, so one that falls into this time is used up and
    // its latch still prevents a repeat.
    if (d.land) {
        d.vsKnobPushed = d.vsKnobPulled = d.altKnobPulled = d.altKnobPushed = 0;
        d.hdgKnobPulled = d.hdgKnobPushed = 0;
    }
    // Vertical-speed window preview and pull hold.
    if (d.fcuKnobFlags[2]) d.vsPreviewSteps = d.stepsPerSecond * (d.pitchMode == pitch_mode::kManaged ? 45 : 5);
    // A pull takes over what is left of the preview. If the preview has run out, the count is
    // negative and there is no hold.
    if (d.vsKnobPulled) d.vsPullHold = d.vsPreviewSteps;
    // A push ends the hold and synchronises the window of the reference in use, flight path angle
    // or vertical speed.
    if (d.vsKnobPushed) {
        d.vsPullHold = -1;
        if (Byte(kTrackFpaReference)) SynchroniseFpa(0.0);
        else SynchroniseVerticalSpeed(0.0);
    }
    --d.vsPreviewSteps;
    --d.vsPullHold;
    // A negative count means expired. The counters run on below zero and are put back to -1 long
    // before they could overflow.
    if (d.vsPreviewSteps < -1000000) d.vsPreviewSteps = -1;
    if (d.vsPullHold < -1000000) d.vsPullHold = -1;
}

// The target altitude is stored in hundreds of feet: 100 gives 3048 m.
double ApInterface::FmsAltitudeA() const { return GetField<std::uint16_t>(block_, kTargetAltitude) * 100.0 * kFoot; }

// Decides when the heading window follows the aircraft and when it keeps the pilot's selection. It
// compares window, lateral mode and reference with those of the previous step, which are stored at
// the end, so an early return would make the next step see false changes or miss real ones.
void ApInterface::ReadHeadingWindow() {
    ApChannelData& d = *data_;
    const int lm = d.lateralMode;
    const bool nav = lm == lateral_mode::kNav;
    const std::uint8_t reference = Byte(kTrackFpaReference);
    const bool windowChanged = d.fcuHeading != lastFcuHeading_;
    // While a reset runs the heading window is the reset's own (its heading,
    // set before its first step) and the aircraft's heading still the one of
    // before for a step or more: no synchronisation puts that heading into
    // the window, neither in NAV nor as the HDG that the reset holds takes
    // NAV's place (it put the heading of before, 82 or 350, in the window
    // of an Approach Reset on 203, and AP 1 turned away from the localiser).
    const bool resetting = Byte(GenericBlock::kRepositionInProgress) ||
                           GetField<std::int32_t>(block_, kSimState) == SimManager::kResetting;
    // The preview count is still that of the previous step. The first turn of the knob in NAV
    // therefore synchronises the window, and the preview opened just below lets the following
    // turns stand.
    if (nav && windowChanged && d.hdgPreviewSteps < 0 && !resetting) SynchroniseHeading();
    const bool navEngaged = nav && lastLateralMode_ != lateral_mode::kNav;
    // Cancelling goes before opening. A hold of 1 or more cancels the preview, exactly 0 does
    // neither, and a window change can open one again below 0.
    if (navEngaged || holdCounter_ >= 1 || GetField<std::int32_t>(block_, kSimState) == 4) {
        d.hdgPreviewSteps = -1;
        previewTimer_ = -1.0;
    } else if (windowChanged && holdCounter_ < 0) {
        // Two limits run side by side: the 60-second step count governs the synchronisation in NAV
        // above, and the 45-second timer decides below whether a selected heading survives a
        // change of mode or reference.
        d.hdgPreviewSteps = d.stepsPerSecond * 60;
        previewTimer_ = 45.0;
    }
    --d.hdgPreviewSteps;
    if (d.hdgPreviewSteps < -1000000) d.hdgPreviewSteps = -1;
    previewTimer_ -= d.dt;
    if (previewTimer_ < -1.0e6) previewTimer_ = -1.0;
    // The hold covers the steps in which the synchronised heading comes back through the FCU
    // field. Without it, that change of the window would look like a turned knob and open a
    // preview.
    auto syncAndHold = [this]() {
        SynchroniseHeading();
        holdCounter_ = 20;
    };
    // The window moved by the channel's own synchronisation when the heading becomes valid (the
    // references aligned, as after a reset) is no pilot's selection and leaves NAV armed: the
    // ground arming pulse has been used and would not arm it again. Nor is the window that a
    // reset sets to its heading before its first step, which still reads the radio height of
    // the ground the reset lifts the aircraft from. Nor, last, the window that
    // the cockpit's systems reset sets to its preset (a quick start's): held
    // for its steps, the request is the instructor's, not the pilot's knob.
    const bool ownSynchronisation = ownSyncSteps_ > 0 || resetting || Byte(GenericBlock::kSystemsReset);
    // Counted down after the flag has been formed, so a count of 60 covers the 60 steps after the
    // synchronisation.
    if (ownSyncSteps_ > 0) --ownSyncSteps_;
    // A window change below 9.144 m (30 ft) with NAV armed is taken as the pilot choosing a
    // heading: NAV is disarmed and the window synchronised.
    if (d.lateralArmed == lateral_mode::kNav && d.radioAltitudeValid && d.radioAltitude < 9.144 && windowChanged &&
        !ownSynchronisation) {
        if (d.lateralArmed == lateral_mode::kNav) d.lateralArmed = 0;
        syncAndHold();
        // The synchronisation has been done here, so the next one due to a mode change is skipped,
        // once.
        skipOnce_ = 1;
    }
    // The detector is also fed in flight, so heading validity gained in the air causes no
    // synchronisation after landing. ReadSensors reports the heading valid after more than 2
    // seconds of good readings.
    edges_[kHeadingValid].SetBool(d.headingValid);
    if (d.onGround && edges_[kHeadingValid].Rising()) {
        SynchroniseHeading();
        ownSyncSteps_ = d.stepsPerSecond > 0 ? d.stepsPerSecond : 60;  // the FCU takes it within a second
    }
    const bool lastNavLike = lastLateralMode_ == lateral_mode::kNav || lastLateralMode_ == lateral_mode::kRunway ||
                             lastLateralMode_ == lateral_mode::kRunwayTrack;
    // The first test covers leaving NAV for any mode, the second also the change from a runway
    // mode to heading or track.
    const bool navLeft = lastLateralMode_ == lateral_mode::kNav && !nav;
    const bool selectFromNav = (lm == lateral_mode::kHeading || lm == lateral_mode::kTrack) && lastNavLike &&
                               lm != lastLateralMode_;
    // The window is synchronised only once the preview timer has run out, so a heading dialled
    // within the last 45 seconds is kept as the new target.
    if ((navLeft || selectFromNav) && !resetting) {
        if (skipOnce_) skipOnce_ = 0;
        else if (previewTimer_ < 0.0) syncAndHold();
    }
    // A change between the two references also changes what the window shows, so it is
    // synchronised again unless a preview is running.
    if (reference != lastReference_ && previewTimer_ < 0.0) syncAndHold();
    --holdCounter_;
    if (holdCounter_ < -1000000) holdCounter_ = -1;
    // Stored last, because all comparisons above need the values of the previous step.
    lastFcuHeading_ = d.fcuHeading;
    lastLateralMode_ = lm;
    lastReference_ = reference;
    lastWasNav_ = nav;
}

// On a narrow body the button toggles expedite; otherwise its level is passed on as the altitude
// hold button and nothing else here applies.
void ApInterface::ReadExpedite() {
    ApChannelData& d = *data_;
    const bool button = Byte(fcuPanel_ + kAltButton);
    if (!d.narrowBody) {
        d.altHoldButton = button;
        return;
    }
    edges_[kExpediteButton].SetBool(button);
    if (edges_[kExpediteButton].Rising()) {
        d.expedite = !d.expedite;
        if (d.expedite) expediteSteps_ = 0;
    }
    // Checked in every step, so a press outside NAV is undone within the same step.
    if (d.lateralMode != lateral_mode::kNav) d.expedite = 0;
    // The vertical modes are not checked until the count passes 10. ReadKnobEvents, which runs
    // earlier in the step, sees the new flag one step later and turns it into an altitude push, so
    // the modes need these steps to follow.
    if (expediteSteps_ > 10 &&
        !((d.vnavSubMode == 4 || d.vnavSubMode == 5) && d.pitchMode == pitch_mode::kManaged && d.speedManaged))
        d.expedite = 0;
    if (expediteSteps_ < 1000000) ++expediteSteps_;
}

void ApInterface::ReadSensors() {
    ApChannelData& d = *data_;
    const double dt = d.dt;
    // Air data from the selected source.
    const int source = airDataSource_[side_];
    // Unit and slot go together: slots 0, 1 and 2 belong to units 1, 2 and 3. Side 0 with the air
    // selector at 7 reads slot 2 of unit 3.
    const int lri = source + 1;
    double v = 0.0;
    d.machValid = ReadEntry(bus1_.get(), lri, 43, source, v);
    d.mach = d.machValid ? v : 0.0;
    const bool casRead = ReadEntry(bus1_.get(), lri, 44, source, v);
    // Narrower than the general limit for this signal: zero and anything from 500 m/s count as
    // invalid.
    d.casValid = casRead && v > 0.0 && v < 500.0;
    // Unlike its neighbours, the airspeed keeps its last good value. The trend filters below run
    // in every step, and a drop to 0 would reach them as a huge deceleration.
    if (d.casValid) d.cas = v;
    d.baroAltitudeValid = ReadEntry(bus1_.get(), lri, 40, source, v);
    d.baroAltitude = d.baroAltitudeValid ? v : 0.0;
    d.stdAltitudeValid = ReadEntry(bus1_.get(), lri, 41, source, v);
    d.stdAltitude = d.stdAltitudeValid ? v : 0.0;
    d.tasValid = ReadEntry(bus1_.get(), lri, 48, source, v);
    d.tas = d.tasValid ? v : 0.0;
    d.speedTrend = trendWashout_.Filter(trendLag_.Filter(d.cas, dt), dt);
    d.speedTrendValid = d.casValid;
    // Inertial means.
    d.longAccelValid = Read(bus1_.get(), ir_bus::kLongAccel, v);
    d.longAccel = v * kG;
    d.verticalSpeedValid = Read(bus1_.get(), ir_bus::kVerticalSpeed, d.verticalSpeed);
    d.pitchValid = Read(bus1_.get(), ir_bus::kPitch, d.pitch);
    d.rollValid = Read(bus1_.get(), ir_bus::kRoll, d.roll);
    d.yawRateValid = Read(bus1_.get(), ir_bus::kYawRate, d.yawRate);
    // The inertial references publish the vertical acceleration positive
    // downwards (from the down acceleration of the equations of motion); the
    // laws damp with it positive upwards, as the vertical speed is.
    d.vertAccelValid = Read(bus1_.get(), ir_bus::kVertAccel, v);
    d.vertAccel = -v * kG;
    d.pitchRateValid = Read(bus1_.get(), ir_bus::kPitchRate, d.pitchRate);
    d.angleOfAttackValid = Read(bus1_.get(), air_data_bus::kAngleOfAttack, d.angleOfAttack);
    d.flightPathAngleValid = Read(bus1_.get(), ir_bus::kFlightPath, d.flightPathAngle);
    // Heading and track from the selected inertial source.
    const std::int32_t attSelector = GetField<std::int32_t>(block_, switchingPanel_ + kIrSelector);
    // Slots 0, 1 and 2 belong to units 4, 5 and 6. Selector 0 gives each side its own unit, 1
    // moves side 1 to the third and 7 moves side 0 there. With any other value both sides stay on
    // unit 4, which differs from the air-data selection.
    int irLri = 4, irSlot = 0;
    if (attSelector == 0) {
        irLri = side_ == 0 ? 4 : 5;
        irSlot = side_ == 0 ? 0 : 1;
    } else if (attSelector == 1) {
        irLri = side_ == 0 ? 4 : 6;
        irSlot = side_ == 0 ? 0 : 2;
    } else if (attSelector == 7) {
        irLri = side_ == 0 ? 6 : 5;
        irSlot = side_ == 0 ? 2 : 1;
    }
    const bool trackRead = ReadEntry(bus1_.get(), irLri, 29, irSlot, v);
    d.track = trackRead ? v : 0.0;
    // The track becomes valid after more than 2 seconds of unbroken readings, and one failed read
    // starts the time again. The value itself is passed on at once, so users have to look at the
    // flag. The heading works the same way.
    trackTimer_ = trackRead ? trackTimer_ + dt : 0.0;
    if (trackTimer_ > 1.0e6) trackTimer_ = 1.0e6;
    d.trackValid = trackTimer_ > 2.0;
    const bool headingRead = ReadEntry(bus1_.get(), irLri, 20, irSlot, v);
    d.heading = headingRead ? v : 0.0;
    headingTimer_ = headingRead ? headingTimer_ + dt : 0.0;
    if (headingTimer_ > 1.0e6) headingTimer_ = 1.0e6;
    d.headingValid = headingTimer_ > 2.0;
    // On ground.
    d.onGround = Byte(kOnGround);
    // One timer runs while the other is held at 0, so a bounce restarts the 5 seconds needed for
    // the settled state.
    if (d.onGround) {
        d.timeOnGround += dt;
        d.timeInAir = 0.0;
    } else {
        d.timeInAir += dt;
        d.timeOnGround = 0.0;
    }
    if (d.timeOnGround > 1.0e7) d.timeOnGround = 1.0e7;
    if (d.timeInAir > 1.0e7) d.timeInAir = 1.0e7;
    d.onGroundSettled = d.timeOnGround > 5.0;
    d.radioAltitudeValid = Read(bus1_.get(), radio_altimeter_bus::kRadioAltitude, d.radioAltitude);
    d.radioAltimeter1Powered = bus1_->IsLriPowered(58);
    // Engines.
    double n1a = 0.0, n1b = 0.0;
    // An engine whose N1 cannot be read counts as one at 0 percent, that is, not running.
    if (!ReadEntry(bus3_.get(), 54, fadec_bus::kN1, 0, n1a)) n1a = 0.0;
    if (!ReadEntry(bus3_.get(), 55, fadec_bus::kN1, 1, n1b)) n1b = 0.0;
    // Two running engines need both N1 above 18 and less than 20 apart. So 60 and 65 give 2, 10
    // and 12 give 0, and 60 and 25 give 1 although both are above 18.
    if (n1a > 18.0 && n1b > 18.0 && std::fabs(n1a - n1b) < 20.0) d.enginesRunning = 2;
    else if (n1a <= 18.0 && n1b <= 18.0) d.enginesRunning = 0;
    else d.enginesRunning = 1;
}

void ApInterface::ReadOthers() {
    ApChannelData& d = *data_;
    double v = 0.0;
    const bool deviation = ReadEntry(bus2_.get(), 13, fms_bus::kDeviation, 0, v);
    d.fmsDeviation = deviation ? v : 0.0;
    const bool course = ReadEntry(bus2_.get(), 13, fms_bus::kCourse, 0, v);
    d.fmsCourse = course ? v : 0.0;
    // Deviation and course are used together, so one failed read makes the pair invalid.
    d.fmsLateralValid = deviation && course;
    d.fmgsPhase4 = GetField<std::int32_t>(block_, kFmPhase) == 4;
    d.fmsFlag51030 = Byte(kFmsDescentPath);
    d.fmsDescentPath = Byte(fms_target_layout::At(offsetof(FmsTargetBlock, descentPathVerticalSpeed)));
    // Signed hundreds of feet per minute: -15 gives -7.62 m/s.
    d.fmsDescentPathVs = GetField<std::int16_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, targetVerticalSpeed))) *
                         100.0 * kFoot / 60.0;
    d.descentWindowTop =
        GetField<std::uint16_t>(block_, fms_target_layout::At(offsetof(FmsTargetBlock, descentWindow))) * kKnot;
    d.fmsFlag51031Clear = !Byte(kFmsIlsIntercept);
    d.fmsFlag51032 = Byte(kFmsApproachActive);
    d.finalApproachAvailable = Byte(kFmsFromIsIntercept) && Byte(kFmsApproachActive);
    d.fmsFlag95362 = Byte(kTodSequenced);
    d.fmaMessageCode = GetField<std::int32_t>(block_, kFlightModeMessage);
    d.approachType = GetField<std::int32_t>(block_, kApproachType);
    d.apPitchSyncValid = Read(bus4_.get(), 35, d.apPitchSync);
    d.apRollSyncValid = Read(bus4_.get(), 36, d.apRollSync);
    d.alphaFloor = Byte(kAlphaFloor);
    d.vmoExceeded = Byte(kAboveMaxSpeed);
    d.bankOver45 = d.rollValid && std::fabs(d.roll) > 45.0;
    d.lossOfPrims = !Byte(kMasterIsPrim);
    // Speed envelope; speeds outside 0..1000 m/s count as not given.
    auto speed = [this](std::size_t offset) {
        const float s = GetField<float>(block_, offset);
        return std::isfinite(s) && s > 0.0f && s < 1000.0f ? static_cast<double>(s) : -1.0;
    };
    // The first record with its use flag at 1 and a usable speed wins; the default applies when
    // neither has one. The minimum speed below has no such flag and ends at 100 knots in m/s.
    if (GetField<std::int32_t>(block_, kMaxSpeedUsed[0]) == 1 && speed(kMaxSpeed[0]) > 0.0)
        d.maxSpeed = speed(kMaxSpeed[0]);
    else if (GetField<std::int32_t>(block_, kMaxSpeedUsed[1]) == 1 && speed(kMaxSpeed[1]) > 0.0)
        d.maxSpeed = speed(kMaxSpeed[1]);
    else
        d.maxSpeed = defaultMaxSpeed_;
    if (speed(kMinSpeed[0]) > 0.0) d.minSpeed = speed(kMinSpeed[0]);
    else if (speed(kMinSpeed[1]) > 0.0) d.minSpeed = speed(kMinSpeed[1]);
    else d.minSpeed = 51.44456333854638;
    d.mmo = machLimit_;
    // The arguments are lower bound, value, upper bound. A Mach number that is not finite becomes
    // 0.4.
    d.minMach = Limit(0.4, GetFiniteField<double>(block_, kVlsMach, 0.4), 0.82);
    const std::int32_t left = GetField<std::int32_t>(block_, autothrust_fields::LimitDetent(0));
    const std::int32_t right = GetField<std::int32_t>(block_, autothrust_fields::LimitDetent(1));
    // One lever in the detent is enough, and TOGA also counts as takeoff thrust, so the second
    // flag implies the first.
    d.takeoffThrust = left == 4 || left == 5 || right == 4 || right == 5;
    d.togaThrust = left == 5 || right == 5;
    d.dmeDistance = static_cast<float>(FiniteBelow(GetField<float>(block_, kIlsDistance), kBeamDataLimit));
    d.locDeviation = static_cast<float>(FiniteBelow(GetField<float>(block_, kIlsLocDeviation), kBeamDataLimit));
    d.gsDeviation = static_cast<float>(FiniteBelow(GetField<float>(block_, kIlsGsDeviation), kBeamDataLimit));
    d.ilsCourse = static_cast<float>(FiniteBelow(GetField<float>(block_, kIlsCourse), kBeamDataLimit));
    const double ils = GetFiniteField<double>(block_, kLocaliserDistance);
    d.ilsSignal = static_cast<float>(Limit(0.0, ils, 1.0e7));
    // Beam data that are not numbers make the beams invalid.
    d.locValid = Byte(kIlsLocValid) && std::isfinite(GetField<float>(block_, kIlsLocDeviation)) &&
                 std::isfinite(GetField<float>(block_, kIlsCourse));
    d.gsValid = Byte(kIlsGsValid) && std::isfinite(GetField<float>(block_, kIlsGsDeviation));
    d.cleanConfig = GetField<std::uint8_t>(block_, kSlatFlapCode) == 1;
    d.v2Speed = GetFiniteField<double>(block_, kFmsV2);
    // A V2 that was not entered and reads 0 falls outside this range and is reported as invalid.
    d.v2Valid = d.v2Speed > 1.0 && d.v2Speed < 200.0;
    // Unless the true reference is selected, the magnetic variation is added to the track. The sum
    // can leave the range of angles, so it is normalised.
    if (!GetField<std::uint8_t>(block_, clockInputs_ + offsetof(ClockPanelInputs, trueState)))
        d.navTrack = Normalise180(d.track + GetFiniteField<double>(block_, kMagneticVariation));
    else
        d.navTrack = d.track;
    d.navTrackValid = d.trackValid;
    // Either the side's own inertial unit or the third one, unit 6, must have power.
    const bool ownIr = bus1_->IsLriPowered(side_ == 0 ? 4 : 5) || bus1_->IsLriPowered(6);
    d.attitudeDataValid = d.longAccelValid && d.pitchValid && ownIr;
    d.altitudeValidCopy = d.baroAltitudeValid;
    d.elevatorPosition = GetFiniteField<double>(block_, flight_control_surfaces::kElevatorPosition);
    d.aileronPosition = GetFiniteField<double>(block_, flight_control_surfaces::kAileronPosition);
    d.rudderPosition = GetFiniteField<double>(block_, flight_control_surfaces::kRudderPosition);
    // The narrow body and the other types look at different inhibiting flags. A set flag rules out
    // engagement whatever the surfaces report; otherwise one of the two elevator flags and one of
    // the two aileron flags are enough.
    if (Byte(d.narrowBody ? kAttitudeProtectionLost : kAutopilotInhibit))
        d.engagePrerequisite = 0;
    else
        d.engagePrerequisite = (Byte(kElevatorAvailable) || Byte(kElevatorAvailable + 1)) &&
                               (Byte(kAileronAvailable) || Byte(kAileronAvailable + 1));
}
