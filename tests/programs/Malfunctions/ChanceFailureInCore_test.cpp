// Chance failures armed by the Malfunctions program's "Random 2 Failures" in
// the main program's core, stepped without a window on the ground: the first
// waits out the window and fires at the first random check that comes to its
// index (one check a window, the index going round 0 to 120), never at once;
// the second stays armed, one chance failure for each arming.
#include <gtest/gtest.h>

#include "MalfunctionList.h"
#include "MalfunctionRecord.h"
#include "ShellFixture.h"

namespace {
using namespace MalfunctionRecords;

class ChanceFailureInCoreTest : public ShellTest {};
}  // namespace

TEST_F(ChanceFailureInCoreTest, TheFirstFiresAtTheCheckOfItsIndexAfterTheWindow) {
    WriteInstallation();
    Start();
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    void* g = dialog_->GetBlock();
    const double step = dialog_->GetStepTime();
    MalfunctionList list(g);
    list.WriteMalfunctionNames();
    ASSERT_EQ(Field<double>(g, kRandomWindow), 220.0);  // the start-up's
    ASSERT_TRUE(list.ToggleWindow());                   // "Within 20 Minutes": 15 s
    // The instructor's click with the indices at 10 and 50: records 10 and 20.
    SetField<std::int32_t>(g, kUpIndex, 10);
    SetField<std::int32_t>(g, kDownIndex, 50);
    list.RandomTwoFailures();
    ASSERT_TRUE(list.IsArmed(10) && list.IsArmed(20));

    // Checks from 1023 s on, one a window (and the step that passes it):
    // index 0, 1, ... 10 fires record 10; then on to index 25.
    int checks = 0;
    int lastIndex = dialog_->GetRandomIndex();
    double fired = -1.0;
    while (checks < 26 && dialog_->GetSimulationTime() < 1023.0 + 30 * 16.0) {
        dialog_->IterateStep(step);
        if (dialog_->GetRandomIndex() == lastIndex) continue;
        lastIndex = dialog_->GetRandomIndex();
        ++checks;
        if (fired < 0.0 && list.IsActive(10)) {
            fired = dialog_->GetSimulationTime();
            EXPECT_EQ(checks, 11);
        }
        if (fired < 0.0) {
            ASSERT_TRUE(list.IsArmed(10)) << "check " << checks;
        }
    }
    EXPECT_TRUE(list.IsActive(10));
    EXPECT_FALSE(list.IsArmed(10));
    EXPECT_GE(fired, 1023.0 + 10 * 15.0);
    EXPECT_LE(fired, 1023.0 + 10 * (15.0 + step) + step);
    EXPECT_EQ(Field<std::uint8_t>(g, kRandomEnabled), 0);
    // Its round passed record 20 without firing it.
    EXPECT_EQ(checks, 26);
    EXPECT_FALSE(list.IsActive(20));
    EXPECT_TRUE(list.IsArmed(20));
    EXPECT_EQ(Field<std::uint8_t>(g, 49109), 1);  // on the ground all along
}
