/*
 * Feeds the air data computer probe pressures and temperatures built from a known flight state and
 * checks that it recovers that state. ProbesAt turns altitude and true airspeed into one input
 * record through CAtmosphere, which also supplies the expected values. Calibrated airspeed and
 * vertical speed depend on earlier updates, so the tests either run until the start transient has
 * faded or check the value after a counted number of steps. The last test bypasses the probes with
 * values set directly.
 */
#include "ADC.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CAtmosphere.h"

namespace {

// Probe inputs of an aircraft at altitude h and true airspeed tas.
ADC_In ProbesAt(const CAtmosphere& atm, double h, double tas, double dt, double baro = 101325.0) {
    const double ps = atm.GetPressure(h);
    const double T = atm.GetTemperature(h);
    const double qc = atm.ImpactPressure(tas, ps, atm.Density(T, ps));
    const double mach = tas / atm.SpeedOfSound(T);
    // The fields are filled by position, so reordering ADC_In could still compile with the wrong
    // values; total pressure is static plus impact pressure.
    return ADC_In{dt, ps, ps + qc, atm.TotalFromStaticTemperature(T, mach, 1.0), 1.0, baro};
}

TEST(ADCTest, OutputsZeroAtConstruction) {
    ADC adc;
    const ADC_Out& out = adc.Outputs();
    EXPECT_DOUBLE_EQ(out.pressureAltitude, 0.0);
    EXPECT_DOUBLE_EQ(out.calibratedAirspeed, 0.0);
    EXPECT_DOUBLE_EQ(out.altitudeRate, 0.0);
}

TEST(ADCTest, SteadyFlightSettlesOnTheAirData) {
    CAtmosphere atm;
    ADC adc;
    const double h = 4000.0, tas = 180.0, dt = 0.05;
    // 400 steps of 0.05 s make 20 s, enough for the airspeed lag and the jump from 0 to 4000 m to
    // fade below the tolerances.
    for (int n = 0; n < 400; ++n) adc.Update(ProbesAt(atm, h, tas, dt));
    ADC_Out out;
    adc.GetOutputs(out);
    const double T = atm.GetTemperature(h);
    EXPECT_NEAR(out.pressureAltitude, h, 1e-6);
    EXPECT_NEAR(out.baroAltitude, h, 1e-6);
    EXPECT_NEAR(out.calibratedAirspeed, atm.TasToCas(tas, h), 1e-6);
    EXPECT_NEAR(out.trueAirspeed, tas, 1e-3);
    EXPECT_NEAR(out.mach, tas / atm.SpeedOfSound(T), 1e-9);
    EXPECT_NEAR(out.staticTemperature, T - 273.15, 1e-9);
    EXPECT_NEAR(out.verticalSpeed, 0.0, 1e-3);
    EXPECT_DOUBLE_EQ(out.altitudeRate, out.verticalSpeed);
}

TEST(ADCTest, CalibratedAirspeedThroughTheLag) {
    CAtmosphere atm;
    ADC adc;
    const double target = atm.TasToCas(100.0, 0.0);
    adc.Update(ProbesAt(atm, 0.0, 100.0, 0.1));
    // Each 0.1 s step closes a third of the remaining gap: 1/3 of the target after the first, 1 -
    // (2/3)^2 = 5/9 after the second.
    EXPECT_NEAR(adc.Outputs().calibratedAirspeed, target * 0.1 / 0.3, 1e-6);
    adc.Update(ProbesAt(atm, 0.0, 100.0, 0.1));
    EXPECT_NEAR(adc.Outputs().calibratedAirspeed, target * (1.0 - std::pow(2.0 / 3.0, 2)), 1e-6);
}

TEST(ADCTest, NoImpactPressureNeverPublishesANegativeAirspeed) {
    CAtmosphere atm;
    ADC adc;
    const double ps = atm.GetPressure(1000.0);
    for (int n = 0; n < 100; ++n) {
        // Total pressure 300 Pa below static makes the impact pressure negative, which must read
        // as no airspeed on every step.
        adc.Update(ADC_In{0.02, ps, ps - 300.0, 280.0, 1.0, 101325.0});
        ASSERT_GE(adc.Outputs().calibratedAirspeed, 0.0) << n;
    }
    EXPECT_DOUBLE_EQ(adc.Outputs().mach, 0.0);
    EXPECT_DOUBLE_EQ(adc.Outputs().trueAirspeed, 0.0);
    // After flight, the airspeed decays toward 0 and stays there.
    for (int n = 0; n < 100; ++n) adc.Update(ProbesAt(atm, 1000.0, 120.0, 0.02));
    for (int n = 0; n < 200; ++n) adc.Update(ADC_In{0.02, ps, ps, 280.0, 1.0, 101325.0});
    EXPECT_GE(adc.Outputs().calibratedAirspeed, 0.0);
    EXPECT_LT(adc.Outputs().calibratedAirspeed, 1e-3);
}

TEST(ADCTest, InvalidTemperatureGivesNoTrueAirspeed) {
    CAtmosphere atm;
    ADC adc;
    ADC_In in = ProbesAt(atm, 1000.0, 120.0, 0.02);
    // The pressures still describe 120 m/s; only the temperature is unusable, so true airspeed
    // must be 0 and static temperature must not become infinite or NaN.
    in.totalTemperature = 0.0;
    adc.Update(in);
    EXPECT_DOUBLE_EQ(adc.Outputs().trueAirspeed, 0.0);
    EXPECT_TRUE(std::isfinite(adc.Outputs().staticTemperature));
}

TEST(ADCTest, BaroCorrection) {
    CAtmosphere atm;
    ADC adc;
    adc.Update(ProbesAt(atm, 2000.0, 100.0, 0.02, 101325.0));
    EXPECT_DOUBLE_EQ(adc.Outputs().baroAltitude, adc.Outputs().pressureAltitude);
    adc.Update(ProbesAt(atm, 2000.0, 100.0, 0.02, 100000.0));
    // 100000 Pa lies about 111 m up in the standard atmosphere, so 2000 m reads about 1889 m; a
    // setting above 101325 Pa raises the reading instead.
    EXPECT_NEAR(adc.Outputs().baroAltitude, 2000.0 - atm.GetPressureAltitude(100000.0), 1e-6);
    adc.Update(ProbesAt(atm, 2000.0, 100.0, 0.02, 102000.0));
    EXPECT_GT(adc.Outputs().baroAltitude, 2000.0);
}

TEST(ADCTest, SteadyClimbGivesItsVerticalSpeed) {
    CAtmosphere atm;
    ADC adc;
    const double dt = 1.0 / 60.0;
    double h = 1000.0;
    adc.Update(ProbesAt(atm, h, 150.0, dt));
    adc.Reset();
    // 1200 steps of 1/60 s climb 100 m in 20 s, and the rate settles at 5 * (1 - 1/60), about
    // 4.917 m/s.
    for (int n = 0; n < 1200; ++n) {
        h += 5.0 * dt;
        adc.Update(ProbesAt(atm, h, 150.0, dt));
    }
    // The Euler washout settles at (1 - dt/T2) of the rate.
    EXPECT_NEAR(adc.Outputs().verticalSpeed, 5.0 * (1.0 - dt), 1e-4);
    EXPECT_DOUBLE_EQ(adc.Outputs().altitudeRate, adc.Outputs().verticalSpeed);
}

TEST(ADCTest, DirectModePassesValuesThrough) {
    CAtmosphere atm;
    ADC adc;
    adc.Update(ProbesAt(atm, 500.0, 90.0, 0.02));
    // SetDirect leaves true airspeed alone, so the value from the probes is kept here for the
    // comparison at the end.
    const double tas = adc.Outputs().trueAirspeed;
    adc.DirectInputs() = ADC_Direct{3000.0, 120.0, 275.0, 0.0, -5.0, 0.4, 2.5};
    adc.SetDirect();
    const ADC_Out& out = adc.Outputs();
    EXPECT_DOUBLE_EQ(out.pressureAltitude, 3000.0);
    EXPECT_DOUBLE_EQ(out.baroAltitude, 3000.0);
    EXPECT_DOUBLE_EQ(out.calibratedAirspeed, 120.0);
    EXPECT_DOUBLE_EQ(out.totalTemperature, 275.0);
    EXPECT_DOUBLE_EQ(out.staticTemperature, -5.0);
    EXPECT_DOUBLE_EQ(out.mach, 0.4);
    EXPECT_DOUBLE_EQ(out.verticalSpeed, 2.5);
    EXPECT_DOUBLE_EQ(out.altitudeRate, 2.5);
    EXPECT_DOUBLE_EQ(out.trueAirspeed, tas);
}

}  // namespace
