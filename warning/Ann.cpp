// The flight-warning computers' MASTER WARN and MASTER CAUT lights and the
// choice of the aural alert: requests raised by edges, the highest one
// written as the ECAM aural code for its duration.
#include <algorithm>
#include <cmath>

#include "EcamInputs.h"
#include "AfcsFields.h"
#include "DuRecord.h"
#include "EcamMain.h"
#include "FlightControlFields.h"
#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "GlareShieldPanelArea.h"
#include "JoystickFields.h"
#include "NarrowBodyFields.h"
#include "PhaseOfFlightOut.h"
#include "RadioAltimeterArea.h"
#include "RadioPanelDataArea.h"
#include "SimManager.h"
#include "Z26_EnginesOut.h"

namespace {

// Inputs of the aural selection.
constexpr std::size_t kFlasher = GenericBlock::kHalfSecondFlasher;  // 0.5 s
constexpr std::size_t kLampTest = GenericBlock::kLampTestFlag;
constexpr std::size_t kPhaseWord = phase_of_flight::kEcamPhase;
constexpr std::size_t kRadioHeight = radio_altimeter_out::kRadioHeight;  // f64, m
// f64, rad: the flight-path angle, below -0.1 degree descending
constexpr std::size_t kFlightPath = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.flightPath);
constexpr std::size_t kAp1Engaged = afcs_fields::kAutopilot1Engaged, kAp2Engaged = afcs_fields::kAutopilot2Engaged;
constexpr std::size_t kAltAlert1 = afcs_fields::kAltitudeAlert, kAltAlert2 = afcs_fields::kAltitudeAlert + 1;
// The approach flags 1 and 2 of each channel.
constexpr std::size_t kAthrClick[4] = {afcs_fields::ApproachFlagOf(0, afcs_fields::kApproachGlideSlope),
                                       afcs_fields::ApproachFlagOf(1, afcs_fields::kApproachGlideSlope),
                                       afcs_fields::ApproachFlagOf(0, afcs_fields::kApproachGlideSlopeArmed),
                                       afcs_fields::ApproachFlagOf(1, afcs_fields::kApproachGlideSlopeArmed)};
// f32, m
constexpr std::size_t kMda = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, mda);
constexpr std::size_t kDh = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, dh);
// The captain's PFD record: speed status and value, altitude, the alpha-max speed.
constexpr std::size_t kSpeedValid = DuRecord::PfdOffset(0) + offsetof(PfdDuRecord, airspeed.status),
                      kDisplaySpeed = DuRecord::PfdOffset(0) + offsetof(PfdDuRecord, airspeed.value),
                      kAltitude = DuRecord::PfdOffset(0) + offsetof(PfdDuRecord, altitude.value),
                      kLowerSpeed = DuRecord::PfdOffset(0) + offsetof(PfdDuRecord, alphaMaxSpeed);
constexpr std::size_t kV1Speed = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v1);
constexpr std::size_t kAudio1 = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, audioAvailable[0]),
                      kAudio2 = RadioPanelDataArea::kOffset + offsetof(RadioPanelDataArea, audioAvailable[1]);
constexpr std::size_t kReposition = GenericBlock::kRepositionInProgress;
constexpr std::size_t kSimStateWord = GenericBlock::kSimStateWord;  // i32
constexpr std::size_t kAircraftAltitude = flight_model_out::kAltitude;  // f64, m
constexpr std::size_t kEngineRunning1 = engines_out::kEngine1Running, kEngineRunning2 = engines_out::kEngine2Running;
constexpr std::size_t kApDisconnectPb = joystick_fields::kAnyApDisconnect;
// Nothing writes the evacuation command byte yet: its reader sees 0.
constexpr std::size_t kEvacCommand = 98542;
constexpr std::size_t kSpeedInput = flight_control_fields::kLowEnergy;
constexpr std::size_t kFltCtlAural[4] = {flight_control_fields::kEitherFlashing, flight_control_fields::kFirstOfficerSteady,
                                         flight_control_fields::kCaptainSteady, flight_control_fields::kBankAbove45};
constexpr std::size_t kNarrowPing[3] = {narrow_body_fields::kPing, narrow_body_fields::kPing + 1,
                                        narrow_body_fields::kPing + 2};
