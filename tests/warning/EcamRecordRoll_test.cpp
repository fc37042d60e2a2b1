// The check records enrol themselves in the roll by their declaration, and
// the recall scan finds a presented record in its step's share.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EcamAlert.h"
#include "EcamCheckRecord.h"
#include "EcamCheckRecords.h"
#include "EcamRecordRoll.h"
#include "WarningDescriptor.h"

namespace {

constexpr int kPresented = 3;  // LOG

// Checks declared as the warning engine declares its own: the roll first,
// then each record once, with whether RCL brings it back.
struct Checks {
    EcamRecordRoll roll;
    EcamCheckRecord caution{roll, EcamRecordRoll::kRecalled};
    EcamCheckRecord memo{roll, EcamRecordRoll::kRecalled};
    EcamCheckRecord notRecalled{roll, EcamRecordRoll::kNotRecalled};
    EcamCheckRecords<20> perUnit{roll, EcamRecordRoll::kRecalled};
    EcamCheckRecord newCheck{roll, EcamRecordRoll::kRecalled};  // the latest check added
};

void Present(CEcamWarningRecord& record, std::int32_t alertClass) {
    WarningDescriptor d;
    std::memset(&d, 0, sizeof d);
    d.Title = "TEST";
    d.AlertClass = alertClass;
    record.Register(d);
    record.SetState(kPresented);
}

// The steps of a whole cycle whose share holds a presented record.
std::vector<int> StepsFinding(const EcamRecordRoll& roll) {
    std::vector<int> steps;
    for (int step = 0; step <= EcamRecordRoll::kScanSteps + 1; ++step)
        if (roll.AnyPresentedInStep(step)) steps.push_back(step);
    return steps;
}

}  // namespace

TEST(EcamRecordRoll, EveryDeclaredRecordIsEnrolledOnceInDeclarationOrder) {
    Checks c;
    ASSERT_EQ(c.roll.Count(), 24);
    EXPECT_EQ(&c.roll.At(0), &c.caution);
    EXPECT_EQ(&c.roll.At(1), &c.memo);
    EXPECT_EQ(&c.roll.At(2), &c.notRecalled);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(&c.roll.At(3 + i), &c.perUnit[i]) << i;
    EXPECT_EQ(&c.roll.At(23), &c.newCheck);
    EXPECT_TRUE(c.roll.IsRecalled(0));
    EXPECT_FALSE(c.roll.IsRecalled(2));
}

TEST(EcamRecordRoll, TheScanFindsARecalledPresentedRecordInItsStepOnly) {
    struct Case {
        const char* name;
        CEcamWarningRecord& (*record)(Checks&);
        std::int32_t alertClass;
        std::vector<int> steps;  // the steps that find it
    };
    const Case cases[] = {
        {"a new check's caution, place 23: step 10", [](Checks& c) -> CEcamWarningRecord& { return c.newCheck; },
         ecam::kAmber, {10}},
        {"a caution, place 0: step 1", [](Checks& c) -> CEcamWarningRecord& { return c.caution; }, ecam::kAmber, {1}},
        {"a warning of a unit, place 17: step 4",
         [](Checks& c) -> CEcamWarningRecord& { return c.perUnit[14]; }, ecam::kWarning, {4}},
        {"the last step's share, place 13: step 14",
         [](Checks& c) -> CEcamWarningRecord& { return c.perUnit[10]; }, ecam::kAmber, {14}},
        {"a memo is never recalled", [](Checks& c) -> CEcamWarningRecord& { return c.memo; }, ecam::kMemo, {}},
        {"a record RCL does not bring back", [](Checks& c) -> CEcamWarningRecord& { return c.notRecalled; },
         ecam::kAmber, {}},
    };
    for (const Case& k : cases) {
        Checks c;
        EXPECT_TRUE(StepsFinding(c.roll).empty()) << k.name << ": nothing presented yet";
        Present(k.record(c), k.alertClass);
        EXPECT_EQ(StepsFinding(c.roll), k.steps) << k.name;
        k.record(c).ResetState();
        EXPECT_TRUE(StepsFinding(c.roll).empty()) << k.name << ": reset";
    }
}

TEST(EcamRecordRoll, AFullRollRefusesMoreAndKeepsWhatItHas) {
    EcamRecordRoll roll;
    EcamCheckRecords<EcamRecordRoll::kCapacity> all{roll, EcamRecordRoll::kRecalled};
    CEcamWarningRecord extra;
    EXPECT_FALSE(roll.Enrol(extra, EcamRecordRoll::kRecalled));
    EXPECT_EQ(roll.Count(), EcamRecordRoll::kCapacity);
    EXPECT_EQ(&roll.At(EcamRecordRoll::kCapacity - 1), &all[EcamRecordRoll::kCapacity - 1]);
}
