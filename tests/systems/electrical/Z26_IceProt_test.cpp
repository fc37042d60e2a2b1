// The ice and rain protection on a real block: its four phases, the probe
// heat computers behind their supply relays, the engine and wing anti-ice
// valves with the ground test, the window heat and the inoperative texts.
#include "Z26_IceProt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UtilityRig.h"
#include "Z26_IceProtOut.h"

namespace {
constexpr std::size_t kPanel = 97192;
constexpr std::size_t kWingPb = kPanel + 11, kEngine1Pb = kPanel + 12, kProbeWindowPb = kPanel + 14;
constexpr std::size_t kGroundTestEnable = 97760;
constexpr std::size_t kWingPressure[2] = {49424, 49448};
constexpr std::size_t kEngineN2 = 47328;
constexpr std::size_t kLgciu1Powered = 59552, kMainGearsOnGround = 59568;

class IceProtTest : public UtilityRig {
public:
    IceProtTest() : UtilityRig("ice") {}

    void SetUp() override {
        UtilityRig::SetUp();
        PowerAll(true);
        Annunciators(true);
        for (std::size_t p : kWingPressure) Set<double>(p, 2.0);
        ice_ = std::make_unique<Z26_IceProt>(block_);
        ASSERT_TRUE(ice_->Initialise());
    }
    void TearDown() override {
        ice_.reset();
        UtilityRig::TearDown();
    }
    void StepModel() override { ice_->Iterate(kGroupStep); }
    // Whole cycles of the four phases.
    void Cycles(int n) { Repeat(4 * n); }
    // Steps until the phase given has just run.
    void RunPhase(int phase) {
        do Step();
        while (ice_->GetPhase() != phase);
    }
    const IceProtectionArea& Area() { return *GenericBlock::AreaAt<IceProtectionArea>(block_); }
    const AntiIceLampArea& Lamps() { return *GenericBlock::AreaAt<AntiIceLampArea>(block_); }
    void OnGround(bool ground) {
        Bytes()[kMainGearsOnGround] = ground;
        Bytes()[kLgciu1Powered] = 1;
    }

