// The bleed air and pack plant in the pneumatic model: engine and APU bleed,
// cross bleed, packs, the bleed overheat, anti-ice and the model's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CSystemFaultReporter.h"
#include "PneumaticRig.h"

namespace {
using Model = KTP0001_02_PneumaticSystem;
// Adds nothing to the rig; it gives these tests their own suite name, and the block, panel and
// model helpers come from PneumaticRig.
class PneumaticTest : public PneumaticRig {};
}  // namespace

TEST_F(PneumaticTest, EngineBleedFailOverheatsTheBleedLatchesAndShutsTheValve) {
    Engines(60.0, true);
    // A minute lets the bleed settle, so that the temperature taken as normal is a steady one.
    Run(60.0);
    ASSERT_EQ(Out().engineBleedValve[1], 1);
    const float normal = Out().bleed[0].temperature;
    EXPECT_NEAR(normal, 200.0 * 1.002, 5.0);  // the precooler's 200 degrees
    Malfunction(39, true);
    std::vector<float> t;
    double latched = -1.0, above275 = -1.0, time = 0.0;
    // 600 steps are 40 s. From about 200 degrees at 10 a second, 275 is passed after some 7.5 s
    // and the latch follows 10 s later, so the window holds the whole sequence and the levelling
    // off at 301.9.
    for (int i = 0; i < 15 * 40; ++i) {
        Step();
        time += kStep;
        t.push_back(Out().bleed[0].temperature);
        if (above275 < 0.0 && Out().bleed[0].temperature > 275.0f) above275 = time;
        if (latched < 0.0 && Out().bleedOverheat[0]) latched = time;
    }
    // 10 degrees a second up to 301.9.
    EXPECT_NEAR(t[30] - t[15], 10.0, 1e-3);
    EXPECT_FLOAT_EQ(*std::max_element(t.begin(), t.end()), 301.9f);
    // Both times are noted at the end of a step, so their difference may be out by one step.
    EXPECT_NEAR(latched - above275, 10.0, kStep + 1e-9);
    EXPECT_EQ(Out().bleedOverheat[1], 0);
    EXPECT_EQ(Out().engineBleedValve[0], 0);  // commanded shut
    EXPECT_EQ(Out().engineBleedValve[1], 0);  // and shut
    EXPECT_EQ(Light(fuelair_inputs::kEng1BleedButton, 0), 1);
    // The level starts at -1, so reading 1 below shows that a posted line supplied it.
    int level = -1;
    EXPECT_EQ(Inop(Model::kEng1BleedId, &level), "ENG 1 BLEED");
    EXPECT_EQ(level, 1);
    std::int32_t l0 = 0, l1 = 0, l2 = 0;
    model_->GetFaultReporter()->GetLevels(l0, l1, l2);
    EXPECT_EQ(l0, 15);
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(l2, 1);
    // The latch holds while the malfunction does.
    Run(30.0);
    EXPECT_EQ(Out().bleedOverheat[0], 1);
    Malfunction(39, false);
    // Once the malfunction is gone the latch lets go by itself within 5 s, and the line goes with
    // it.
    Run(5.0);
    EXPECT_EQ(Out().bleedOverheat[0], 0);
    EXPECT_EQ(Inop(Model::kEng1BleedId), "");
}

