// What the AFCS does with both channels together: master selection and
// commands, flight directors, AP/FD, capability and minimums cells, the
// landing category.
#include <cstring>

#include "AfcsFixture.h"
#include "AfcsFields.h"
#include "SystemFaultArea.h"

namespace aftest {
namespace {

// Both channels in a glide-slope approach with the aircraft on the beams.
class ApproachTest : public AfcsTest {
protected:
    // Brings both channels into pitch mode 7 with only autopilot 1 engaged. The signals are set
    // before the engagement and the press of copy byte 4, and the value at 51504 goes to zero only
    // after eight seconds. A failed ASSERT ends this helper but not the test that called it.
    void EstablishOnTheBeams() {
        state_.heading = state_.track = 100.0;
        state_.radioValid = true;
        state_.radioAltitude = 600.0;
        Set<std::uint8_t>(51520, 1);
        Set<std::uint8_t>(51521, 1);
        Set<std::uint8_t>(51480, 1);
        Set<float>(51512, 90.0f);
        Set<float>(51504, 0.05f);
        Set<float>(51508, 0.05f);
        Set<double>(98504, 20000.0);
        EngageInFlight();
        Run(1.0);
        PressCopy(4);
        Run(8.0);
        Set<float>(51504, 0.0f);
        Run(12.0);
        ASSERT_EQ(Channel(0).GetPitchMode(), 7);
        ASSERT_EQ(Channel(1).GetPitchMode(), 7);
    }
};

TEST_F(ApproachTest, DualEngagementInCategoryThreeAveragesTheCommands) {
    EstablishOnTheBeams();
    ASSERT_EQ(Word(kLandingCategory), 4);
    PushAp(1);
    ASSERT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    ASSERT_EQ(Byte(afcs_fields::kAutopilot2Engaged), 1);
    EXPECT_TRUE(afcs_->IsDualEngaged());
    EXPECT_EQ(afcs_->GetMasterChannel(), 2);
    EXPECT_NEAR(D(kPitchCommand), 0.5 * (Channel(0).GetPitchCommand() + Channel(1).GetPitchCommand()), 1e-12);
    EXPECT_EQ(Cell(0, kFmaEngagement).text, "1 AP 2");
    EXPECT_EQ(Cell(1, kFmaCapability).text, "CAT 3");
    EXPECT_EQ(Cell(1, kFmaCapability + 16).text, "DUAL");
    EXPECT_EQ(Cell(1, kFmaCapability + 16).attribute, 0x1241);  // boxed for 10 s
    // Channel 2 leaving the glide slope drops it: reason 7, channel 1 stays.
    Set<std::uint8_t>(kFcuPanelCopy + 3, 1);  // LOC push: the vertical approach mode goes
    // Held for two steps as PressCopy does, but followed by four released steps instead of two
    // before the result is checked.
    Step(2);
    Set<std::uint8_t>(kFcuPanelCopy + 3, 0);
    Step(4);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot2Engaged), 0);
    EXPECT_EQ(afcs_->GetMasterChannel(), 0);
}

TEST_F(ApproachTest, BothStayEngagedWhenTheOtherSideJoinsTheApproach) {
    EstablishOnTheBeams();
    PushAp(1);
    Run(1.0);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot2Engaged), 1);
    // The engagement bytes show only the state after the last step; the latch is checked as well,
    // for the steps before it.
    EXPECT_EQ(Byte(kDisengagedLatch1), 0);
}

TEST_F(AfcsTest, BothEngagedInOneStepLeavesChannelOneInCommand) {
    sensors_->FlightDirectors(true, true);
    Run(6.0);
    // Both bytes are set before a single step, so the two requests arrive together; two calls of
    // PushAp would put four steps between them. Outside an approach the pair cannot stay, and
    // channel 2 leaves with reason 10.
    sensors_->Panel(5, 1);
    sensors_->Panel(6, 1);
    Step();
    // No master yet and no dual: no commands this step.
    EXPECT_EQ(Cell(0, kFmaEngagement).text, "1 AP 2");
    EXPECT_EQ(afcs_->GetMasterChannel(), 0);
    sensors_->Panel(5, 0);
    sensors_->Panel(6, 0);
    Step(3);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot2Engaged), 0);
    EXPECT_EQ(Channel(1).GetDisconnectReason(), 10);
}

