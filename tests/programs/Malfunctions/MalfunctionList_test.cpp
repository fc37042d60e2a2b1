// The Malfunctions program's record work on a real generic block: the names,
// the nine-row list, clearing, the chance picks and their window, the system
// pages' records and the armed scenarios, with the main program's own
// trigger checks firing what was armed here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "FlightModelOutputArea.h"
#include "GenericSimBlockFixture.h"
#include "MalfunctionList.h"
#include "MalfunctionRecord.h"
#include "MalfunctionTable.h"
#include "MalfunctionTriggers.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

using namespace MalfunctionRecords;
using Picture = MalfunctionList::Picture;

namespace {
class MalfunctionListTest : public testsupport::GenericSimBlockTest {
protected:
    MalfunctionListTest() : GenericSimBlockTest("mfl") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        list_ = MalfunctionList(block_);
        list_.WriteMalfunctionNames();
    }
    void SetActive(int i, std::uint8_t v) { Set<std::uint8_t>(ActiveOffset(i), v); }
    void SetArmed(int i, std::uint8_t v) { Set<std::uint8_t>(RecordOffset(i) + offsetof(MalfunctionRecord, armed), v); }
    std::uint8_t Armed(int i) const { return Byte(RecordOffset(i) + offsetof(MalfunctionRecord, armed)); }
    std::uint8_t Active(int i) const { return Byte(ActiveOffset(i)); }
    std::int32_t Int(int i, std::size_t member) const { return GetField<std::int32_t>(block_, RecordOffset(i) + member); }
    std::string Name(int i) const {
        const char* at = static_cast<const char*>(block_) + RecordOffset(i);
        return std::string(at, strnlen(at, 48));
    }
    std::vector<int> ListedRecords() const {
        std::vector<int> records;
        for (int row = 1; row <= MalfunctionList::kRows; ++row) records.push_back(list_.GetRow(row).record);
        return records;
    }

    MalfunctionList list_{nullptr};
};
}  // namespace

TEST_F(MalfunctionListTest, NamesTheEightySixRecordsAndLeavesTheOthersNameless) {
    EXPECT_EQ(list_.GetRecordCount(), 110);
    int named = 0;
    for (int i = 0; i < kSlotCount; ++i) named += Name(i).empty() ? 0 : 1;
    EXPECT_EQ(named, 86);
    EXPECT_EQ(Name(1), "LEFT FUEL PUMP L1 FAIL");
    EXPECT_EQ(Name(64), "ENG 1 FAIL");
    EXPECT_EQ(Name(102), "ENG 2 REVERSER FAULT");
    for (int nameless : {0, 56, 60, 63, 66, 72, 74, 87, 89, 103, 109, 119}) EXPECT_EQ(Name(nameless), "") << nameless;
    // Every record a page lists has a name.
    for (const MalfunctionTable::Page& page : MalfunctionTable::kPages)
        for (int r = 0; r < page.rows; ++r) EXPECT_FALSE(Name(page.records[r]).empty()) << page.title;
}