TEST_F(PneumaticTest, TheApuBleedClosesBothEngineValvesAndOpensTheCrossBleedInAuto) {
    Engines(60.0, true);
    // The engine bleeds are running before the APU comes in, so the zeros below show valves being
    // closed and not valves that had yet to open.
    Run(30.0);
    Apu(100.0);
    Panel().apuBleed = 1;
    Run(5.0);
    EXPECT_EQ(Out().apuBleedOpen, 1);
    EXPECT_EQ(Out().engineBleedValve[0], 0);
    EXPECT_EQ(Out().engineBleedValve[1], 0);
    EXPECT_EQ(Out().engineBleedValve[3], 0);
    EXPECT_EQ(Out().crossBleedOpen, 1);
    const double apu = Out().node[PneumaticArea::kApuBleed].pressure;
    EXPECT_NEAR(apu, 101325.0 + 200000.0, 1000.0);
    // Both supply ducts take the APU air, the right one through the open cross bleed.
    EXPECT_NEAR(Out().node[PneumaticArea::kLeftSupply].pressure, apu * 1.02 * 0.999, 500.0);
    // The two ducts get different shares of the same source: 301,325 Pa gives about 307,044 Pa on
    // the left (1.02 x 0.999) and about 295,003 Pa on the right (0.98 x 0.999).
    EXPECT_NEAR(Out().node[PneumaticArea::kRightSupply].pressure, apu * 0.98 * 0.999, 500.0);
    EXPECT_EQ(Light(fuelair_inputs::kApuBleedButton, 1), 1);
    // With the cross bleed shut the right duct loses it (a node holds no less than ambient).
    Panel().crossBleed = 7;
    Run(5.0);
    EXPECT_EQ(Out().crossBleedOpen, 0);
    EXPECT_NEAR(Out().node[PneumaticArea::kRightSupply].pressure, 101325.0, 1.0);
}

TEST_F(PneumaticTest, WithTheCrossBleedShutAndEngineTwoAloneTheLeftPackLosesItsAir) {
    Panel().crossBleed = 7;
    // Engine 1's bleed is switched off and the cross bleed is shut, so the left side has no source
    // although both engines run, while engine 2 still feeds the right pack.
    Panel().eng1Bleed = 0;
    Engines(60.0, true);
    Run(60.0);
    EXPECT_EQ(Out().pack1Open[0], 0);
    EXPECT_EQ(Out().pack2Open[0], 1);
    // This pressure can fall close to zero, unlike the node pressures, which are held at ambient
    // or more.
    EXPECT_LT(Out().bleed[0].pressure, 5000.0f);
    EXPECT_EQ(Light(fuelair_inputs::kPack1Button, 0), 1);  // FAULT: selected and shut
    EXPECT_EQ(Out().packFlowing[0], 0);
    EXPECT_EQ(Out().packFlowing[1], 1);
    EXPECT_EQ(Inop(Model::kPack1Id), "PACK 1");
}

TEST_F(PneumaticTest, PackFlowFollowsItsSelectorOrTheApuHighFlow) {
    struct Case {
        // Selector 7 gives 80, 0 gives 150 and 3 gives 210; a word beyond the positions takes the
        // high end. In the last row the APU bleed raises the flow to 210 while the level stays at
        // the selector's 1, so flow and level are checked apart.
        std::uint32_t selector;
        double apu, flow;
        int level;
    } cases[] = {{7, 0.0, 80.0, 1}, {0, 0.0, 150.0, 2}, {3, 0.0, 210.0, 3}, {0xFFFFFFFFu, 0.0, 210.0, 3},
                 {7, 100.0, 210.0, 1}};
    for (const Case& c : cases) {
        // A new model for each row keeps the flow reached in the row before from being carried
        // into the next.
        Restart();
        Engines(60.0, true);
        Panel().packFlow = c.selector;
        Apu(c.apu);
        Panel().apuBleed = c.apu > 0.0;
        // The flow moves towards its target in ramp steps, so it is given 300 s to arrive.
        Run(300.0);
        EXPECT_NEAR(Out().pack[0].flow, c.flow, 0.5) << c.selector;  // within a ramp step
        EXPECT_EQ(model_->GetPackSystem().GetPackFlowLevel(0), c.level) << c.selector;
    }
}

TEST_F(PneumaticTest, NoPackFlowingWithBothEnginesRunningPostsPackOnePlusTwoOnly) {
    Engines(60.0, true);
    Panel().pack1 = Panel().pack2 = 0;
    Run(10.0);
    // The joint line takes the place of the two single ones, which must stay empty while it is
    // posted.
    EXPECT_EQ(Inop(Model::kPack12Id), "PACK 1+2");
    EXPECT_EQ(Inop(Model::kPack1Id), "");
    EXPECT_EQ(Inop(Model::kPack2Id), "");
    // An engine starting: nothing changes (the line stays while no pack flows).
    Bytes()[fuelair_inputs::kEngineStarting] = 1;
    Run(5.0);
    EXPECT_EQ(Inop(Model::kPack12Id), "PACK 1+2");
    Bytes()[fuelair_inputs::kEngineStarting] = 0;
    Panel().pack1 = Panel().pack2 = 1;
    Run(10.0);
    EXPECT_EQ(Inop(Model::kPack12Id), "");
}

