/*
 * Turns armed malfunction records into active ones by clearing one byte of the record and setting
 * another in the block. CheckArmedMalfunctions tests one record per call, so a full round takes
 * 120 calls. CheckMalfunctionTrigger refreshes the flag bytes first, because TriggerFires reads
 * them back from the block. Records of the random type are passed over there and fire only through
 * CheckRandomMalfunctions, one for each enabling. UpdateMalfunctionLamp derives its picture from
 * the same active and armed bytes.
 */
#include "MalfunctionTriggers.h"

#include <cmath>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "FmsOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "MalfunctionRecord.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

namespace {
// double, m
constexpr std::size_t kPublishedAltitude =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.altitude);
constexpr std::size_t kV1 = FmsOutputArea::kOffset + offsetof(FmsOutputArea, v1);  // double, m/s

constexpr double kKnot = 0.5144456333854638;  // m/s
constexpr double kV1Minimum = 30.86673800312783;   // 60 kt
constexpr double kV1Maximum = 92.60021400938348;   // 180 kt
constexpr double kToKnots = 1.94384;
constexpr double kToFeet = 3.280839895;

// Trigger conditions (record +60) and comparisons (record +64).
enum Condition : std::int32_t { kOnGround = 0, kSpeedToV1 = 1, kNever = 2, kInAir = 3, kThreshold = 4 };
enum Comparison : std::int32_t { kBefore = 0, kAt = 1, kAfter = 2 };
// Trigger types (record +56).
enum TriggerType : std::int32_t { kTrueAirspeed = 0, kHeightAboveTerrain = 1, kAltitude = 2 };

template <class T>
T RecordField(void* block, int i, std::size_t member) {
    return GetField<T>(block, MalfunctionRecords::RecordOffset(i) + member);
}

void SetRecordByte(void* block, int i, std::size_t member, std::uint8_t value) {
    SetField<std::uint8_t>(block, MalfunctionRecords::RecordOffset(i) + member, value);
}

bool Active(void* block, int i) { return RecordField<std::uint8_t>(block, i, offsetof(MalfunctionRecord, active)); }
bool Armed(void* block, int i) { return RecordField<std::uint8_t>(block, i, offsetof(MalfunctionRecord, armed)); }

void Fire(void* block, int i) {
    SetRecordByte(block, i, offsetof(MalfunctionRecord, armed), 0);
    SetRecordByte(block, i, offsetof(MalfunctionRecord, active), 1);
}
}  // namespace

// The flag offsets come from the record area's slot count, while the loops and range checks here
// use kRecordCount. If the two differed, flag writes could land inside a record or the loops could
// miss records.
static_assert(MalfunctionRecords::RecordOffset(MalfunctionTriggers::kRecordCount) == MalfunctionTriggers::kAboveV1Flag);

MalfunctionTriggers::MalfunctionTriggers(void* block) : block_(block) {}

double MalfunctionTriggers::LimitedV1() const {
    return Limit(kV1Minimum, GetField<double>(block_, kV1), kV1Maximum);
}

void MalfunctionTriggers::CheckArmedMalfunctions() {
    CheckMalfunctionTrigger(triggerIndex_);
    if (++triggerIndex_ > kRecordCount - 1) triggerIndex_ = 0;
}

void MalfunctionTriggers::CheckMalfunctionTrigger(int i) {
    if (!block_) return;
    const double tas = GetField<double>(block_, flight_model_out::kPubTrueAirspeed);
    const bool onGround = GetField<std::uint8_t>(block_, undercarriage_fields::kOnGround) != 0;
    // The flags are written even when the index is out of range or the record is not armed, and
    // they must be set before TriggerFires runs.
    SetField<std::uint8_t>(block_, kAboveV1Flag, tas > LimitedV1() ? 1 : 0);
    SetField<std::uint8_t>(block_, kNeverFlag, 0);
    SetField<std::uint8_t>(block_, kOnGroundFlag, onGround ? 1 : 0);
    SetField<std::uint8_t>(block_, kInAirFlag, onGround ? 0 : 1);

    if (i < 0 || i >= kRecordCount) return;
    if (RecordField<std::int32_t>(block_, i, offsetof(MalfunctionRecord, triggerQuantity)) == kRandomTriggerType) return;
    if (!Armed(block_, i)) return;
    if (TriggerFires(i)) Fire(block_, i);
}