constexpr std::size_t kNarrowEvacOn = narrow_body_fields::kEvacOn, kNarrowEvacOff = narrow_body_fields::kEvacOff;
constexpr double kFeetPerMetre = 3.280839895;

// One row per Request. SelectAural reads the code to write and the duration code to time it by.
struct RequestSpec {
    std::int32_t code;
    std::int32_t duration;  // duration code; 0: the AP-off duration
};
// Rows are indexed by Request, so they must keep the order of that enum. The order is also the
// priority, since SelectAural plays the first request that is set: autopilot off (5) goes before
// master warning (4), and both before the single chime (1).
constexpr RequestSpec kRequests[EcamMain::kRequestCount] = {
    {5, 0},      {4, 10000}, {1, 40},  {6, 40},     {8, 40},     {11, 20},  {7, 20},  {24, 20},
    {12, 20},    {13, 20},   {14, 20}, {15, 20},    {16, 20},    {17, 20},  {18, 20}, {19, 20},
    {20, 20},    {21, 20},   {22, 20}, {26, 40},    {23, 20},    {9, 10000}, {25, 10000}, {10, 40},
    {27, 10000}, {28, 40},   {29, 40}, {30, 10000},
};

}  // namespace

std::int32_t EcamMain::RequestCode(Request r) { return kRequests[r].code; }

// The codes are labels, not a scale: 80 gives 3.0 s but 200 gives 2.5 s. 10000 gives an hour, so
// such a sound in practice lasts until something stops it. An unknown code gives -1, which
// SetAuralDuration ignores.
double EcamMain::DurationSeconds(std::int32_t code) {
    switch (code) {
        case 20: return 1.0;
        case 40: return 2.0;
        case 80: return 3.0;
        case 200: return 2.5;
        case 10000: return 3600.0;
        default: return -1.0;
    }
}

// Gives the call-out height the aircraft is at, or 0 between heights. Feet are cut to a whole
// number and matched within one foot: 30.8 m is 101.05 ft, taken as 101, so band 100; 31.1 m is
// 102.03 ft, taken as 102, so 0.
std::int32_t EcamMain::RadioBand(double metres) {
    const double feet = metres * kFeetPerMetre;
    // NaN and out-of-range heights must leave before the cast below, because converting a double
    // that does not fit an int is undefined.
    if (!std::isfinite(feet) || feet < 0.0 || feet > 2000.0) return 0;
    const int ft = static_cast<int>(feet);
    for (int band : {10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 1000})
        if (ft >= band - 1 && ft <= band + 1) return band;
    return 0;
}

// Feeds the four edges with the present flags without asking Rose(), so no request is raised here.
void EcamMain::ReadFltCtlInputs() {
    for (int i = 0; i < 4; ++i) FltCtlEdge[i].SetBool(Flag(kFltCtlAural[i]));
}

// An unpowered computer's lamps are written as 0 rather than left alone, so a lamp goes dark when
// its computer loses power, even during the lamp test.
void EcamMain::WriteLights(std::size_t area, int lamp, bool powered, bool warn, bool caut) {
    const auto half = static_cast<glareshield::Lamp>(lamp);
    Shm[area + glareshield::LampByte(glareshield::kMasterWarn, half)] = warn && powered ? 1 : 0;
    Shm[area + glareshield::LampByte(glareshield::kMasterCaut, half)] = caut && powered ? 1 : 0;
}

