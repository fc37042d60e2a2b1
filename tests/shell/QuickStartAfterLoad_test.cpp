// Quick Start chosen after a LOAD, while the simulator stands FROZEN as the
// load leaves it: the models take the quick starts at their first steps once
// RUN is pressed, as they do when it is chosen running. The references
// aligned so give the NDs their map (a quick align lost in the freeze left
// "MAP NOT AVAIL" on both for the whole flight).
#include <gtest/gtest.h>

#include "DuRecord.h"
#include "HeadlessFlightFixture.h"

namespace {

class QuickStartAfterLoad : public HeadlessFlightTest {
protected:
    void SetUp() override { StartFlight(&dialogs_); }
    bool MapAvailable(int side) const {
        return B(DuRecord::NdAuxOffset(side) + offsetof(NdAuxDuRecord, positionValid)) != 0;
    }
    // The choice made after the given frames frozen (-1: after RUN), then RUN.
    void ChooseAndRun(int choice, int frozenFrames, bool engines) {
        ASSERT_EQ(I(GenericBlock::kSimStateWord), 2) << "the load does not end FROZEN";
        ASSERT_FALSE(MapAvailable(0) || MapAvailable(1)) << "the references are aligned before";
        if (frozenFrames < 0) {
            dialog_->OnStateButton();
            Release();
            Frames(30);
        }
        dialogs_.quickStart = choice;
        dialog_->OnQuickStart();
        if (frozenFrames >= 0) {
            Frames(frozenFrames);
            EXPECT_EQ(I(GenericBlock::kSimStateWord), 2);
            EXPECT_FALSE(MapAvailable(0) || MapAvailable(1)) << "aligned while frozen";
            dialog_->OnStateButton();
            Release();
        }
        EXPECT_TRUE(FlyUntil(20.0, [&] { return MapAvailable(0) && MapAvailable(1); })) << "the NDs' map not available";
        if (engines) {
            EXPECT_TRUE(
                FlyUntil(60.0, [&] { return B(engines_out::kEngine1Running) && B(engines_out::kEngine2Running); }))
                << "the engines not running";
        }
    }
    FlightDialogs dialogs_;
};

}  // namespace

TEST_F(QuickStartAfterLoad, AllChosenFrozenIsTakenOnceRunning) { ChooseAndRun(QuickStartData::kAll, 240, true); }

TEST_F(QuickStartAfterLoad, AnAlignChosenFrozenAMomentIsTakenOnceRunning) {
    ChooseAndRun(QuickStartData::kAdiru, 1, false);
}

TEST_F(QuickStartAfterLoad, AllChosenRunningIsTakenAtOnce) { ChooseAndRun(QuickStartData::kAll, -1, true); }
