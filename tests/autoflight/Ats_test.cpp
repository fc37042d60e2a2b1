// The autothrust on a real generic block, stepped every second scheduler step
// with 2/60 s, fed by the air-data, inertial and N1 signals of the buses (the
// AFCS tests' sensors) and the lever, panel and AFCS bytes written as their
// owners would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <string>

#include "../Classes/GenericBlockFixture.h"
#include "AfcsSensors.h"
#include "CAts.h"
#include "StartupMessageSlot.h"

namespace {
constexpr double kDt = 2.0 / 60.0;
constexpr double kKnot = 0.5144456333854638;
constexpr std::size_t kFmaLeft = 92064, kFmaRight = 92064 + 344;
constexpr std::size_t kAthrButton = 97512 + 7;
constexpr std::size_t kLeverButton = 88389;
constexpr std::size_t kAlphaFloor = 44433;

struct Cell {
    std::string text;
    std::uint16_t attribute;
};

class AtsTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        sensors_ = std::make_unique<AfcsSensors>(block_);
        for (std::size_t b : {50563, 50564, 47418, 47642, 47423, 47647}) Set<std::uint8_t>(b, 1);
        Set<double>(50008, 250.0);
        Set<std::uint8_t>(50088, 1);
        Set<std::int32_t>(52260, 4);
        Levers(6, 25.0);
        flight_.cas = 250.0 * kKnot;
        ats_ = std::make_unique<CAts>(block_);
        ats_->SetAircraftFit(8);
        Run(2.5);  // NO PWR to NOT ON
    }
    void TearDown() override {
        ats_.reset();
        sensors_.reset();
        GenericBlockTest::TearDown();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sensors_->Publish(flight_);
            ats_->Iterate(kDt);
        }
    }
    void Run(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5)); }
    void Levers(int detent, double tla) {
        Set<std::int32_t>(47936, detent);
        Set<std::int32_t>(47940, detent);
        Set<double>(47840, tla);
        Set<double>(47888, tla);
    }
    // The FCU A/THR push-button set for one autothrust step.
    void Press() {
        Set<std::uint8_t>(kAthrButton, 1);
        Step();
        Set<std::uint8_t>(kAthrButton, 0);
        Step(4);
    }
    // In the air, levers at CL: press, ARMED, ACTIVE.
    void Engage() {
        Press();
        ASSERT_EQ(ats_->GetState(), kAthrActive);
    }
    Cell Fma(std::size_t side, std::size_t offset) const {
        char text[16];
        return {GetTextField(block_, side + offset, 14, text), GetField<std::uint16_t>(block_, side + offset + 14)};
    }
    std::string Status() const { return ats_->Data().statusText; }
    double Command() const { return D(50216); }

    std::unique_ptr<AfcsSensors> sensors_;
    std::unique_ptr<CAts> ats_;
    AfcsFlightState flight_;
};

TEST_F(AtsTest, PressInTheAirArmsThenEngagesInSpeed) {
    ASSERT_EQ(ats_->GetState(), kAthrNotOn);
    Set<std::uint8_t>(kAthrButton, 1);
    Step();
    Set<std::uint8_t>(kAthrButton, 0);
    EXPECT_EQ(ats_->GetState(), kAthrArmed);
    EXPECT_EQ(Status(), "->ARM::FCU AIR ARM");
    Step();
    EXPECT_EQ(ats_->GetState(), kAthrActive);
    EXPECT_EQ(Status(), "->ON::TL MOVED TO CL");
    EXPECT_EQ(Byte(50232), 1);
    EXPECT_EQ(Byte(50233), 1);
    EXPECT_EQ(Byte(50234), 0);
    for (std::size_t side : {kFmaLeft, kFmaRight}) {
        EXPECT_EQ(Fma(side, 10).text, "SPEED");
        EXPECT_EQ(Fma(side, 10).attribute, 0x0211);
        EXPECT_EQ(Fma(side, 234).text, "A/THR");
        EXPECT_EQ(Fma(side, 234).attribute, 0x0241);
    }
    Run(10.1);
    for (std::size_t side : {kFmaLeft, kFmaRight}) {
        EXPECT_EQ(Fma(side, 10).attribute, 0x0011);
        EXPECT_EQ(Fma(side, 234).attribute, 0x0041);
    }
    EXPECT_EQ(ats_->GetState(), kAthrActive) << "a held or released button gives one press";
}

