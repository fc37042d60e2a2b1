// The PFD formatter's speed scale, guidance and copies: alpha and
// characteristic speeds, flight-director bars, the PFD bus area, side-stick
// positions, TCAS and the temperatures handed to the SD.
#include <cstring>

#include "AirDataBusLabels.h"
#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcInputs.h"
#include "DmcPfd.h"
#include "DmcSignal.h"
#include "KTP0001_02_ArincBus.h"
#include "LimitFunctions.h"
#include "PhaseOfFlightOut.h"
#include "Table.h"
#include "Z26_EnginesOut.h"
#include "Z26_PerformanceTables.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// Bus signal numbers, used by WriteTemperatures.
constexpr int kTat = air_data_bus::kTat;
constexpr int kOat = air_data_bus::kOat;
constexpr double kKnot = 0.5144456333854638;
constexpr double kTcasFlashTime = 9.0;  // s
// This limit and the next are in metres, because they are compared directly with
// lastValidAltitude_: 20,000 ft is 6096 m.
constexpr double kTwentyThousandFeet = 6096.0000000243845;
constexpr double kFifteenThousandFeet = 4572.000000018288;
constexpr std::size_t kSpeedValid = 24;  // valid byte of a speed record
}  // namespace

// Fills the low-speed end of the scale. On the ground only the valid byte is cleared and the
// speeds keep their last values, so a reader must test alphaSpeedsValid first.
void DmcPfd::WriteAlphaSpeeds() {
    PfdDuRecord& r = *pfd_;
    if (ground_) {
        r.alphaSpeedsValid = 0;
        return;
    }
    const bool normal = Flag(block_, kNormalLaw);
    if (!narrowBody_) {
        if (normal) {
            r.alphaProtSpeed = static_cast<float>(Double(block_, kAlphaProt));
            r.alphaMaxSpeed = static_cast<float>(Double(block_, kAlphaMax));
        } else {
            // Outside normal law alphaMaxSpeed carries the kLowEnergy speed instead and
            // alphaProtSpeed is not refreshed, so the record has to be read together with
            // normalLaw.
            r.alphaMaxSpeed = static_cast<float>(Double(block_, kLowEnergy));
        }
        r.normalLaw = normal ? 1 : 0;
        r.alphaSpeedsValid = Byte(block_, kAlphaSpeedsValid);
        // -1 marks a speed that is not available; zero would be taken as a real speed.
        r.lowestSelectableSpeed = Flag(block_, kVlsValid) ? static_cast<float>(Double(block_, kVls)) : -1.0f;
        return;
    }
    if (normal) {
        r.lowestSelectableSpeed = static_cast<float>(Double(block_, kStallSpeed1g));
        r.alphaProtSpeed = static_cast<float>(Double(block_, kAlphaProt));
        r.alphaMaxSpeed = static_cast<float>(Double(block_, kAlphaMax));
    } else {
        r.lowestSelectableSpeed = static_cast<float>(Double(block_, kStallSpeed));
        r.alphaMaxSpeed = static_cast<float>(Double(block_, kLowEnergy));
    }
    r.normalLaw = normal ? 1 : 0;
    std::int32_t recorded;
    // DMC index 1 prefers side 2 and the other indexes prefer side 1, each falling back to the
    // opposite side when its own flag is clear. With only side 1 set, both paths record 0; with
    // only side 2 set, both record 1.
    if (dmcIndex_ == 1)
        recorded = Flag(block_, kNarrowFmgc2Side) ? 1 : 0;
    else
        recorded = Flag(block_, kNarrowFmgc1Side) ? 0 : 1;
    data_->fmgcSide[dmcIndex_] = recorded;
    // The recorded side is added to kNarrowFmgc1Side to pick the flag byte, so the speeds count as
    // valid only while that side's flag is set as well.
    r.alphaSpeedsValid = static_cast<std::uint8_t>(
        Byte(block_, kAlphaSpeedsValid) && Flag(block_, kNarrowFmgc1Side + static_cast<std::size_t>(recorded)));
}

