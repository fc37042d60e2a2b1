// Armed malfunction records fire when their trigger holds and not before;
// random records fire only once their window has passed; the lamp.
#include "FlightModelOutputArea.h"
#include "MalfunctionTriggers.h"

#include <gtest/gtest.h>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "MalfunctionRecord.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

namespace {

constexpr double kKnot = 0.5144456333854638;
// Metres in one foot, so 600 ft is 182.88 m.
constexpr double kFoot = 1.0 / 3.280839895;

// Tests write records and aircraft values straight into the shared block, then call the triggers
// and read the record back. No simulation step runs, so each outcome depends on the values set
// just before the call.
class MalfunctionTriggersTest : public GenericBlockTest {
protected:
    MalfunctionRecord& Rec(int i) {
        // A reference into the block itself: a change made through it is seen by the next trigger
        // call without any copying back.
        return *reinterpret_cast<MalfunctionRecord*>(Bytes() + MalfunctionRecords::RecordOffset(i));
    }
    // Fills the five trigger fields and leaves `active` as it was, so a record that has fired must
    // be cleared before it is armed again for a new check.
    void Arm(int i, int type, int condition, int comparison, double value) {
        Rec(i).armed = 1;
        Rec(i).triggerQuantity = type;
        Rec(i).triggerKind = condition;
        Rec(i).comparison = comparison;
        Rec(i).threshold = value;
    }
    // Speeds are in metres per second and heights in metres, while record thresholds are in knots
    // or feet; the cases therefore convert one side.
    void SetAircraft(double tas, double v1, double hat, double altitude, bool onGround) {
        SetField<double>(block_, flight_model_out::kPubTrueAirspeed, tas);
        SetField<double>(block_, 51040, v1);
        SetField<double>(block_, terrain_out::kHeightAboveTerrain, hat);
        SetField<double>(block_, 42608, altitude);
        SetField<std::uint8_t>(block_, undercarriage_fields::kOnGround, onGround ? 1 : 0);
    }
};

// One row of the table: the record's settings, the aircraft's state and whether the record must
// fire. Rows are filled by position, so a new or moved field means changing every row.
struct TriggerCase {
    const char* what;
    int type, condition, comparison;
    double value;
    double tas, v1, hat, altitude;
    bool onGround;
    bool fires;
};

TEST_F(MalfunctionTriggersTest, TriggerConditionsFireOnlyWhenMet) {
    // With V1 at 0 the limit is 60 kt, about 30.87 m/s. Both rows that use it carry a value of 30,
    // which has no effect under comparison 1. By contrast, comparison 0 subtracts the value: V1 50
    // less 20 kt gives 39.71 m/s, between the 39.6 and 39.8 tried.
    const double v1Limit60 = 60.0 * kKnot;
    const TriggerCase cases[] = {
        {"before V1 - 20 kt, below", 0, 1, 0, 20.0, 39.6, 50.0, 0, 0, true, false},
        {"before V1 - 20 kt, above", 0, 1, 0, 20.0, 39.8, 50.0, 0, 0, true, true},
        {"V1 not entered: 60 kt, exactly at it", 0, 1, 1, 30.0, v1Limit60, 0.0, 0, 0, true, false},
        {"V1 not entered: 60 kt, just above", 0, 1, 1, 30.0, v1Limit60 + 0.01, 0.0, 0, 0, true, true},
        {"V1 above 180 kt is limited", 0, 1, 1, 0.0, 180.0 * kKnot + 0.01, 150.0, 0, 0, true, true},
        {"after V1 + 10 kt, below", 0, 1, 2, 10.0, 50.0 + 9.9 * kKnot, 50.0, 0, 0, true, false},
        {"after V1 + 10 kt, above", 0, 1, 2, 10.0, 50.0 + 10.1 * kKnot, 50.0, 0, 0, true, true},
        {"600 ft radio altitude, below", 1, 4, 2, 600.0, 80.0, 0, 599.0 * kFoot, 0, false, false},
        {"600 ft radio altitude, above", 1, 4, 2, 600.0, 80.0, 0, 601.0 * kFoot, 0, false, true},
        {"comparison 0 of a threshold reads as above", 1, 4, 0, 600.0, 80.0, 0, 601.0 * kFoot, 0, false, true},
        {"threshold met exactly", 1, 4, 1, 600.0, 80.0, 0, 600.0 * kFoot, 0, false, true},
        {"threshold passed, not met", 1, 4, 1, 600.0, 80.0, 0, 601.0 * kFoot, 0, false, false},
        {"airspeed threshold in knots", 0, 4, 2, 100.0, 101.0 / 1.94384, 0, 0, 0, true, true},
        {"altitude threshold in feet", 2, 4, 2, 10000.0, 150.0, 0, 0, 9999.0 * kFoot, false, false},
        {"altitude threshold in feet, above", 2, 4, 2, 10000.0, 150.0, 0, 0, 10001.0 * kFoot, false, true},
        {"unknown type never reaches a threshold", 7, 4, 2, 0.0, 150.0, 0, 0, 0, false, false},
        {"on the ground", 0, 0, 0, 0.0, 0.0, 0, 0, 0, true, true},
        {"on the ground, airborne", 0, 0, 0, 0.0, 0.0, 0, 0, 0, false, false},
        {"in the air", 0, 3, 0, 0.0, 0.0, 0, 0, 0, false, true},
        {"in the air, on the ground", 0, 3, 0, 0.0, 0.0, 0, 0, 0, true, false},
        {"condition 2 never fires", 0, 2, 0, 0.0, 300.0, 50.0, 0, 0, false, false},
        {"unknown condition", 0, 9, 0, 0.0, 300.0, 50.0, 0, 0, false, false},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.what);
        MalfunctionTriggers triggers(block_);
        // Clears the `active` flag that the previous row may have left; otherwise a row expected
        // not to fire would fail after one that did.
        Rec(64) = {};
        Arm(64, c.type, c.condition, c.comparison, c.value);
        SetAircraft(c.tas, c.v1, c.hat, c.altitude, c.onGround);
        triggers.CheckMalfunctionTrigger(64);
        EXPECT_EQ(Rec(64).active, c.fires ? 1 : 0);
        // Firing also disarms the record, so the same arming cannot trigger it a second time.
        EXPECT_EQ(Rec(64).armed, c.fires ? 0 : 1);
    }
}

