// The hydraulic systems' model in its slot on a real generic block: the
// start-up on the engines, the loss of every source, the electric pumps, the
// RAT, the fire valves, the malfunctions and the lamps.
#include "HydRig.h"

#include <cmath>

#include "Hsmu.h"

namespace {
using namespace hydtest;

TEST_F(HydTest, EnginesPressuriseAllThreePastTheOvershootTo3000Psi) {
    // Full reservoirs read their volume number after the reset, once each circuit has run
    // and the monitoring unit has read it.
    Step(4);
    EXPECT_NEAR(Out().system[kHydGreen].quantity, 73.03, 0.005);
    EXPECT_NEAR(Out().system[kHydBlue].quantity, 77.90, 0.005);
    EXPECT_NEAR(Out().system[kHydYellow].quantity, 84.85, 0.005);
    double first[3] = {-1.0, -1.0, -1.0}, peak[3] = {};
    for (int i = 5; i <= 900; ++i) {
        Step();
        for (int s = 0; s < 3; ++s) {
            const double p = D(kConsumer[s]);
            if (first[s] < 0.0 && p > 100.0) first[s] = i * kStep;
            peak[s] = std::max(peak[s], p);
        }
    }
    for (int s = 0; s < 3; ++s) {
        EXPECT_GT(first[s], 0.0) << s;
        EXPECT_LT(first[s], 3.0) << s;
        EXPECT_LT(peak[s], 260.0) << s;
        EXPECT_GT(peak[s], 240.0) << s;  // the start-up overshoot
        EXPECT_NEAR(D(kConsumer[s]), 206.84, 0.5) << s;
        EXPECT_EQ(Distribution(s).pressurised, 1) << s;
        EXPECT_EQ(Sd(s).systemColour, 'G') << s;
    }
    std::printf("start-up: 100 bar after %.2f s, peak %.1f bar, %.2f bar after 60 s\n", first[0], peak[0],
                D(kConsumer[0]));
}

TEST_F(HydTest, WithoutAnySourceThePressureBleedsAwayIn30To40Seconds) {
    Settle();
    Engines(false, false);
    double cleared[3] = {-1.0, -1.0, -1.0};
    bool published = true;
    for (int i = 1; i <= 60 * 15; ++i) {
        Step();
        for (int s = 0; s < 3; ++s) {
            if (cleared[s] < 0.0 && !Distribution(s).pressurised) cleared[s] = i * kStep;
            const double p = hyd_->GetCircuit(s).GetPressure();
            if (hyd_->GetCircuit(s).GetRawPressure() < 20.0 && p != 0.0) published = false;
        }
    }
    for (int s = 0; s < 3; ++s) {
        EXPECT_GT(cleared[s], 30.0) << s;
        EXPECT_LT(cleared[s], 40.0) << s;
        EXPECT_EQ(D(kConsumer[s]), 0.0) << s;
    }
    EXPECT_TRUE(published) << "a raw pressure below 20 bar is published as 0";
    std::printf("all sources lost: pressurised bytes clear after %.1f s\n", cleared[0]);
}

TEST_F(HydTest, YellowElecPumpEngagesOnOnePressAndDisengagesOnTheNext) {
    Engines(false, false);
    Settle(10.0);
    EXPECT_EQ(D(kConsumer[kHydYellow]), 0.0);
    // Yellow ELEC in, AC 1, DC 1, DC 2 and DC SERVICE powered (all are).
    Press(97176);
    const double above120 = SecondsUntil([&] { return D(kConsumer[kHydYellow]) > 120.0; }, 10.0);
    EXPECT_GT(above120, 0.0);
    EXPECT_LT(above120, 5.0);
    EXPECT_EQ(Out().system[kHydYellow].elecEngaged, 1);
    EXPECT_EQ(Lamp(HydPanelLights::kYellowElecOn), 1);
    EXPECT_EQ(Sd(HydSdArea::kYellow).elecEngaged, 1);
    // A second press disengages; holding it gives no further event.
    Set<std::uint8_t>(97176, 1);
    Run(2.0);
    EXPECT_EQ(Out().system[kHydYellow].elecEngaged, 0);
    Set<std::uint8_t>(97176, 0);
    Run(2.0);
    EXPECT_EQ(Out().system[kHydYellow].elecEngaged, 0);
    EXPECT_EQ(Out().system[kHydYellow].elecRunning, 0);
    // Without the DC SERVICE bus a press is lost.
    Bus(kBusDcService, false);
    Press(97176);
    Run(1.0);
    EXPECT_EQ(Out().system[kHydYellow].elecEngaged, 0);
    // ELEC out disengages blue at once.
    Press(97177);
    Run(1.0);
    EXPECT_EQ(Out().system[kHydBlue].elecRunning, 1);
    Set<std::uint8_t>(97184, 0);
    Run(1.0);
    EXPECT_EQ(Out().system[kHydBlue].elecEngaged, 0);
    EXPECT_EQ(Lamp(HydPanelLights::kBlueElecOff), 1);
}

TEST_F(HydTest, YellowRunsOnItsOwnForTheCargoDoorAndInFlightWithoutEngine2) {
    Engines(false, false);
    Settle(10.0);
    // Each operation of the cargo door opens its valve for 20 s.
    Set<std::uint8_t>(50198, 1);
    const double above120 = SecondsUntil([&] { return D(kConsumer[kHydYellow]) > 120.0; }, 10.0);
    EXPECT_GT(above120, 0.0);
    EXPECT_EQ(Out().hsmu[kHydYellow][HydSysOut::kPumpCommand], 1);
    EXPECT_GT(Out().system[kHydYellow].demand, 3.0);  // the door's demand, 5 falling to 0
    const double closed = SecondsUntil([&] { return Out().hsmu[kHydYellow][HydSysOut::kPumpCommand] == 0; }, 30.0);
    EXPECT_NEAR(above120 + closed, 20.0, 0.8);  // the wiring and monitoring phases in between
    EXPECT_EQ(Out().system[kHydYellow].elecEngaged, 0);
    EXPECT_EQ(D(kConsumer[kHydBlue]), 0.0);

    // In flight with engine 2 stopped and the flap lever out of 0: after 20 s airborne.
    struct Case {
        bool flapLeverAt0, greenElecEngaged;
        std::uint8_t command;
    } cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 0}};
    for (const Case& c : cases) {
        Engines(true, false);
        OnGround(true);
        Set<std::uint8_t>(kRunning[0], 0);  // both stopped on the ground clears the latch
        Run(2.0);
        Set<std::uint8_t>(kRunning[0], 1);
        if (c.greenElecEngaged != (Out().system[kHydGreen].elecEngaged != 0)) Press(97175);
        Set<std::uint8_t>(97749, c.flapLeverAt0);
        OnGround(false);
        Run(15.0);
        EXPECT_EQ(Out().hsmu[kHydYellow][HydSysOut::kPumpCommand], 0) << "before 20 s airborne";
        Run(10.0);
        EXPECT_EQ(Out().hsmu[kHydYellow][HydSysOut::kPumpCommand], c.command) << c.flapLeverAt0 << c.greenElecEngaged;
    }
}

