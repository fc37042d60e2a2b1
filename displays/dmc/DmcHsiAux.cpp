// The ND formatter's computed parts: the wind from the ground and air
// vectors, the terrain block, the TCAS intruder transfer and the chronometer.
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "DisplaySystemData.h"
#include "DmcFields.h"
#include "DmcHsi.h"
#include "DmcInputs.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "PhaseOfFlightOut.h"
#include "TextFunctions.h"

using namespace dmcinputs;
using namespace dmcfields;

namespace {
// Together with the step below, this makes the hold about 90 calls (3.0 / 0.0333).
constexpr double kTurnHold = 3.0;          // s
// A fixed step, independent of dt_, so the real hold time depends on the call rate.
constexpr double kTurnHoldStep = 0.0333;   // s per step
constexpr double kTurningRate = 0.01;      // degrees per step
// 2500 times smaller than the steady step, which all but freezes the wind during a turn.
constexpr double kTurningStep = 1e-5;      // filter step while turning
constexpr double kSteadyStep = 0.025;      // filter step otherwise
constexpr double kDirectionJump = 5.0;     // degrees
constexpr double kKnotsPerMs = 1.94384;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kDescentLimit = -304.8000000012192;
// 99 minutes 59 seconds.
constexpr int kChronoLimit = 5999;         // s
// Nine slots and one reload make ten transfers, so a full intruder cycle takes 30 calls.
constexpr int kTransferEvery = 3;          // steps
// The GPWS terrain flags and the TCAS status bytes.
constexpr std::size_t kTerrainWarning = GpwsArea::kOffset + offsetof(GpwsArea, terrainWarning);
constexpr std::size_t kTerrainCaution = GpwsArea::kOffset + offsetof(GpwsArea, terrainCaution);
constexpr std::size_t kGpwsSelfTest = GpwsArea::kOffset + offsetof(GpwsArea, selfTest);
constexpr std::size_t kShowTerrain = GpwsArea::kOffset + offsetof(GpwsArea, showTerrain);
constexpr std::size_t kTcasTaOrRa = TcasArea::kOffset + offsetof(TcasArea, taOrRa);
constexpr std::size_t kTcasFaultShown = TcasArea::kOffset + offsetof(TcasArea, faultShown);
constexpr std::size_t kTcasTransponderSelector = TcasArea::kOffset + offsetof(TcasArea, transponderSelector);
constexpr std::size_t kTcasPowered = TcasArea::kOffset + offsetof(TcasArea, powered);
}  // namespace

