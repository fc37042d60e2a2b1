// The scratch-pad messages of both sides on a real block: the queue of five,
// CLR, the counting trigger and the step machine, Type I messages.
#include <gtest/gtest.h>

#include <string>

#include "CMessages.h"
#include "McduFixture.h"

namespace {

class MessagesTest : public testsupport::GenericSimBlockTest {
protected:
    MessagesTest() : GenericSimBlockTest("msg") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        CMessages::ResetProcessState();
        data_ = std::make_unique<FmcSharedData>();
        std::memset(data_.get(), 0, sizeof *data_);
        ASSERT_TRUE(left_.InitialiseMcduManager(block_, data_.get(), 0));
        ASSERT_TRUE(right_.InitialiseMcduManager(block_, data_.get(), 1));
        Set<std::int32_t>(GenericBlock::kSimUtcTime, 1000);
        Phase(2);
    }
    void Phase(std::uint32_t phase) { data_->FmsInput.fmgsPhase = phase; }
    // One update as the flight-management object makes it: the left side evaluates.
    void Update() {
        left_.DoMessages(true);
        right_.DoMessages(false);
    }
    // Updates until the group has been evaluated n times.
    void EvaluateGroup(int group, int n = 1) {
        for (int done = 0, guard = 0; done < n && guard < 9 * n + 9; ++guard) {
            Update();
            if (left_.GetGroupIndex() == group) ++done;
        }
    }
    std::vector<std::string> Queue() const {
        std::vector<std::string> texts;
        const TypeIIMessageQueue& q = CMessages::GetQueue();
        for (int i = 0; i < q.Count; ++i) texts.push_back(q.Entries[i].Text);
        return texts;
    }
    bool Queued(const char* text) const {
        for (const std::string& t : Queue())
            if (t == text) return true;
        return false;
    }
    McduScreenBlock& Screen(int side) { return GenericBlock::AreaAt<McduScreenArea>(block_)->side[side]; }
    std::string Slot(int side) const { return data_->TypeOneMessage[side].Text; }
    void InvalidPosition() { data_->FmsInput.groundSpeed = 30.0f; }
    void GrossWeightDiffers() {
        data_->GrossWeight = 150000.0;
        data_->FmsInput.grossWeight = 160000.0;
    }
    void SpeedAboveLimit() {
        Phase(3);
        data_->SpeedLimits.ClimbSpeed = 128.6;
        data_->SpeedLimits.ClimbAltitude = 3048.0;
        data_->FmsInput.standardAltitude = 2000.0f;
        data_->FmsInput.calibratedAirspeed = 150.0f;
    }

    std::unique_ptr<FmcSharedData> data_;
    CMessages left_;
    CMessages right_;
};

TEST_F(MessagesTest, SixRaisedAtOnceQueueFiveInTheirOrder) {
    data_->NarrowBodyFit = 1;
    data_->FmsInput.irs[0].alignBit = data_->FmsInput.irs[0].powered = 1;
    const std::uint8_t enables[5] = {1, 1, 0, 0, 0};
    left_.SetEnables(enables);
    GrossWeightDiffers();
    data_->FmsInput.irs[1].adirsWord = 2;
    CopyText(data_->CruiseFlightLevelText.Text, "FL350", 25);
    data_->CruiseAltitude = 10668.0;
    for (int i = 0; i < 9; ++i) Update();
    const std::vector<std::string> expected = {"ALIGN IRS", "SET HOLD SPD", "CHECK GW", "REF/GPS POS DIFF",
                                               "NEW CRZ ALT FL350"};
    EXPECT_EQ(Queue(), expected);
    EXPECT_EQ(Slot(0), "ALIGN IRS");
    EXPECT_EQ(Slot(1), "ALIGN IRS") << "both sides show the head";
    // CLR on the left: its next message at once, the right at its next update.
    Screen(0).messageText[0] = 'A';
    left_.SendClrPressedNow();
    EXPECT_EQ(Slot(0), "SET HOLD SPD");
    EXPECT_EQ(Slot(1), "ALIGN IRS");
    right_.DoMessages(false);
    EXPECT_EQ(Slot(1), "SET HOLD SPD");
    // The sixth, MORE DRAG, enters at its next evaluation.
    EvaluateGroup(6);
    EXPECT_EQ(Queue().back(), "MORE DRAG");
    EXPECT_EQ(Queue().size(), 5u);
}

TEST_F(MessagesTest, ClrSilencesAnInhibitedMessageAndNotTheOthers) {
    InvalidPosition();
    EvaluateGroup(0);
    GrossWeightDiffers();
    EvaluateGroup(3);
    ASSERT_EQ(Queue(), (std::vector<std::string>{"A/C POSITION INVALID", "CHECK GW"}));
    left_.SendClrPressedNow();
    EXPECT_FALSE(Queued("A/C POSITION INVALID"));
    EvaluateGroup(0, 20);
    EXPECT_FALSE(Queued("A/C POSITION INVALID")) << "silenced for the run";
    // CHECK GW has stood long enough for its countdown to run out: after CLR
    // it is queued again at its next evaluation.
    EvaluateGroup(3, 101);
    left_.SendClrPressedNow();
    ASSERT_FALSE(Queued("CHECK GW"));
    EvaluateGroup(3);
    EXPECT_TRUE(Queued("CHECK GW"));
}