TEST_F(AtsTest, BothLeversToIdleDisconnectWithTheOffAlertUntilASecondPress) {
    Engage();
    Levers(2, 0.0);
    Step();
    EXPECT_EQ(ats_->GetState(), kAthrNotOn);
    EXPECT_EQ(ats_->Data().lastReason, kReasonIdle);
    Run(20.0);
    EXPECT_EQ(Byte(50235), 1) << "in flight the alert stays";
    Set<std::uint8_t>(kLeverButton, 1);
    Step();
    Set<std::uint8_t>(kLeverButton, 0);
    Step();
    EXPECT_EQ(Byte(50235), 0);
}

TEST_F(AtsTest, LeversAlreadyAtIdleDoNotDisconnect) {
    Levers(2, 0.0);
    Step(3);
    // A reposition forces ACTIVE; the levers arrived at IDLE long before.
    Set<std::uint8_t>(2089, 1);
    Step();
    Set<std::uint8_t>(2089, 0);
    ASSERT_EQ(ats_->GetState(), kAthrActive);
    Step(10);
    EXPECT_EQ(ats_->GetState(), kAthrActive);
    EXPECT_EQ(ats_->GetMode(), kModeIdle);
}

// Levers that come to IDLE in one step from above CL (the keyboard's, a
// reset's, a new Auto T/O's) end an armed A/THR as a pull through CL does:
// NOT ON by the idle, and the next levers set into the active range leave it
// off. (Armed by the take-off's TOGA it stayed armed at IDLE, and the
// spool-up's levers then engaged it in THR IDLE on the ground.)
TEST_F(AtsTest, LeversAtIdleInOneStepEndAnArmedAutothrust) {
    const struct Case {
        const char* name;
        bool onGround;
        int detent;
    } cases[] = {{"on the ground from TOGA", true, 5}, {"on the ground from FLX/MCT", true, 4}, {"in the air from MCT", false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set<std::uint8_t>(50548, c.onGround);
        Levers(2, 0.0);
        Step(5);
        if (c.onGround) {
            Levers(c.detent, 40.0);
            Step();
        } else {
            Levers(c.detent, 40.0);
            Step();
            Press();
        }
        ASSERT_EQ(ats_->GetState(), kAthrArmed);
        Levers(2, 0.0);
        Step();
        EXPECT_EQ(ats_->GetState(), kAthrNotOn);
        EXPECT_EQ(ats_->Data().lastReason, kReasonIdle);
        EXPECT_EQ(Status(), "->OFF :: THR LVR IDLE");
        Levers(3, 20.0);  // the active range, as the spool-up's levers
        Step(5);
        EXPECT_EQ(ats_->GetState(), kAthrNotOn);
        EXPECT_NE(ats_->GetMode(), kModeIdle);
    }
}

TEST_F(AtsTest, DisconnectButtonHeld15SecondsPreventsArmingUntilReset) {
    Engage();
    Set<std::uint8_t>(kLeverButton, 1);
    Step();
    EXPECT_EQ(ats_->GetState(), kAthrNotOn);
    EXPECT_EQ(ats_->Data().lastReason, kReasonLeverButton);
    EXPECT_NE(ats_->GetMode(), kModeThrustLock);
    Run(15.5);
    Set<std::uint8_t>(kLeverButton, 0);
    Step();
    EXPECT_EQ(ats_->Data().manualDisable, 1);
    Press();
    EXPECT_EQ(ats_->GetState(), kAthrNotOn);
    ats_->Reset();
    Press();
    EXPECT_EQ(ats_->GetState(), kAthrActive);
}

TEST_F(AtsTest, OnTheGroundWithEnginesRunningOnlyTheLeversArm) {
    struct Case {
        int detent;
        std::uint16_t flex;
        const char* row0;
        const char* row1;
        std::uint16_t attribute1;
    };
    const Case cases[] = {{4, 45, "MAN", "FLX@ 45", 0x9241}, {4, 0, "MAN", "MCT", 0x1241}, {5, 45, "MAN", "TOGA", 0x1241}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row1);
        Set<std::uint8_t>(50548, 1);
        Set<std::uint16_t>(95368, c.flex);
        Levers(2, 0.0);
        Step(5);
        ats_->Reset();
        Press();
        EXPECT_EQ(ats_->GetState(), kAthrNotOn);
        Levers(c.detent, 40.0);
        Step();
        EXPECT_EQ(ats_->GetState(), kAthrArmed);
        EXPECT_EQ(Status(), "->ARM::FCU GND ARM");
        Step();
        EXPECT_EQ(Fma(kFmaLeft, 10).text, c.row0);
        EXPECT_EQ(Fma(kFmaLeft, 10).attribute, 0x1241);
        EXPECT_EQ(Fma(kFmaRight, 26).text, c.row1);
        EXPECT_EQ(Fma(kFmaRight, 26).attribute, c.attribute1);
        Press();  // off again
        ASSERT_EQ(ats_->GetState(), kAthrNotOn);
    }
}