// The order matters: new warnings are taken first, then the loss of all warnings, then the button,
// so a push in the same step as a new warning still silences it. The lamps are written last from
// the settled states.
void EcamMain::UpdateMasterLights() {
    const bool warningShown = Logic.HasWarnings();
    const bool cautionShown = Logic.HasCautions();
    // Only growth of the count against the previous step is news: 2 to 3 sets the edge, 3 to 2
    // does not. The previous counts must therefore be stored after both comparisons.
    NewWarningEdge.SetBool(Data.WarningCount > PrevWarningCount && Data.WarningCount != 0);
    NewCautionEdge.SetBool(Data.CautionCount > PrevCautionCount && Data.CautionCount != 0);
    PrevWarningCount = Data.WarningCount;
    PrevCautionCount = Data.CautionCount;
    using glareshield::KeyByte;
    const bool warnButton = Flag(MasterButtonsCapt + KeyByte(glareshield::kMasterWarn)) ||
                            Flag(MasterButtonsFo + KeyByte(glareshield::kMasterWarn));
    const bool cautButton = Flag(MasterButtonsCapt + KeyByte(glareshield::kMasterCaut)) ||
                            Flag(MasterButtonsFo + KeyByte(glareshield::kMasterCaut));

    // Must come before the new-warning test, which reads the ApOffOnTopRose this call refreshes.
    UpdateApOffAural(warnButton);
    if (NewWarningEdge.Rose()) {
        MasterWarnOn = true;
        // When the autopilot-off message reached the top in this same step, its own long sound
        // takes the place of the master warning's.
        if (ApOffOnTopRose) RequestApOffAural(true);
        else Requests[kMasterWarn] = true;
    }
    if (!warningShown) {
        MasterWarnOn = false;
        Requests[kMasterWarn] = false;
        CheckApOffSilence();
    }
    if (warnButton) {
        // The push silences the warning until a new one comes; the light
        // stays while a red constant warning is shown.
        MasterWarnOn = !Logic.GetNoRedConstFlag();
        Requests[kMasterWarn] = false;
        StopApOffAural();
    }
    // The autopilot has been back on for over a second, so its disconnect sound has no more reason
    // to go on.
    if (Data.ApOnOver1s && AuralCode() == 5) StopApOffAural();
    if (NewCautionEdge.Rose()) {
        MasterCautOn = true;
        Requests[kSingleChime] = true;
    }
    if (cautButton) MasterCautOn = false;
    // The hold time keeps the light on for about a second after a lever message even if the
    // caution line goes; only once it has run below zero may the light go out with the caution.
    if (!cautionShown && CautionHoldTime < 0.0) MasterCautOn = false;
    // The autothrust's lever message held for 5 s calls the crew back to a
    // caution the E/WD shows (ENG THRUST LOCKED with THR LCK); with no caution
    // line to look at (LVR CLB or LVR MCT on the FMA alone) nothing sounds.
    if (Logic.AthrCautionDue() && cautionShown) {
        CautionHoldTime = 1.0;
        MasterCautOn = true;
        // The chime is left out while the master warning is on; the caution light comes on either
        // way.
        if (!MasterWarnOn) Requests[kSingleChime] = true;
    }
    // The countdown rests once it reaches -1, which still reads as expired in the test above.
    if (CautionHoldTime > -1.0) CautionHoldTime -= Dt;
    // SelectAural reads this too: while it is true, codes 4 and 5 are not cut for want of a
    // request.
    MasterWarnActive = MasterWarnOn || ApOffFlash;

    const bool test = Flag(kLampTest);
    // The warning light blinks with the flasher while the caution light is steady; the lamp test
    // holds both steady.
    const bool warn = (MasterWarnActive && Flag(kFlasher)) || test;
    const bool caut = MasterCautOn || test;
    // Each FWC drives one lamp of each push-button on both sides: FWC 1 the
    // captain's upper and the first officer's lower lamps, FWC 2 the others.
    using glareshield::kLowerLamp;
    using glareshield::kUpperLamp;
    WriteLights(MasterLightsCapt, kUpperLamp, Fwc1Powered, warn, caut);
    WriteLights(MasterLightsFo, kLowerLamp, Fwc1Powered, warn, caut);
    WriteLights(MasterLightsCapt, kLowerLamp, Fwc2Powered, warn, caut);
    WriteLights(MasterLightsFo, kUpperLamp, Fwc2Powered, warn, caut);
}