void DmcPfd::WriteGuidance() {
    PfdDuRecord& r = *pfd_;
    const std::size_t fd = kFdRecord + kFdRecordSize * static_cast<std::size_t>(side_);
    // 90 is the value written for a bar that is not to be drawn. Pitch and roll test a "removed"
    // flag while yaw tests a "shown" flag, hence the reversed order of the choices for yaw.
    r.fdPitch = Flag(block_, fd + offsetof(FdBarRecord, pitchBarRemoved)) ? 90.0f : static_cast<float>(Double(block_, fd + offsetof(FdBarRecord, pitchBar)));
    r.fdRoll = Flag(block_, fd + offsetof(FdBarRecord, rollBarRemoved)) ? 90.0f : static_cast<float>(Double(block_, fd + offsetof(FdBarRecord, rollBar)));
    r.yawBar = Flag(block_, fd + offsetof(FdBarRecord, yawBarShown)) ? static_cast<float>(Double(block_, fd + offsetof(FdBarRecord, yawBar))) : 90.0f;
    std::uint16_t bits = 0;
    const std::int32_t vertical = Int(block_, kVerticalMode);
    const bool engineRunning = Flag(block_, engines_out::kEngine1Running) || Flag(block_, engines_out::kEngine2Running);
    // Vertical mode 10 sets bit 16 below and neither 2 nor 8 here. Airborne in another mode,
    // kTrackFpa chooses 8 over 2. On the ground with mode 9, an engine running, valid data, no yaw
    // bar and the bars not shown, the word is 2 + 64 + 128 = 194.
    if (!ground_ && vertical != 10) bits |= Flag(block_, kTrackFpa) ? 8 : 2;
    if (ground_ && vertical == 9) bits |= 2;
    if (ground_ && engineRunning) bits |= 64;
    if (Flag(block_, fd + offsetof(FdBarRecord, yawBarShown))) bits |= 32;
    if (!Flag(block_, fd + offsetof(FdBarRecord, barsShown))) bits |= 128;
    if (vertical == 10) bits |= 16;
    if (!Flag(block_, fd + offsetof(FdBarRecord, dataValid))) bits |= 1;
    r.guidance = bits;
}

// Copies the FMA area of the first healthy FMGC, with FMGC 1 preferred. When neither is healthy
// the source stays at FMGC 1, so its data is still copied but guidanceValid is 0.
void DmcPfd::WriteBusArea() {
    std::memset(bus_, 0, sizeof(PfdBusRecord));
    std::size_t source = kFmgc1Fma;
    bool healthy = true;
    if (Flag(block_, kFmgcHealth1))
        source = kFmgc1Fma;
    else if (Flag(block_, kFmgcHealth2))
        source = kFmgc2Fma;
    else
        healthy = false;
    std::memcpy(bus_, static_cast<const unsigned char*>(block_) + source, sizeof(PfdBusRecord));
    // Both bytes lie inside the record just copied, so they have to be set after the memcpy or it
    // would overwrite them.
    bus_->guidanceValid = healthy ? 1 : 0;
    bus_->noHealthyFmgc = healthy ? 0 : Byte(block_, kNoFmgcByte);
}

// One pair of words serves two uses: stick positions on the ground and FMS words in phase 5. In
// other phases only the shown flag is cleared and the words keep their old contents.
void DmcPfd::WriteSideStick() {
    PfdDuRecord& r = *pfd_;
    const bool engineRunning = Flag(block_, engines_out::kEngine1Running) || Flag(block_, engines_out::kEngine2Running);
    if (ground_) {
        // Scales the position around a centre of 50, with the sign reversed for side 1: an input
        // of 40 gives 30 here and 70 for side 2.
        r.stickOrFms1 = SaturateU16(-Double(block_, kStickX1) / 2.0 + 50.0);
        r.stickOrFms2 = SaturateU16(Double(block_, kStickX2) / 2.0 + 50.0);
        r.stickOrFmsShown = engineRunning ? 1 : 0;
    } else if (Int(block_, phase_of_flight::kFmgsPhase) == 5) {
        // speedTargetManaged is read back from the output record, so it must already hold this
        // step's value when this method runs.
        r.stickOrFmsShown = Byte(block_, kFmsVerticalValid) && r.speedTargetManaged ? 1 : 0;
        r.stickOrFms1 = GetField<std::uint16_t>(block_, kFmsWord1);
        r.stickOrFms2 = GetField<std::uint16_t>(block_, kFmsWord2);
    } else {
        r.stickOrFmsShown = 0;
    }
}

void DmcPfd::WriteTcas() {
    PfdDuRecord& r = *pfd_;
    r.tcas265 = Byte(block_, TcasArea::kOffset + offsetof(TcasArea, advisory.active));
    r.tcas266 = Byte(block_, TcasArea::kOffset + offsetof(TcasArea, advisory.climb));
    std::memcpy(&r.tcas268, static_cast<const unsigned char*>(block_) + kTcasAdvisoryWord, sizeof r.tcas268);
    const std::uint8_t advisory = Byte(block_, kTcasAdvisory);
    // A new advisory restarts the timer; otherwise it keeps counting, with or without an advisory.
    // One that drops out after 3 s and then returns therefore flashes for the full 9 s again
    // before it turns steady.
    if (advisory && !previousTcas_)
        tcasTimer_ = 0.0;
    else
        tcasTimer_ += dt_;
    previousTcas_ = advisory;
    if (tcasTimer_ < kTcasFlashTime)
        r.tcas264 = static_cast<std::uint8_t>(advisory && Byte(block_, GenericBlock::kHalfSecondFlasher));
    else
        r.tcas264 = advisory;
}