TEST_F(AtsTest, AlphaFloorGivesFloorThrustThenTogaLock) {
    Set<std::uint8_t>(kAlphaFloor, 1);
    Step();
    EXPECT_EQ(ats_->GetState(), kAthrAlphaFloor);
    EXPECT_EQ(ats_->GetMode(), kModeAlphaProt);
    EXPECT_EQ(Fma(kFmaLeft, 10).text, "A FLOOR");
    EXPECT_DOUBLE_EQ(Command(), 5.0);
    EXPECT_EQ(Byte(50249), 1);
    Set<std::uint8_t>(kAlphaFloor, 0);
    Run(3.8);
    EXPECT_EQ(ats_->GetMode(), kModeAlphaProt);
    EXPECT_EQ(ats_->GetState(), kAthrLockout);
    Run(0.4);
    EXPECT_EQ(ats_->GetMode(), kModeToLockout);
    EXPECT_EQ(Fma(kFmaLeft, 10).text, "TOGA LK");
    EXPECT_EQ(Byte(50248), 1);
    Run(5.0);
    EXPECT_EQ(ats_->GetMode(), kModeToLockout);
    Press();
    EXPECT_EQ(ats_->GetState(), kAthrNotOn);
    EXPECT_NE(ats_->GetMode(), kModeToLockout);
}

// A reset into the air leaves the autothrust active in SPEED on the reset's
// speed: a floor, its TOGA LK or the FCU's thrust lock of the flight before
// ends with it (the reposition byte set for the reset's steps). One flight,
// each case from where the one before left it.
TEST_F(AtsTest, AResetEndsAFloorOrALockOfTheFlightBefore) {
    struct Case {
        const char* name;
        std::function<void()> before;
        int mode;  // before the reset
    };
    const Case cases[] = {
        {"A FLOOR", [&] { Set<std::uint8_t>(kAlphaFloor, 1); Step(); }, kModeAlphaProt},
        {"TOGA LK", [&] { Set<std::uint8_t>(kAlphaFloor, 1); Step(); Set<std::uint8_t>(kAlphaFloor, 0); Run(5.0); },
         kModeToLockout},
        {"THR LCK", [&] { Press(); }, kModeThrustLock},  // from the active autothrust the last reset left
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(c.before());
        ASSERT_EQ(ats_->GetMode(), c.mode) << c.name;
        Set<std::uint8_t>(kAlphaFloor, 0);
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
        Run(2.0);
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 0);
        Run(1.0);
        EXPECT_EQ(ats_->GetState(), kAthrActive) << c.name;
        EXPECT_EQ(ats_->GetMode(), kModeSpeed) << c.name;
        EXPECT_EQ(Fma(kFmaLeft, 10).text, "SPEED") << c.name;
        EXPECT_EQ(Byte(50248) + Byte(50249), 0) << c.name << ": no full-thrust request";
    }
}

TEST_F(AtsTest, AlphaFloorIsIgnoredLowAndFast) {
    struct Case {
        double radioAltitude;
        bool radioValid;
        double mach;
        bool floor;
    };
    const Case cases[] = {{20.0, true, 0.3, false}, {3000.0, false, 0.54, false}, {40.0, true, 0.3, true}};
    for (const Case& c : cases) {
        flight_.radioAltitude = c.radioAltitude;
        flight_.radioValid = c.radioValid;
        flight_.mach = c.mach;
        Set<std::uint8_t>(kAlphaFloor, 1);
        Step();
        EXPECT_EQ(ats_->GetMode() == kModeAlphaProt, c.floor) << c.radioAltitude << " " << c.mach;
    }
}

