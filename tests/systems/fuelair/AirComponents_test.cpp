// The gas components and the zone temperature control and cabin on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "CAtmosphere.h"
#include "Duct.h"
#include "FuelAirInputs.h"
#include "KTP0001_02_Cabin.h"
#include "KTP0001_02_Ecs.h"
#include "Pack.h"
#include "PneumaticSystemOut.h"
#include "PressureVessel.h"

namespace {
constexpr double kDt = 4.0 / 60.0;
}  // namespace

TEST(DuctTest, FlowsOnlyWhenFedFromAboveItsDownstreamPressure) {
    struct Case {
        double pressure, downstream;
        bool valid, open, flows;
    } cases[] = {{300000.0, 101325.0, true, true, true},  {101325.0, 101325.0, true, true, false},
                 {90000.0, 101325.0, true, true, false},  {300000.0, 101325.0, false, true, false},
                 {300000.0, 101325.0, true, false, false}};
    for (const Case& c : cases) {
        Duct d;
        d.Update(kDt, {c.downstream, c.pressure, 200.0, 5.0, c.valid, c.open});
        EXPECT_DOUBLE_EQ(d.GetFlow(), c.flows ? 0.999 * 5.0 : 0.0) << c.pressure << c.valid << c.open;
    }
    // Loss factors within 0.97..1.03, the pressure factor 0.999 times that.
    struct Loss {
        double k, temperature;
    } losses[] = {{0.95, 0.97}, {1.05, 1.03}, {1.02, 1.02}};
    for (const Loss& l : losses) {
        Duct d;
        d.SetLossFactor(l.k);
        EXPECT_DOUBLE_EQ(d.GetTemperatureFactor(), l.temperature);
        EXPECT_DOUBLE_EQ(d.GetPressureFactor(), 0.999 * l.temperature);
        for (int i = 0; i < 15 * 60; ++i) d.Update(kDt, {101325.0, 200000.0, 100.0, 1.0, true, true});
        EXPECT_NEAR(d.GetPressure(), 200000.0 * 0.999 * l.temperature, 1e-3);
        EXPECT_NEAR(d.GetTemperature(), 100.0 * l.temperature, 1e-3);
    }
}

TEST(PackTest, TheFlowRampsToItsDemandAndAShutPackWarmsThenCools) {
    Pack p;
    p.SetLossFactor(1.0);
    PackInput in = {200000.0, 150.0, 200.0, 15.0, 15.0, true};
    // 200,000 Pa gives the lower ramp limit: 0.2 per call.
    p.Update(kDt, in);
    EXPECT_NEAR(p.GetFlow(), 0.2, 1e-12);
    for (int i = 1; i < 750; ++i) p.Update(kDt, in);
    EXPECT_NEAR(p.GetFlow(), 150.0, 0.2 + 1e-9);
    for (int i = 0; i < 15 * 300; ++i) p.Update(kDt, in);
    const double hot = p.GetCompressorOutletTemperature();
    // Shut: the compressor outlet rises by k per second for k + 5 s, then cools by 1 per second.
    in.valveOpen = false;
    p.Update(kDt, in);
    EXPECT_EQ(p.GetFlow(), 0.0);
    for (int i = 1; i < 90; ++i) p.Update(kDt, in);  // 6 s
    EXPECT_NEAR(p.GetCompressorOutletTemperature(), hot + 6.0, kDt + 1e-9);
    for (int i = 0; i < 15 * 10; ++i) p.Update(kDt, in);
    EXPECT_NEAR(p.GetCompressorOutletTemperature(), hot + 6.0 - 10.0, kDt + 1e-9);
    for (int i = 0; i < 15 * 1000; ++i) p.Update(kDt, in);
    EXPECT_DOUBLE_EQ(p.GetCompressorOutletTemperature(), 15.0);  // down to the ambient air
    const PackOutput out = p.GetOutputs();
    EXPECT_GE(out.bypassValve, 0.2);
    EXPECT_LE(out.bypassValve, 1.0);
}

