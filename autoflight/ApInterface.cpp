/*
 * Fits the channel to the aircraft type, prepares its buses and counters, and turns flight values
 * into requests for the FCU windows. The synchronise methods convert to window units and leave the
 * result in sync_ through RequestSync, which also sets a hold count in the channel record. While
 * that count is up, ResetFcuTargets leaves the windows alone. LoadFcuData fills the same requests
 * from a situation file and needs only the block, not a channel. IsPowered has to run before
 * UpdateAutolandLamp in a step, because the lamp uses the power state it stored.
 */
#include "ApInterface.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "AfcsFields.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "GenericBlockMap.h"
#include "Ini_File_Reader.h"
#include "KTP0001_02_ArincBus.h"
#include "NarrowBusTable.h"
#include "LimitFunctions.h"
#include "SettingsFileClass.h"

using namespace afcs_fields;

namespace {
// Metres per second to knots; speeds in the channel record are converted only when they go to the
// FCU window.
constexpr double kToKnots = 1.94384;
constexpr std::size_t kHalfSecondFlasher = GenericBlock::kHalfSecondFlasher;
}  // namespace

ApInterface::ApInterface() = default;

ApInterface::ApInterface(void* block) { block_ = block; }

// Defined here and not in the header because the unique_ptr members need the complete bus class to
// delete it, and the header only forward-declares that class.
ApInterface::~ApInterface() = default;

void ApInterface::RegisterRevisions() {
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7516 ApInterface.cpp $Revision: 1.8 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7516 ApInterface.h $Revision: 1.4 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7517 ApOutputs.cpp $Revision: 1.9 $ ");
    RegisterRevision("%Z% KTP0001_02 KT-P-0001-02-7518 ApInputs.cpp $Revision: 1.7 $ ");
}

void ApInterface::SetAircraftFit(int fit) {
    // A fit outside 5 to 13 changes nothing, so the earlier fit stays in force.
    if (fit < 5 || fit > 13) return;
    if (fit <= 6) {
        interfaceNarrow_ = 0;
        return;
    }
    // Fits 5 and 6 have returned by now without setting this flag or any offset. The lamp offsets
    // start at 0, so without the flag UpdateAutolandLamp would write to the first byte of the
    // block.
    fitBound_ = 1;
    if (fit <= 9) {
        interfaceNarrow_ = 0;
        fcuPanel_ = kFcuPanel;
        switchingPanel_ = kSwitchingPanel;
        clockInputs_ = kClockPanelInputs;
        autolandLamp_[0] = kAutolandLamp[0];
        autolandLamp_[1] = kAutolandLamp[1];
        defaultMaxSpeed_ = 169.76705901720305;
        // In m/s: 169.767 times 1.94384 is 330 knots; the other branch's 180.056 is 350 knots.
        machLimit_ = 0.86;
        fdPitchUp_ = 30.0;
        fdPitchDown_ = -30.0;
        // The interface can be built over a block alone, so the record is tested before it is
        // written.
        if (data_) data_->narrowBody = 0;
    } else {
        interfaceNarrow_ = 1;
        fcuPanel_ = FcuPanelOutputs::kNarrowBodyOffset;
        switchingPanel_ = EfisSwitchOutputs::kNarrowBodyOffset;
        clockInputs_ = ClockPanelInputs::kNarrowBodyOffset;
        autolandLamp_[0] = glareshield::AutoLandLampOffset(0, true);
        autolandLamp_[1] = glareshield::AutoLandLampOffset(1, true);
        defaultMaxSpeed_ = 180.05597168491232;
        machLimit_ = 0.82;
        fdPitchUp_ = 25.0;
        fdPitchDown_ = -12.0;
        if (data_) data_->narrowBody = 1;
    }
}

void ApInterface::SetUpBuses() {
    unsigned char* b = static_cast<unsigned char*>(block_);
    // Each bus is made once and kept, so a repeated call only clears the state below.
    if (!bus1_) bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(b, 1));
    if (!bus3_) bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(b, 3));
    if (!bus4_) bus4_ = std::make_unique<KTP0001_02_ArincBus>(4, ArincBusArea::InBlock(b, 4));
    if (!bus2_) bus2_ = std::make_unique<KTP0001_02_ArincBus>(2, ArincBusArea::InBlock(b, 2));
    navPulse_ = climbPulse_ = 0;
    holdCounter_ = -1;
    expediteSteps_ = 0;
    unsigned char* record = reinterpret_cast<unsigned char*>(data_);
    // Clears one contiguous run of the record, from speedTargetValid through the whole of
    // timeOnGround. The run follows declaration order: a field added between the two is cleared
    // here as well, and moving either end changes what is wiped.
    const std::size_t from = offsetof(ApChannelData, speedTargetValid);
    const std::size_t to = offsetof(ApChannelData, timeOnGround) + sizeof(double);
    std::memset(record + from, 0, to - from);
}