// Derives the wind from the ground vector (ground speed, track) and the air vector (airspeed,
// heading), then smooths it. It uses the members set by WriteSpeedsAndHeadings in the same step.
// If an input is missing it returns and the record's wind fields are not rewritten.
void DmcHsi::WriteWind() {
    NdDuRecord& r = *nd_;
    const PfdDuRecord left = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(0));
    const PfdDuRecord right = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(1));
    // The captain's pitch is preferred, the first officer's is the substitute, and with neither
    // there is no wind computation.
    const PfdDuRecord* pitchRecord = left.pitch.status == 1 ? &left : (right.pitch.status == 1 ? &right : nullptr);
    if (!groundSpeedValid_ || !tasValid_ || !headingValid_ || !pitchRecord || !trackValid_ ||
        !std::isfinite(pitchRecord->pitch.value))
        return;
    const bool turning = std::fabs(previousHeading_ - heading_) > kTurningRate;
    // Must follow the comparison above, which needs the heading of the previous computed step.
    previousHeading_ = heading_;
    recentlyTurning_ = HoldTimer(turning, kTurnHold, turnTimer_, kTurnHoldStep);
    const std::int32_t state = Int(block_, GenericBlock::kSimStateWord);
    if (state == 4 || state == 9) {
        // After states 4 and 9 the next 99 computed steps set the filters directly, and the 100th
        // is the first to smooth. The wind is thus right at once instead of creeping from an old
        // value.
        windHold_ = 100;
        return;
    }
    if (windHold_ > INT32_MIN) --windHold_;
    // The cosine of pitch leaves the horizontal part of the airspeed: 200 m/s at 10 degrees counts
    // as about 197.
    PolarRecord polar{groundSpeed_, tas_ * std::cos(pitchRecord->pitch.value * kDegToRad), heading_, track_, 0.0, 0.0};
    double speed = 0.0, direction = 0.0;
    if (!GetRelativePolar(&polar) || !std::isfinite(polar.distance) || !std::isfinite(polar.bearingFrom2)) {
        // If the vectors give no usable result the wind is written as zero, and the remembered
        // direction also becomes 0.
        windSpeedFilter_.SetOutput(0.0);
        windDirectionFilter_.SetOutput(0.0);
    } else {
        direction = polar.bearingFrom2;
        // Brings the bearing within 180 either way before the conversion to 0..360; 270 becomes
        // -90 and then 270 again. One turn of excess is the most this corrects.
        if (direction > 180.0) direction -= 360.0;
        if (direction < -180.0) direction += 360.0;
        direction = Convert180To360(direction);
        speed = Limit(0.0, polar.distance * kKnotsPerMs, 999.0);
        if (windHold_ < 1) {
            const double step = recentlyTurning_ ? kTurningStep : kSteadyStep;
            // A jump above 5 degrees is taken over at once. This also covers passing north: from
            // 359 to 1 the difference is 358, so the filter is set to 1 instead of sweeping back
            // through south.
            if (std::fabs(direction - lastWindDirection_) > kDirectionJump) windDirectionFilter_.SetOutput(direction);
            windSpeedFilter_.Filter(speed, step);
            windDirectionFilter_.Filter(direction, step);
        } else {
            windSpeedFilter_.SetOutput(speed);
            windDirectionFilter_.SetOutput(direction);
        }
    }
    r.windSpeed = static_cast<float>(windSpeedFilter_.GetState());
    r.windDirection = static_cast<float>(windDirectionFilter_.GetState());
    // Keeps the unfiltered direction, so the jump test compares raw values from step to step.
    lastWindDirection_ = direction;
}

// Fills the terrain part of the auxiliary record. Altitude and vertical speed come from the
// captain's PFD record, whichever side this DMC serves, and count as 0 when invalid.
void DmcHsi::WriteTerrain() {
    NdAuxDuRecord& a = *aux_;
    const PfdDuRecord left = DuRecord::ReadRecord<PfdDuRecord>(block_, DuRecord::PfdOffset(0));
    const bool altitudeValid = left.altitude.status == 1 && std::isfinite(left.altitude.value);
    const bool speedValid = left.verticalSpeed.status == 1 && std::isfinite(left.verticalSpeed.value);
    const double altitude = altitudeValid ? left.altitude.value : 0.0;
    const double vs = speedValid ? left.verticalSpeed.value : 0.0;
    a.terrainReference = static_cast<float>(vs < kDescentLimit ? altitude - 30.0 * vs : altitude);
    a.verticalSpeed = static_cast<float>(vs);
    if (data_->ground) {
        a.terrainValue = static_cast<float>(Double(block_, kEnvironmentTerrain));
    } else {
        switch (Int(block_, phase_of_flight::kFmgsPhase)) {
            case 0:
            case 1: a.terrainValue = static_cast<float>(Double(block_, kEnvironmentTerrain)); break;
            case 2:
            // Phases 2 and 3 write nothing, so the terrain value from before is held until phase 4
            // switches to the FMS level.
            case 3: break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 8: a.terrainValue = static_cast<float>(Float(block_, kFmsTerrainLevel)); break;
            default: a.terrainValue = -1000.0f; break;
        }
    }
    a.speed20 = static_cast<float>(Double(block_, kSpeed43352));
    // One lost input or the GPWS byte is enough to set this.
    a.terrainNotAvailable = !altitudeValid || !speedValid || Flag(block_, kGpwsBytes) ? 1 : 0;
    a.gpws[0] = Byte(block_, kGpwsSelfTest);
    a.gpws[1] = Byte(block_, kTerrainWarning);
    a.gpws[2] = Byte(block_, kTerrainCaution);
    a.zero28 = 0;
    const int side = ByteSide();
    const bool sideTerrain = side >= 0 && Flag(block_, kShowTerrain + static_cast<std::size_t>(side));
    // A caution or warning brings the terrain up even when the side has not selected it, or when
    // there is no side.
    a.terrainShown = sideTerrain || Flag(block_, kTerrainCaution) || Flag(block_, kTerrainWarning) ? 1 : 0;
    // Counted down before the test, so a counter of 1 already reads as no change.
    if (modeChangeCounter_ > 0) --modeChangeCounter_;
    a.modeOrRangeChanged = modeChangeCounter_ > 0 ? 1 : 0;
    a.option31 = Byte(block_, kOption99145);
    a.option32 = Byte(block_, kOption99146);
    a.optionWord = Int(block_, kOption99148);
    a.word48808Zero = Int(block_, kWord48808) == 0 ? 1 : 0;
}