TEST(PressureVesselTest, MoreOutflowThanInflowEndsAtNoMassAndNoPressure) {
    PressureVessel v;
    v.Initialise(800.0, 800.0 * 1.225, 288.15, 101325.0);
    v.Update(2.0, 1.0, 0.5, 10.0, 15.0);
    EXPECT_NEAR(v.GetMass(), 980.0 + 5.0, 1e-9);
    EXPECT_NEAR(v.GetPressure(), 287.05 * 288.15 * 985.0 / 800.0, 1e-6);
    for (int i = 0; i < 1000; ++i) v.Update(0.0, 5.0, 1.0, 1.0, 15.0);
    EXPECT_EQ(v.GetMass(), 0.0);
    EXPECT_EQ(v.GetPressure(), 0.0);
}

TEST(EcsTest, HotAirValvesTakeFiveSecondsAndTheCircuitsFollowTheirSelectors) {
    std::vector<unsigned char> area(sizeof(EcsOutputArea));
    auto* out = reinterpret_cast<EcsOutputArea*>(area.data());
    KTP0001_02_Ecs ecs;
    ecs.Initialise(out);
    EcsInput in = {true, false, true, true, kDt, 15.0, 28.0, 18.0};
    int steps = 0;
    bool available = false;
    while (ecs.GetHotAirValve(0) < 100.0 && steps < 200) {
        ecs.Iterate(in);
        ++steps;
        if (ecs.GetHotAirValve(0) <= 99.0) {
            EXPECT_EQ(out->hotAirValve[0], 7u);
        }
        if (!available && out->hotAir1Available) {
            available = true;
            EXPECT_GT(ecs.GetHotAirValve(0), 75.0);
        }
    }
    EXPECT_NEAR(steps * kDt, 5.0, kDt + 1e-9);
    ecs.Iterate(in);
    EXPECT_EQ(out->hotAirValve[0], 1u);
    EXPECT_EQ(out->hotAirValve[1], 2u);  // HOT AIR 2 released
    EXPECT_EQ(out->valid, 1);
    // Circuit 1 has hot air 1 and its selector above the conditioned air: its
    // trim opens until the circuit holds the selected 18 degrees.
    for (int i = 0; i < 15 * 1200; ++i) ecs.Iterate(in);
    EXPECT_GT(ecs.GetTrimValve(1), 1.0);
    EXPECT_NEAR(ecs.GetCircuitTemperature(1), 18.0, 0.5);
    // Circuit 0 is on side 2, whose valve is shut: its trim never moves.
    EXPECT_EQ(ecs.GetTrimValve(0), 0.0);
    EXPECT_NEAR(ecs.GetCircuitTemperature(0), ecs.GetConditionedAir(), 0.5);
    // Without hot air every circuit converges to the conditioned air.
    in.hotAir1 = false;
    for (int i = 0; i < 15 * 3000; ++i) ecs.Iterate(in);
    for (int c = 0; c < KTP0001_02_Ecs::kCircuits; ++c)
        EXPECT_NEAR(ecs.GetCircuitTemperature(c), ecs.GetConditionedAir(), 0.01) << c;
}

TEST(EcsTest, CargoTargetsComeFromTheVentilationSelectorsAndOffPositionsTakeTheNearestEnd) {
    KTP0001_02_Ecs ecs;
    struct Case {
        std::uint32_t coldHot, offNormMax;
        bool button1, button4;
        double target1, target2;
    } cases[] = {{0, 0, true, false, 15.0, 12.0},   {3, 1, true, true, 20.1, 18.0},
                 {5, 7, false, false, 10.3, 12.0},  {9, 9, true, false, 14.0, 12.0},
                 {0xFFFFFFFFu, 0xFFFFFFFFu, false, true, 14.3, 18.0}};
    for (const Case& c : cases) {
        ecs.SetCargoSettings(c.coldHot, c.offNormMax, c.button1, c.button4);
        EXPECT_NEAR(ecs.GetCargoTarget(0), c.target1, 1e-12) << c.coldHot;
        EXPECT_DOUBLE_EQ(ecs.GetCargoTarget(1), c.target2) << c.coldHot;
    }
}