TEST_F(HydTest, RatDeploysFiveSecondsAfterBothEnginesStopInFlight) {
    OnGround(false);
    Set<double>(kCas, 100.0);
    Run(30.0);  // airborne over 20 s
    EXPECT_EQ(Out().ratDeployed, 0);
    Engines(false, false);
    const double deployed = SecondsUntil([&] { return Byte(59274) != 0; }, 10.0);
    EXPECT_GT(deployed, 5.2);
    EXPECT_LT(deployed, 5.8);
    Run(60.0);
    EXPECT_EQ(Byte(hyd_fields::kGreenOnRat), 1);
    EXPECT_EQ(Byte(59275), 1);
    EXPECT_NEAR(D(kConsumer[kHydGreen]), 172.0, 3.0);
    EXPECT_EQ(D(kConsumer[kHydBlue]), 0.0);
    EXPECT_EQ(Sd(HydSdArea::kRat).ratStatus, 1);
    EXPECT_EQ(Sd(HydSdArea::kRat).ratSpeed, 4000);
    std::printf("RAT deployed %.2f s after the engines stopped, green %.1f bar\n", deployed, D(kConsumer[0]));
}

TEST_F(HydTest, RatColumnShowsItsSpeedStatus) {
    Settle(10.0);
    EXPECT_EQ(Sd(HydSdArea::kRat).ratStatus, 0);
    struct Case {
        double cas;
        int status, rpm;
    } cases[] = {{60.0, 3, 2600}, {70.0, 1, 3000}, {100.0, 1, 4000}};
    Press(97185);  // RAT MAN ON, on the hot battery bus
    for (const Case& c : cases) {
        Set<double>(kCas, c.cas);
        Run(2.0);
        EXPECT_EQ(Sd(HydSdArea::kRat).ratStatus, c.status) << c.cas;
        EXPECT_EQ(Sd(HydSdArea::kRat).ratSpeed, c.rpm) << c.cas;
    }
}