// Copies the status bytes on each call, but sends the intruders one slot at a time because the
// record has room for a single one.
void DmcHsi::WriteTcas() {
    NdAuxDuRecord& a = *aux_;
    a.tcas54 = Byte(block_, kTcasStatus);
    a.tcas55 = Byte(block_, kTcasPowered);
    a.tcas56 = Byte(block_, kTcasBytes);
    a.tcas57 = Byte(block_, kTcasTaOrRa);
    // The second TCAS byte is copied twice, as the ND pages read it.
    a.tcas58 = Byte(block_, kTcasTaOrRa);
    a.tcas59 = Byte(block_, kTcasFaultShown);
    a.tcas60 = Byte(block_, kTcasTransponderSelector);
    a.tcasWord = Int(block_, kTcasWord);
    if (++transferStep_ < kTransferEvery) return;
    transferStep_ = 0;
    // Indexes 0 to 8 send a slot. After the last one the index is 9, and the next transfer reloads
    // the table instead. Unused slots are sent as zeros.
    if (transferIndex_ < kIntruderSlots) {
        std::memcpy(a.intruder, intruders_[transferIndex_], kIntruderSize);
        a.intruderIndex = transferIndex_;
        if (++transferIndex_ > kIntruderSlots) transferIndex_ = kIntruderSlots;
        return;
    }
    // Reloading only after all nine slots have gone out keeps one cycle from mixing two sets of
    // intruders.
    std::memset(intruders_, 0, sizeof intruders_);
    intruderCount_ = 0;
    const auto* records = static_cast<const std::uint8_t*>(block_) + kTcasRecords;
    for (int i = 0; i < kTcasRecordCount && intruderCount_ < kIntruderSlots; ++i) {
        const std::uint8_t* record = records + kTcasRecordSize * static_cast<std::size_t>(i);
        // A non-zero first byte marks a record in use. Those are packed to the front, and any
        // beyond the ninth are dropped.
        if (record[0]) std::memcpy(intruders_[intruderCount_++], record, kIntruderSize);
    }
    transferIndex_ = 0;
}

// One button steps through reset, running, stopped and back to reset. The time is kept here in
// seconds and written as text.
void DmcHsi::WriteChronometer() {
    const int side = ByteSide();
    // Sampled on each call so that Rising() sees a press once; holding the button does not step
    // further. Without a side it counts as released, which also keeps -1 from indexing
    // glareshield_.
    chronoButton_.SetBool(side >= 0 && Flag(block_, glareshield_[side] + kChronoButton));
    if (chronoButton_.Rising()) {
        switch (chronoState_) {
            case kReset: chronoState_ = kRunning; break;
            case kRunning: chronoState_ = kStopped; break;
            default: chronoState_ = kReset; break;
        }
    }
    // Follows simulation speed: a step of 0.05 s at double speed adds 0.1 s. An unusable speed
    // value counts as 1.
    if (chronoState_ == kRunning) chronoSeconds_ += dt_ * Double(block_, kSimulationSpeed, 1.0);
    // Comes after the button handling, so the press that resets also clears the time in the same
    // step.
    if (chronoState_ == kReset) chronoSeconds_ = 0.0;
    // At the limit the time stands still while the state stays running.
    chronoSeconds_ = Limit(0.0, chronoSeconds_, kChronoLimit);
    if (chronoState_ == kReset)
        std::memset(aux_->chronometer, 0, sizeof aux_->chronometer);
    else
        FormatHoursMinutes(aux_->chronometer, sizeof aux_->chronometer, static_cast<int>(chronoSeconds_));
}
