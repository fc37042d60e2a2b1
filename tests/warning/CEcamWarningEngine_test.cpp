// The warning engine's cycle, E/WD lines, CLR, RCL and EMER CANC on a real
// generic block, frame by frame as the warning logic runs it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "WarningRig.h"

namespace {

using namespace warningtest;
using Lines = std::vector<Line>;

class WarningEngineTest : public GenericBlockTest {
protected:
    void Start(std::int32_t phase) {
        SetHealthy(block_, phase);
        rig_ = std::make_unique<WarningRig>(block_);
    }
    void SetByte(std::size_t offset, std::uint8_t value) { Bytes()[offset] = value; }
    void Press(std::size_t key) {
        SetByte(key, 1);
        rig_->Step();
        SetByte(key, 0);
        rig_->Step();
    }
    std::string Cancelled(int i) const {
        char text[25];
        return GetTextField(block_, CEcamWarningEngine::kCancelledList + 24 * static_cast<std::size_t>(i), 24, text);
    }
    WarningRig& Rig() { return *rig_; }

    std::unique_ptr<WarningRig> rig_;
};

const Line kDoorTitle = {"DOOR AVIONICS", 2, 2};
const Lines kSmoke = {{"SMOKE FWD CRG SMOKE", 2, 1},
                      {"FWD ISOL VALVLE ...OFF", 1, 3},
                      {"FWD AGENT ...DSCH", 1, 3},
                      {"FWD CRG COOLING ... OFF", 1, 3}};
const Lines kNone = {{" ", 0, 4}, {" ", 0, 4}, {" ", 0, 4}, {"NONE", 128, 4}};

TEST_F(WarningEngineTest, AnOpenDoorShowsItsTitleACycleBeforeItsLinesAndCallsUpTheDoorPage) {
    Start(6);
    SetByte(50184, 1);  // L FRONT
    SetByte(50206, 1);  // AVIONICS
    Rig().ToFrame(30);
    EXPECT_EQ(Rig().Lines(), Lines{});
    Rig().ToFrame(31);
    EXPECT_EQ(Rig().Lines(), Lines{kDoorTitle});
    Rig().ToFrame(46);
    EXPECT_EQ(Rig().Lines(), Lines{kDoorTitle});
    EXPECT_NE(Rig().Engine().GetSdPageRequest(), 11);
    Rig().ToFrame(47);
    EXPECT_EQ(Rig().Lines(), (Lines{kDoorTitle, {"IF ABN CAB V/S", 1, 5}, {"MAX FL ... 100/MEA", 1, 3}}));
    // The DOOR page is asked for, held for 19 frames.
    int held = 0;
    for (; Rig().Engine().IsSdPageHeld(); ++held) {
        EXPECT_EQ(Rig().Engine().GetSdPageRequest(), 11);
        Rig().Step();
    }
    EXPECT_EQ(held, 19);
    // Two cycles later the request falls back to the page shown (CRUISE).
    Rig().ToFrame(79);
    EXPECT_EQ(Rig().Engine().GetSdPageRequest(), 128);
    EXPECT_TRUE(Rig().Engine().HasCautions());
    EXPECT_FALSE(Rig().Engine().HasWarnings());
}

TEST_F(WarningEngineTest, EmerCancCancelsTheTopWarningUntilRclIsHeldThreeSeconds) {
    Start(1);
    SetByte(96376, 1);
    Rig().ToFrame(47);
    ASSERT_EQ(Rig().Lines(), kSmoke);
    EXPECT_TRUE(Rig().Engine().HasWarnings());

    SetField<std::int32_t>(block_, kButtonWord, 1);  // EMER CANC
    Rig().ToFrame(63);
    EXPECT_EQ(Rig().Lines(), (Lines{{"CANCELED WARNING", 0, 5}, {"SMOKE FWD CRG SMOKE", 2, 5}}));
    EXPECT_EQ(Cancelled(0), "SMOKE FWD CRG SMOKE");
    EXPECT_EQ(Cancelled(1), "");

    // After its 10 counting updates it is silent, through gaps in the smoke.
    Rig().Frames(16 * 11);
    EXPECT_EQ(Rig().Lines(), Lines{});
    for (int i = 0; i < 4; ++i) {
        SetByte(96376, i % 2 ? 1 : 0);
        Rig().Frames(32);
        EXPECT_EQ(Rig().Lines(), Lines{}) << i;
    }
    // RCL for 2.5 s does not release it; the recall shows NONE meanwhile.
    SetByte(kRclKey, 1);
    Rig().Frames(150);
    EXPECT_EQ(Rig().Lines(), kNone);
    SetByte(kRclKey, 0);
    Rig().Frames(48);
    EXPECT_EQ(Rig().Lines(), Lines{});
    EXPECT_EQ(Cancelled(0), "SMOKE FWD CRG SMOKE");
    // Held over 3 s it releases the warning and empties the cancelled list.
    SetByte(kRclKey, 1);
    Rig().Frames(200);
    EXPECT_EQ(Cancelled(0), "");
    SetByte(kRclKey, 0);
    Rig().Frames(48);
    EXPECT_EQ(Rig().Lines(), kSmoke);
}

TEST_F(WarningEngineTest, RclShowsNoneWithNothingToRecallAndBringsBackAClearedCaution) {
    Start(1);
    SetByte(kRclKey, 1);
    Rig().Frames(40);
    EXPECT_EQ(Rig().Lines(), kNone);
    EXPECT_FALSE(Rig().Engine().HasRecallFault());
    SetByte(kRclKey, 0);
    Rig().Frames(32);
    EXPECT_EQ(Rig().Lines(), Lines{});

    SetByte(97504, 0);  // A/SKID and N/W STRG off
    Rig().Frames(64);
    const Lines caution = {{"BRAKES A/SKID N/WS OFF", 2, 2}, {"MAX BRK PR...1000PSI", 1, 3}};
    ASSERT_EQ(Rig().Lines(), caution);
    Press(kClrKey);
    Rig().Frames(32);
    EXPECT_EQ(Rig().Lines(), Lines{});
    EXPECT_TRUE(Rig().Engine().HasRecallFault());
    SetByte(kRclKey, 1);
    Rig().Frames(40);
    EXPECT_EQ(Rig().Lines(), caution);
}

TEST_F(WarningEngineTest, TakeoffPhasesHoldAmberCautionsInInitButShowHighOnes) {
    Start(3);
    SetByte(97504, 0);  // a class-13 caution, not inhibited by its own check in phase 3
    Rig().Engine().AddTestRecord("TEST AMBER HI", 14, 2);
    Rig().Frames(48);
    EXPECT_EQ(Rig().Texts(), std::vector<std::string>{"TEST AMBER HI"});
    const CEcamWarningRecord* waiting = Rig().Listed("BRAKES A/SKID N/WS OFF");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetState(), 2);
    SetField<std::int32_t>(block_, kPhaseWord, 6);
    Rig().Frames(48);
    EXPECT_EQ(Rig().Texts(), (std::vector<std::string>{"TEST AMBER HI", "BRAKES A/SKID N/WS OFF",
                                                       "MAX BRK PR...1000PSI"}));
}