TEST_F(MessagesTest, AMessageGoneWithItsConditionNeedsItsRepeatCountToReturn) {
    InvalidPosition();
    EvaluateGroup(0);
    ASSERT_TRUE(Queued("A/C POSITION INVALID"));
    data_->FmsInput.groundSpeed = 0.0f;
    EvaluateGroup(0);
    EXPECT_FALSE(Queued("A/C POSITION INVALID"));
    EXPECT_EQ(Slot(0), "@") << "the evaluating side clears its scratch pad";
    InvalidPosition();
    EvaluateGroup(0, 9);
    EXPECT_FALSE(Queued("A/C POSITION INVALID"));
    EvaluateGroup(0);
    EXPECT_TRUE(Queued("A/C POSITION INVALID")) << "on the tenth evaluation";
}

TEST_F(MessagesTest, SpeedLimitComesBackSixtySecondsAfterClr) {
    SpeedAboveLimit();
    EvaluateGroup(7);
    EXPECT_FALSE(Queued("SPD LIM EXCEEDED")) << "the first evaluation only sees it";
    EvaluateGroup(7);
    ASSERT_TRUE(Queued("SPD LIM EXCEEDED"));
    left_.SendClrPressedNow();
    EvaluateGroup(7, 5);
    EXPECT_FALSE(Queued("SPD LIM EXCEEDED"));
    Set<std::int32_t>(GenericBlock::kSimUtcTime, 1060);
    EvaluateGroup(7, 5);
    EXPECT_FALSE(Queued("SPD LIM EXCEEDED"));
    Set<std::int32_t>(GenericBlock::kSimUtcTime, 1061);
    EvaluateGroup(7);
    EXPECT_FALSE(Queued("SPD LIM EXCEEDED"));
    EvaluateGroup(7);
    EXPECT_TRUE(Queued("SPD LIM EXCEEDED"));
}

TEST_F(MessagesTest, TimeToExitAndTooSteepPathAreNeverTypeOne) {
    for (const char* text : {"TIME TO EXIT", " TIME  TO EXIT ", "TOO STEEP PATH", "TOOSTEEPPATH"}) {
        data_->TypeOneMessage[0] = TypeOneMessageEntry{};
        left_.SetMessage(text, 1);
        EXPECT_EQ(data_->TypeOneMessage[0].Pending, 0) << text;
        EXPECT_FALSE(CMessages::IsTypeOneShowing()) << text;
    }
    EXPECT_TRUE(Queued("TIME TO EXIT"));
    EXPECT_TRUE(Queued("TOO STEEP PATH")) << "the step machine's second call";
    // Without a colour they are plain Type I messages; CLR is not one.
    left_.SetMessage("CLR");
    EXPECT_FALSE(CMessages::IsTypeOneShowing());
    left_.SetMessage("TIME TO EXIT");
    EXPECT_EQ(Slot(0), "TIME TO EXIT");
    EXPECT_TRUE(CMessages::IsTypeOneShowing());
    // While it stands, CLR takes no Type II message away.
    const std::size_t queued = Queue().size();
    left_.SendClrPressedNow();
    EXPECT_EQ(Queue().size(), queued);
}

TEST_F(MessagesTest, MessagesSharingAnIdStandForThemselves) {
    // TOO STEEP PATH and DEST EFOB BELOW MIN share id 1026.
    left_.SetMessage("TOO STEEP PATH", 1);
    left_.SetMessage("TOO STEEP PATH", 1);
    ASSERT_TRUE(Queued("TOO STEEP PATH"));
    Phase(4);
    EvaluateGroup(7);  // fuel still fine: the persistence timer starts
    data_->FromTo.Valid = 1;
    data_->Efob = 1000.0;
    data_->RequiredEfob = 5000.0;
    Set<std::int32_t>(GenericBlock::kSimUtcTime, 1200);
    EvaluateGroup(7, 2);
    EXPECT_TRUE(Queued("DEST EFOB BELOW MIN"));
    EXPECT_TRUE(Queued("TOO STEEP PATH"));
    // The fuel recovers: only its own message goes.
    data_->Efob = 9000.0;
    EvaluateGroup(7);
    EXPECT_FALSE(Queued("DEST EFOB BELOW MIN"));
    EXPECT_TRUE(Queued("TOO STEEP PATH"));
}

TEST_F(MessagesTest, TextsWithControlOrHighBytesAreDropped) {
    for (const char* level : {"FL\x01", "FL\xC3\xA9", "FL|~"}) {
        CopyText(data_->CruiseFlightLevelText.Text, level, 25);
        data_->CruiseAltitude += 100.0;
        data_->TypeOneMessage[0] = TypeOneMessageEntry{};
        EvaluateGroup(5);
        EXPECT_TRUE(Queue().empty()) << level;
        EXPECT_EQ(data_->TypeOneMessage[0].Pending, 0) << level;
    }
    // Fmgc2Mcdu writes at most 24 characters and its stamp.
    Set<std::uint32_t>(GenericBlock::kModelStepCounter, 4242);
    left_.Fmgc2Mcdu("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3);
    EXPECT_EQ(std::string(Screen(0).messageText), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(Screen(0).messageKind, 7);
    EXPECT_EQ(Screen(0).messageStamp, 4242u);
    left_.ClearMcduMessage();
    EXPECT_FALSE(left_.McduMessageShown());
}

}  // namespace