TEST_F(AtsTest, FcuDisconnectLocksTheThrustUntilTheLeversMove) {
    Engage();
    Set<std::uint8_t>(5998, 1);  // the half-second flasher on
    Press();
    EXPECT_EQ(ats_->GetState(), kAthrNotOn);
    EXPECT_EQ(ats_->Data().lastReason, kReasonFcuButton);
    EXPECT_EQ(ats_->GetMode(), kModeThrustLock);
    EXPECT_EQ(Command(), 0.0);
    EXPECT_EQ(Byte(50237), 1);
    EXPECT_EQ(Fma(kFmaLeft, 42).text, "THR LCK");
    Levers(6, 25.4);  // 0.8 degrees in sum
    Step(3);
    EXPECT_EQ(ats_->GetMode(), kModeThrustLock);
    Levers(6, 25.6);
    Step();
    EXPECT_EQ(ats_->GetMode(), kModeArmed);
    EXPECT_EQ(Fma(kFmaLeft, 42).text, "  ");
}

// The thrust locks when power goes from an active autothrust; a model that
// starts unpowered or is powered from its first step, the autothrust never
// engaged, comes up without THR LCK (the caution the warning computers repeat
// while the lever message stands).
TEST_F(AtsTest, ThrustLocksOnlyWhenPowerGoesFromAnActiveAutothrust) {
    struct Case {
        const char* name;
        int unpoweredSteps;  // after construction, before the power comes
        bool engageFirst;    // engaged, then power lost for one step
        bool locked;
    };
    const Case cases[] = {{"powered from the start", 0, false, false},
                          {"cold and dark, then powered", 150, false, false},
                          {"power lost from an active autothrust", 0, true, true}};
    Set<std::uint8_t>(5998, 1);  // the half-second flasher on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levers at a standstill near idle: a movement would release a lock.
        Levers(c.engageFirst ? 3 : 2, 0.3);
        Set<std::uint8_t>(50563, c.unpoweredSteps == 0);
        Set<std::uint8_t>(50564, c.unpoweredSteps == 0);
        ats_ = std::make_unique<CAts>(block_);
        ats_->SetAircraftFit(8);
        Step(c.unpoweredSteps);
        Set<std::uint8_t>(50563, 1);
        Set<std::uint8_t>(50564, 1);
        Run(2.5);
        if (c.engageFirst) {
            Engage();
            Set<std::uint8_t>(50563, 0);
            Set<std::uint8_t>(50564, 0);
            Step();
            Set<std::uint8_t>(50563, 1);
            Set<std::uint8_t>(50564, 1);
        }
        Run(10.0);
        EXPECT_EQ(ats_->GetMode() == kModeThrustLock, c.locked);
        EXPECT_EQ(Byte(50250), c.locked ? 1 : 0) << "lever message";
        for (std::size_t side : {kFmaLeft, kFmaRight}) EXPECT_EQ(Fma(side, 42).text == "THR LCK", c.locked);
    }
}

