/*
 * Links the FCU panel with the AFCS: it reads the panel's outputs and the aircraft state, writes
 * the selected targets for the autopilot, and builds the record of lamps and windows for the
 * panel. Iterate is the running path, PowerOff the reset when supply is lost, and PublishRecord
 * copies the finished record out. The aircraft fit picks the block offsets that all of them use.
 * Most results pass from one step to the next through record_ and the block, so the order of calls
 * inside Iterate matters.
 */
#include "KTP0001_02_AfcsFgpInterface.h"

#include <initializer_list>
#include <cmath>
#include <cstring>

#include "AfcsFields.h"
#include "AirDataArea.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "EfisControlPanelArea.h"
#include "FcuPanelInputs.h"
#include "FcuPanelOutputs.h"
#include "FlightModelOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "LimitFunctions.h"
#include "UndercarriageOut.h"

using namespace afcs_fields;
namespace rec = fcu_record;

namespace {
constexpr int kStartupSlot = 19;
constexpr std::size_t kCurrentAltitude = autothrust_fields::kAltitude;  // f64 m
constexpr std::size_t kAthrEngaged = autothrust_fields::kEngaged;
constexpr std::size_t kAthrArmed = autothrust_fields::kArmed;
constexpr std::size_t kAthrLamp = autothrust_fields::kLamp;
constexpr std::size_t kFmNavValid = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, navValid);
constexpr std::size_t kPanelCopySize = sizeof(FcuPanelOutputs);
constexpr std::size_t kLateralWord = afcs_fields::kLateralModeWord;
constexpr std::size_t kAp1Engaged = afcs_fields::kAutopilot1Engaged;
constexpr std::size_t kAp2Engaged = afcs_fields::kAutopilot2Engaged;
constexpr std::size_t kGearGround[3] = {undercarriage_fields::kOnGroundBytes[0], undercarriage_fields::kOnGroundBytes[1],
                                        undercarriage_fields::kOnGroundBytes[2]};
// f64 m/s
constexpr std::size_t kVsPositiveDown =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.velocityDown);
constexpr std::size_t kFlightPathRadians =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.flightPath);
constexpr std::size_t kMetricToggle = afcs_fields::kMetricAltitude;
constexpr std::size_t kCurrentSpeedUnit = afcs_fields::kSpeedUnit;  // u32: 1 Mach, 0 knots
// Pitch modes (the autopilot's mode numbers).
constexpr int kVerticalSpeed = 1, kFpaMode = 2, kGsCapture = 6, kGlideSlope = 7, kExpediteMode = 11, kVnav = 12;
constexpr int kLocArmed = 7, kLocTrack = 8, kApproachLateral = 13;

// The block areas and limits of the wide-body fits (7..9) and the narrow-body fits (10..13).
struct FitAreas {
    std::uint8_t wideBody;
    double mmo, vmo;  // vmo m/s
    std::size_t panel, efisLamps[2], efisInputs[2], recordArea;
};
constexpr std::size_t kEfisRecord = sizeof(EfisControlPanelRecord);
constexpr FitAreas kFitAreas[2] = {
    {1, 0.86, 169.76705901720305, FcuPanelOutputs::kOffset,
     {efis_panel_inputs::kOffset, efis_panel_inputs::kOffset + efis_panel_inputs::kStride},
     {EfisControlPanelArea::kOffset, EfisControlPanelArea::kOffset + kEfisRecord}, FcuPanelInputs::kOffset},
    {0, 0.82, 180.05597168491232, FcuPanelOutputs::kNarrowBodyOffset,
     {efis_panel_inputs::kNarrowBodyOffset, efis_panel_inputs::kNarrowBodyOffset + efis_panel_inputs::kStride},
     {EfisControlPanelArea::kNarrowOffset, EfisControlPanelArea::kNarrowOffset + kEfisRecord},
     FcuPanelInputs::kNarrowBodyOffset}};