// Handles the disconnect: the latch starts a short sound and a timed flash, and either the warning
// button or another push of the disconnect button ends them early.
void EcamMain::UpdateApOffAural(bool warnButton) {
    ApOffLatchEdge.SetBool(Logic.IsApOffLatched());
    ApDiscEdge.SetBool(Flag(kApDisconnectPb));
    ApOffOnTopEdge.SetBool(Logic.IsApOffOnTop());
    ApOffOnTopRose = ApOffOnTopEdge.Rose();
    // The count is set to 200 further down, after this decrement, so the flash ends on the 201st
    // step after the latch rose. It then rests at -1.
    if (ApOffFlashCount > -1) --ApOffFlashCount;
    if (ApOffFlashCount < 0) ApOffFlash = false;
    if (warnButton) {
        ApOffFlash = false;
        StopApOffAural();
    }
    // Tested before the latch below, so a push that arrives in the same step as the latch does not
    // cancel the sound it is about to start. It needs a request that already stands.
    if (ApDiscEdge.Rose() && Requests[kApOff] && !Data.ApOffWarningSeen) {
        ApOffFlash = false;
        StopApOffAural();
        Logic.ClearApOffLatch();
    }
    if (ApOffLatchEdge.Rose()) {
        ApOffFlashCount = 200;
        ApOffFlash = true;
        RequestApOffAural(false);
    }
}

// The seen flag is used up only when the autopilot-off sound is really playing; otherwise it stays
// set for a later call.
void EcamMain::CheckApOffSilence() {
    if (AuralCode() == 5 && Data.ApOffWarningSeen) {
        StopApOffAural();
        Data.ApOffWarningSeen = false;
    }
}

// The long form is timed at 3600 s and survives StopAural; the short form is timed at 2.5 s and
// StopAural drops it, so it plays once.
void EcamMain::RequestApOffAural(bool longSound) {
    ApOffDuration = longSound ? 10000 : 200;
    Requests[kApOff] = true;
    ApOffNoRearm = !longSound;
}

// The request must be cleared before StopAural, which would otherwise carry a long autopilot-off
// request over and start it again.
void EcamMain::StopApOffAural() {
    Requests[kApOff] = false;
    StopAural();
}

// Silences the aural and forgets all requests but two: the master warning and a long autopilot-off
// sound. Their Played flags are cleared too, so SelectAural starts them afresh. Other requests
// waiting behind the stopped sound are lost.
void EcamMain::StopAural() {
    SetAuralCode(0);
    const bool masterWarn = Requests[kMasterWarn];
    const bool apOff = Requests[kApOff] && !ApOffNoRearm;
    for (int i = 0; i < kRequestCount; ++i) Requests[i] = Played[i] = false;
    Requests[kMasterWarn] = masterWarn;
    Requests[kApOff] = apOff;
    ApOffNoRearm = false;
}

// Runs once per step: requests are raised first, then SelectAural picks one. What is raised after
// SelectAural (speed and the first three flight-control sounds) is heard in the next step at the
// earliest.
void EcamMain::UpdateAuralRequests() {
    // The altitude alert needs both autopilots off. Disengaging the last one while an alert flag
    // stands therefore raises the edge as well.
    AltAlertEdge.SetBool((Flag(kAltAlert1) || Flag(kAltAlert2)) && !Flag(kAp1Engaged) && !Flag(kAp2Engaged));
    if (AltAlertEdge.Rose()) Requests[kAltAlert] = true;

    // 9.144 m is 30 ft. RetardPlayed, set when the call starts, holds the edge down until
    // SelectAural clears it in phase 2 or 6.
    RetardEdge.SetBool(Double(kRadioHeight) < 9.144 && Data.Engine1ThrustFlags[1] && Data.Engine2ThrustFlags[1] &&
                       !RetardPlayed);
    if (RetardEdge.Rose()) {
        const std::int32_t phase = Word(kPhaseWord);
        // An assignment, not just a set: an edge outside phases 7 to 9 clears the request.
        Requests[kRetard] = phase >= 7 && phase <= 9;
    }
    UpdateStallAural();

    const bool athr = Flag(afcs_fields::kCat3Dual);  // its loss clicks as the autothrust's does
    if (PrevAthrByte && !athr && !Data.OnGround &&
        (Flag(kAthrClick[0]) || Flag(kAthrClick[1]) || Flag(kAthrClick[2]) || Flag(kAthrClick[3])))
        ClickCountdown = 50;
    PrevAthrByte = athr;
    ClickEdge.SetBool(Flag(afcs_fields::kAttentionRequest));
    if (ClickEdge.Rose()) ClickCountdown = 50;

    if (Data.AnyEngineRunning && !Flag(kEngineRunning1) && !Flag(kEngineRunning2) && Data.OnGround)
        Requests[kPing] = true;
    UpdateRadioCallouts();
    UpdateMinimumCallouts();

    if (Flag(kEvacCommand)) {
        Requests[kEvac] = true;
    } else if (Requests[kEvac]) {
        // When the command ends, the sound is stopped as well as the request, since its duration
        // code would keep it going for an hour.
        Requests[kEvac] = false;
        StopAural();
    }
    UpdateNarrowBodyAurals();
    UpdateV1Callout();
    UpdateFltCtlAurals(3, 3);
    SelectAural(AuralPowerOk);

    if (NarrowBody) {
        EvacOnEdge.SetBool(Flag(kNarrowEvacOn));
        EvacOffEdge.SetBool(Flag(kNarrowEvacOff));
        if (EvacOnEdge.Rose()) EvacLatch = true;
        if (EvacOffEdge.Rose()) EvacLatch = false;
    }
    // Written after SelectAural so that the evacuation code replaces whatever was chosen. If the
    // on and off edges rise together, off wins because it is tested last.
    if (EvacLatch) SetAuralCode(25);
    UpdateSpeedAural();
    UpdateFltCtlAurals(0, 2);
}