TEST_F(WarningEngineTest, ARepositionShowsResettingWithTheTrimStateAndProgress) {
    Start(6);
    SetByte(50184, 1);      // a door: its group does not run meanwhile
    SetByte(96376, 1);      // nor do the always group's checks
    SetByte(2089, 1);
    SetField<std::int32_t>(block_, 42984, 2);
    Rig().ToFrame(31);
    EXPECT_EQ(Rig().Lines(), (Lines{{"RESETTING", 0, 6}, {"TRIM LIFT", 0, 5}, {"TRIM ... 13%", 0, 5}}));
    EXPECT_EQ(Rig().Engine().GetTopRecord()->GetAlertClass(), 17);
    SetByte(2089, 0);
    SetByte(96376, 0);
    Rig().Frames(64);
    EXPECT_EQ(Rig().Texts(), (std::vector<std::string>{"DOOR L FRONT", "IF ABN CAB V/S", "MAX FL ... 100/MEA"}));
}

// A quick start's systems reset (its request held 16 frames) passes through
// states the aircraft does not keep: the E/WD keeps the lines it showed until
// the systems have settled, 4 s after the request; then it shows what stands.
TEST_F(WarningEngineTest, AQuickStartsSystemsResetKeepsTheLinesUntilTheSystemsHaveSettled) {
    struct Case {
        const char* what;
        bool smokeStays;
        std::vector<std::string> after;
    } cases[] = {{"a smoke gone before the systems settled", false, {}},
                 {"a smoke that stays", true, {"SMOKE FWD CRG SMOKE"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetByte(96376, 0);
        SetByte(50184, 1);  // DOOR L FRONT open before the quick start
        Start(6);
        Rig().Frames(64);
        const Lines before = Rig().Lines();
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(before.front().text, "DOOR L FRONT");
        SetByte(GenericBlock::kSystemsReset, 1);
        SetByte(50184, 0);  // the reset closes the door
        SetByte(96376, 1);  // and passes through a smoke
        // Until 4 s after the request (the last frames' sort may fall either side).
        for (int frame = 0; frame < 16 + 4 * 60 - 16; ++frame) {
            if (frame == 16) SetByte(GenericBlock::kSystemsReset, 0);
            if (frame == 200 && !c.smokeStays) SetByte(96376, 0);
            ASSERT_EQ(Rig().Lines(), before) << "frame " << frame;
            ASSERT_FALSE(Rig().Engine().HasWarnings()) << "frame " << frame;
            Rig().Step();
        }
        Rig().Frames(48);
        const std::vector<std::string> texts = Rig().Texts();
        EXPECT_EQ(texts.empty() ? std::vector<std::string>{} : std::vector<std::string>{texts.front()}, c.after);
        EXPECT_EQ(Rig().Engine().HasWarnings(), c.smokeStays);
    }
}

TEST_F(WarningEngineTest, ARedWarningOfferedAfter59CautionsShows) {
    Start(1);
    for (int i = 0; i < 59; ++i) Rig().Engine().AddTestRecord("CAUTION " + std::to_string(i), 13, 2);
    Rig().Engine().AddTestRecord("RED LAST", 16, 1);
    Rig().Frames(48);
    ASSERT_GE(Rig().Lines().size(), 1u);
    EXPECT_EQ(Rig().Lines()[0], (warningtest::Line{"RED LAST", 2, 1}));
    EXPECT_EQ(Rig().Lines().size(), 8u);
    EXPECT_TRUE(Rig().Engine().IsOverflow());
    EXPECT_EQ(Rig().Engine().GetActiveListCount(), 60);
    // The titles that found no line: the first two red or amber ones.
    EXPECT_STREQ(Rig().Data().OverflowTitles[0], "CAUTION 6");
    EXPECT_STREQ(Rig().Data().OverflowTitles[1], "CAUTION 7");
}

TEST_F(WarningEngineTest, ClrScrollsALongWarningOneLinePerPressThenClearsIt) {
    Start(1);
    auto& longWarning = Rig().Engine().AddTestRecord("NINE LINES", 16, 1, 9);
    Rig().Frames(48);
    auto shownFrom = [&] { return Rig().Lines().size() > 1 ? Rig().Lines()[1].text : std::string(); };
    EXPECT_EQ(shownFrom(), "LINE 0");
    EXPECT_EQ(Rig().Lines().size(), 8u);
    for (const char* first : {"LINE 1", "LINE 2", "LINE 3"}) {
        Press(kClrKey);
        Rig().Frames(16);
        EXPECT_EQ(shownFrom(), first);
        EXPECT_EQ(Rig().Lines()[0].text, "NINE LINES");
    }
    Press(kClrKey);
    Rig().Frames(32);
    EXPECT_EQ(Rig().Lines(), Lines{});
    EXPECT_EQ(longWarning.record.GetState(), 6);
}

TEST_F(WarningEngineTest, ANewTopWarningShowsItsActionLinesFromTheFirst) {
    Start(1);
    Rig().Engine().AddTestRecord("FIRST", 16, 1, 9);
    auto& second = Rig().Engine().AddTestRecord("SECOND", 17, 1, 9);
    second.active = false;
    Rig().Frames(48);
    Press(kClrKey);  // FIRST scrolled by one line
    Rig().Frames(16);
    ASSERT_EQ(Rig().Lines()[1].text, "LINE 1");
    second.active = true;
    Rig().Frames(48);
    ASSERT_EQ(Rig().Lines()[0].text, "SECOND");
    EXPECT_EQ(Rig().Lines()[1].text, "LINE 0");
}

TEST_F(WarningEngineTest, TheNoRedConstFlagTellsThatNoPlacedWarningIsRedConstant) {
    struct Case {
        std::vector<int> classes;
        bool noRedConst;
    };
    for (const Case& c : {Case{{}, true}, Case{{16}, true}, Case{{15}, false}, Case{{15, 16}, false},
                          Case{{16, 15, 16}, false}, Case{{13, 17}, true}}) {
        Start(1);
        for (std::size_t i = 0; i < c.classes.size(); ++i)
            Rig().Engine().AddTestRecord("W" + std::to_string(i), c.classes[i], 1);
        Rig().Frames(48);
        EXPECT_EQ(Rig().Engine().GetNoRedConstFlag(), c.noRedConst) << c.classes.size();
    }
}

TEST_F(WarningEngineTest, RclCountsAsHeldAfterThreeSecondsOfFrames) {
    Start(1);
    Rig().Engine().AddTestRecord("A TOP WARNING", 16, 1);  // CLR reads the keys too while a top stands
    Rig().Frames(48);
    SetByte(kRclKey, 1);
    Rig().Frames(170);
    EXPECT_FALSE(Rig().Engine().GetInput().RclHeld);
    Rig().Frames(15);
    EXPECT_TRUE(Rig().Engine().GetInput().RclHeld);
    SetByte(kRclKey, 0);
    Rig().Step();
    EXPECT_FALSE(Rig().Engine().GetInput().RclHeld);
}

TEST_F(WarningEngineTest, TheFlightPhaseTimeCountsFramesInPhasesSixToEight) {
    Start(6);
    Rig().Frames(60 * 299);
    EXPECT_NEAR(Rig().Engine().GetFlightPhaseTime(), 299.0, 1e-6);
    EXPECT_FALSE(Rig().Engine().IsFlightPhaseTimeOver());
    SetField<std::int32_t>(block_, kPhaseWord, 7);
    Rig().Frames(60 * 2);
    EXPECT_TRUE(Rig().Engine().IsFlightPhaseTimeOver());
    SetField<std::int32_t>(block_, kPhaseWord, 9);  // one frame out of 6..8
    Rig().Step();
    SetField<std::int32_t>(block_, kPhaseWord, 8);
    Rig().Step();
    EXPECT_NEAR(Rig().Engine().GetFlightPhaseTime(), kDt, 1e-12);
}

TEST_F(WarningEngineTest, CancellingListsEachTitleOnceAndAtMostFour) {
    Start(1);
    std::vector<TestEngine::TestRecord*> warnings;
    for (int i = 0; i < 5; ++i) warnings.push_back(&Rig().Engine().AddTestRecord("FIRE " + std::to_string(i), 16, 1));
    Rig().Frames(48);
    for (int i = 0; i < 5; ++i) {
        // Cancel the top warning; let it drop out so the next takes the top.
        SetField<std::int32_t>(block_, kButtonWord, 1);
        Rig().Step();
        SetField<std::int32_t>(block_, kButtonWord, -1);
        Rig().Frames(16 * 13);
    }
    EXPECT_EQ(Cancelled(0), "FIRE 0");
    EXPECT_EQ(Cancelled(3), "FIRE 3");
    EXPECT_EQ(Cancelled(4), "") << "a fifth title is not listed";
    EXPECT_EQ(warnings[4]->record.GetState(), 8) << "but the warning is cancelled";
    EXPECT_EQ(Rig().Lines(), Lines{});
}

}  // namespace