void ApInterface::Reset() {
    headingTimer_ = trackTimer_ = 0.0;
    navPulse_ = climbPulse_ = 0;
    // With both latches down the ground arming of NAV and CLB can be given again, the same effect
    // as RestartGroundArming.
    navPulseLatch_ = climbPulseLatch_ = 0;
    ownSyncSteps_ = 0;
    holdCounter_ = -1;
    previewTimer_ = -1.0;
    skipOnce_ = 0;
    expediteSteps_ = 0;
    for (KT_Remember& e : edges_) e = KT_Remember{};
    verticalBoxTimer_ = lateralBoxTimer_ = 0.0;
    blinkCounter_ = 0;
    blinkOn_ = 0;
    useManTrimRequest_ = 0;
    // Dropping the request flag is enough to cancel an entry; the old value may stay behind it.
    for (FcuSyncEntry& e : sync_.entry) e.request = 0;
}

bool ApInterface::IsPowered(bool widePower) {
    // The narrow interface takes its supply from the bus of its own side and ignores the argument;
    // the other uses what the caller found. The result is kept for IsChannelPowered and the lamp.
    if (interfaceNarrow_)
        powered_ = Byte(NarrowBusPowered(side_ == 0 ? kNarrowBusDcEssShed : kNarrowBusDc1));
    else
        powered_ = widePower;
    return powered_ != 0;
}

bool ApInterface::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

void ApInterface::SetFmaSource(int master) {
    fmaSource_ = master;
    // Master 3 is the one value that leaves the source unforced.
    sourceForced_ = master != 3;
}

void ApInterface::RequestSync(int entry, double value) {
    // There is one slot per window, so a second request before the first is taken replaces it.
    sync_.entry[entry].request = 1;
    sync_.entry[entry].value = static_cast<float>(value);
    if (data_) data_->fcuSyncHold = 10;
}

void ApInterface::SynchroniseSpeed(double mach, double speed) {
    // Mach and knots share the speed entry: above Mach 0.4 the Mach number itself is sent and the
    // speed argument is ignored.
    if (mach > 0.4) {
        RequestSync(FcuSyncBlock::kSpeed, mach);
        return;
    }
    // A target at or below the minimum speed gives way to the present airspeed, itself raised to
    // the minimum if lower. With a minimum of 60 m/s, a target of 0 and 72 m/s flown, 139.96 knots
    // is sent as 140.
    double v = speed > data_->minSpeed ? speed : data_->cas;
    v = Limit(data_->minSpeed, v, 1000.0);
    // Rounded to the nearest knot.
    RequestSync(FcuSyncBlock::kSpeed, std::floor(v * kToKnots + 0.5));
}

void ApInterface::SynchroniseHeading() {
    const bool trackFpa = Byte(kTrackFpaReference);
    double angle;
    if (trackFpa) {
        // An invalid angle leaves the window as it is, with no request and no hold.
        if (!data_->trackValid) return;
        angle = data_->track;
    } else {
        if (!data_->headingValid) return;
        angle = data_->heading;
    }
    // fmod keeps the sign of its argument, hence the correction after it: -10 becomes 350, and 725
    // becomes 5.
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0) angle += 360.0;
    RequestSync(FcuSyncBlock::kHeading, angle);
}

void ApInterface::SynchroniseVerticalSpeed(double verticalSpeed) {
    // During a preview the request is dropped, not postponed.
    if (data_->vsPreviewSteps >= 1) return;
    // To the nearest 100 ft/min, the same way up and down.
    const double feetPerMinute = verticalSpeed * 3.280839895 * 60.0;
    // std::round takes halves away from zero, so 150 gives 200 and -150 gives -200; -5 m/s is -984
    // ft/min and is sent as -1000.
    RequestSync(FcuSyncBlock::kVerticalSpeed, 100.0 * std::round(Limit(-6000.0, feetPerMinute, 6000.0) / 100.0));
}

void ApInterface::SynchroniseFpa(double fpa) {
    if (data_->vsPreviewSteps >= 1) return;
    // The FPA entry carries tenths of a degree: 3.0 is sent as 30, and the limits are -99 and 99.
    RequestSync(FcuSyncBlock::kFpa, Limit(-9.9, fpa, 9.9) * 10.0);
}

void ApInterface::ResetFcuTargets() {
    // Tested once, before the first request raises the count itself; a test inside RequestSync
    // would stop the other four.
    if (data_->fcuSyncHold >= 1) return;
    RequestSync(FcuSyncBlock::kSpeed, 100.0);
    RequestSync(FcuSyncBlock::kHeading, 0.0);
    RequestSync(FcuSyncBlock::kAltitude, 0.0);
    RequestSync(FcuSyncBlock::kFpa, 0.0);
    RequestSync(FcuSyncBlock::kVerticalSpeed, 0.0);
}