TEST_F(MalfunctionTriggersTest, FlagsAreSetWhateverTheIndexAndUnarmedOrRandomRecordsStay) {
    MalfunctionTriggers triggers(block_);
    SetAircraft(100.0, 50.0, 0, 0, false);
    // Index -1 selects no record, yet the flags are still worked out from the aircraft: 100 m/s is
    // above the V1 of 50, and it is airborne.
    triggers.CheckMalfunctionTrigger(-1);
    EXPECT_EQ(Bytes()[MalfunctionTriggers::kAboveV1Flag], 1);
    EXPECT_EQ(Bytes()[MalfunctionTriggers::kOnGroundFlag], 0);
    EXPECT_EQ(Bytes()[MalfunctionTriggers::kInAirFlag], 1);
    EXPECT_EQ(Bytes()[MalfunctionTriggers::kNeverFlag], 0);

    Rec(3).triggerKind = 3;  // in the air, but not armed
    triggers.CheckMalfunctionTrigger(3);
    EXPECT_EQ(Rec(3).active, 0);
    // Condition 3 holds in the air, so the random type alone keeps this record from firing here;
    // such records are left to CheckRandomMalfunctions.
    Arm(4, MalfunctionTriggers::kRandomTriggerType, 3, 0, 0.0);
    triggers.CheckMalfunctionTrigger(4);
    EXPECT_EQ(Rec(4).active, 0);
    EXPECT_EQ(Rec(4).armed, 1);
    triggers.CheckMalfunctionTrigger(120);  // outside the table: no harm
}

TEST_F(MalfunctionTriggersTest, EachRecordIsTestedOncePer120StepsAndFiresOnlyOnceTheConditionHolds) {
    MalfunctionTriggers triggers(block_);
    // The last of the 120 records, hence the one reached latest in a round.
    Arm(119, 1, 4, 2, 600.0);  // passing 600 ft above the terrain
    SetAircraft(80.0, 0, 100.0 * kFoot, 0, false);
    // Two whole rounds, one record per call, which bring the index back to 0 for the count below.
    for (int step = 0; step < 240; ++step) triggers.CheckArmedMalfunctions();
    EXPECT_EQ(Rec(119).active, 0) << "condition never met";
    EXPECT_EQ(triggers.GetTriggerIndex(), 0);

    SetAircraft(80.0, 0, 700.0 * kFoot, 0, false);
    // These calls test records 0 to 118; the 120th tests 119 and wraps the index to 0.
    for (int step = 0; step < 119; ++step) triggers.CheckArmedMalfunctions();
    EXPECT_EQ(Rec(119).active, 0) << "record 119 not reached yet";
    triggers.CheckArmedMalfunctions();
    EXPECT_EQ(Rec(119).active, 1);
    EXPECT_EQ(Rec(119).armed, 0);
    EXPECT_EQ(triggers.GetTriggerIndex(), 0);
}