TEST_F(MalfunctionListTest, ListsTheFirstEightActiveRecordsAndTheLastInRowNine) {
    const int active[] = {1, 2, 3, 7, 14, 25, 30, 39, 44, 64, 65, 102};
    for (int i : active) SetActive(i, 1);
    SetArmed(50, 1);
    list_.Refresh(false);
    EXPECT_EQ(ListedRecords(), (std::vector<int>{1, 2, 3, 7, 14, 25, 30, 39, 102}));
    EXPECT_EQ(list_.GetRow(9).picture, Picture::kRed);
    EXPECT_STREQ(list_.GetRow(9).name, "ENG 2 REVERSER FAULT");

    // Show Armed: the armed one takes its place in order, orange.
    list_.Refresh(true);
    EXPECT_EQ(ListedRecords(), (std::vector<int>{1, 2, 3, 7, 14, 25, 30, 39, 102}));
    for (int i : active) SetActive(i, 0);
    SetActive(64, 1);
    list_.Refresh(true);
    EXPECT_EQ(ListedRecords(), (std::vector<int>{50, 64, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(list_.GetRow(1).picture, Picture::kOrange);
    EXPECT_STREQ(list_.GetRow(3).name, " ");
    list_.Refresh(false);
    EXPECT_EQ(list_.GetRow(1).record, 64);
}

TEST_F(MalfunctionListTest, ClearTakesBothFlagsAndClearAllEmptiesEvenAListLongerThanNineRows) {
    SetActive(10, 1);
    SetArmed(10, 1);
    SetArmed(20, 1);
    list_.Refresh(true);
    list_.ClearRow(1, true);
    EXPECT_EQ(Active(10), 0);
    EXPECT_EQ(Armed(10), 0);
    EXPECT_EQ(ListedRecords()[0], 20);
    list_.ClearRow(5, true);  // an empty row: nothing
    EXPECT_EQ(Armed(20), 1);

    for (int i = 0; i < 14; ++i) SetActive(i * 7, 1);
    list_.ClearAll(true);
    for (int i = 0; i < kSlotCount; ++i) EXPECT_FALSE(list_.IsActive(i) || list_.IsArmed(i)) << i;
    EXPECT_EQ(ListedRecords()[0], -1);
    // Show Armed off: armed records are not listed, so they stay.
    SetArmed(33, 1);
    SetActive(34, 1);
    list_.ClearAll(false);
    EXPECT_EQ(Armed(33), 1);
    EXPECT_EQ(Active(34), 0);
}

TEST_F(MalfunctionListTest, ChancePicksFollowTheRotatingIndices) {
    struct Case {
        std::int32_t up, down;
        bool two;
        std::vector<int> armed;
    };
    const Case cases[] = {
        {110, 0, false, {109}},
        {10, 50, true, {10, 20}},
        {10, 30, true, {10}},
        {-5, 109, false, {0}},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), true, {109}},
        {0, std::numeric_limits<std::int32_t>::min(), true, {0, 109}},
    };
    for (const Case& c : cases) {
        list_.ClearAll(true);
        for (int i = 0; i < kSlotCount; ++i) SetArmed(i, 0);
        Set<std::uint8_t>(kRandomEnabled, 0);
        Set<std::int32_t>(kUpIndex, c.up);
        Set<std::int32_t>(kDownIndex, c.down);
        if (c.two) list_.RandomTwoFailures();
        else list_.RandomOneFailure();
        std::vector<int> armed;
        for (int i = 0; i < kSlotCount; ++i)
            if (Armed(i)) armed.push_back(i);
        EXPECT_EQ(armed, c.armed) << c.up << "/" << c.down;
        // Armed for the random window: the main program waits for it.
        for (int i : armed) EXPECT_EQ(Int(i, offsetof(MalfunctionRecord, triggerQuantity)), kRandomQuantity);
        EXPECT_EQ(Byte(kRandomEnabled), 1);
    }
}

TEST_F(MalfunctionListTest, AChanceFailureWaitsForTheWindowOnTheGroundAndThenFiresAtItsCheck) {
    MalfunctionTriggers triggers(block_);
    Set<std::uint8_t>(undercarriage_fields::kOnGround, 1);
    Set<double>(kRandomWindow, 15.0);
    Set<std::int32_t>(kUpIndex, 42);
    triggers.CheckRandomMalfunctions(0, 100.0);  // the flag is clear: the start follows the time
    list_.RandomOneFailure();
    // A whole cycle of the armed checks on the ground: kind 0 would fire, the random quantity does not.
    for (int i = 0; i < kSlotCount; ++i) triggers.CheckArmedMalfunctions();
    EXPECT_EQ(Active(42), 0);
    triggers.CheckRandomMalfunctions(42, 114.9);
    EXPECT_EQ(Active(42), 0);
    triggers.CheckRandomMalfunctions(41, 115.0);  // another record's check
    EXPECT_EQ(Active(42), 0);
    triggers.CheckRandomMalfunctions(42, 115.0);
    EXPECT_EQ(Active(42), 1);
    EXPECT_EQ(Armed(42), 0);
    EXPECT_EQ(Byte(kRandomEnabled), 0);
}

TEST_F(MalfunctionListTest, TheWindowBoxTogglesBetweenFifteenAndTwoHundredSeconds) {
    struct Case {
        double before;
        bool boxBefore;
        double after;
        bool boxAfter;
    };
    const Case cases[] = {
        {0.0, true, 200.0, false},   // a fresh block
        {220.0, false, 15.0, true},  // after the main program's start-up
        {15.0, true, 200.0, false},
        {200.0, false, 15.0, true},
        {std::nan(""), false, 200.0, false},
        {-std::numeric_limits<double>::infinity(), true, 200.0, false},
    };
    for (const Case& c : cases) {
        Set<double>(kRandomWindow, c.before);
        EXPECT_EQ(list_.IsShortWindow(), c.boxBefore) << c.before;
        EXPECT_EQ(list_.ToggleWindow(), c.boxAfter) << c.before;
        EXPECT_EQ(D(kRandomWindow), c.after) << c.before;
        EXPECT_EQ(list_.IsShortWindow(), c.boxAfter) << c.before;
    }
}

TEST_F(MalfunctionListTest, ScenariosWriteTheirTriggerAndArmOrClearTheRecord) {
    // Scenario 2 twice: trigger written both times, armed then disarmed.
    list_.ArmScenario(1);
    EXPECT_EQ(Armed(65), 1);
    list_.ArmScenario(1);
    EXPECT_EQ(Armed(65), 0);
    EXPECT_EQ(Active(65), 0);
    EXPECT_EQ(Int(65, offsetof(MalfunctionRecord, triggerQuantity)), 1);
    EXPECT_EQ(Int(65, offsetof(MalfunctionRecord, triggerKind)), 4);
    EXPECT_EQ(Int(65, offsetof(MalfunctionRecord, comparison)), 2);
    EXPECT_EQ(D(RecordOffset(65) + offsetof(MalfunctionRecord, threshold)), 600.0);
    // ARM on an active record clears it.
    SetActive(26, 1);
    EXPECT_EQ(list_.RecordPicture(26), Picture::kRed);
    list_.ArmScenario(3);
    EXPECT_EQ(list_.RecordPicture(26), Picture::kGrey);
    EXPECT_EQ(Int(26, offsetof(MalfunctionRecord, comparison)), 1);
    // A page's Activate then Clear leaves an armed record armed.
    list_.ArmScenario(0);
    list_.Activate(64);
    EXPECT_EQ(list_.RecordPicture(64), Picture::kRed);
    list_.ClearActive(64);
    EXPECT_EQ(list_.RecordPicture(64), Picture::kOrange);
}

TEST_F(MalfunctionListTest, ArmedScenariosFireInTheStepTheirConditionIsReachedAndNotBefore) {
    constexpr double kKnot = 0.5144456333854638;
    constexpr double kFoot = 1.0 / 3.280839895;
    struct Case {
        int scenario;
        int record;
        std::size_t field;  // the quantity the main program compares
        double unit;        // one knot or one foot in the field's unit
        double from, step;  // knots or feet
        double threshold;   // where it fires, knots or feet
    };
    // V1 140 kt: scenario 1 fires at V1 - 20 kt; scenario 2 above 600 ft over the terrain.
    const Case cases[] = {
        {0, 64, flight_model_out::kPubTrueAirspeed, kKnot, 100.0, 0.5, 120.0},
        {1, 65, terrain_out::kHeightAboveTerrain, kFoot, 500.0, 5.0, 600.0},
    };
    for (const Case& c : cases) {
        MalfunctionTriggers triggers(block_);
        Set<double>(51040, 140.0 * kKnot);
        Set<std::uint8_t>(undercarriage_fields::kOnGround, c.scenario == 0 ? 1 : 0);
        Set<double>(flight_model_out::kPubTrueAirspeed, c.scenario == 0 ? 0.0 : 160.0 * kKnot);
        list_.ArmScenario(c.scenario);
        double fired = -1.0;
        for (double v = c.from; v < c.from + 400 * c.step && fired < 0; v += c.step) {
            Set<double>(c.field, v * c.unit);
            triggers.CheckMalfunctionTrigger(c.record);
            if (Active(c.record)) fired = v;
        }
        EXPECT_GE(fired, c.threshold - 1e-6) << c.scenario;
        EXPECT_LE(fired, c.threshold + c.step + 1e-6) << c.scenario;
        EXPECT_EQ(Armed(c.record), 0) << c.scenario;
    }
}

TEST_F(MalfunctionListTest, BadBlockValuesAreReadWithinTheirRecords) {
    // A name without its terminator, flags of 2 to 255.
    std::memset(Bytes() + RecordOffset(5), 'X', 48);
    SetActive(5, 2);
    SetArmed(6, 255);
    std::memset(Bytes() + RecordOffset(119), 'Y', 80);
    list_.Refresh(true);
    EXPECT_EQ(ListedRecords()[0], 5);
    EXPECT_EQ(std::string(list_.GetRow(1).name), std::string(47, 'X'));
    EXPECT_EQ(list_.GetRow(2).picture, Picture::kOrange);
    EXPECT_EQ(list_.GetRow(3).record, 119);
    EXPECT_EQ(std::string(list_.GetRow(3).name), std::string(47, 'Y'));
    // Outside the slots nothing is read or written.
    EXPECT_FALSE(list_.IsActive(-1));
    EXPECT_FALSE(list_.IsArmed(120));
    list_.Activate(120);
    list_.ArmScenario(4);
    EXPECT_EQ(list_.GetRow(0).record, -1);
    EXPECT_EQ(list_.GetRow(10).record, -1);

    // No block: every operation does nothing.
    MalfunctionList none(nullptr);
    none.WriteMalfunctionNames();
    none.Refresh(true);
    none.RandomOneFailure();
    none.ClearAll(true);
    EXPECT_FALSE(none.ToggleWindow());
    EXPECT_EQ(none.GetRow(1).record, -1);
}