// A panel window limited to the panel's range.
double Window(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

// A double as an i32 with the conversion of the panel: truncation, NaN and
// out-of-range values held.
std::int32_t Truncate(double x) {
    // NaN is the one value that differs from itself.
    if (!(x == x)) return 0;
    // The bounds lie inside the i32 range, since casting a double beyond it is undefined.
    if (x > 2.0e9) return 2000000000;
    if (x < -2.0e9) return -2000000000;
    return static_cast<std::int32_t>(x);
}
}  // namespace

KTP0001_02_AfcsFgpInterface::KTP0001_02_AfcsFgpInterface(void* block) : interfaceBlock_(block) {
    initMessage_ = std::make_unique<InitMessage>(block, kStartupSlot);
    initMessage_->SetModelInfo("KTP0001_02_AfcsFgpInterface", "Version 1.4", "FCU Init");
    // Gives the offsets and speed limits valid wide-body values until another fit is set.
    SetAircraftFit(8);
    PowerOff();
    std::memset(record_, 0, sizeof record_);
}

KTP0001_02_AfcsFgpInterface::~KTP0001_02_AfcsFgpInterface() = default;

void KTP0001_02_AfcsFgpInterface::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "KTP0001_02_AfcsFgpInterface",
                        {"%Z% KTP0001_02 KT-P-0001-02-7510 KTP0001_02_AfcsFgpInterface $Revision: 1.4 $ "});
}

void KTP0001_02_AfcsFgpInterface::SetAircraftFit(int fit) {
    // An unknown fit changes nothing, so the areas of the previous one stay in use.
    if (fit < 7 || fit > 13) return;
    const FitAreas& f = kFitAreas[fit >= 10 ? 1 : 0];
    wideBody_ = f.wideBody;
    mmo_ = f.mmo;
    vmo_ = f.vmo;
    panel_ = f.panel;
    for (int s = 0; s < 2; ++s) {
        efisLamps_[s] = f.efisLamps[s];
        efisInputs_[s] = f.efisInputs[s];
    }
    recordArea_ = f.recordArea;
    fit_ = fit;
}

bool KTP0001_02_AfcsFgpInterface::Byte(std::size_t offset) const {
    return GetField<std::uint8_t>(interfaceBlock_, offset) != 0;
}

// Returns to selected speed and drops button memories, counters and timers, so that nothing from
// before the loss acts after it. In the record just the lamp, engagement and changeover bytes are
// cleared; the windows keep their last values, and kLogicOff marks the logic as not running.
void KTP0001_02_AfcsFgpInterface::PowerOff() {
    managedSpeed_ = 0;
    lastManagedVertical_ = 0;
    for (std::size_t b : {rec::kAp1Lamp, rec::kAp2Lamp, rec::kAthrLamp, rec::kLocLamp, rec::kApprLamp, rec::kExpedLamp,
                          rec::kAp1Engaged, rec::kAp2Engaged, rec::kAthrOn, rec::kChangeToSpeed, rec::kChangeToMach})
        record_[b] = 0;
    record_[rec::kLogicOff] = 1;
    // An autopilot, flight director or autothrust still engaged when the logic resumes in flight
    // therefore counts as a new engagement and raises the pulse.
    lastEngaged_ = 0;
    pulseCounter_ = 0;
    preselection_ = KT_Remember{};
    v2Entered_ = KT_Remember{};
    changeover_ = KT_Remember{};
    metricButton_ = KT_Remember{};
    changeoverTimer_ = 0.0;
    toMach_ = toSpeed_ = 0;
    preselectionCounter_ = 0;
    vsWindowTimer_ = 0.0;
}

