// Fire and cargo smoke protection on a real block: detection from the
// malfunctions and engine over-temperature, extinguishing by agent, the
// tests, the panel lamps and the cargo discharges.
#include "FireSystemModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FireSystemArea.h"
#include "UtilityRig.h"

namespace {
using namespace FireSystemArea;

constexpr int kEngine1FireRecord = 25, kApuFireRecord = 43;
constexpr std::size_t kEngineTemperature = 47344;

class FireTest : public UtilityRig {
public:
    FireTest() : UtilityRig("fire") {}

    void SetUp() override {
        UtilityRig::SetUp();
        PowerAll(true);
        Annunciators(true);
        fire_ = std::make_unique<FireSystemModel>(block_);
        Step();  // DC 1 was on from the start: its APU lamp hold begins now
    }
    void TearDown() override {
        fire_.reset();
        UtilityRig::TearDown();
    }
    void StepModel() override { fire_->Iterate(kGroupStep); }
    std::uint8_t Warning(int zone) { return Byte(zone == 2 ? kApuFireWarning : kEngine1FireWarning + zone); }
    std::uint8_t Present(int zone) { return Byte(zone == 0 ? kEngine1FirePresent : zone == 1 ? kEngine2FirePresent
                                                                                                : kApuFirePresent); }
    void Agent(int a, bool held) { Bytes()[kEngineAgentSwitch + static_cast<std::size_t>(a)] = held; }