// Fills the four speed slots, whose meaning depends on ground or flight and on the aircraft
// family. In flight, -1 marks a slot without a speed.
void DmcPfd::WriteCharacteristicSpeeds() {
    PfdDuRecord& r = *pfd_;
    if (ground_) {  // the take-off speeds V1 and VR
        const std::size_t fms = FmsOutputArea::kOffset;
        r.characteristicSpeed[0] = static_cast<float>(Double(block_, fms + offsetof(FmsOutputArea, v1)));
        r.characteristicSpeed[1] = static_cast<float>(Double(block_, fms + offsetof(FmsOutputArea, vr)));
        return;
    }
    if (!narrowBody_) {
        r.characteristicSpeed[0] = Int(block_, kWord62808) == -1 && Flag(block_, kByte50696)
                                       ? static_cast<float>(Double(block_, kSpeed50672))
                                       : -1.0f;
        if (Flag(block_, kFlapDataValid) && lastValidAltitude_ < kTwentyThousandFeet)
            r.characteristicSpeed[3] = static_cast<float>(Double(block_, slat_flap_fields::kVfeNext));
        const std::int32_t phase = Int(block_, phase_of_flight::kFmgsPhase);
        // Phases 0 to 3 take speed records 0 and 1, the others records 2 and 3. In phase 5, for
        // example, slot 1 gets record 2 and slot 2 gets record 3.
        const int first = phase >= 0 && phase <= 3 ? 0 : 2;
        for (int k = 0; k < 2; ++k) {
            const std::size_t record = kSpeedRecords + kSpeedRecordSize * static_cast<std::size_t>(first + k);
            r.characteristicSpeed[1 + k] =
                Flag(block_, record + kSpeedValid) ? static_cast<float>(Double(block_, record)) : -1.0f;
        }
        return;
    }
    r.characteristicSpeed[0] = Float(block_, kNarrowFlapWord) < 1.0 ? static_cast<float>(Double(block_, kNarrowSpeed44320))
                                                                    : -1.0f;
    r.characteristicSpeed[1] = r.characteristicSpeed[2] = r.characteristicSpeed[3] = -1.0f;
    // The weight byte counts thousands, so 64 becomes 64000. The speeds looked up with it are
    // multiplied by kKnot to reach metres per second.
    const double weight = Byte(block_, kFmsWeight) * 1000.0;
    const std::uint8_t* flags = static_cast<const std::uint8_t*>(block_) + kNarrowSpeedFlags;  // four bytes
    if (flags[0]) r.characteristicSpeed[2] = static_cast<float>(performance_->GetSSpeed(weight) * kKnot);
    if (flags[1] || flags[2])
        r.characteristicSpeed[1] = static_cast<float>(performance_->GetSpeedPlus15(flags[1] != 0, weight) * kKnot);
    // Below the limit the flags are tested from the largest angle down, and the angle looks up the
    // maximum speed. With no flag set the slot becomes 0, whereas above the limit it keeps the -1
    // set earlier.
    if (lastValidAltitude_ < kFifteenThousandFeet) {
        double angle = -1.0;
        if (flags[3] || flags[2])
            angle = 40.0;
        else if (flags[1])
            angle = 20.0;
        else if (flags[0])
            angle = ground_ ? 10.0 : 15.0;
        r.characteristicSpeed[3] = angle > 0.0 ? static_cast<float>(narrowFlapSpeeds_->Lookup(angle)) : 0.0f;
    }
}

void DmcPfd::WriteTemperatures() {
    DmcState& state = data_->dmc[dmcIndex_];
    state.outsideAirTemperature = bus1_->GetSourceEntry(adrLri_, kOat, adrSlot_);
    state.totalAirTemperature = bus1_->GetSourceEntry(adrLri_, kTat, adrSlot_);
    // Kelvin to degrees Celsius: 288.15 becomes 15. The record is assigned afresh from the bus on
    // each call, so the offset is not subtracted twice.
    state.totalAirTemperature.SetDouble(state.totalAirTemperature.GetDouble() - 273.15);
}