void EcamMain::UpdateNarrowBodyAurals() {
    bool rose = false;
    for (int i = 0; i < 3; ++i) {
        // All three edges are fed on every step, with false on other aircraft, so none is left
        // holding an old state.
        PingEdge[i].SetBool(NarrowBody && Flag(kNarrowPing[i]));
        rose = rose || PingEdge[i].Rose();
    }
    if (rose) Requests[kPing] = true;
}

void EcamMain::UpdateFltCtlAurals(int first, int last) {
    for (int i = first; i <= last; ++i) {
        FltCtlEdge[i].SetBool(Flag(kFltCtlAural[i]));
        // The request falls with its flag; it is raised only on the rise, so a sound that
        // StopAural has cleared does not come back while the flag merely stays set.
        if (!FltCtlEdge[i].GetBool()) Requests[kFltCtl1 + i] = false;
        else if (FltCtlEdge[i].Rose()) Requests[kFltCtl1 + i] = true;
    }
}

// A reset into the air runs with the reposition byte set. A reset onto the
// ground runs without it, in the RESETTING state, and places the aircraft
// in one step; the Airport IP and the start position place it on the ground
// through the initial conditions alone. Such a placing takes the autopilot's
// modes (a glide slope that held the altitude alert off) at once, while the
// barometric altitude reaches the autopilot up to four steps later: its
// alert would rise from the old height with the new modes, or from the new
// field's height within the alert band of the FCU altitude.
bool EcamMain::ResetOrPlacing() {
    const double altitude = Double(kAircraftAltitude);
    // The first sample has nothing to compare with and never counts as a move. A NaN altitude
    // compares false here and is not stored below, so the last good height remains the reference.
    const bool moved = AltitudeTaken && std::fabs(altitude - LastAltitude) > flight_model_out::kPlacingStep;
    if (std::isfinite(altitude)) {
        LastAltitude = altitude;
        AltitudeTaken = true;
    }
    return Flag(kReposition) || Word(kSimStateWord) == SimManager::kResetting || moved;
}