void KTP0001_02_AfcsFgpInterface::Iterate() {
    void* block = interfaceBlock_;
    if (!block) return;
    record_[rec::kLogicOff] = 0;
    // Copies the panel's outputs from the area of the current fit to one fixed place, the same for
    // both kinds of fit.
    std::memcpy(static_cast<unsigned char*>(block) + kFcuPanelCopy, static_cast<unsigned char*>(block) + panel_,
                kPanelCopySize);
    // An altitude that is not finite is replaced by that of the last step.
    altitude_ = GetFiniteField<double>(block, kCurrentAltitude, altitude_);
    altitude_ = Limit(-1000.0, altitude_, 30000.0);  // the atmosphere's range
    Put<float>(rec::kAltitude, static_cast<float>(altitude_));
    record_[rec::kAthrOn] = Byte(kAthrEngaged) || Byte(kAthrArmed);
    // The ground state first: a V2 already entered when the logic starts (a loaded situation, a
    // reset) makes the speed managed only on the ground, and a state left from the last step, or
    // none at the first, kept it selected at V2 for the whole climb.
    onGround_ = Byte(kGearGround[0]) && Byte(kGearGround[1]) && Byte(kGearGround[2]);
    UpdateSpeed();
    // Written after UpdateSpeed so that the AFCS fields carry the targets of this step.
    SetField<std::uint8_t>(block, kSpeedManaged, managedSpeed_);
    SetField<double>(block, kSpeedTarget, speedTarget_);
    SetField<double>(block, kMachTarget, machTarget_);
    SetField<std::uint8_t>(block, kSpeedTargetValid, SpeedTargetValid());
    record_[rec::kFmNavValid] = Byte(kFmNavValid);
    UpdateWindows();
    const int pitchMode = GetField<std::int32_t>(block, kPitchModeWord);
    UpdateLamps(pitchMode);
    record_[rec::kSpeedDot] = managedSpeed_;
    UpdateAltitudeTarget(pitchMode);
    const int pitchArmed = GetField<std::int32_t>(block, kPitchArmedWord);
    // On the ground, managed vertical guidance is already shown while it is armed; in flight it
    // has to be the active mode.
    record_[rec::kVerticalDot] = pitchMode == kVnav || (onGround_ && pitchArmed == kVnav);
    record_[rec::kSpare59] = 0;
    vsWindowTimer_ -= dt_;
    // Turning the knob opens the vertical-speed window for 45 s under managed guidance and for 3 s
    // otherwise. UpdateWindows has written the knob byte earlier in this step.
    if (Byte(kKnobTurning + 2)) vsWindowTimer_ = record_[rec::kVerticalDot] ? 45.0 : 3.0;
    // Dashes appear in flight once that time has run out, unless vertical speed or path angle is
    // the active mode, whose target must stay visible.
    record_[rec::kVsDashed] = pitchMode != kVerticalSpeed && pitchMode != kFpaMode && vsWindowTimer_ < 0.0 && !onGround_;
    record_[rec::kNavActive] = Byte(kNavActive);
    const bool lampTest = Byte(GenericBlock::kLampTestFlag);
    // Runs after UpdateLamps, which would otherwise put the real lamp states back.
    if (lampTest)
        for (std::size_t b : {rec::kAthrLamp, rec::kAp1Lamp, rec::kAp2Lamp, rec::kApprLamp, rec::kLocLamp,
                              rec::kExpedLamp, rec::kAthrOn, rec::kAp1Engaged, rec::kAp2Engaged})
            record_[b] = 1;
    record_[rec::kLampTest] = lampTest;
    UpdateEngagementPulse();
    UpdateChangeover();
    // Mach goes out in thousandths, so 0.8 becomes 800; a speed is rounded to the nearest unit, so
    // 249.6 becomes 250.
    Put<std::int32_t>(rec::kSpeedWindow, machFlag_ ? Truncate(machTarget_ * 1000.0) : Truncate(speedTarget_ + 0.5));
    // Uses the same scaling but drops the fraction: 100 m/s is 194.384 kt and goes out as 194.
    Put<std::int32_t>(rec::kCurrentSpeed,
                      GetField<std::uint32_t>(block, kCurrentSpeedUnit) == 1
                          ? Truncate(GetFiniteField<double>(block, AirDataArea::kMach) * 1000.0)
                          : Truncate(GetFiniteField<double>(block, AirDataArea::kCalibratedAirspeed) * 1.94384));
    metricButton_.SetBool(Byte(panel_ + offsetof(FcuPanelOutputs, metricAltButton)));
    // The state is kept in the block, not in this object, so PowerOff does not change it.
    if (metricButton_.Rose()) SetField<std::uint8_t>(block, kMetricToggle, !Byte(kMetricToggle));
    UpdateSynchronisation();
}