    std::unique_ptr<Z26_IceProt> ice_;
};

TEST_F(IceProtTest, PhasesRunInTurnBeginningWithTheSecond) {
    Step();
    EXPECT_EQ(ice_->GetPhase(), 1);
    EXPECT_EQ(Area().phc[1].powered, 1);  // PHC 2 in phase 1
    EXPECT_EQ(Area().phc[0].powered, 0);
    EXPECT_EQ(Area().phc[2].powered, 0);
    Step();
    EXPECT_EQ(Area().phc[2].powered, 1);  // PHC 3 in phase 2
    Step();
    Step();
    EXPECT_EQ(ice_->GetPhase(), 0);
    EXPECT_EQ(Area().phc[0].powered, 1);
}

TEST_F(IceProtTest, ProbeHeatComputersFollowTheirBusesThroughTheSupplyRelays) {
    const struct Case {
        const char* name;
        int lost[3];  // buses unpowered (-1 none)
        // Per PHC: powered, TAT, second, AOA, pitot heater.
        std::uint8_t phc[3][5];
    } cases[] = {
        {"all powered", {-1, -1, -1}, {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 0, 1, 1, 1}}},
        // Relay A energised: PHC 1 loses its AOA and pitot heaters.
        {"AC 1 lost", {kBusAc1, -1, -1}, {{1, 0, 1, 0, 0}, {1, 1, 1, 1, 1}, {1, 0, 1, 1, 1}}},
        {"AC 2 lost", {kBusAc2, -1, -1}, {{1, 1, 1, 1, 1}, {1, 0, 1, 0, 0}, {1, 0, 1, 1, 1}}},
        // Relay B open: PHC 3 takes relay A's memories.
        {"AC ESS lost", {kBusAcEss, -1, -1}, {{1, 1, 1, 0, 1}, {1, 1, 1, 1, 1}, {1, 0, 1, 1, 1}}},
        {"DC ESS lost", {kBusDcEss, -1, -1}, {{0, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 0, 1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerAll(true);
        for (int bus : c.lost)
            if (bus >= 0) Power(bus, false);
        Cycles(3);
        for (int k = 0; k < 3; ++k) {
            const PhcRecord& r = Area().phc[k];
            const std::uint8_t got[5] = {r.powered, r.tatHeater, r.secondHeater, r.aoaHeater, r.pitotHeater};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], c.phc[k][i]) << "PHC " << k + 1 << " byte " << i;
            // The fault bytes negate the heaters.
            EXPECT_EQ(r.tatFault, !r.tatHeater);
            EXPECT_EQ(r.secondFault[0], !r.secondHeater);
            EXPECT_EQ(r.secondFault[1], !r.secondHeater);
            EXPECT_EQ(r.aoaFault, !r.aoaHeater);
            EXPECT_EQ(r.pitotFault, !r.pitotHeater);
        }
    }
}

TEST_F(IceProtTest, EngineValveOpensAbove20PercentN2AndHoldsItsCommandWithoutItsWhc) {
    Bytes()[kEngine1Pb] = 1;
    const struct Case {
        double n2;
        std::uint8_t open;
    } cases[] = {{15.0, 0}, {20.0, 0}, {20.5, 1}, {80.0, 1}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        Set<double>(kEngineN2, c.n2);
        Cycles(2);
        EXPECT_EQ(Area().engineValveOpen[0], c.open) << c.n2;
        EXPECT_EQ(Area().engineValveOpen[1], 0);
    }
    EXPECT_EQ(Lamps().engine[0][1], 1);  // ON
    EXPECT_EQ(Lamps().engine[0][0], 0);  // FAULT only in the lamp test
    Set<double>(kEngineN2, 80.0);
    // WHC 1 unpowered: the push-button goes off but the command stays.
    Consumer(ElecConsumerPower::kDcEssShedWhc1, false);
    Bytes()[kEngine1Pb] = 0;
    Cycles(2);
    EXPECT_EQ(Area().engineValveOpen[0], 1);
    EXPECT_EQ(Lamps().engine[0][1], 0);
    Consumer(ElecConsumerPower::kDcEssShedWhc1, true);
    Cycles(2);
    EXPECT_EQ(Area().engineValveOpen[0], 0);
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Cycles(1);
    EXPECT_EQ(Lamps().engine[0][0], 1);
    EXPECT_EQ(Lamps().engine[1][0], 1);
}

TEST_F(IceProtTest, WingValvesTestFor30SecondsOnTheGroundAndFollowThePushButtonInFlight) {
    OnGround(true);
    Bytes()[kGroundTestEnable] = 1;
    Cycles(1);
    Bytes()[kWingPb] = 1;
    RunPhase(3);
    // The FAULT light for the one phase of the press.
    EXPECT_EQ(Lamps().wingFault, 1);
    EXPECT_EQ(Lamps().wingOn, 1);
    EXPECT_EQ(Area().wingValveOpen[0], 1);
    EXPECT_EQ(Area().wingValveOpen[1], 1);
    RunPhase(3);
    EXPECT_EQ(Lamps().wingFault, 0);
    // Each cycle of 16 steps adds 16/60 s: shut at the 113th cycle (30.13 s).
    for (int cycle = 3; cycle <= 112; ++cycle) RunPhase(3);
    EXPECT_EQ(Area().wingValveOpen[0], 1);
    RunPhase(3);
    EXPECT_EQ(Area().wingValveOpen[0], 0);
    Cycles(20);
    EXPECT_EQ(Area().wingValveOpen[0], 0);
    // Off and on again restarts the test.
    Bytes()[kWingPb] = 0;
    RunPhase(3);
    Bytes()[kWingPb] = 1;
    RunPhase(3);
    EXPECT_EQ(Area().wingValveOpen[0], 1);

    // Without the test enable nothing opens on the ground; in flight the valves follow the button.
    Bytes()[kGroundTestEnable] = 0;
    RunPhase(3);
    EXPECT_EQ(Area().wingValveOpen[0], 0);
    OnGround(false);
    Cycles(200);
    EXPECT_EQ(Area().wingValveOpen[0], 1);
    EXPECT_EQ(Lamps().wingFault, 0);
    Set<double>(kWingPressure[1], 0.5);
    RunPhase(3);
    EXPECT_EQ(Lamps().wingFault, 1);
    Set<double>(kWingPressure[1], std::nan(""));
    RunPhase(3);
    EXPECT_EQ(Lamps().wingFault, 1);
    // No wing anti-ice supply: closed.
    Consumer(ElecConsumerPower::kDcEssShedWing, false);
    RunPhase(3);
    EXPECT_EQ(Area().wingValveOpen[0], 0);
}

TEST_F(IceProtTest, ProbeWindowLampAndInoperativeTextsFromTheirSupplies) {
    Bytes()[kProbeWindowPb] = 1;
    Cycles(2);
    EXPECT_EQ(Lamps().probeWindowOn, 1);
    EXPECT_EQ(Lamps().probeWindowDark, 0);
    for (int id = 768; id <= 797; ++id) EXPECT_EQ(Inop(id), "") << id;

    PowerAll(false);
    Cycles(2);
    EXPECT_EQ(Lamps().probeWindowOn, 1) << "the lamp follows its annunciator supplies, not the buses";
    int level = -1;
    EXPECT_EQ(Inop(Z26_IceProt::kInopBaseId + 3, &level), "PHC 1+2+3");
    EXPECT_EQ(level, 0);
    EXPECT_EQ(Inop(Z26_IceProt::kInopBaseId + 5 + 2, &level), "WHC 1+2");
    EXPECT_EQ(level, 1);
    EXPECT_EQ(Inop(778), "L.WSHLD HEAT");
    EXPECT_EQ(Inop(783), "R.WSHLD HEAT");
    EXPECT_EQ(Inop(788), "L WNDW HEAT");
    EXPECT_EQ(Inop(793), "R WNDW HEAT");

    // DC 2 lost: PHC 2 and WHC 2 inoperative.
    PowerAll(true);
    Power(kBusDc2, false);
    Cycles(2);
    EXPECT_EQ(Inop(Z26_IceProt::kInopBaseId, &level), "PHC 2");
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Inop(Z26_IceProt::kInopBaseId + 3), "");
    EXPECT_EQ(Inop(Z26_IceProt::kInopBaseId + 5), "WHC 2");
    EXPECT_EQ(Inop(778), "");
}
}  // namespace