TEST(CabinTest, ResetsToAQuarterOfTheAltitudeAndReadsSmallRatesAsZero) {
    KTP0001_02_Cabin cabin;
    cabin.Reset(12000.0);
    EXPECT_DOUBLE_EQ(cabin.GetAltitude(), 2438.4);
    cabin.Reset(4000.0);
    EXPECT_NEAR(cabin.GetAltitude(), 1000.0, 1e-9);
    // A cabin losing air slowly climbs under 1 m/s: read as 0; faster: the rate.
    CabinOutput out{};
    cabin.Reset(0.0);
    cabin.Iterate({101325.0, 15.0, kDt, 0.0, 0.0}, out);
    double rate = 0.0;
    for (int i = 0; i < 15 * 20; ++i) {
        cabin.Iterate({101325.0, 15.0, kDt, 0.0, 0.11}, out);
        if (i > 150) rate = out.verticalSpeed;
    }
    EXPECT_EQ(rate, 0.0);
    for (int i = 0; i < 15 * 20; ++i) cabin.Iterate({101325.0, 15.0, kDt, 0.0, 0.5}, out);
    EXPECT_GT(out.verticalSpeed, 1.0);
}

// Reset with the cabin's temperature, the cabin stays where it was put when
// updated at that temperature, with no air in or out: its altitude and rate
// do not jump as its air warms from the outside temperature to the cabin's.
TEST(CabinTest, AResetCabinStaysAtItsAltitude) {
    KTP0001_02_Cabin cabin;
    CabinOutput out{};
    cabin.Reset(4000.0, 24.0);
    const double ambient = CAtmosphere(0).GetPressure(4000.0);
    double worstRate = 0.0;
    for (int i = 0; i < 40; ++i) {
        cabin.Iterate({ambient, 24.0, kDt, 0.0, 0.0}, out);
        worstRate = std::max(worstRate, std::fabs(out.verticalSpeed));
    }
    EXPECT_NEAR(out.altitude, 1000.0, 1.0);
    EXPECT_LT(worstRate, 1.0) << "m/s";
}

// Opened to an outside pressure at or near zero (a subnormal one among them),
// the cabin reads a finite altitude, and goes on with finite values after it.
TEST(CabinTest, EqualisedWithAPressureNearZeroTheCabinKeepsFiniteValues) {
    for (double outside : {1.26e-321, std::numeric_limits<double>::denorm_min(), 1.0e-300, 0.0}) {
        KTP0001_02_Cabin cabin;
        CabinOutput out{};
        cabin.Equalise(outside, 20.0, out);
        EXPECT_TRUE(std::isfinite(cabin.GetAltitude())) << outside;
        for (int i = 0; i < 10; ++i) cabin.Iterate({outside, 20.0, kDt, 1.0, 0.0}, out);
        for (double v : {out.pressure, out.temperature, out.altitude, out.verticalSpeed, out.differentialPressure})
            EXPECT_TRUE(std::isfinite(v)) << outside;
    }
}

TEST(CabinTest, OnlyDoorsOtherThanDoorSevenLeak) {
    std::vector<unsigned char> block(fuelair_inputs::kDoorOpen + 2 * fuelair_inputs::kDoorCount, 0);
    KTP0001_02_Cabin cabin;
    EXPECT_EQ(cabin.LeakFlow(30000.0), 0.0);  // no block bound
    cabin.SetBlock(block.data());
    EXPECT_DOUBLE_EQ(cabin.LeakFlow(30000.0), 0.5);
    EXPECT_DOUBLE_EQ(cabin.LeakFlow(300000.0), 2.0);
    block[fuelair_inputs::kDoorOpen + 2 * 7] = 1;
    EXPECT_DOUBLE_EQ(cabin.LeakFlow(30000.0), 0.5);
    block[fuelair_inputs::kDoorOpen + 2 * 2] = 1;
    EXPECT_DOUBLE_EQ(cabin.LeakFlow(3000.0), 0.05 + 3.0);
    EXPECT_DOUBLE_EQ(cabin.LeakFlow(30000.0), 0.5 + 6.0);
}