TEST_F(PneumaticTest, WingAntiIceWithoutBleedPressureFaultsAndTheNacellesWarmUp) {
    Panel().wingAntiIce = 1;
    Panel().eng1AntiIce = 1;
    // With the engines stopped there is no bleed air, so the selected wing anti-ice posts its line
    // and engine 1's valve stays shut although its button is on.
    Run(5.0);
    EXPECT_EQ(Inop(Model::kWingAntiIceId), "WING AI");
    EXPECT_FALSE(model_->IsWingAntiIceActive());
    EXPECT_EQ(Out().engineAntiIceOpen[0], 0);
    Engines(60.0, true);
    Run(60.0);
    EXPECT_TRUE(model_->IsWingAntiIceActive());
    EXPECT_EQ(Inop(Model::kWingAntiIceId), "");
    EXPECT_EQ(Out().engineAntiIceOpen[0], 1);
    EXPECT_EQ(Out().engineAntiIceOpen[1], 0);
    Run(15.0 * 60.0 * 3.0 / 15.0 * 15.0);  // 2,700 s: 40,500 steps, the warm-up far past its limits
    // Engine 2's anti-ice is off, so its nacelle settles at 211 degrees above the 15 of the
    // outside air. Engine 1's has to pass 318 degrees, which only the added heat explains.
    EXPECT_NEAR(Out().nacelleTemperature[1], 15.0 + 211.0, 1e-6);
    EXPECT_GT(Out().nacelleTemperature[0], 15.0 + 203.0 + 100.0);  // heated by its anti-ice
}

TEST_F(PneumaticTest, TheTotalFreezeChangesNoOutput) {
    Engines(60.0, true);
    Run(30.0);
    Bytes()[GenericBlock::kTotalFreeze] = 1;
    // The whole output area is copied as bytes, so a change in a field that no test names would
    // show too. Speed and altitude are then both moved to give an unfrozen model something to
    // react to.
    std::vector<unsigned char> before(Bytes() + GenericBlock::kPneumaticArea, Bytes() + GenericBlock::kPneumaticAreaEnd);
    Engines(80.0, true);
    Altitude(3000.0);
    Run(10.0);
    std::vector<unsigned char> after(Bytes() + GenericBlock::kPneumaticArea, Bytes() + GenericBlock::kPneumaticAreaEnd);
    EXPECT_EQ(before, after);
}

TEST_F(PneumaticTest, SelectorWordsOffTheirPositionsTakeAutoOrTheNearestEnd) {
    struct Case {
        std::uint32_t word;
        double temperature;
    } temperatures[] = {{0, 24.0}, {3, 30.0}, {5, 18.0}, {7, 22.0}, {8, 22.0}, {9, 22.0}, {0xFFFFFFFFu, 22.0}};
    for (const Case& c : temperatures) EXPECT_DOUBLE_EQ(Model::SelectorTemperature(c.word), c.temperature) << c.word;
    // In AUTO the destination is limited to 0 to 3048 m and 0.1 is added: 100 gives 100.1, 5000
    // gives 3048.1, and -1000 or NaN gives 0.1. Words 1 and 7 ignore the destination, and 8 or
    // more falls back to AUTO.
    struct Elevation {
        std::uint32_t word;
        double destination, metres;
        bool automatic;
    } elevations[] = {{0, 5000.0, 3048.1, true},      {0, 100.0, 100.1, true},   {0, -1000.0, 0.1, true},
                      {0, NAN, 0.1, true},            {1, 100.0, -609.5, false}, {7, 100.0, 3048.1, false},
                      {8, 300.0, 300.1, true},        {0xFFFFFFFFu, 300.0, 300.1, true}};
    for (const Elevation& e : elevations) {
        bool automatic = false;
        EXPECT_NEAR(CabinPressureController::LandingElevation(e.word, e.destination, automatic), e.metres, 1e-6)
            << e.word << " " << e.destination;
        EXPECT_EQ(automatic, e.automatic) << e.word;
    }
    // In the model: LDG ELEV AUTO and a destination at 5,000 m.
    Set<float>(fms_system_fields::kDestinationElevation, 5000.0f);
    Step();
    EXPECT_NEAR(Out().landingElevation, 3048.1, 1e-6);
    EXPECT_EQ(Out().landingElevationAuto, 1);
}