void KTP0001_02_AfcsFgpInterface::UpdateWindows() {
    void* block = interfaceBlock_;
    const bool fpa = Byte(panel_ + offsetof(FcuPanelOutputs, trkFpaMode));
    const int vs = GetField<std::int16_t>(block, panel_ + offsetof(FcuPanelOutputs, selectedVerticalSpeed));
    // The same panel field holds tenths of a degree in path-angle mode and ft/min otherwise, hence
    // the two ranges.
    const double window = fpa ? Window(vs, -90, 90) : Window(vs, -6000, 6000);
    // Out-of-range selections are held at the nearest limit, so an altitude of 0 becomes 1.
    SetField<double>(block, kAltitudeTarget, Window(GetField<std::uint16_t>(block, panel_ + offsetof(FcuPanelOutputs, selectedAltitude)), 1, 500));
    SetField<double>(block, kHeadingTarget, Window(GetField<std::uint16_t>(block, panel_ + offsetof(FcuPanelOutputs, selectedHeading)), 0, 359));
    SetField<double>(block, kVerticalSpeedTarget, window);
    SetField<std::uint8_t>(block, kTrackFpaReference, fpa);
    SetField<std::uint8_t>(block, kPanelFlagCopy, Byte(panel_ + offsetof(FcuPanelOutputs, spare27)));
    // A window of -30 gives -3.0 degrees; in vertical-speed mode the angle target is zero.
    SetField<double>(block, kFlightPathAngleTarget, fpa ? window * 0.1 : 0.0);
    // The four bytes are ordered speed, altitude, vertical speed, heading. Iterate reads the third
    // for the window timer, so the order must be kept.
    SetField<std::uint8_t>(block, kKnobTurning + 1, GetField<std::uint8_t>(block, panel_ + offsetof(FcuPanelOutputs, altKnobAction)) == FcuPanelOutputs::kTurned);
    SetField<std::uint8_t>(block, kKnobTurning + 3, GetField<std::uint8_t>(block, panel_ + offsetof(FcuPanelOutputs, hdgKnobAction)) == FcuPanelOutputs::kTurned);
    SetField<std::uint8_t>(block, kKnobTurning + 2, GetField<std::uint8_t>(block, panel_ + offsetof(FcuPanelOutputs, vsKnobAction)) == FcuPanelOutputs::kTurned);
    SetField<std::uint8_t>(block, kKnobTurning + 0, GetField<std::uint8_t>(block, panel_ + offsetof(FcuPanelOutputs, spdKnobAction)) == FcuPanelOutputs::kTurned);
}

void KTP0001_02_AfcsFgpInterface::UpdateLamps(int p) {
    void* block = interfaceBlock_;
    record_[rec::kAthrLamp] = Byte(kAthrLamp);
    record_[rec::kAp1Lamp] = Byte(kEngageAux1);
    record_[rec::kAp2Lamp] = Byte(kEngageAux2);
    record_[rec::kAp1Engaged] = Byte(kAp1Engaged);
    record_[rec::kAp2Engaged] = Byte(kAp2Engaged);
    const int pa = GetField<std::int32_t>(block, kPitchArmedWord);
    const int l = GetField<std::int32_t>(block, kLateralWord);
    const int la = GetField<std::int32_t>(block, kLateralArmedWord);
    // True when the glide slope is armed, being captured or flown, or when mode 13 is active or
    // armed on either axis.
    const bool appr = pa == kGlideSlope || p == kGsCapture || p == kGlideSlope || l == kApproachLateral ||
                      la == kApproachLateral || pa == kApproachLateral || p == kApproachLateral;
    record_[rec::kApprLamp] = appr;
    // The approach lamp takes precedence, so the two are never lit together by this logic,
    // although an approach also uses the localizer.
    record_[rec::kLocLamp] = !appr && (la == kLocArmed || l == kLocArmed || l == kLocTrack);
    record_[rec::kExpedLamp] = p == kExpediteMode || Byte(kExpedite);
}