TEST_F(HydTest, EngineFirePushButtonsCloseTheirValvesWithinTwoCircuitSteps) {
    struct Case {
        std::size_t button;
        bool dcEss;
        int greenValve1, greenValve2, blue, yellow;  // states after two circuit steps
    } cases[] = {
        {97303, true, 1, 0, 1, 0},
        {97303, false, 0, 0, 0, 0},  // without the DC ESS consumer byte they stay
        {97304, true, 0, 1, 0, 1},
        {97304, false, 0, 1, 0, 1},  // on DC 2 or DC ESS
    };
    for (const Case& c : cases) {
        Set<std::uint8_t>(97303, 0);
        Set<std::uint8_t>(97304, 0);
        Set<std::uint8_t>(kDcEssSupply, 1);
        Run(2.0);
        Set<std::uint8_t>(kDcEssSupply, c.dcEss);
        Set<std::uint8_t>(c.button, 1);
        Step(6);
        const HydSystemState* s = Out().system;
        EXPECT_EQ(s[kHydGreen].fireValve[0], c.greenValve1) << c.button << c.dcEss;
        EXPECT_EQ(s[kHydGreen].fireValve[1], c.greenValve2) << c.button << c.dcEss;
        EXPECT_EQ(s[kHydBlue].fireValve[0], c.blue) << c.button << c.dcEss;
        EXPECT_EQ(s[kHydYellow].fireValve[0], c.yellow) << c.button << c.dcEss;
    }
    // Engine 2's valves closed: yellow's engine pump no longer drives its circuit.
    Run(45.0);
    EXPECT_EQ(Distribution(kHydYellow).pressurised, 0);
    EXPECT_EQ(Distribution(kHydGreen).pressurised, 1);  // pump 1 on its open valve
    EXPECT_EQ(Sd(HydSdArea::kRat).fireValveOpen, 0);
}

TEST_F(HydTest, MalfunctionRecordsActOnTheirSystems) {
    Settle(30.0);
    struct Case {
        int record;
        double seconds;
        bool (*effect)(const HydSysOut&, const Z26_Hyd&);
        const char* what;
    } cases[] = {
        {7, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return !o.system[kHydGreen].engPumpPressurising[0]; },
         "green pump 1"},
        {8, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return !o.system[kHydGreen].engPumpPressurising[1]; },
         "green pump 2"},
        {9, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return !o.system[kHydYellow].engPumpPressurising[0]; },
         "yellow pump"},
        {10, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return !o.system[kHydBlue].engPumpPressurising[0]; },
         "blue pump"},
        {11, 120.0, [](const HydSysOut& o, const Z26_Hyd&) { return o.system[kHydGreen].overheat != 0; },
         "green overheat"},
        {12, 120.0, [](const HydSysOut& o, const Z26_Hyd&) { return o.system[kHydBlue].overheat != 0; },
         "blue overheat"},
        {13, 120.0, [](const HydSysOut& o, const Z26_Hyd&) { return o.system[kHydYellow].overheat != 0; },
         "yellow overheat"},
        {85, 60.0, [](const HydSysOut& o, const Z26_Hyd&) { return o.system[kHydGreen].quantity < 50.0; },
         "green leak"},
        {86, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return !o.system[kHydBlue].airOk; }, "blue low air"},
        {93, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return o.system[kHydYellow].elecTripped != 0; },
         "yellow elec overheat"},
        {94, 1.0, [](const HydSysOut& o, const Z26_Hyd&) { return !o.hsmuPowered; }, "HSMU"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.effect(Out(), *hyd_)) << c.what << " before";
        Malfunction(c.record, true);
        Run(c.seconds);
        EXPECT_TRUE(c.effect(Out(), *hyd_)) << c.what;
        Malfunction(c.record, false);
        // A systems reset brings the reservoirs back.
        Set<std::uint8_t>(GenericBlock::kSystemsReset, 1);
        Step();
        Set<std::uint8_t>(GenericBlock::kSystemsReset, 0);
        Run(120.0);
    }
    EXPECT_EQ(Byte(hyd_fields::kHsmuPowered), 1);
    EXPECT_GT(Out().system[kHydGreen].quantity, 50.0);  // refilled after the leak
}