    std::unique_ptr<FireSystemModel> fire_;
};

TEST_F(FireTest, EngineFireGoesOutOnlyWithEnoughOfItsFirstAgentInTime) {
    const struct Case {
        const char* name;
        int agent;
        int delaySteps;  // after the fire starts
        int heldSteps;
        bool out;
    } cases[] = {
        {"agent 1 for 3.6 s within 5 s", 0, 0, 54, true},
        {"agent 1 for 3.4 s within 5 s", 0, 0, 51, false},
        {"agent 1 for 3.6 s after 5 s", 0, 80, 54, false},
        {"agent 1 for 8.1 s after 5 s", 0, 80, 122, true},
        {"agent 2 alone", 1, 0, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fire_->Reset();
        Malfunction(kEngine1FireRecord, true);
        Step();
        EXPECT_EQ(Warning(0), 1);
        EXPECT_EQ(Present(0), 1);
        EXPECT_EQ(Byte(kEngineFirePbLamps), 1);
        Repeat(c.delaySteps);
        Agent(c.agent, true);
        Repeat(c.heldSteps);
        Agent(c.agent, false);
        Repeat(2);
        EXPECT_EQ(Warning(0), c.out ? 0 : 1);
        EXPECT_EQ(Present(0), c.out ? 0 : 1);
        EXPECT_EQ(Warning(1), 0);
        // Put out, it stays out while the malfunction stays set.
        Repeat(30);
        EXPECT_EQ(Warning(0), c.out ? 0 : 1);
        Malfunction(kEngine1FireRecord, false);
        Step();
    }
}

TEST_F(FireTest, OverTemperatureAbove900ForMoreThan5SecondsIsAFire) {
    fire_->Reset();
    Set<double>(kEngineTemperature + 224, 900.5);
    Repeat(74);  // 4.93 s
    EXPECT_EQ(Warning(1), 0);
    Repeat(2);  // 5.07 s
    EXPECT_EQ(Warning(1), 1);
    EXPECT_EQ(Present(1), 1);
    EXPECT_TRUE(fire_->GetOverheat(1).fire);
    // At 900.0 it cools: the fire keeps being set until the heat time has fallen below -1.
    Set<double>(kEngineTemperature + 224, 900.0);
    Repeat(90);  // 6 s from the upper limit of 5.5
    EXPECT_TRUE(fire_->GetOverheat(1).fire);
    Repeat(10);
    EXPECT_FALSE(fire_->GetOverheat(1).fire);
    Set<double>(kEngineTemperature + 224, std::nan(""));
    Repeat(200);
    EXPECT_FALSE(fire_->GetOverheat(1).fire);
    EXPECT_EQ(fire_->GetOverheat(1).heat, -1.5);
}

TEST_F(FireTest, AgentHeldOver10SecondsLightsItsDischForGood) {
    Agent(3, true);
    Repeat(150);  // 10 s exactly does not empty the bottle
    Agent(3, false);
    Step();
    EXPECT_EQ(Byte(DischLamp(3)), 0);
    Agent(3, true);
    Step();
    Agent(3, false);
    Repeat(100);
    EXPECT_EQ(Byte(DischLamp(3)), 1);
    EXPECT_EQ(Byte(DischLamp(2)), 0);
    fire_->Reset();
    Step();
    EXPECT_EQ(Byte(DischLamp(3)), 0);
}

TEST_F(FireTest, EngineTestLightsThePanelWhileHeldAnd10SecondsAfterAndAFireOutlivesIt) {
    Bytes()[kEngineTestSwitch] = 1;
    Step();
    Bytes()[kEngineTestSwitch] = 0;
    for (std::size_t lamp = kEnginePanelLamps; lamp <= kEngineFirePbLamps + 3; ++lamp)
        EXPECT_EQ(Byte(lamp), 1) << lamp;
    EXPECT_EQ(Warning(0), 1);
    EXPECT_EQ(Warning(1), 1);
    // An engine 1 fire starts during the test.
    Malfunction(kEngine1FireRecord, true);
    Repeat(149);  // 9.93 s after release
    EXPECT_EQ(Warning(0), 1);
    EXPECT_EQ(Warning(1), 1);
    Repeat(2);
    EXPECT_EQ(Warning(1), 0);
    EXPECT_EQ(Byte(DischLamp(2)), 0);
    EXPECT_EQ(Byte(kEngineFirePbLamps + 2), 0);
    // Engine 1 keeps its warning and can still be put out.
    EXPECT_EQ(Warning(0), 1);
    EXPECT_EQ(Byte(kEngineFirePbLamps), 1);
    Agent(0, true);
    Repeat(200);
    EXPECT_EQ(Warning(0), 0);
    EXPECT_EQ(Present(0), 0);

    // Lamps only where their annunciator units are supplied.
    Annunciators(false);
    Bytes()[kEngineTestSwitch] = 1;
    Step();
    for (std::size_t lamp = kEnginePanelLamps; lamp <= kEngineFirePbLamps + 3; ++lamp)
        EXPECT_EQ(Byte(lamp), 0) << lamp;
    // No test without its supply.
    Bytes()[kEngineTestSwitch] = 0;
    Run(11.0);
    PowerAll(false);
    Bytes()[kEngineTestSwitch] = 1;
    Step();
    EXPECT_FALSE(fire_->IsEngineTestActive());
}

TEST_F(FireTest, ApuLampsLightFor49StepsAfterDc1ComesOn) {
    // DC 1 on from the first step (SetUp): lit from the next step, for 49 steps.
    EXPECT_EQ(Byte(kApuFireLamp1), 0);
    int lit = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        lit += Byte(kApuFireLamp1);
    }
    EXPECT_EQ(lit, 49);
    Power(kBusDc1, false);
    Repeat(5);
    Power(kBusDc1, true);
    Step();  // the rising edge
    for (int i = 0; i < 49; ++i) {
        Step();
        EXPECT_EQ(Byte(kApuFireLamp1), 1) << i;
        EXPECT_EQ(Byte(kApuFireLamp2), 1);
        EXPECT_EQ(Byte(kApuFireLamp3), 1);
    }
    Step();
    EXPECT_EQ(Byte(kApuFireLamp1), 0);
    EXPECT_EQ(fire_->GetApuLampHold(), 0);
}

TEST_F(FireTest, ApuFireBurningOver200SecondsCanNoLongerBePutOut) {
    Malfunction(kApuFireRecord, true);
    Step();
    EXPECT_EQ(Warning(2), 1);
    Run(201.0);
    Bytes()[kApuAgentSwitch] = 1;
    Run(11.0);
    EXPECT_EQ(Warning(2), 1);
    EXPECT_EQ(Present(2), 0);  // as the agent left it
    EXPECT_EQ(Byte(kApuAgentDischLamp), 1);
    // A younger APU fire goes out once the agent has been held over 7 s.
    fire_->Reset();
    Malfunction(kApuFireRecord, false);
    Bytes()[kApuAgentSwitch] = 0;
    Step();
    Malfunction(kApuFireRecord, true);
    Bytes()[kApuAgentSwitch] = 1;
    Run(6.5);
    EXPECT_EQ(Warning(2), 1);
    Run(1.0);
    EXPECT_EQ(Warning(2), 0);
    EXPECT_EQ(Present(2), 0);
}

TEST_F(FireTest, CargoTestAndDischargeLamps) {
    const std::size_t fwdSmoke = kCargoLamps, fwdDisch = kCargoLamps + 1, aftSmoke = kCargoLamps + 2;
    const std::size_t bottle1 = kCargoLamps + 4, bottle2 = kCargoLamps + 5;
    Bytes()[kCargoTestSwitch] = 1;
    Step();
    EXPECT_EQ(Byte(fwdSmoke), 0) << "from the next step";
    Step();
    EXPECT_EQ(Byte(fwdSmoke), 1);
    EXPECT_EQ(Byte(aftSmoke), 1);
    Bytes()[kCargoTestSwitch] = 0;
    Repeat(149);  // 9.93 s after release
    EXPECT_EQ(Byte(fwdSmoke), 1);
    Repeat(2);
    EXPECT_EQ(Byte(fwdSmoke), 0);
    EXPECT_EQ(Byte(aftSmoke), 0);

    Bytes()[kCargoForwardDischarge] = 1;
    Step();
    EXPECT_EQ(Byte(fwdDisch), 1);
    EXPECT_EQ(Byte(bottle1), 0);
    Bytes()[kCargoForwardDischarge] = 0;
    Run(29.5);
    EXPECT_EQ(Byte(fwdDisch), 1);
    Run(1.0);
    EXPECT_EQ(Byte(fwdDisch), 0);
    EXPECT_EQ(Byte(bottle1), 1);
    EXPECT_EQ(Byte(kCargoLamps + 3), 0);
    Run(14400.0 - 31.0);
    EXPECT_EQ(Byte(bottle2), 0);
    Run(1.0);
    EXPECT_EQ(Byte(bottle2), 1);

    // The lamp test lights all six and the ventilation lamps; without DC 1 all are dark.
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Step();
    for (int i = 0; i < kCargoLampCount; ++i) EXPECT_EQ(Byte(kCargoLamps + static_cast<std::size_t>(i)), 1) << i;
    for (std::size_t lamp : kVentilationLamp) EXPECT_EQ(Byte(lamp), 1) << lamp;
    Power(kBusDc1, false);
    Step();
    for (int i = 0; i < kCargoLampCount; ++i) EXPECT_EQ(Byte(kCargoLamps + static_cast<std::size_t>(i)), 0) << i;
    for (std::size_t lamp : kVentilationLamp) EXPECT_EQ(Byte(lamp), 0) << lamp;
}
}  // namespace