bool MalfunctionTriggers::TriggerFires(int i) const {
    const std::int32_t type = RecordField<std::int32_t>(block_, i, offsetof(MalfunctionRecord, triggerQuantity));
    const std::int32_t condition = RecordField<std::int32_t>(block_, i, offsetof(MalfunctionRecord, triggerKind));
    const std::int32_t comparison = RecordField<std::int32_t>(block_, i, offsetof(MalfunctionRecord, comparison));
    const double value = RecordField<double>(block_, i, offsetof(MalfunctionRecord, threshold));
    const double tas = GetField<double>(block_, flight_model_out::kPubTrueAirspeed);

    switch (condition) {
        case kOnGround: return GetField<std::uint8_t>(block_, kOnGroundFlag) != 0;
        // The record's value is a margin in knots around the limited V1. With V1 at 70 m/s and a
        // value of 10 the margin is 5.14 m/s: "before" fires above 64.86 m/s, "after" above 75.14
        // m/s.
        case kSpeedToV1:
            // Strict: a speed exactly at the threshold does not fire.
            if (comparison == kBefore) return tas > LimitedV1() - value * kKnot;
            if (comparison == kAfter) return tas > LimitedV1() + value * kKnot;
            return GetField<std::uint8_t>(block_, kAboveV1Flag) != 0;
        case kNever: return GetField<std::uint8_t>(block_, kNeverFlag) != 0;
        case kInAir: return GetField<std::uint8_t>(block_, kInAirFlag) != 0;
        case kThreshold: {
            // The threshold is compared in knots or feet, so the reading is converted first: 1000
            // m becomes about 3280.8 ft. A type outside the three leaves 0 as the reading.
            double v = 0.0;
            if (type == kTrueAirspeed) v = tas * kToKnots;
            else if (type == kHeightAboveTerrain) v = GetField<double>(block_, terrain_out::kHeightAboveTerrain) * kToFeet;
            else if (type == kAltitude) v = GetField<double>(block_, kPublishedAltitude) * kToFeet;
            // The Malfunctions program arms its height trigger with comparison 2;
            // 0 ("before") reads as "above" too.
            if (comparison == kAt) return std::fabs(value - v) < 0.01;
            return v > value;
        }
        default: return false;
    }
}

void MalfunctionTriggers::CheckRandomMalfunctions(int i, double simulationTime) {
    if (!block_) return;
    if (!GetField<std::uint8_t>(block_, kRandomEnabled)) {
        // While disabled the start time follows the simulation time.
        SetField<double>(block_, kRandomStartTime, simulationTime);
        return;
    }
    // The window runs from the simulation time of the last call made while disabled: with a start
    // of 100 s and a window of 60 s, calls before 160 s return here.
    if (simulationTime < GetField<double>(block_, kRandomStartTime) + GetField<double>(block_, kRandomWindow)) return;
    if (i < 0 || i >= kRecordCount) return;
    // An index that meets a record not armed or not of the random type changes nothing; the enable
    // byte stays set, so a later call can try another index.
    if (Armed(block_, i) &&
        RecordField<std::int32_t>(block_, i, offsetof(MalfunctionRecord, triggerQuantity)) == kRandomTriggerType) {
        Fire(block_, i);
        SetField<std::uint8_t>(block_, kRandomEnabled, 0);
    }
}

int MalfunctionTriggers::UpdateMalfunctionLamp() {
    if (!block_) return kLampUnchanged;
    // Every record slot counts, as the Malfunctions program lists all 120.
    bool active = false;
    bool armed = false;
    for (int i = 0; i < kRecordCount; ++i) {
        active = active || Active(block_, i);
        armed = armed || Armed(block_, i);
    }
    // An active malfunction shows red whatever is armed besides it.
    const int picture = active ? kLampRed : (armed ? kLampOrange : kLampGrey);
    // The picture is reported once per change. The remembered picture starts as grey, so a first
    // call with nothing armed or active reports no change.
    if (picture == lampShown_) return kLampUnchanged;
    lampShown_ = picture;
    return picture;
}