// Chooses the one sound of this step, times it and prepares the delayed click. The early returns
// skip all of that, so the Descending flag also keeps its last value.
void EcamMain::SelectAural(bool powered) {
    // Held at zero through a reset, then counted up and capped at the quiet time, so the silence
    // below lasts for the full time after the last step that looked like a placing.
    PlacedTime = ResetOrPlacing() ? 0.0 : std::min(PlacedTime + Dt, kPlacedQuietTime);
    AuralPowerTime = powered ? AuralPowerTime + Dt : 0.0;
    if (AuralPowerTime > 1.0e6) AuralPowerTime = 1.0e6;
    // Sound needs audio on at least one side and five unbroken seconds of power. Any step without
    // power starts the five seconds again.
    if ((!Flag(kAudio1) && !Flag(kAudio2)) || AuralPowerTime < 5.0) {
        StopAural();
        ClickCountdown = kNoClick;
        return;
    }
    if (PlacedTime < kPlacedQuietTime) {
        // Silent through a reset or a placing, and after it: the modes and
        // capabilities the reset takes away (the autopilot, the approach's
        // CAT 3) give no click once it ends, and an alert that the new place
        // raises is not sounded.
        StopAural();
        ClickCountdown = kNoClick;
        return;
    }
    bool any = false;
    // The loop ends at the first request set. Lower ones keep waiting, but unless StopAural
    // carries them over they are dropped when the playing sound ends.
    for (int i = 0; i < kRequestCount; ++i) {
        if (!Requests[i]) continue;
        any = true;
        const std::int32_t duration = kRequests[i].duration == 0 ? ApOffDuration : kRequests[i].duration;
        PlayAural(Played[i], duration, kRequests[i].code);
        // These two are dropped as soon as they are handed over; the sound itself runs on by its
        // timer. Played stays true until StopAural, so a repeat in that time does not restart it.
        if (i == kAltAlert || i == kClick) Requests[i] = false;
        if (i == kRetard) RetardPlayed = true;
        break;
    }
    if (!any) {
        const std::int32_t code = AuralCode();
        // Nothing is requested, but a code may still be playing. While the master warning is
        // active, only a single chime whose caution has gone is cut; otherwise a leftover master
        // warning or autopilot-off sound is.
        if (MasterWarnActive) {
            if (code == 1 && !MasterCautOn) StopAural();
        } else if (code == 4 || code == 5) {
            StopAural();
        }
    }
    RunAuralTimer();
    SilentFrames = AuralCode() == 0 ? (SilentFrames < 1000000 ? SilentFrames + 1 : SilentFrames) : 0;
    // Set after the call-outs have run, so they work with the previous step's value. -0.00175 rad
    // is about -0.1 degree.
    Descending = Double(kFlightPath) < -0.00175;
    const std::int32_t phase = Word(kPhaseWord);
    if (phase == 2 || phase == 6) RetardPlayed = false;
    if (ClickCountdown > -1) --ClickCountdown;
    // The count rests at -1 while the click waits for more than 50 silent frames and for the
    // autopilot-off request to go, so the click is delayed rather than lost.
    if (ClickCountdown < 0 && SilentFrames > 50 && !Requests[kApOff]) {
        Requests[kClick] = true;
        ClickCountdown = kNoClick;
    }
}

// Writes the code and restarts the timer only on the first step of a request. A request that
// stands does not keep resetting its own time.
void EcamMain::PlayAural(bool& played, std::int32_t durationCode, std::int32_t code) {
    if (played) return;
    SetAuralCode(code);
    SetAuralDuration(durationCode);
    AuralElapsed = 0.0;
    played = true;
}

void EcamMain::SetAuralDuration(std::int32_t durationCode) {
    const double seconds = DurationSeconds(durationCode);
    if (seconds >= 0.0) AuralDuration = seconds;
}

// Stops the sound once when its time is up. PlayAural's zeroing of the elapsed time drops the edge
// and readies it for the next sound. A master warning that runs out its hour is started again,
// since its request survives StopAural.
void EcamMain::RunAuralTimer() {
    if (AuralElapsed < 1.0e6) AuralElapsed += Dt;
    AuralEndEdge.SetBool(AuralElapsed > AuralDuration);
    if (AuralEndEdge.Rose()) StopAural();
}

// Raises a request only when the band changes, so hovering inside one band gives one call.
void EcamMain::UpdateRadioCallouts() {
    if (!ACalloutUnit1 && !ACalloutUnit2) {
        RadioCallout = PrevRadioCallout = 0;
        return;
    }
    // Requests from 500 ft down live for one step: raised, offered to SelectAural, then cleared
    // here. One that meets a higher request in that step is not called later. The 1000 ft request
    // is not cleared here.
    for (int r = kRadio500; r <= kRadio10; ++r) Requests[r] = false;
    const std::int32_t phase = Word(kPhaseWord);
    if (phase < 6 || phase > 8 || !Descending) {
        RadioCallout = PrevRadioCallout = 0;
        return;
    }
    RadioCallout = RadioBand(Double(kRadioHeight));
    if (RadioCallout != PrevRadioCallout) {
        if (RadioCallout == 0) {
            for (int r = kRadio1000; r <= kRadio10; ++r) Requests[r] = false;
        } else {
            // The order must match the Request enumerators from kRadio1000 to kRadio10, as the
            // index is added to the first of them.
            static constexpr std::int32_t kBands[] = {1000, 500, 400, 300, 200, 100, 50, 40, 30, 20, 10};
            for (int i = 0; i < 11; ++i)
                if (kBands[i] == RadioCallout) Requests[kRadio1000 + i] = true;
        }
    }
    PrevRadioCallout = RadioCallout;
}

