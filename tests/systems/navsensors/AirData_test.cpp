// The air-data parts of the ADIRUs: flown with the whole flight model, at
// rest, with the cockpit's baro settings, through their start-up and at the
// airspeed bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Adiru.h"
#include "AirDataArea.h"
#include "CAtmosphere.h"
#include "EfisControlPanelArea.h"
#include "FlightRig.h"
#include "NavSensorRig.h"
#include "SimManager.h"

namespace {

// The air data are held in SI units, so cockpit figures are converted before use: 250 kt becomes
// 128.6 m/s and 10,000 ft becomes 3048 m.
constexpr double kKnot = 0.5144456333854638;
constexpr double kFeet = 0.3048;
enum Signal { kAltitude = 40, kStdAltitude = 41, kBaroSet = 42, kMach = 43, kCas = 44, kTat = 45, kTas = 48 };

class AirDataTest : public NavSensorTest {
protected:
    // Baro settings of the two EFIS panels (as the panels give them) and the standby one.
    void Baro(float left, float right, std::int32_t standby) {
        // The settings are written in place in the shared block, where the units pick them up on
        // their next step. Unit 0 works from the left panel and unit 2 from the standby setting.
        EfisControlPanelArea* efis = GenericBlock::AreaAt<EfisControlPanelArea>(block_);
        efis->side[0].baroSetting = left;
        efis->side[1].baroSetting = right;
        Set<std::int32_t>(EfisControlPanelArea::kThirdBaro, standby);
    }
    // This is a copy taken at the moment of the call, so it must be fetched again after each step.
    AirDataRecord AirData() { return GetField<AirDataRecord>(block_, AirDataArea::kOffset); }
};

TEST_F(AirDataTest, BusFollowsTheAirDataOfTheFlyingAircraft) {
    Baro(1013.25f, 1013.25f, 1013);
    FlightRig flight(block_, 50000.0);
    Z26_Adirs adirs(block_);
    for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
    // The flight model steps first, so the units work on the air data of the same step. The other
    // way round, the bus would trail the record by one step and the tight tolerances below would
    // include that lag.
    auto step = [&] {
        flight.Step();
        adirs.Iterate(FlightRig::kDt);
    };
    // Trimmed at 10,000 ft and 250 kt, then flown hands off.
    SimManager manager(block_);
    flight.SetThrust(90000.0);
    manager.RepositionInAir({45.7, 0.0, 90.0, 10000.0 * kFeet, 50000.0, 250.0 * kKnot, 2.0, 0.0, 0.0, 0.0});
    // At most 18,000 steps are allowed for the reposition. The assertion after the loop tells a
    // finished reposition from one that ran out of steps.
    for (int i = 0; i < 60 * 300 && Byte(GenericBlock::kRepositionInProgress); ++i) step();
    ASSERT_EQ(Byte(GenericBlock::kRepositionInProgress), 0);
    OnGround(false);
    double worstAltitude = 0.0;
    for (int i = 0; i < 60 * 40; ++i) {
        step();
        // Of the 2400 steps the first 1500 only run, which leaves start-up and filters time to
        // settle. The last 900 are compared.
        if (i < 60 * 25) continue;
        const AirDataRecord r = AirData();
        worstAltitude = std::max(worstAltitude, std::fabs(Signal(kStdAltitude) - r.pressureAltitude));
        // An invalid signal ends the test here, because comparing its value would mean nothing.
        ASSERT_TRUE(Valid(kCas) && Valid(kMach));
        EXPECT_NEAR(Signal(kCas), r.calibratedAirspeed, 0.3);
        EXPECT_NEAR(Signal(kMach), r.mach, 0.002);
        EXPECT_NEAR(Signal(kTas), r.trueAirspeed, 0.5);
        EXPECT_NEAR(Signal(kTat), r.totalTemperature, 0.01);
    }
    EXPECT_LT(worstAltitude, 1.0) << "the standard altitude within 1 m";
    // The standby setting was given as the whole number 1013, which is taken as 1013.25. All three
    // units therefore use the standard pressure, and the two altitudes must agree.
    EXPECT_NEAR(Signal(kAltitude), Signal(kStdAltitude), 0.01) << "at 1013.25 hPa";
    // This only confirms that the aircraft stayed near its altitude with hands off, between 2748 m
    // and 3348 m, so that the comparisons were made in real flight.
    EXPECT_NEAR(AirData().pressureAltitude, 10000.0 * kFeet, 300.0);
}

TEST_F(AirDataTest, AtRestMachAndTrueAirspeedAreInvalid) {
    for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
    // 25 seconds outlast the twenty-second start-up, so a signal found invalid below is withheld
    // because of the missing airspeed and not because the unit is still starting.
    Rig().Run(25.0);
    EXPECT_TRUE(Valid(kStdAltitude) && Valid(kCas) && Valid(kTat));
    EXPECT_DOUBLE_EQ(Signal(kCas), 0.0);
    EXPECT_FALSE(Valid(kMach));
    EXPECT_FALSE(Valid(kTas));
    EXPECT_NEAR(Signal(kStdAltitude), 25.3, 0.01);
}

TEST_F(AirDataTest, BaroSettingsAreTakenInHectopascalOrInchesOfMercury) {
    // The panel gives inches of mercury in hundredths: 2992 is 29.92 inHg, times 33.865 is
    // 1013.2515, and 0.01 is added for this one setting. 3000 gets no addition and gives 1015.96.
    // The last field is what the unit's record must show, which is the setting as dialled, or 0
    // for not a number.
    struct Case {
        const char* what;
        float left;
        std::int32_t standby;
        double leftHpa, standbyHpa, leftRecord;
    } cases[] = {
        {"29.92 inHg reads as 1013.26 hPa", 2992.0f, 1013, 29.92 * 33.86535810922933 + 0.01, 1013.25, 2992.0},
        {"30.00 inHg by the factor alone", 3000.0f, 990, 30.0 * 33.86535810922933, 990.0, 3000.0},
        {"hPa as set", 1020.0f, 1020, 1020.0, 1020.0, 1020.0},
        {"no setting reads as standard", 0.0f, 0, 1013.25, 1013.25, 0.0},
        {"not a number reads as standard", std::nanf(""), -5, 1013.25, 1013.25, 0.0},
        {"far out of range is limited", 9.0e9f, 5000, 1100.0, 1100.0, 9.0e9},
    };
    for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
    for (const Case& c : cases) {
        Baro(c.left, 1013.25f, c.standby);
        Rig().Run(0.1);
        // The setting is read from the unit itself, so a tenth of a second is enough and the
        // start-up need not be over.
        EXPECT_NEAR(Rig().adirs.GetUnit(0).GetBaroUsed(), c.leftHpa, 1e-6) << c.what;
        EXPECT_NEAR(Rig().adirs.GetUnit(2).GetBaroUsed(), c.standbyHpa, 1e-6) << c.what;
        // The tolerance scales with the value because 9.0e9 has no exact float. For an expected 0
        // it shrinks to nothing, so the record must be exactly 0.
        EXPECT_NEAR(Live(0).baroSetting, c.leftRecord, 1e-3 * std::fabs(c.leftRecord)) << c.what;
    }
    // The computer's setting is on the bus once the start-up is over.
    Baro(2992.0f, 2992.0f, 1013);
    Rig().Run(21.0);
    // The bus carries the mean of the three units: two at 1013.2615 and one at 1013.25 give
    // 1013.2577.
    EXPECT_NEAR(Signal(kBaroSet), ((29.92 * 33.86535810922933 + 0.01) * 2 + 1013.25) / 3.0, 1e-6);
}

TEST_F(AirDataTest, StartUpTestsTheLightsAndKeepsTheAirDataOffTheBusForTwentySeconds) {
    Selector(0, AdirsPanelArea::kNav);
    // Both lights at ADR steps 1 to 6 and 40 to 46, the LRI unpowered for 600 ADR steps.
    auto runStartUp = [&](const char* what) {
        int lastCounter = Rig().adirs.GetUnit(0).GetStartUpCounter();
        for (int i = 0; i < 2 * 620; ++i) {
            Rig().Step();
            const Adiru& unit = Rig().adirs.GetUnit(0);
            const int counter = unit.GetStartUpCounter();
            // The simulation steps more often than the ADR counts, so the lights and the power are
            // checked once per new count.
            if (counter == lastCounter) continue;
            lastCounter = counter;
            const bool test = (counter >= 1 && counter <= 6) || (counter >= 40 && counter <= 46);
            ASSERT_EQ(Live(0).adrOffLight != 0, test) << what << ", ADR step " << counter;
            ASSERT_EQ(Live(0).adrFaultLight != 0, test) << what << ", ADR step " << counter;
            ASSERT_EQ(LriPowered(1), counter >= 600) << what << ", ADR step " << counter;
        }
    };
    runStartUp("power-up");
    // OFF to NAV restarts the start-up; ATT to NAV does not.
    Selector(0, AdirsPanelArea::kOff);
    Rig().Run(1.0);
    EXPECT_FALSE(LriPowered(1));
    Selector(0, AdirsPanelArea::kNav);
    // The unit gets a moment to notice the selector, so that the counts followed next belong to
    // the restarted run.
    Rig().Run(0.1);
    runStartUp("OFF to NAV");
    Selector(0, AdirsPanelArea::kAtt);
    Rig().Run(1.0);
    Selector(0, AdirsPanelArea::kNav);
    Rig().Run(1.0);
    // One second is far too short for a new start-up, so power at this point shows that ATT did
    // not reset the counter.
    EXPECT_TRUE(LriPowered(1));

    // One press of ADR turns it off (values still valid, LRI unpowered), a second back on.
    AdirsPanelArea* panel = GenericBlock::AreaAt<AdirsPanelArea>(block_);
    for (int press = 1; press <= 2; ++press) {
        // The button is held and then released for 0.2 s each, so that the second pass is seen as
        // a new press.
        panel->adrPushButton[0] = 1;
        Rig().Run(0.2);
        panel->adrPushButton[0] = 0;
        Rig().Run(0.2);
        const bool on = press == 2;
        EXPECT_EQ(LriPowered(1), on) << press;
        EXPECT_EQ(Live(0).adrOffLight != 0, !on) << press;
        EXPECT_EQ(Bus1().GetSourceEntry(1, kCas, 0).valid, on ? 1 : 0) << "blank while unpowered";
    }
}

// At exactly 100 kt the below-100-kt bytes are clear: the tests are strict.
TEST_F(AirDataTest, AirspeedBitsAreStrictAtOneHundredKnots) {
    const double target = 100.0 * kKnot;
    {
        KTP0001_02_AirDataComputer adc(block_, 0);
        // The input is filled in before the computer is switched to direct mode and powered. No
        // step is run in between, so the bytes checked below must be written by these calls
        // themselves.
        adc.DirectInputs().calibratedAirspeed = target;
        adc.SetDirect();
        adc.SetPowered(true);
        const std::size_t bytes = AdirsArea::kOffset + AdirsArea::kSpeedBitsAt;
        EXPECT_EQ(Byte(bytes + 0), 1) << "below 260 kt";
        EXPECT_EQ(Byte(bytes + 1), 1) << "below 280 kt";
        EXPECT_EQ(Byte(bytes + 2), 0) << "below 100 kt";
        EXPECT_EQ(Byte(bytes + 3), 0) << "below 50 kt";
        adc.SetPowered(false);
        EXPECT_EQ(Byte(bytes + 0), 0) << "unpowered, all clear";
    }
    // The unit's own bits, on either side of 100 kt by the finest step the
    // pressures allow. A step longer than the airspeed lag hands the
    // computer's CAS straight through.
    CAtmosphere atmosphere(0);
    const double ps = 101325.0;
    auto cas = [&](double total) {
        atmosphere.ComputeAirDataFromPressures(ps, total, 288.15);
        PressureAirDataRecord r;
        atmosphere.GetAirDataRecord(r);
        return r.value[PressureAirDataRecord::kCalibratedAirspeed];
    };
    // The search starts 1e-9 Pa under the computed pressure and climbs one double at a time until
    // the CAS reaches the target. Near 103,000 Pa neighbouring doubles lie about 1.5e-11 apart, so
    // this takes some 70 steps.
    double above = ps + atmosphere.ImpactPressureFromCas(target) - 1e-9;
    while (cas(above) < target) above = std::nextafter(above, 1e9);
    const double below = std::nextafter(above, 0.0);
    ASSERT_LT(cas(below), target);
    ASSERT_LT(cas(above) - target, 1e-11);

    Selector(0, AdirsPanelArea::kNav);
    Z26_Adirs adirs(block_);
    // Both calls use the same units: the first runs them for 48 s from power-up, the second goes
    // on for 1.6 s without a new start-up.
    auto fly = [&](double total, int steps) {
        Set<double>(AirDataArea::kOffset + offsetof(AirDataRecord, staticPressure), ps);
        Set<double>(AirDataArea::kOffset + offsetof(AirDataRecord, totalPressure), total);
        Set<double>(AirDataArea::kOffset + offsetof(AirDataRecord, totalTemperature), 288.15);
        for (int i = 0; i < steps; ++i) adirs.Iterate(0.2);
        return adirs.GetOutputs().adiru[0].casBelow100;
    };
    EXPECT_EQ(fly(above, 240), 0);
    // Exact equality is intended. With any remainder of the lag, the CAS could fall on the wrong
    // side of the limit and the strict test would prove nothing.
    EXPECT_EQ(adirs.GetUnit(0).GetAirDataComputer()->Outputs().calibratedAirspeed, cas(above));
    EXPECT_EQ(fly(below, 8), 1);
}

}  // namespace