TEST_F(AfcsTest, FlightDirectorsFollowTheSwitchesAndTheSupplies) {
    struct Case {
        bool fd0, fd1, dc1;
        const char* text;
        std::uint8_t shown0, shown1;
    };
    // The third case takes away a supply: side 1 is then served by channel 2, the cell reads "2 FD
    // 2" and both sides keep their bars. Each case sets all three inputs, so nothing carries over
    // from the one before.
    const Case cases[] = {
        {true, true, true, "1 FD 2", 1, 1},
        {true, false, true, "1 FD -", 1, 0},
        {true, true, false, "2 FD 2", 1, 1},
        {false, false, true, "", 0, 0},
    };
    for (const Case& c : cases) {
        sensors_->FlightDirectors(c.fd0, c.fd1);
        Set<std::uint8_t>(56032, c.dc1);
        Run(1.0);
        EXPECT_EQ(Cell(0, kFmaEngagement + 16).text, c.text);
        // The records lie 32 bytes apart, with the shown byte at 24 in each.
        EXPECT_EQ(Byte(kFdRecords + 24), c.shown0) << c.text;
        EXPECT_EQ(Byte(kFdRecords + 32 + 24), c.shown1) << c.text;
    }
}

TEST_F(AfcsTest, AfterLandingTheBarsStayAwayForThirtyFiveSecondsOnTheGround) {
    sensors_->FlightDirectors(true, true);
    Set<std::int32_t>(52260, 8);  // flight management: done
    state_.onGround = true;
    // 34 s and then 2 s more put the two checks on either side of the 35 s limit.
    Run(34.0);
    EXPECT_EQ(Byte(kFdRecords + 24), 0);
    EXPECT_EQ(Byte(kFdEngaged), 0);
    Run(2.0);
    EXPECT_EQ(Byte(kFdRecords + 24), 1);
    EXPECT_EQ(Byte(kFdEngaged), 1);
}

TEST_F(AfcsTest, AttentionWhenTheAutopilotIsLostWithoutFlightDirectors) {
    sensors_->FlightDirectors(false, false);
    Run(6.0);
    PushAp(0);
    ASSERT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    EXPECT_EQ(Byte(kAttentionRequest), 0);
    sensors_->Panel(5, 1);
    Step();
    sensors_->Panel(5, 0);
    Step();
    EXPECT_EQ(Byte(kAttentionRequest), 1);
    // Two steps have passed since the push, so these make 99 and the request must still stand; the
    // next three make 102 and it must be gone.
    Step(97);
    EXPECT_EQ(Byte(kAttentionRequest), 1);
    Step(3);
    EXPECT_EQ(Byte(kAttentionRequest), 0);  // 100 steps
}

TEST_F(AfcsTest, MinimumsCell) {
    struct Case {
        float mda, dh;
        const char* text;
        std::uint16_t attribute;
    };
    // The inputs are in metres and the cell shows feet: 200 m gives 656 and 60.96 m gives 200. A
    // negative value means none, as AfcsSensors sets both at the start. An empty cell also loses
    // the top bit of its attribute.
    const Case cases[] = {
        {200.0f, -1.0f, "BARO @656", 0x8041},
        {0.0f, 60.96f, " DH@ 200", 0x8041},   // an MDA of 0 is none: the DH shows
        {-1.0f, 60.96f, " DH@ 200", 0x8041},
        {1.0e30f, -1.0f, "", 0x0041},         // absurd: none
        {std::nanf(""), std::nanf(""), "", 0x0041},
    };
    for (const Case& c : cases) {
        Set<float>(kMda, c.mda);
        Set<float>(kDh, c.dh);
        Step();
        EXPECT_EQ(Cell(1, kFmaCapability + 32).text, c.text);
        EXPECT_EQ(Cell(1, kFmaCapability + 32).attribute, c.attribute);
    }
}

TEST_F(AfcsTest, LandingCategory) {
    struct Case {
        const char* name;
        bool onGround;
        int hydraulicsLost;
        bool athrFault;
        bool split;
        int category;
    };
    // Each lost item lowers the category by its own amount: a common source or one hydraulic
    // system gives 3, an A/THR fault 2, two hydraulic systems 1. The first case has several of
    // them at once and still gives 4, because the aircraft has stood on the ground long enough.
    const Case cases[] = {
        {"31 s on ground without AP", true, 2, true, false, 4},
        {"split sources in flight", false, 0, false, true, 4},
        {"one hydraulic system lost", false, 1, false, true, 3},
        {"two lost", false, 2, false, true, 1},
        {"A/THR fault", false, 0, true, true, 2},
        {"same source", false, 0, false, false, 3},
    };
    for (const Case& c : cases) {
        state_.onGround = c.onGround;
        const std::size_t hyd[3] = {59296, 59376, 59456};
        // Clears as many of the bytes as systems are lost, from the first on: with 1 lost, only
        // 59296 becomes 0.
        for (int i = 0; i < 3; ++i) Set<std::uint8_t>(hyd[i], i >= c.hydraulicsLost);
        Set<std::uint8_t>(50238, c.athrFault);
        Set<std::int32_t>(55468, c.split ? 2 : 1);
        // Every case runs for 31 s, although only the one on the ground depends on that time.
        Run(31.0);
        EXPECT_EQ(Word(kLandingCategory), c.category) << c.name;
        EXPECT_EQ(Byte(kCat3Dual), c.category == 4) << c.name;
    }
}

