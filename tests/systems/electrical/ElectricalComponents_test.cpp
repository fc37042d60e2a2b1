// The component classes of the electrical network on their own: bus bar,
// AC source, battery and transformer-rectifier.
#include <gtest/gtest.h>

#include <cmath>

#include "BatteryModel.h"
#include "ElectricalBus.h"
#include "ElectricalGenerator.h"
#include "TransformerRecitfier.h"

namespace {
constexpr double kDt = 4.0 / 60.0;

// The capacity of 100 makes a load in amperes equal to its percentage, which is why the consumer
// test expects 42.5 from both getters.
ElectricalBus::Descriptor BusOfType(int type) {
    ElectricalBus::Descriptor d = {};
    d.busId = 3;
    d.busType = type;
    d.capacity = 100.0;
    std::snprintf(d.name, sizeof d.name, "TEST BUS");
    return d;
}

TEST(ElectricalBus, VoltageDropsByTheLoadOfTheCallBefore) {
    ElectricalBus dc;
    dc.Configure(BusOfType(ElectricalBus::kDc28));
    EXPECT_EQ(dc.GetSource(), -1);
    // No load: the drop stays at its lower limit, 0.2 % of the voltage before the drop.
    const double expected[] = {28.0, 27.944, 27.944112};
    // The drop is worked out after the voltage is set, so it shows one call later. 0.2 % of 28 is
    // 0.056, giving 27.944; 0.2 % of 27.944 is 0.055888, giving 27.944112.
    for (double v : expected) {
        dc.SetSource(4);
        EXPECT_NEAR(dc.GetVoltage(), v, 1e-12);
    }

    ElectricalBus ac;
    ac.Configure(BusOfType(ElectricalBus::kAc115));
    // The drop is 0.03 V for each unit of load: 26.2 gives 0.786 V, seen only at the second
    // SetSource.
    ac.SetLoad(26.2);
    ac.SetSource(0);
    EXPECT_DOUBLE_EQ(ac.GetVoltage(), 115.0);
    ac.SetSource(0);
    EXPECT_NEAR(ac.GetVoltage(), 115.0 - 0.786, 1e-12);
    // Capped at 3 % of the voltage before the drop.
    ac.SetLoad(1000.0);
    // This first call still shows the old drop, 114.214 V, and works out the new one: 1000 would
    // ask for 30 V but is held to 3 % of 114.214, about 3.43 V. The second call shows it.
    ac.SetSource(0);
    ac.SetSource(0);
    EXPECT_NEAR(ac.GetVoltage(), 115.0 - 0.03 * (115.0 - 0.786), 1e-9);

    // Unpowering keeps the drop up to date: the next feed starts from it.
    ac.SetLoad(10.0);
    // Source -1 cuts the supply yet still takes in the new load: 10 gives 0.3 V, so the next feed
    // starts at 114.7 V and not at the capped value from before.
    ac.SetSource(-1);
    EXPECT_FALSE(ac.IsPowered());
    EXPECT_EQ(ac.GetVoltage(), 0.0);
    ac.SetSource(2);
    EXPECT_NEAR(ac.GetVoltage(), 115.0 - 0.3, 1e-9);
}

TEST(ElectricalBus, TypesSetTheNominalVoltage) {
    const struct Case {
        int type;
        double volts;
    } cases[] = {{0, 115.0}, {1, 28.0}, {2, 5.0}, {3, 12.0}, {4, 48.5}, {7, 0.0}};
    for (const Case& c : cases) {
        ElectricalBus bus;
        bus.Configure(BusOfType(c.type));
        // Each bus is offered 48.5 V, but only type 4 takes it; the others keep their fixed
        // voltage, and the unknown type 7 stays at 0.
        bus.SetSupplyVoltage(48.5);
        bus.SetPowered(true);
        EXPECT_DOUBLE_EQ(bus.GetVoltage(), c.volts) << c.type;
        EXPECT_EQ(bus.GetSource(), -1) << "powering alone names no source";
    }
}

TEST(ElectricalBus, ConsumerSlotsOutsideTheTableTouchNothing) {
    ElectricalBus bus;
    bus.Configure(BusOfType(ElectricalBus::kAc115));
    // Named variables because the bus is given their addresses, not their values.
    const double a = 30.0, b = 12.5;
    bus.SetLoadPointer(0, &a);
    bus.SetLoadPointer(76, &b);
    bus.SetLoadPointer(77, &a);
    bus.SetLoadPointer(-1, &a);
    // Slots 0 to 76 exist. Slots 77 and -1 were also offered 30.0, so taking either would push the
    // total above 30 + 12.5 = 42.5.
    for (int i : {0, 5, 76, 77, -1}) bus.ConnectLoad(i);
    EXPECT_TRUE(bus.IsLoadConnected(76));
    EXPECT_FALSE(bus.IsLoadConnected(77));
    EXPECT_FALSE(bus.IsLoadConnected(-1));
    // Slot 5 is connected without a value behind it.
    EXPECT_DOUBLE_EQ(bus.GetConnectedLoadPercent(), 42.5);
    EXPECT_DOUBLE_EQ(bus.GetLoad(), 42.5);
}

ElectricalGenerator EngineGenerator() {
    ElectricalGenerator g;
    // The first value is the full-load current: SetLoad(500.0) is 50 % and SetLoad(1500.0) is 150
    // %.
    g.Configure({1000.0, 100.0, 400.0, 1});
    g.SetAvailable(true);
    g.SetLineContactor(true);
    return g;
}

TEST(ElectricalGenerator, AvailableSourceHoldsFrequencyAndVoltageWithinTheirNoise) {
    ElectricalGenerator g = EngineGenerator();
    for (int i = 0; i < 2000; ++i) {
        g.Iterate(kDt, 15.0);
        // The noise only ever pulls the frequency down from 400.5 Hz, by up to 1.2, while the
        // voltage moves within 0.2 V.
        ASSERT_GE(g.GetFrequency(), 400.5 - 1.2);
        ASSERT_LE(g.GetFrequency(), 400.5);
        ASSERT_GE(g.GetVoltage(), 115.2);
        ASSERT_LE(g.GetVoltage(), 115.4);
    }
    // Gone: it runs down from where it was, 5 V and (a call later) 8 Hz a
    // call, to 0.
    const double f = g.GetFrequency(), v = g.GetVoltage();
    g.SetAvailable(false);
    // The voltage reacts in the call that sees the source gone; the frequency starts falling one
    // call later.
    g.Iterate(kDt, 15.0);
    EXPECT_DOUBLE_EQ(g.GetFrequency(), f);
    EXPECT_DOUBLE_EQ(g.GetVoltage(), v - 5.0);
    g.Iterate(kDt, 15.0);
    EXPECT_DOUBLE_EQ(g.GetFrequency(), f - 8.0);
    EXPECT_DOUBLE_EQ(g.GetVoltage(), v - 10.0);
    // From 400.5 Hz at 8 Hz a call, at most 50 further calls are needed, and the voltage needs
    // fewer. The surplus calls show that both stop at exactly 0.
    for (int i = 0; i < 60; ++i) g.Iterate(kDt, 15.0);
    EXPECT_EQ(g.GetFrequency(), 0.0);
    EXPECT_EQ(g.GetVoltage(), 0.0);
}

TEST(ElectricalGenerator, ProtectionArmsAfterTenSecondsAndLatchesAfterFiveOutOfTolerance) {
    ElectricalGenerator g = EngineGenerator();
    // Overloaded from the start (150 %): in tolerance never, so never armed.
    g.SetLoad(1500.0);
    for (double t = 0.0; t < 60.0; t += kDt) {
        // The result is not used. The loaded tests keep this order: SetLoad, GetLoadPercent, then
        // Iterate.
        g.GetLoadPercent();
        g.Iterate(kDt, 15.0);
    }
    EXPECT_FALSE(g.IsArmed());
    EXPECT_FALSE(g.IsFaulted());

    ElectricalGenerator h = EngineGenerator();
    h.SetLoad(500.0);
    double t = 0.0;
    // 150 steps of 1/15 s make 10 s. The small margin keeps rounding in the running sum from
    // adding a step.
    for (; t < 10.0 - 1e-9; t += kDt) {
        h.GetLoadPercent();
        h.Iterate(kDt, 15.0);
    }
    EXPECT_FALSE(h.IsArmed()) << "not within the first 10 s";
    h.GetLoadPercent();
    h.Iterate(kDt, 15.0);
    h.Iterate(kDt, 15.0);
    EXPECT_TRUE(h.IsArmed());
    h.SetLoad(1500.0);
    h.GetLoadPercent();
    double out = 0.0;
    // 75 steps make 5 s. The assertion comes before each step, so it covers the state after at
    // most 74; the check after the loop follows the 76th.
    for (; out <= 5.0 - 1e-9; out += kDt) {
        ASSERT_FALSE(h.IsFaulted()) << out;
        h.Iterate(kDt, 15.0);
    }
    h.Iterate(kDt, 15.0);
    EXPECT_TRUE(h.IsFaulted());
    // Only a reset clears the latch.
    h.SetLoad(500.0);
    h.GetLoadPercent();
    // Over 13 s back in tolerance, longer than arming takes, and still the fault must hold.
    for (int i = 0; i < 200; ++i) h.Iterate(kDt, 15.0);
    EXPECT_TRUE(h.IsFaulted());
    h.ResetFaults();
    EXPECT_FALSE(h.IsFaulted());
    EXPECT_FALSE(h.IsArmed());
}

TEST(ElectricalGenerator, TemperatureTakesTheHighLimitAboveSixtyPercent) {
    const struct Case {
        double load;  // A of 1000
        // 60 % exactly keeps the normal limit; 61 % raises it by 3 %, to about 124.0.
        double limit;
    } cases[] = {{600.0, 120.39}, {610.0, 1.03 * 120.39}};
    for (const Case& c : cases) {
        ElectricalGenerator g = EngineGenerator();
        g.SetLoad(c.load);
        g.GetLoadPercent();
        // About 133 s, long enough for the temperature to settle on its limit within 1e-9.
        for (int i = 0; i < 2000; ++i) g.Iterate(kDt, 15.0);
        EXPECT_NEAR(g.GetTemperatureState(), c.limit, 1e-9) << c.load;
    }
}

TEST(ElectricalGenerator, OverheatHeatBuildsWithTheFailureAndFallsWithoutIt) {
    ElectricalGenerator g = EngineGenerator();
    g.Iterate(kDt, 15.0);
    for (int i = 0; i < 10; ++i) g.UpdateOverheat(true);
    EXPECT_NEAR(g.GetOverheatHeat(), 1.0, 1e-9);  // 0.1 a call while cool and available
    g.UpdateOverheat(false);
    EXPECT_NEAR(g.GetOverheatHeat(), 0.7, 1e-9);
    // Heat falls by 0.3 a call: 0.7, 0.4, 0.1, then 0. The last two calls show it does not go
    // negative.
    for (int i = 0; i < 5; ++i) g.UpdateOverheat(false);
    EXPECT_EQ(g.GetOverheatHeat(), 0.0);
}

BatteryModel ConfiguredBattery() {
    BatteryModel b;
    // 28.0 is the full voltage the tests count from, and 40.0 the limit of the discharge current
    // shown.
    b.Configure({26.5, 27.5, 28.0, 40.0, 38.8, -7.9, 1.0 / 450.0});
    return b;
}

BatteryModel::Update InMode(int mode) {
    BatteryModel::Update u = {};
    u.ambientTemperature = 15.0;
    u.dt = kDt;
    u.mode = mode;
    // Set in each mode, so updates differ in nothing but the mode.
    u.forceCharge = 1;
    return u;
}

TEST(BatteryModel, HeatFactorIsLimitedAndScalesTheVoltage) {
    const struct Case {
        // The factor is held between 1.0 and 1.03: 1.08 becomes 1.03 and gives 28 x 1.03 = 28.84
        // V.
        double factor, applied, volts;
    } cases[] = {{0.98, 1.0, 28.0}, {1.08, 1.03, 28.84}, {1.01, 1.01, 28.28}};
    for (const Case& c : cases) {
        BatteryModel b = ConfiguredBattery();
        b.SetHeatFactor(c.factor);
        EXPECT_DOUBLE_EQ(b.GetHeatFactor(), c.applied) << c.factor;
        EXPECT_NEAR(b.GetVoltage(), c.volts, 1e-12) << c.factor;
    }
}

TEST(BatteryModel, ChargeCurrentStartsFromItsPresetAndSettlesAtThreeTimesTheHeatFactor) {
    const double demand = 3.0;  // at the full voltage: (28 - 28) x 10 + 3
    // A discharge presets the filter at once; the first charging step after a
    // disconnection presets it for the step after.
    struct Case {
        int before;
        double start;
        int chargingSteps;
    } cases[] = {{BatteryModel::kDisconnected, 110.0, 2}, {BatteryModel::kDischarging, 45.0, 1}};
    for (const Case& c : cases) {
        BatteryModel b = ConfiguredBattery();
        b.Iterate(InMode(c.before));
        for (int i = 0; i < c.chargingSteps; ++i) {
            // Charging steps would otherwise be free to move the voltage; putting it back keeps
            // the demand at 3.
            b.ResetVoltage();
            b.Iterate(InMode(BatteryModel::kCharging));
        }
        // One filter step closes 1/15 of the gap: from 110 to about 102.87, from 45 to 42.2.
        EXPECT_NEAR(b.GetChargeCurrent(), c.start + (demand - c.start) * kDt, 1e-6) << c.before;
        EXPECT_NEAR(b.GetCurrent(), -b.GetChargeCurrent(), 1e-12) << "charging shows negative";
        EXPECT_TRUE(b.IsCharging());
        // Each step leaves 14/15 of the gap, so after 200 about 1e-4 A remains, inside the
        // tolerance.
        for (int i = 0; i < 200; ++i) {
            b.ResetVoltage();
            b.Iterate(InMode(BatteryModel::kCharging));
        }
        EXPECT_NEAR(b.GetChargeCurrent(), 3.0, 1e-3) << c.before;
    }
}

TEST(BatteryModel, DischargeCurrentIsShownWithinItsLimit) {
    BatteryModel b = ConfiguredBattery();
    b.SetCurrent(100.0);
    // 100 A is drawn for 20 s, but the current shown stops at 40.
    for (int i = 0; i < 300; ++i) b.Iterate(InMode(BatteryModel::kDischarging));
    EXPECT_DOUBLE_EQ(b.GetCurrent(), 40.0);
    EXPECT_LT(b.GetVoltage(), 28.0);

    // Drawn on long enough, it goes flat, not below.
    b.SetVoltage(1e-4);
    b.Iterate(InMode(BatteryModel::kDischarging));
    EXPECT_EQ(b.GetVoltage(), 0.0);

    // Disconnected with nothing drawn it still loses the offset.
    BatteryModel idle = ConfiguredBattery();
    idle.SetCurrent(0.0);
    idle.Iterate(InMode(BatteryModel::kDisconnected));
    // The loss is only about 3.7e-7 V a step, hence the very tight tolerance.
    EXPECT_NEAR(idle.GetVoltage(), 28.0 - kDt / 180000.0, 1e-12);
}

TEST(TransformerRecitfier, RunsFromSeventyVoltsAndFollowsTheDemandAtThirtyAmpsASecond) {
    const struct Case {
        double input;
        bool on;
    } cases[] = {{70.0, true}, {69.9, false}, {115.0, true}, {0.0, false}};
    for (const Case& c : cases) {
        TransformerRecitfier tr;
        tr.Iterate(c.input, kDt);
        EXPECT_EQ(tr.IsOn(), c.on) << c.input;
        EXPECT_EQ(tr.IsSupplying(), c.on) << c.input;
    }

    TransformerRecitfier tr;
    tr.SetLoad(100.0);
    double t = 0.0;
    // At 30 A a second each step adds 2 A, so 100 A takes 50 steps, about 3.33 s. The 10 s limit
    // ends the loop if the current never gets there.
    while (tr.GetCurrent() < 100.0 - 1e-9 && t < 10.0) {
        tr.Iterate(115.0, kDt);
        t += kDt;
        ASSERT_LE(tr.GetCurrent(), 30.0 * t + 1e-9);
    }
    EXPECT_NEAR(t, 100.0 / 30.0, kDt);
    for (int i = 0; i < 50; ++i) tr.Iterate(115.0, kDt);
    EXPECT_NEAR(tr.GetCurrent(), 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(tr.GetVoltage(), 25.3);

    // Below 70 V it no longer supplies, although it was on.
    tr.Iterate(60.0, kDt);
    EXPECT_FALSE(tr.IsSupplying());
}

TEST(TransformerRecitfier, FailedUnitStopsAboutThreeSecondsLater) {
    // Two step lengths show that the delay is counted in seconds, not calls: about 48 to 51 steps
    // at 1/15 s, 192 to 204 at 1/60 s.
    for (double dt : {kDt, 1.0 / 60.0}) {
        TransformerRecitfier tr;
        tr.Iterate(115.0, dt);
        tr.SetFailed(true);
        double t = 0.0;
        while (tr.IsOn() && t < 10.0) {
            tr.Iterate(115.0, dt);
            t += dt;
        }
        EXPECT_GE(t, 3.2) << dt;
        EXPECT_LE(t, 3.4 + 1e-9) << dt;
        EXPECT_LT(tr.GetVoltage(), 23.0);
        // Repaired, it runs again at once.
        tr.SetFailed(false);
        tr.Iterate(115.0, dt);
        tr.Iterate(115.0, dt);
        EXPECT_TRUE(tr.IsOn());
        EXPECT_DOUBLE_EQ(tr.GetVoltage(), 25.3);
    }
}

}  // namespace
