// The autothrust flying the speed in the flight rig with the FCU logic, the
// AFCS, the real flight controls and the real engines and throttle box in the
// scheduler's order (FCU, AFCS, flight controls every step; the autothrust on
// even steps with 2 dt), the FCU windows written as the panel would.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "AfcsFields.h"
#include "AutothrustRig.h"

namespace {
using namespace fctest;
using namespace afcs_fields;

class AutothrustLoopTest : public AutothrustRigTest {
protected:
    double AltitudeFt() const { return D(42424) / kFoot; }
    std::uint16_t FmaAttribute(std::size_t offset) const { return GetField<std::uint16_t>(block_, kFmaArea + offset + 14); }
    void Windows(int speed, int heading, int altitude) {
        Set<std::uint16_t>(kFcuPanel + 18, static_cast<std::uint16_t>(speed));
        Set<std::uint16_t>(kFcuPanel + 20, static_cast<std::uint16_t>(heading));
        Set<std::uint16_t>(kFcuPanel + 22, static_cast<std::uint16_t>(altitude));
    }
    void Panel(int k, std::uint8_t v) {
        Set<std::uint8_t>(kFcuPanel + k, v);
        Step(4);
        Set<std::uint8_t>(kFcuPanel + k, 0);
        Step(4);
    }
    // The engines started, then trimmed at 10,000 ft and 289 kt TAS (250 kt
    // CAS) on the rig's thrust; the engines take over at the trim thrust set
    // by hand; AP 1 in ALT and HDG with the FCU speed at the CAS, then the
    // A/THR pushed and the levers set to CL.
    void EngageAtTrim() {
        Windows(250, 90, 100);
        FlyRealEngines();
        TrimInFlight(10000.0, 289.0);
        speed_ = static_cast<int>(std::lround(CasKt()));
        const double trimThrust = Rig().GetThrust();
        Rig().ThrustFromModels(engines_.get());
        Windows(speed_, static_cast<int>(std::lround(Motion().headingDeg)) % 360, 100);
        Set<std::uint8_t>(kEfisOutputs + 16, 1);
        // While the FCU sides' supply is confirmed the crew sets the trim
        // thrust by hand.
        SetThrustByHand(block_, trimThrust, 60 * 8, [this] { Step(); });
        Panel(5, 1);
        ASSERT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
        Panel(7, 1);
        ASSERT_EQ(ats_->GetState(), kAthrActive);
        CockpitLevers(block_, kClimbAngle);
        Run(40.0);  // the speed settles on the autothrust
        ASSERT_EQ(ats_->GetState(), kAthrActive);
        ASSERT_EQ(ats_->GetMode(), kModeSpeed);
    }
    int speed_ = 250;  // the FCU speed, kt
};

TEST_F(AutothrustLoopTest, SpeedHoldsTheFcuSpeedInAltAndHdg) {
    EngageAtTrim();
    double worst = 0.0;
    for (int i = 0; i < 60 * 120; ++i) {
        Step();
        worst = std::max(worst, std::fabs(CasKt() - speed_));
    }
    RecordProperty("speed_deviation_kt", std::to_string(worst));
    std::printf("SPEED hold in ALT/HDG at %d kt: worst %.2f kt over 120 s\n", speed_, worst);
    EXPECT_LT(worst, 2.0);
    EXPECT_EQ(FmaText(10), "SPEED");
    EXPECT_EQ(PitchMode(), 3);
}

TEST_F(AutothrustLoopTest, SpeedChangeTo280WithoutOvershoot) {
    EngageAtTrim();
    ASSERT_NEAR(speed_, 250, 1);
    Windows(280, static_cast<int>(std::lround(D(kHeadingTarget))), 100);
    double reached = -1.0, overshoot = 0.0;
    for (int i = 0; i < 60 * 120; ++i) {
        Step();
        if (reached < 0.0 && CasKt() >= 278.0) reached = i * kDt;
        overshoot = std::max(overshoot, CasKt() - 280.0);
    }
    RecordProperty("time_to_280_s", std::to_string(reached));
    RecordProperty("overshoot_kt", std::to_string(overshoot));
    std::printf("250 to 280 kt: within 2 kt after %.1f s, overshoot %.2f kt\n", reached, overshoot);
    EXPECT_GT(reached, 0.0);
    EXPECT_LT(reached, 60.0);
    EXPECT_LT(overshoot, 3.0);
}

TEST_F(AutothrustLoopTest, OpenClimbAndDescentHoldTheSpeedThroughTheLevelOff) {
    EngageAtTrim();
    struct Case {
        const char* name;
        int altitude;  // hundreds of feet
        const char* thrust;
    };
    const Case cases[] = {{"OP CLB", 140, "THR CLB"}, {"OP DES", 100, "THR IDLE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Windows(speed_, static_cast<int>(std::lround(D(kHeadingTarget))), c.altitude);
        Panel(14, 2);  // ALT pulled: open climb or descent
        bool thrustMode = false, capture = false, boxed = false;
        double worst = 0.0;
        int step = 0;
        for (; step < 60 * 300; ++step) {
            Step();
            thrustMode = thrustMode || FmaText(10) == c.thrust;
            if (PitchMode() == 4) capture = true;
            if (capture && FmaText(10) == "SPEED" && (FmaAttribute(10) & 0x0200)) boxed = true;
            if (step > 60 * 10) worst = std::max(worst, std::fabs(CasKt() - speed_));
            if (PitchMode() == 3 && std::fabs(AltitudeFt() - c.altitude * 100.0) < 50.0) break;
        }
        Run(30.0);
        for (int i = 0; i < 60 * 30; ++i) {
            Step();
            worst = std::max(worst, std::fabs(CasKt() - speed_));
        }
        RecordProperty(std::string(c.name) + "_speed_deviation_kt", std::to_string(worst));
        std::printf("%s: %.0f s to ALT, worst speed %.2f kt\n", c.name, step * kDt, worst);
        EXPECT_TRUE(thrustMode);
        EXPECT_TRUE(capture) << "ALT*";
        EXPECT_TRUE(boxed) << "SPEED boxed at the capture";
        EXPECT_EQ(PitchMode(), 3);
        EXPECT_LT(worst, 5.0);
    }
}
}  // namespace