TEST_F(HydTest, EnginePumpLampsOnTheGroundAndInFlight) {
    Settle(30.0);
    using L = HydPanelLights;
    for (int lamp : {L::kGreenEng1Fault, L::kGreenEng2Fault, L::kBlueEngFault, L::kYellowEngFault, L::kGreenEng1Off})
        EXPECT_EQ(Lamp(lamp), 0) << lamp;
    // Engine 2 stopped on the ground: its pumps' FAULT lamps stay dark.
    Engines(true, false);
    Run(5.0);
    EXPECT_EQ(Lamp(L::kGreenEng2Fault), 0);
    EXPECT_EQ(Lamp(L::kYellowEngFault), 0);
    EXPECT_EQ(Warning(kHydYellow).engPumpLow[0], 1);
    // In flight they light.
    OnGround(false);
    Run(2.0);
    EXPECT_NE(Lamp(L::kGreenEng2Fault), 0);
    EXPECT_NE(Lamp(L::kYellowEngFault), 0);
    EXPECT_EQ(Fault(1290), "G ENG2 PUMP");
    // OFF follows the push-button; the released pump's FAULT goes dark.
    Set<std::uint8_t>(97180, 0);
    Run(1.0);
    EXPECT_NE(Lamp(L::kGreenEng2Off), 0);
    EXPECT_EQ(Lamp(L::kGreenEng2Fault), 0);
    // Without the lamp supplies nothing lights.
    GenericBlock::AreaAt<AnnunciatorSupplyArea>(block_)->bankSys2 = 0;
    Run(1.0);
    EXPECT_EQ(Lamp(L::kGreenEng2Off), 0);
}

TEST_F(HydTest, EnginePumpReleasedNeedsItsSupplyToStop) {
    Settle(30.0);
    struct Case {
        std::size_t button;
        std::size_t supply;
        int system, pump;
    } cases[] = {{97178, kDcEssSupply, kHydGreen, 0}, {97181, 56921, kHydBlue, 0}, {97179, 56924, kHydYellow, 0}};
    for (const Case& c : cases) {
        Set<std::uint8_t>(c.supply, 0);
        Set<std::uint8_t>(c.button, 0);
        Run(1.0);
        EXPECT_EQ(Out().system[c.system].engPumpPressurising[c.pump], 1) << c.button;
        Set<std::uint8_t>(c.supply, 1);
        Run(1.0);
        EXPECT_EQ(Out().system[c.system].engPumpPressurising[c.pump], 0) << c.button;
        Set<std::uint8_t>(c.button, 1);
    }
}

TEST_F(HydTest, IndicatedPressuresNeedTheDcEssentialSupply) {
    Settle();
    EXPECT_NEAR(Distribution(kHydBlue).indicatedPressure, 206.84, 0.5);
    Set<std::uint8_t>(kDcEssSupply, 0);
    Run(1.0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(Distribution(s).indicatedPressure, 0.0) << s;
        EXPECT_NEAR(Distribution(s).priorityUsersPressure, 206.84, 0.5) << s;
        EXPECT_EQ(Sd(s).pressure, 0.0f) << s;
        EXPECT_EQ(Sd(s).systemColour, 'A') << s;
    }
}

TEST_F(HydTest, ReservoirAirIsTheLargestPressureOfThisStep) {
    Settle(10.0);
    EXPECT_TRUE(Out().system[kHydGreen].airOk);
    // The bleed air goes: the reservoir air falls back to the static pressure.
    Set<double>(kBleed, 0.0);
    Run(1.0);
    EXPECT_DOUBLE_EQ(hyd_->GetReservoirAirPressure(), 101325.0);
    EXPECT_FALSE(Out().system[kHydGreen].airOk);
    EXPECT_EQ(Sd(kHydGreen).airOk, 0);
    Set<double>(49720, 180000.0);
    Run(1.0);
    EXPECT_DOUBLE_EQ(hyd_->GetReservoirAirPressure(), 180000.0);
    EXPECT_TRUE(Out().system[kHydGreen].airOk);
    // Between 22 and 25 psi the air state holds.
    Set<double>(49720, 160000.0);
    Run(1.0);
    EXPECT_TRUE(Out().system[kHydGreen].airOk);
}
}  // namespace