TEST_F(AtsTest, SpeedLawAndThrustCommands) {
    struct Case {
        const char* name;
        double cas;  // kt
        double n1;
        std::uint8_t climb, idle;
        double command;
        const char* fma;
    };
    // 10 kt (5.144 m/s) is above the fine band of 4 m/s: coarse gain 0.75; 3 kt fine 0.4.
    const Case cases[] = {{"coarse", 240.0, 60.0, 0, 0, 5.144456 * 0.75, "SPEED"},
                          {"fine", 247.0, 60.0, 0, 0, 3.0 * kKnot * 0.4, "SPEED"},
                          {"spool-up", 240.0, 30.0, 0, 0, 6.0, "SPEED"},
                          {"idle", 240.0, 60.0, 0, 1, -2.5, "THR IDLE"},
                          {"climb", 240.0, 60.0, 1, 0, 3.0, "THR CLB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Off by the lever push-button (no thrust lock), the new state, engaged again:
        // the speed law starts from synchronised filters.
        Set<std::uint8_t>(kLeverButton, 1);
        Step();
        Set<std::uint8_t>(kLeverButton, 0);
        flight_.cas = c.cas * kKnot;
        flight_.n1[0] = flight_.n1[1] = c.n1;
        Set<std::uint8_t>(50536, c.climb);
        Set<std::uint8_t>(50537, c.idle);
        Step(2);
        Engage();
        EXPECT_NEAR(Command(), c.command, 1e-3);
        EXPECT_DOUBLE_EQ(D(50224), Command());
        EXPECT_EQ(Fma(kFmaLeft, 10).text, c.fma);
    }
}

// A reset into the air sets the speed and the attitude of its trim: the
// speed law reads neither change as a rate. While the reset runs its thrust
// command follows the longitudinal acceleration the aircraft has at the
// reset's speed (none: no command; losing speed: more thrust; gaining: less),
// and released it goes on from that speed without a jump. Outside a reset the
// same step of the speed is a rate of it, as the law gives.
TEST_F(AtsTest, DuringAResetTheSpeedLawFollowsTheAccelerationNotTheStepOfTheSpeed) {
    struct Case {
        const char* name;
        std::uint8_t reset;
        double longAccel;  // g
        double low, high;  // the command's bounds over the second after the step
    };
    const Case cases[] = {{"reset, no acceleration", 1, 0.0, -0.05, 0.05},
                          {"reset, losing speed", 1, -0.02, 1.5, 3.0},
                          {"reset, gaining speed", 1, 0.02, -3.0, -1.5},
                          {"no reset", 0, 0.0, 5.9, 6.0}};
    Engage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flight_.cas = 250.0 * kKnot;
        flight_.pitch = 6.0;
        flight_.longAccel = 0.0;
        Set<double>(50008, 250.0);
        Run(10.0);
        ASSERT_EQ(ats_->GetMode(), kModeSpeed);
        ASSERT_NEAR(Command(), 0.0, 0.05) << "steady on the speed before the step";
        // The reset's 225 kt at a new attitude, with the FCU on it.
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, c.reset);
        flight_.cas = 225.0 * kKnot;
        flight_.pitch = 3.0;
        flight_.longAccel = c.longAccel;
        Set<double>(50008, 225.0);
        double low = 1e9, high = -1e9;
        for (int i = 0; i < 30; ++i) {
            Step();
            low = std::min(low, Command());
            high = std::max(high, Command());
        }
        EXPECT_GE(low, c.low);
        EXPECT_LE(high, c.high);
        if (!c.reset) continue;
        // Released steady at the reset's speed: no rate of the step is left.
        flight_.longAccel = 0.0;
        Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 0);
        double after = 0.0;
        for (int i = 0; i < 30; ++i) {
            Step();
            after = std::max(after, std::fabs(Command()));
        }
        EXPECT_LT(after, 0.05) << "over the second after the release";
    }
}

TEST_F(AtsTest, ClimbTextsTargetsAndPreselection) {
    Set<std::int32_t>(52260, 3);
    Set<std::uint8_t>(51235, 1);
    Set<std::uint8_t>(50536, 1);
    Set<float>(98684 + 4, 1.5f);
    Set<float>(98684 + 16, 1.5f);
    Set<double>(47496, 1.3);
    Set<double>(47720, 1.4);
    Set<double>(47320, 60.0);
    Set<double>(47544, 60.0);
    Set<std::int32_t>(95480, 1);
    Set<std::uint16_t>(95478, 280);
    Engage();
    Step();
    EXPECT_EQ(Fma(kFmaLeft, 10).text, "THR DCLB1");
    EXPECT_FLOAT_EQ(GetField<float>(block_, 50304), 1.3f);
    EXPECT_FLOAT_EQ(GetField<float>(block_, 50316), 1.4f);
    EXPECT_EQ(GetField<std::int32_t>(block_, 50324), kModeClimb);
    char text[32];
    EXPECT_STREQ(GetTextField(block_, 92374, 28, text), "   SPD SEL : 280");
    EXPECT_STREQ(GetTextField(block_, 92718, 28, text), "   SPD SEL : 280");
    EXPECT_EQ(GetField<std::uint16_t>(block_, 92402), 257);
    EXPECT_EQ(Byte(92748), 1);
    Set<std::uint16_t>(95478, 780);
    Step();
    EXPECT_STREQ(GetTextField(block_, 92374, 28, text), "   MACH SEL : 0.78");
    flight_.altitude = 8000.0;
    Step();
    EXPECT_EQ(Fma(kFmaLeft, 10).text, "THR CLB") << "above 25,000 ft";
    Set<std::int32_t>(52260, 4);
    flight_.altitude = 3000.0;
    Step();
    EXPECT_EQ(Fma(kFmaLeft, 10).text, "THR CLB") << "outside the climb phase";
}