// The ECAM status lines in flight: the capability lost and the units lost.
TEST_F(AfcsTest, StatusLinesOfLostCapabilityAndUnits) {
    // Returns the name of the first entry with this id in any of the lists, or an empty text when
    // none is posted. strnlen keeps the read inside the field when a name fills it without a
    // terminator.
    auto posted = [&](std::int32_t id) {
        const SystemFaultArea* area = GenericBlock::AreaAt<SystemFaultArea>(block_);
        for (const FaultList& list : area->faultLists)
            for (const FaultEntry& e : list.entries)
                if (e.id == id) return std::string(e.name, strnlen(e.name, sizeof e.name));
        return std::string();
    };
    Set<std::int32_t>(52264, 6);  // airborne
    struct Case {
        bool athrFault, sameSources, hydraulicsLost;
        const char* cat2;
        const char* cat3;
    };
    const Case cases[] = {
        {false, false, false, "", ""},            // CAT 3 DUAL: nothing lost
        {true, false, false, "", "CAT 3 DUAL"},   // CAT 2
        {false, true, false, "", "CAT 3 DUAL"},   // CAT 3 SINGLE
        {false, false, true, "CAT 2", ""},        // CAT 1
    };
    for (const Case& c : cases) {
        Set<std::uint8_t>(50238, c.athrFault);
        Set<std::int32_t>(55468, c.sameSources ? 1 : 2);
        Set<std::uint8_t>(59456, !c.hydraulicsLost);
        Set<std::uint8_t>(59376, !c.hydraulicsLost);
        // The cases follow each other on one block, so the empty texts also prove that a line
        // posted by an earlier case has been withdrawn.
        Run(1.0);
        EXPECT_EQ(posted(0x80000), c.cat2) << Word(kLandingCategory);
        EXPECT_EQ(posted(0x8000a), c.cat3) << Word(kLandingCategory);
    }
    // The supply of autopilot 2 and FCU 2 lost: "AP 2" and "FCU 2".
    EXPECT_EQ(posted(0x80014), "");
    // One of the supply bytes that AfcsSensors switches on; this single loss must post both lines
    // within two steps.
    Set<std::uint8_t>(56925, 0);
    Step(2);
    EXPECT_EQ(posted(0x80014), "AP 2");
    EXPECT_EQ(posted(0x8001e), "FCU 2");
}

TEST_F(AfcsTest, FinalApproachBelowTheMinimumDescentAltitudeDisconnects) {
    EngageInFlight();
    Set<std::int32_t>(95552, 3);  // non-ILS approach
    Set<std::uint8_t>(51032, 1);
    Set<std::uint8_t>(51033, 1);
    Set<float>(kMda, 200.0f);
    // Still well above the minimum of 200 m, so that the mode can engage before the descent
    // through it.
    state_.altitude = 400.0;
    PressCopy(4);
    EXPECT_EQ(Word(kPitchModeWord), 13);
    EXPECT_EQ(Cell(0, kFmaCombined).text, "FINAL APP");
    // 15.24 m are 50 ft. One metre more brings the altitude to 183.76 m, just past that margin
    // below the minimum.
    state_.altitude = 200.0 - 15.24 - 1.0;
    Step(2);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 0);
    EXPECT_EQ(Channel(0).GetDisconnectReason(), 13);
    EXPECT_EQ(Byte(kDisconnectWarning), 1);
}

TEST_F(AfcsTest, FreezeWritesNothingAndCommandsStayFinite) {
    EngageInFlight();
    // state_ keeps these values, so every following step publishes them again.
    state_.cas = std::nan("");
    state_.pitch = std::nan("");
    // Finite but far out of range: taking 360 away from it leaves the same double, so an angle
    // cannot be brought into range by repeated subtraction.
    state_.heading = 1.0e300;
    Set<double>(kHeadingTarget, std::nan(""));
    Run(2.0);
    for (std::size_t o : {kPitchCommand, kRollCommand, kYawCommand, kFdRecords, kFdRecords + 8})
        EXPECT_TRUE(std::isfinite(D(o))) << o;
    // A NaN would fail here too, since every ordered comparison with it is false.
    EXPECT_LE(std::fabs(D(kRollCommand)), 30.0);
    // Set before the snapshot, as this byte would otherwise be a difference of its own. Step still
    // publishes the sensors during the freeze, but with an unchanged state_ it writes the same
    // values again.
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    const auto before = Snapshot();
    Step(3);
    EXPECT_EQ(before, Snapshot());
}

}  // namespace
}  // namespace aftest
