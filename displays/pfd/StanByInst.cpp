/*
 * Steps the standby instruments inside a shared memory block: Iterate samples the power flag, then
 * updates horizon, altimeter and airspeed in turn and writes their results to the standby record
 * in the same block. Three offsets, chosen by the aircraft fit, locate the clock panel, the record
 * and the power flag, so the same steps serve both layouts. Power has to be read first, because
 * the horizon's run-down depends on it.
 */
#include "StanByInst.h"

#include <cmath>

#include "AirDataArea.h"
#include "BlockField.h"
#include "CAtmosphere.h"
#include "ClockPanelArea.h"
#include "ConfigControl.h"
#include "ElexBusTable.h"
#include "FlightModelOutputArea.h"
#include "LimitFunctions.h"
#include "NarrowBusTable.h"
#include "StandbyRecord.h"

namespace {
constexpr std::size_t kClockPanel = ClockPanelOutputs::kOffset;
constexpr std::size_t kNarrowClockPanel = ClockPanelOutputs::kNarrowBodyOffset;
constexpr std::size_t kStandbyPower = ElexBusPowered(kBusDcEss);  // DC ESS
constexpr std::size_t kNarrowStandbyPower = NarrowBusPowered(kNarrowBusDcEss);
constexpr std::size_t kErectButton = offsetof(ClockPanelOutputs, cage);      // clock panel area
constexpr std::size_t kPressureSetting = offsetof(ClockPanelOutputs, baro);  // i32, hPa
constexpr std::size_t kAirspeed = AirDataArea::kCalibratedAirspeed;  // double, m/s
constexpr std::size_t kAltitude = AirDataArea::kPressureAltitude;  // double, m
constexpr double kPitchValid = 40.0;          // degrees
constexpr double kRollValid = 80.0;

}  // namespace

StanByInst::StanByInst(void* block) : BaseModel(block), atmosphere_(std::make_unique<CAtmosphere>(0)) {
    // During construction this calls the class's own version, even when a derived class overrides
    // it.
    BindWideBodyAreas();
}

StanByInst::~StanByInst() = default;

bool StanByInst::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Stand By Inst. I/F model",
                        {"%Z% StanByInst KT-P-0001-02-0030 StanByInst.cpp $Revision: 1.4 $ ",
                         "%Z% StanByInst KT-P-0001-02-0030 StanByInst.h $Revision: 1.2 $ "});
    return block_ != nullptr;
}

void StanByInst::BindAreas(std::size_t clock, std::size_t record, std::size_t inputs) {
    clockPanel_ = clock;
    record_ = record;
    inputs_ = inputs;
}

void StanByInst::BindWideBodyAreas() { BindAreas(kClockPanel, StandbyRecord::kOffset, kStandbyPower); }

// A fit outside 7 to 13 keeps the offsets already bound; the constructor has set the wide-body
// ones, so there is always a binding.
void StanByInst::SetAircraftFit(int fit) {
    if (fit >= 7 && fit <= 9)
        BindWideBodyAreas();
    else if (fit >= 10 && fit <= 13)
        BindAreas(kNarrowClockPanel, StandbyRecord::kNarrowBodyOffset, kNarrowStandbyPower);
}

void StanByInst::ReadInputs() {
    powered_ = GetField<std::uint8_t>(block_, inputs_) ? 1 : 0;
    ready_[0] = ready_[1] = ready_[2] = 1;
}

void StanByInst::Iterate(double dt) {
    if (!block_) return;
    // A negative or non-finite step counts as no time, so it can neither lengthen the run-down nor
    // turn the timer into NaN.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    ReadInputs();
    IterateHorizon();
    IterateAltimeter();
    IterateAirspeed();
}

void StanByInst::IterateHorizon() {
    if (GetField<std::uint8_t>(block_, clockPanel_ + kErectButton)) {
        // Pressing the button without power sets the timer below zero, so the gyro drops in this
        // same update.
        timer_ = powered_ ? kRunDown : -1.0;
        erected_ = powered_;
    }
    // The timer runs only while power is off and is not refilled when power returns: after a 5 s
    // loss 15 s remain until the button is pressed again.
    if (!powered_) timer_ -= dt_;
    if (timer_ < 0.0) {
        erected_ = 0;
        timer_ = -1.0;
    }
    const double pitch = GetFiniteField<double>(block_, flight_model_out::kPitchDeg);
    const double roll = GetFiniteField<double>(block_, flight_model_out::kRollDeg);
    // An erected gyro runs down for 20 s after power is lost: it keeps following until it drops.
    if (erected_) {
        pitch_ = pitch;
        roll_ = roll;
        driftRate_ = 0.0;
    } else {
        // The rate grows with each update, whatever dt is. After 1000 updates the angles have
        // moved by 0.00001 * 1000 * 1001 / 2, about 5 degrees, from the last attitude followed.
        driftRate_ += kDriftIncrement;
        pitch_ = Limit(-25.0, pitch_ + driftRate_, 25.0);
        roll_ = Limit(-45.0, roll_ + driftRate_, 45.0);
    }
    // Tests the aircraft's attitude, not the drifting one shown; a pitch of exactly 40 degrees
    // already fails.
    valid_ = std::fabs(pitch) < kPitchValid && std::fabs(roll) < kRollValid ? 1 : 0;
    SetField<double>(block_, record_ + offsetof(StandbyRecord, pitch), pitch_);
    SetField<double>(block_, record_ + offsetof(StandbyRecord, roll), roll_);
    SetField<std::uint8_t>(block_, record_ + offsetof(StandbyRecord, horizonValid), valid_ && powered_ ? 1 : 0);
    SetField<std::uint8_t>(block_, record_ + offsetof(StandbyRecord, horizonPowered), powered_);
    SetField<std::uint8_t>(block_, record_ + offsetof(StandbyRecord, horizonErected), erected_);
}

void StanByInst::IterateAltimeter() {
    const std::int32_t setting = GetField<std::int32_t>(block_, clockPanel_ + kPressureSetting);
    double altitude = GetFiniteField<double>(block_, kAltitude);
    // Without a setting (no clock panel) the altitude is left uncorrected.
    if (setting > 0) altitude -= atmosphere_->GetPressureAltitude(setting * 100.0);
    altimeterReady_ = 1;
    SetField<double>(block_, record_ + offsetof(StandbyRecord, altitude), altitude);
    SetField<std::int32_t>(block_, record_ + offsetof(StandbyRecord, pressure), setting);
    SetField<std::uint8_t>(block_, record_ + offsetof(StandbyRecord, altimeterValid), 1);
}

void StanByInst::IterateAirspeed() {
    airspeedPowered_ = 1;
    lastAirspeed_ = GetFiniteField<double>(block_, kAirspeed);
    SetField<double>(block_, record_ + offsetof(StandbyRecord, airspeed), lastAirspeed_);
}