TEST_F(AtsTest, OneStepPressBetweenAutothrustStepsCounts) {
    Set<std::uint8_t>(kAthrButton, 1);
    ats_->SampleButtons();  // the step in between
    Set<std::uint8_t>(kAthrButton, 0);
    Step();
    EXPECT_EQ(ats_->GetState(), kAthrArmed);
}

TEST_F(AtsTest, UnpoweredModelIsResetAndOff) {
    Engage();
    Set<std::uint8_t>(50563, 0);
    Set<std::uint8_t>(50564, 0);
    Step();
    EXPECT_EQ(ats_->GetState(), kAthrNoPower);
    EXPECT_EQ(Command(), 0.0);
    EXPECT_EQ(Byte(50233), 0);
    EXPECT_EQ(Byte(50235), 1);
    EXPECT_EQ(Fma(kFmaLeft, 234).text, "     ");
    Set<std::uint8_t>(50563, 1);
    Run(1.9);
    EXPECT_EQ(ats_->GetState(), kAthrNoPower);
    Run(0.2);
    EXPECT_EQ(ats_->GetState(), kAthrNotOn);
    EXPECT_EQ(ats_->Data().lastReason, kReasonPowerLoss);
}

TEST_F(AtsTest, DebugPageLinesStayWithinTheirWidth) {
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 28);
    struct Case {
        std::int16_t sub;
        int line;
        const char* text;
    };
    Engage();
    Set<std::uint8_t>(kLeverButton, 1);
    Step();
    Set<std::uint8_t>(kLeverButton, 0);
    const Case cases[] = {{2, 1, "A/THR MODE LOGIC"},  {2, 4, "ATHR...NOT ON"},        {2, 5, "LAST DSC...TLA SW"},
                          {2, 3, "ARM OK...T"},        {3, 3, "DETENT L...CL"},        {0, 1, "Speed Mode Debug"},
                          {-1, 12, "A/THR IN TOGA...F"}, {1, 1, "Mach Mode Debug"}};
    for (const Case& c : cases) {
        Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, c.sub);
        Step();
        EXPECT_EQ(Line(c.line), c.text) << c.sub;
        EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSubPageCount), 4);
        for (int n = 0; n < 20; ++n) EXPECT_EQ(Byte(GenericBlock::DebugLineOffset(n) + 23), 0);
    }
    // The status text is longer than its record: cut to it.
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 2);
    Step();
    EXPECT_EQ(Line(6), "->OFF :: THR LVR SW PR");
}

TEST_F(AtsTest, DetentMessagesCoverEveryCodeAndBadWordsAreUnknown) {
    const StartupMessageSlot* slot = StartupMessageSlot::At(block_, 28);
    struct Case {
        std::int32_t word;
        int detent;
        const char* text;
    };
    const Case cases[] = {{0, 0, "Rev Full"}, {6, 6, "CL"},       {7, 7, "EO Range"}, {8, 8, "MCT Rng"},
                          {9, 9, "Rev Rng"},  {10, 10, "No Lever"}, {-3, 10, "No Lever"}, {5, 5, "TOGA    "},
                          {1000, 10, "No Lever"}};
    for (const Case& c : cases) {
        Set<std::int32_t>(47936, c.word);
        Step();
        EXPECT_EQ(ats_->Data().detentLeft, c.detent);
        EXPECT_EQ(GetField<std::int32_t>(block_, 50240), c.detent);
        EXPECT_STREQ(slot->title, "ATS TLA Detent ");
        if (c.word != -3 && c.word != 1000) {
            EXPECT_STREQ(slot->text, c.text) << c.word;
        }
    }
}

TEST_F(AtsTest, AbsentInputsKeepTheCommandsFinite) {
    flight_.cas = 240.0 * kKnot;
    Engage();
    const double reference = Command();
    for (std::size_t g : {131296, 131304, 131312}) Set<double>(g, std::nan(""));
    for (std::size_t f : {89404, 89420, 89428, 89676, 89692, 89700}) Set<float>(f, std::nanf(""));
    Set<std::int32_t>(89424, 1);
    Set<std::int32_t>(89408, 1);
    Set<double>(50008, std::nan(""));
    Step();
    EXPECT_TRUE(std::isfinite(Command()));
    EXPECT_LE(std::fabs(Command()), 6.0);
    Set<double>(50008, 250.0);
    Step(3);
    EXPECT_NEAR(Command(), reference, 1e-9) << "the set-up gains and limits stand in";
}
}  // namespace
