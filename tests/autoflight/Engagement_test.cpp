// Engagement from the FCU push-buttons and the disconnection reasons.
#include "AfcsFields.h"
#include "AfcsFixture.h"

namespace aftest {
namespace {

TEST_F(AfcsTest, OnGroundOnlyWithEnginesStopped) {
    struct Case {
        double n1;
        std::uint8_t engaged;
    };
    for (const Case& c : {Case{60.0, 0}, Case{0.0, 1}}) {
        state_.onGround = true;
        state_.n1[0] = state_.n1[1] = c.n1;
        Run(1.0);
        PushAp(0);
        EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), c.engaged) << c.n1;
        EXPECT_EQ(Byte(kEngageAux1), c.engaged);
        if (c.engaged) PushAp(0);
    }
}

TEST_F(AfcsTest, FiveSecondsAfterLiftOffBeforeEngagement) {
    state_.onGround = true;
    Run(1.0);
    state_.onGround = false;
    Run(4.0);
    PushAp(0);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 0);
    Run(2.0);
    PushAp(0);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
    EXPECT_EQ(Byte(kChannelPowered), 1);
}

// Each disconnection in flight: its trigger, the reason, the warning, the
// indication (which also publishes the reason) and the normal-disconnect
// latch it leaves.
TEST_F(AfcsTest, DisconnectionReasons) {
    struct Case {
        const char* name;
        std::size_t byte;   // generic byte set for two steps (0: the own push-button)
        std::int32_t reason;
        std::uint8_t warning;
        std::uint8_t indicated;
        std::uint8_t latch;
    };
    const Case cases[] = {
        {"own push-button", 0, 8, 1, 1, 0},
        {"side-stick disconnect", 88388, 14, 1, 0, 1},
        {"reposition", 2089, 11, 0, 0, 1},
        {"stick out of neutral", 44449, 0, 1, 1, 0},
        {"alpha floor", 44433, 3, 1, 1, 0},
        {"manual trim", 44444, 5, 1, 1, 0},
        {"other side's push-button", 97512 + 6, 12, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngageInFlight();
        if (c.byte == 0) {
            PushAp(0);
        } else {
            Set<std::uint8_t>(c.byte, 1);
            Step(2);
            Set<std::uint8_t>(c.byte, 0);
            Step(2);
        }
        EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 0);
        EXPECT_EQ(Channel(0).GetDisconnectReason(), c.reason);
        if (c.indicated) {
            EXPECT_EQ(Reason(), c.reason);
        }
        if (c.byte != 97512 + 6) {
            EXPECT_EQ(Byte(kDisconnectWarning), c.warning);
            EXPECT_EQ(Byte(kDisconnectIndication), c.indicated);
        } else {
            EXPECT_EQ(Byte(afcs_fields::kAutopilot2Engaged), 1);  // the swap engages the other side
            PushAp(1);
        }
        EXPECT_EQ(Byte(kDisengagedLatch1), c.latch);
        // The disconnect push-button again with the autopilot off: reason 14,
        // the warning cleared, the latch kept.
        Set<std::uint8_t>(88388, 1);
        Step(2);
        Set<std::uint8_t>(88388, 0);
        Step(2);
        EXPECT_EQ(Channel(0).GetDisconnectReason(), 14);
        EXPECT_EQ(Byte(kDisconnectWarning), 0);
        EXPECT_EQ(Byte(kDisengagedLatch1), c.latch);
    }
}

TEST_F(AfcsTest, LostAttitudeDisconnectsWithTheWarning) {
    EngageInFlight();
    Set<std::uint8_t>(159818, 1);  // the flight controls inhibit the autopilot
    Step(2);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 0);
    EXPECT_EQ(Reason(), 2);
    EXPECT_EQ(Byte(kDisconnectWarning), 1);
    EXPECT_EQ(Byte(kApAvailable), 0);
    Set<std::uint8_t>(159818, 0);
    Step();
    EXPECT_EQ(Byte(kApAvailable), 1);
}

TEST_F(AfcsTest, PowerLossDisconnectsAndIsIndicated) {
    EngageInFlight();
    sensors_->SetPower(false);
    Step(2);
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 0);
    EXPECT_EQ(Byte(kChannelPowered), 0);
    EXPECT_EQ(Byte(kDisconnectIndication), 1);
    EXPECT_EQ(D(kPitchCommand), 0.0);
    sensors_->SetPower(true);
    Run(3.0);
    EXPECT_EQ(Byte(kDisconnectIndication), 1);  // until engaged again
    PushAp(0);
    EXPECT_EQ(Byte(kDisconnectIndication), 0);
}

}  // namespace
}  // namespace aftest