void ApInterface::SaveFcuData(SettingsFileClass* file) const {
    if (!file || !block_) return;
    // The section and key names must match those LoadFcuData looks up.
    file->WriteLine("[FCU_DATA]");
    file->WriteFormattedLine("SPD     = %f", GetField<double>(block_, kSpeedTarget));
    file->WriteFormattedLine("MACH    = %f", GetField<double>(block_, kMachTarget));
    file->WriteFormattedLine("ALT     = %f", GetField<double>(block_, kAltitudeTarget));
    file->WriteFormattedLine("HDG     = %f", GetField<double>(block_, kHeadingTarget));
    file->WriteFormattedLine("VS\t\t= %f", GetField<double>(block_, kVerticalSpeedTarget));
    file->WriteFormattedLine("FPA\t\t= %f", GetField<double>(block_, kFlightPathAngleTarget));
    file->WriteLine(GetField<std::uint8_t>(block_, kTrackFpaReference) ? "FPATRK\t= TRUE" : "FPATRK\t= FALSE");
}

bool ApInterface::LoadFcuData(const char* fileName) {
    if (!fileName || !block_) return false;
    Ini_File_Reader reader;
    if (!reader.OpenFile(fileName)) return false;
    // Zero is the starting value: it fails the speed, FPA and vertical speed tests below but
    // passes those for heading and altitude.
    float spd = 0.0f, mach = 0.0f, alt = 0.0f, hdg = 0.0f, vs = 0.0f, fpa = 0.0f;
    bool fpaTrk = false;
    reader.LookForValue("FCU_DATA", "SPD", spd);
    reader.LookForValue("FCU_DATA", "MACH", mach);
    reader.LookForValue("FCU_DATA", "ALT", alt);
    reader.LookForValue("FCU_DATA", "HDG", hdg);
    reader.LookForValue("FCU_DATA", "VS", vs);
    reader.LookForValue("FCU_DATA", "FPA", fpa);
    reader.LookForValue("FCU_DATA", "FPATRK", fpaTrk);
    // Values that are not numbers or lie outside the windows are left out.
    auto ok = [](float v, double min, double max) { return std::isfinite(v) && v >= min && v <= max; };
    // Sets the entry directly instead of through RequestSync, since the hold for a load is 50 and
    // not 10.
    auto request = [this](int entry, double value) {
        sync_.entry[entry].request = 1;
        sync_.entry[entry].value = static_cast<float>(value);
    };
    // A usable Mach wins over SPD: MACH 0.78 with SPD 280 requests 0.78.
    if (ok(mach, 0.0, 0.99) && mach > 0.4) request(FcuSyncBlock::kSpeed, mach);
    else if (ok(spd, 0.0, 399.0) && spd > 10.0) request(FcuSyncBlock::kSpeed, spd);
    if (ok(hdg, 0.0, 360.0)) request(FcuSyncBlock::kHeading, hdg);
    if (ok(alt, 0.0, 500.0)) request(FcuSyncBlock::kAltitude, alt);
    // The file holds degrees, the entry tenths. With FPATRK true but an FPA near zero or out of
    // range, the vertical speed is tried instead.
    if (fpaTrk && ok(fpa, -9.9, 9.9) && std::fabs(fpa) > 0.01) request(FcuSyncBlock::kFpa, fpa * 10.0);
    else if (ok(vs, -6000.0, 6000.0) && std::fabs(vs) > 0.1) request(FcuSyncBlock::kVerticalSpeed, vs);
    if (data_) data_->fcuSyncHold = 50;
    return true;
}

bool ApInterface::IsSpeedProtectionActive(bool) const {
    return (Byte(afcs_fields::kAutopilot1Engaged) || Byte(afcs_fields::kAutopilot2Engaged)) &&
           IsSpeedOutsideEnvelope();
}

void ApInterface::UpdateAutolandLamp() {
    if (!fitBound_) return;
    const ApChannelData& d = *data_;
    // The flasher byte is part of the condition, so the lamp blinks in step with it. Either
    // deviation is enough, on either side of the beam.
    const bool flashing = Byte(kHalfSecondFlasher) && d.land && d.yawMode != 2 && d.pitchMode != pitch_mode::kFlare &&
                          d.radioAltitude < 60.96 &&
                          (std::fabs(d.gsDeviation) > 1.0 || std::fabs(d.locDeviation) > 0.25);
    // The lamp test lights it steadily, but nothing lights it on an unpowered channel.
    const bool lamp = powered_ && (Byte(GenericBlock::kLampTestFlag) || flashing);
    SetField<std::uint8_t>(block_, autolandLamp_[side_], lamp);
}