void KTP0001_02_AfcsFgpInterface::UpdateEngagementPulse() {
    // Reads the engagement bytes that UpdateLamps stored in the record, and the FD lamps of both
    // panels.
    const bool engaged = Byte(kAthrEngaged) || record_[rec::kAp1Engaged] || record_[rec::kAp2Engaged] ||
                         Byte(efisLamps_[0] + efis_panel_inputs::kFdLamp) ||
                         Byte(efisLamps_[1] + efis_panel_inputs::kFdLamp);
    // Reacts to the change from nothing engaged to something engaged. A second autopilot or
    // director joining later starts no new pulse.
    if (engaged && !lastEngaged_ && !onGround_) {
        SetField<std::uint8_t>(interfaceBlock_, kEngagementPulse, 1);
        pulseCounter_ = 10;
    }
    // The count falls in the starting step too, from 10 to 9, so the pulse byte is left set for
    // ten steps and cleared in the eleventh.
    if (--pulseCounter_ < 0) {
        SetField<std::uint8_t>(interfaceBlock_, kEngagementPulse, 0);
        // Held at -1 so that the counter does not run down without end between pulses.
        pulseCounter_ = -1;
    }
    lastEngaged_ = engaged;
}

void KTP0001_02_AfcsFgpInterface::UpdateSynchronisation() {
    void* block = interfaceBlock_;
    // With neither autopilot available the values are marked invalid and left as they were.
    if (!Byte(kApAvailable) && !Byte(kApAvailable + 1)) {
        record_[rec::kSyncValid] = 0;
        return;
    }
    record_[rec::kSyncValid] = 1;
    // Nearest 100 ft/min both ways: -492 ft/min shows -500.
    const double vs = -GetFiniteField<double>(block, kVsPositiveDown) * 3.280839895 * 60.0;
    // The limit is applied before the conversion, so even an extreme rate stays within the i32
    // after the multiplication by 100.
    Put<std::int32_t>(rec::kVsSync, 100 * Truncate(std::round(Limit(-1.0e6, vs, 1.0e6) / 100.0)));
    // Radians become tenths of a degree with the rest dropped: -0.0524 rad is about -3.002 degrees
    // and goes out as -30.
    Put<std::int32_t>(rec::kFpaSync, Truncate(GetFiniteField<double>(block, kFlightPathRadians) * 57.29577951308232 * 10.0));
}

void KTP0001_02_AfcsFgpInterface::PublishRecord(void* destination) {
    const unsigned char* block = static_cast<const unsigned char*>(interfaceBlock_);
    // Side 1 has priority when both autopilots are available. Side 2's block lies directly behind
    // side 1's, and without either the values are zeroed so that no old ones are published.
    if (Byte(kApAvailable)) std::memcpy(record_ + rec::kSyncBlock, block + kSyncBlocks, rec::kSyncSize);
    else if (Byte(kApAvailable + 1)) std::memcpy(record_ + rec::kSyncBlock, block + kSyncBlocks + rec::kSyncSize, rec::kSyncSize);
    else std::memset(record_ + rec::kSyncBlock, 0, rec::kSyncSize);
    // The destination must have room for the whole record; a null one still gets the
    // synchronisation block refreshed in record_.
    if (destination) std::memcpy(destination, record_, sizeof record_);
}