void EcamMain::UpdateMinimumCallouts() {
    const std::int32_t phase = Word(kPhaseWord);
    if ((phase != 7 && phase != 8) || !Descending) {
        Requests[kMinimum] = false;
        return;
    }
    const float mda = Float(kMda);
    const float dh = Float(kDh);
    // A value above 1 m counts as entered. If both are entered the MDA wins, so barometric
    // altitude decides and the DH is ignored.
    const bool mdaMode = mda > 1.0f;
    const bool dhMode = dh > 1.0f && !mdaMode;
    if (!mdaMode && !dhMode) {
        Requests[kMinimum] = false;
        return;
    }
    const double height = Double(kRadioHeight);
    const double altitude = Float(kAltitude);
    const bool atMinimum = (height < dh && dhMode) || (altitude < mda && mdaMode);
    // 6.096 m is 20 ft; below that radio height neither call can be raised, even in MDA mode.
    MinimumEdge.SetBool(atMinimum && height >= 6.096);
    if (MinimumEdge.Rose()) Requests[kMinimum] = true;
    // 30.48 m is 100 ft. With a DH of 60.96 m (200 ft) this call comes below 91.44 m and the
    // minimum call below 60.96 m.
    const bool atHundredAbove = (height - 30.48 < dh && dhMode) || (altitude - 30.48 < mda && mdaMode);
    HundredAboveEdge.SetBool(atHundredAbove && height >= 6.096);
    if (HundredAboveEdge.Rose()) Requests[kHundredAbove] = true;
}

void EcamMain::UpdateStallAural() {
    bool condition = false;
    const float lower = Float(kLowerSpeed);
    if (Word(kSpeedValid) == 1 && lower >= 0.0f)
        condition = Float(kDisplaySpeed) < lower + 1.0288912667709276 && Data.AirborneTime > 30.0;
    if (condition) {
        Requests[kStall] = true;
    } else if (Requests[kStall]) {
        // Unlike the call-outs this request follows its condition, so its end must also stop a
        // sound that is timed for an hour.
        Requests[kStall] = false;
        StopAural();
    }
    Shm[fwc_fields::kStallAuralRequest] = condition ? 1 : 0;
}

void EcamMain::UpdateSpeedAural() {
    if (Data.OnGround) {
        Requests[kSpeed] = false;
        SpeedTimer = 0.0;
        SpeedEdge.SetBool(false);
        return;
    }
    if (SpeedTimer < 1.0e6) SpeedTimer += Dt;
    // The timer restarts at each call, which drops the edge in the next step. If the input stays
    // set the edge rises again after five more seconds, so the call repeats.
    SpeedEdge.SetBool(Flag(kSpeedInput) && SpeedTimer > 5.0);
    if (SpeedEdge.Rose()) {
        Requests[kSpeed] = true;
        SpeedTimer = 0.0;
    }
}

void EcamMain::UpdateV1Callout() {
    // Hands over the request as the previous step left it, before this step changes it.
    Logic.SetV1Callout(Requests[kV1]);
    const std::int32_t phase = Word(kPhaseWord);
    const double v1 = Double(kV1Speed);
    if ((phase == 3 || phase == 4) && Data.OnGround && v1 >= 10.0 && Word(kSpeedValid) == 1) {
        V1Edge.SetBool(Float(kDisplaySpeed) > v1);
        if (V1Edge.Rose()) Requests[kV1] = true;
    } else {
        // Dropping the edge here lets a later take-off roll raise the call again.
        V1Edge.SetBool(false);
        Requests[kV1] = false;
    }
}