TEST_F(MalfunctionTriggersTest, RandomMalfunctionsFireOnlyInsideTheirWindowOnePerEnabling) {
    MalfunctionTriggers triggers(block_);
    // The wait that must pass after the start time before a random record may fire. With the start
    // at 500, the call at 699 is 199 in and too early, while 701 is 201 in and late enough.
    SetField<double>(block_, MalfunctionTriggers::kRandomWindow, 200.0);
    Arm(10, 3, 0, 0, 0.0);
    Arm(20, 3, 0, 0, 0.0);
    Arm(15, 0, 0, 0, 0.0);  // an armed record of another kind

    // Disabled: the start time follows the simulation time, nothing fires.
    triggers.CheckRandomMalfunctions(10, 500.0);
    // Storing the time while disabled makes the wait count from the enabling and not from the
    // start of the simulation.
    EXPECT_EQ(GetField<double>(block_, MalfunctionTriggers::kRandomStartTime), 500.0);
    EXPECT_EQ(Rec(10).active, 0);

    Bytes()[MalfunctionTriggers::kRandomEnabled] = 1;
    triggers.CheckRandomMalfunctions(10, 699.0);  // window not yet passed
    EXPECT_EQ(Rec(10).active, 0);
    triggers.CheckRandomMalfunctions(15, 701.0);  // not a random record
    EXPECT_EQ(Rec(15).active, 0);
    // A call that fires nothing must not use up the enabling, or record 10 could not fire below.
    EXPECT_EQ(Bytes()[MalfunctionTriggers::kRandomEnabled], 1);
    triggers.CheckRandomMalfunctions(120, 701.0);  // index 120 matches nothing
    triggers.CheckRandomMalfunctions(10, 701.0);
    EXPECT_EQ(Rec(10).active, 1);
    EXPECT_EQ(Rec(10).armed, 0);
    // Firing switches the enabling off, which is why record 20, armed alike and also past the
    // wait, stays armed at 702.
    EXPECT_EQ(Bytes()[MalfunctionTriggers::kRandomEnabled], 0);

    triggers.CheckRandomMalfunctions(20, 702.0);
    EXPECT_EQ(Rec(20).active, 0) << "one random malfunction per enabling";
    EXPECT_EQ(Rec(20).armed, 1);
}

// The lamp call returns a colour only when it differs from the last one, so each expectation here
// depends on the calls before it and their order matters.
TEST_F(MalfunctionTriggersTest, LampShowsActiveBeforeArmedOverAllRecordSlots) {
    MalfunctionTriggers triggers(block_);
    EXPECT_EQ(triggers.UpdateMalfunctionLamp(), MalfunctionTriggers::kLampUnchanged) << "starts grey";

    Rec(5).active = 1;
    Rec(7).armed = 1;
    EXPECT_EQ(triggers.UpdateMalfunctionLamp(), MalfunctionTriggers::kLampRed);
    Rec(2).armed = 1;  // arming besides an active one keeps red
    EXPECT_EQ(triggers.UpdateMalfunctionLamp(), MalfunctionTriggers::kLampUnchanged);
    // Records 2 and 7 are still armed, so the lamp falls back to orange and not to grey.
    Rec(5).active = 0;
    EXPECT_EQ(triggers.UpdateMalfunctionLamp(), MalfunctionTriggers::kLampOrange);
    Rec(2).armed = 0;
    Rec(7).armed = 0;
    EXPECT_EQ(triggers.UpdateMalfunctionLamp(), MalfunctionTriggers::kLampGrey);

    Rec(115).active = 1;  // beyond the 110 named records
    EXPECT_EQ(triggers.UpdateMalfunctionLamp(), MalfunctionTriggers::kLampRed);
}

}  // namespace