// The cabin takes its temperature from the zone temperatures the model
// published the step before: a value there that no air has (another
// program's bytes) must not leave the cabin without a pressure for good.
TEST_F(PneumaticTest, ZoneTemperaturesNoAirHasLeaveTheCabinPressureFinite) {
    // The added double moves the offset on to the second zone temperature.
    const std::size_t zone = GenericBlock::kPneumaticArea + offsetof(PneumaticArea, ecs) +
                             offsetof(EcsOutputArea, zoneTemperature) + sizeof(double);
    // Two values are finite but enormous, -300 lies below absolute zero in degrees Celsius, and
    // the last two are not finite, so a test for finiteness alone would let three of them through.
    for (double bad : {-4.8e306, 1e306, -300.0, double(NAN), -double(INFINITY)}) {
        Restart();
        Engines(60.0, true);
        Run(30.0);
        // Written between two steps, the value replaces what the model last published and is what
        // the next step finds there.
        Set<double>(zone, bad);
        Step();
        Run(5.0);
        const PneumaticArea& a = Out();
        for (double v : {a.cabinPressure, a.cabinAltitude, a.cabinVerticalSpeed, a.cabinTemperature[0]})
            EXPECT_TRUE(std::isfinite(v)) << bad;
        EXPECT_NEAR(a.cabinPressure, 101325.0, 2000.0) << bad;
    }
}

TEST_F(PneumaticTest, BadAirDataAndEngineValuesLeaveEveryOutputFinite) {
    using namespace fuelair_inputs;
    Engines(60.0, true);
    Run(30.0);
    for (std::size_t offset : {kStaticPressure, kTotalPressure, kStaticAirTemperature, kAircraftAltitude, kEngineSpeed,
                               kApuSpeed}) {
        // The bad values follow one another on the same model with no restart, each held for 30
        // steps, so damage kept in its state would build up.
        for (double bad : {double(NAN), double(INFINITY), -double(INFINITY), -1e300, 1.7e308}) {
            Set<double>(offset, bad);
            Run(2.0);
        }
        // Good values go back in before the next input is spoiled, so one input is bad at a time.
        Altitude(0.0);
        Engines(60.0, true);
        Apu(0.0);
    }
    Set<float>(fms_system_fields::kDestinationElevation, NAN);
    // The outputs are checked after 5 s of good air data, so a non-finite value here would be one
    // that stuck in the model's state. The destination elevation is still NaN during this run.
    Run(5.0);
    const PneumaticArea& a = Out();
    const double values[] = {a.landingElevation, a.cabinAltitude, a.cabinVerticalSpeed, a.cabinTemperature[0],
                             a.cabinPressure, a.outflowValve1, a.outflowValve2, a.targetCabinRate,
                             a.differentialPressure, a.nacelleTemperature[0], a.hpPortPressure[0]};
    for (double v : values) EXPECT_TRUE(std::isfinite(v));
    for (const PneumaticNode& n : a.node)
        EXPECT_TRUE(std::isfinite(n.temperature) && std::isfinite(n.pressure) && std::isfinite(n.flow));
    for (const BleedSideRecord& b : a.bleed) EXPECT_TRUE(std::isfinite(b.temperature) && std::isfinite(b.pressure));
    for (const PackRecord& p : a.pack) EXPECT_TRUE(std::isfinite(p.flow) && std::isfinite(p.outletTemperature));
    for (double z : a.ecs.zoneTemperature) EXPECT_TRUE(std::isfinite(z));
}
