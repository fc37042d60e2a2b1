/*
 * Checks the atmosphere model against table values, against its own inverse functions and at the
 * edges of its input ranges. The first tests take the plain functions of height, pressure and
 * temperature; the next convert between true airspeed, calibrated airspeed and Mach number on both
 * sides of Mach 1. The air data tests then run the calls that fill a whole record and compare its
 * fields with those plain functions. Sea-level conditions are state of the model that shifts the
 * air data but not the standard functions, so each test builds its own CAtmosphere.
 */
#include "CAtmosphere.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// The standard atmosphere table, at its printed precision: temperature K and
// pressure hPa to 0.01, density to four significant digits, speed of sound
// m/s to 0.01.
struct IsaRow {
    // Heights are in metres. The density tolerance has its own column because the last printed
    // digit moves: 0.7361 allows 5e-5, while 0.08803 allows 5e-6.
    double h, T, pHpa, rho, rhoTol, a;
};
constexpr IsaRow kIsaTable[] = {
    {0.0, 288.15, 1013.25, 1.225, 5e-5, 340.29},
    {5000.0, 255.65, 540.20, 0.7361, 5e-5, 320.53},
    {11000.0, 216.65, 226.32, 0.3639, 5e-5, 295.07},
    {20000.0, 216.65, 54.75, 0.08803, 5e-6, 295.07},
};

TEST(IsaTable, MatchesThePublishedStandardAtmosphere) {
    CAtmosphere atm;
    for (const IsaRow& row : kIsaTable) {
        const double T = atm.GetTemperature(row.h);
        const double p = atm.GetPressure(row.h);
        EXPECT_NEAR(T, row.T, 0.005) << row.h;
        // The model works in pascals and the table in hectopascals. Half a unit of the last
        // printed digit, 0.005 hPa, is 0.5 Pa.
        EXPECT_NEAR(p / 100.0, row.pHpa, 0.005) << row.h;
        EXPECT_NEAR(atm.Density(T, p), row.rho, row.rhoTol) << row.h;
        EXPECT_NEAR(atm.SpeedOfSound(T), row.a, 0.005) << row.h;
    }
}

TEST(IsaTable, LayersMeetAtTheTropopause) {
    CAtmosphere atm;
    EXPECT_DOUBLE_EQ(atm.GetTemperature(11000.0), 216.65);
    EXPECT_DOUBLE_EQ(atm.GetTemperature(10999.9), 288.15 - 0.0065 * 10999.9);
    EXPECT_DOUBLE_EQ(atm.GetTemperature(30000.0), 216.65);
    EXPECT_DOUBLE_EQ(atm.GetTemperature(-500.0), 288.15 + 0.0065 * 500.0);
    EXPECT_DOUBLE_EQ(atm.GetPressure(0.0), 101325.0);
    // The height of 11000 m already belongs to the upper layer, so the result is that layer's base
    // pressure exactly. The lower law ends about 0.5 Pa higher, which is why the value just below
    // is tested apart.
    EXPECT_DOUBLE_EQ(atm.GetPressure(11000.0), 22631.7);
    EXPECT_DOUBLE_EQ(atm.GetPressureAltitude(101325.0), 0.0);
    EXPECT_DOUBLE_EQ(atm.GetPressureAltitude(22631.7), 11000.0);
    // The troposphere law gives about 22632.2 Pa just below the tropopause.
    EXPECT_NEAR(atm.GetPressure(10999.999), 22632.2, 0.1);
}

TEST(IsaTable, PressureAltitudeInvertsPressure) {
    CAtmosphere atm;
    // Steps of 250 m are exact in a double, so the loop lands on 11000 m itself and on 20000 m,
    // and tests the inverse in both layers and at their boundary.
    for (double h = -1000.0; h <= 20000.0; h += 250.0)
        EXPECT_NEAR(atm.GetPressureAltitude(atm.GetPressure(h)), h, 1e-6) << h;
    EXPECT_DOUBLE_EQ(atm.GetPressureAltitudeOf(54019.9), atm.GetPressureAltitude(54019.9));
}

// Down to the smallest pressures a double holds (subnormal ones included),
// each positive pressure has a finite height, higher for a lower pressure,
// with no step where the law changes its way of taking the logarithm.
TEST(IsaTable, EveryPositivePressureHasAFiniteAltitude) {
    CAtmosphere atm;
    // The list must stay in falling order, because the loop expects each height to exceed the one
    // before. The two values around 22631.7 * DBL_MIN lie where the ratio to the tropopause
    // pressure turns subnormal. For 1.26e-321 that ratio would underflow to zero, and its
    // logarithm would be infinite.
    const double pressures[] = {1.0, 1.0e-300, 22631.7 * DBL_MIN * 1.0000001, 22631.7 * DBL_MIN * 0.9999999,
                                DBL_MIN, 1.26e-321, std::numeric_limits<double>::denorm_min()};
    double last = atm.GetPressureAltitude(10.0);
    for (double p : pressures) {
        const double h = atm.GetPressureAltitude(p);
        EXPECT_TRUE(std::isfinite(h)) << p;
        EXPECT_GT(h, last) << p;
        last = h;
    }
    // The two pressures differ by 2 parts in ten million. With a scale height of about 6340 m that
    // is only some millimetres of height, so a difference near 1 m would mean the two ways of
    // taking the logarithm disagree.
    EXPECT_NEAR(atm.GetPressureAltitude(22631.7 * DBL_MIN * 1.0000001),
                atm.GetPressureAltitude(22631.7 * DBL_MIN * 0.9999999), 1.0);
    // The logarithm of 22631.7 over the smallest double is about 754, which puts the height near
    // 4.8e6 m.
    EXPECT_LT(atm.GetPressureAltitude(std::numeric_limits<double>::denorm_min()), 5.0e6);
}

TEST(GasLaws, InvalidInputsGiveMinusOne) {
    CAtmosphere atm;
    // The value -1 marks an invalid input and is not a speed, so callers have to test for it
    // before they compute with the result.
    EXPECT_DOUBLE_EQ(atm.SpeedOfSound(0.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.SpeedOfSound(-10.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.Density(288.15, 0.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.Density(-1.0, 101325.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.Pressure(0.0, 1.225), -1.0);
    EXPECT_DOUBLE_EQ(atm.GetPressureAltitude(0.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.GetPressureAltitude(-5.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.MachFromPressures(0.0, 100.0), -1.0);
    // Zero impact pressure is valid and means Mach 0; only the static pressure has to be positive
    // here.
    EXPECT_DOUBLE_EQ(atm.MachFromPressures(50000.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(atm.StaticFromTotalTemperature(0.0, 0.5), -1.0);
    EXPECT_DOUBLE_EQ(atm.TotalFromStaticTemperature(-1.0, 0.5, 1.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.CasFromImpactPressure(-1.0), -1.0);
    // Static pressure at height 0 is 101325 Pa, so a total pressure of 100000 Pa lies below it and
    // no speed fits.
    EXPECT_DOUBLE_EQ(atm.IncompressibleTasFromTotalPressure(100000.0, 0.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.IncompressibleTasFromDynamicPressure(-1.0, 0.0), -1.0);
    EXPECT_DOUBLE_EQ(atm.SubsonicSpeedFromImpactPressure(-50000.0, 101325.0, 1.225), -1.0);
    EXPECT_NEAR(atm.Pressure(288.15, 1.225), 101325.0, 20.0);
    EXPECT_NEAR(atm.IncompressibleTasFromDynamicPressure(0.5 * 1.225 * 100.0 * 100.0, 0.0), 100.0, 1e-3);
}

TEST(GasLaws, StandingStillIsAZeroSpeed) {
    // No impact pressure is no speed, not an invalid one.
    CAtmosphere atm;
    EXPECT_DOUBLE_EQ(atm.CasFromImpactPressure(0.0), 0.0);
    for (double h : {0.0, 5000.0, 12000.0}) {
        EXPECT_DOUBLE_EQ(atm.TasToCas(0.0, h), 0.0) << h;
        EXPECT_DOUBLE_EQ(atm.CasToTas(0.0, h), 0.0) << h;
    }
}

TEST(SpeedConversions, RoundTripSubsonic) {
    CAtmosphere atm;
    for (double h : {0.0, 3000.0, 11000.0, 13000.0}) {
        // The fastest case, 250 m/s at a speed of sound of about 295 m/s, is Mach 0.85. The speeds
        // have to stay below Mach 1, because TasToCas keeps the subsonic law and the round trip
        // would not close above it.
        for (double tas : {30.0, 150.0, 250.0}) {
            const double cas = atm.TasToCas(tas, h);
            EXPECT_NEAR(atm.CasToTas(cas, h), tas, 1e-6) << h << " " << tas;
            EXPECT_NEAR(atm.MachToTas(atm.TasToMach(tas, h), h), tas, 1e-9);
        }
        for (double mach : {0.3, 0.8}) {
            EXPECT_NEAR(atm.CasToTas(atm.MachToCas(mach, h), h), atm.MachToTas(mach, h), 1e-6);
            EXPECT_NEAR(atm.TasToMach(atm.MachToTas(mach, h), h), mach, 1e-12);
        }
    }
    // CAS equals TAS at sea level (within the density's rounding) and falls below it aloft.
    EXPECT_NEAR(atm.TasToCas(100.0, 0.0), 100.0, 1e-3);
    // The density ratio at 10 km is about 0.34, and 200 m/s times its square root is about 116
    // m/s. Compressibility raises the calibrated airspeed to about 121, under the limit of 130.
    EXPECT_LT(atm.TasToCas(200.0, 10000.0), 200.0 * 0.65);
}

TEST(SpeedConversions, SupersonicPitotLaw) {
    CAtmosphere atm;
    // At Mach 1 the Rayleigh law meets the subsonic one: 1.2^3.5 - 1 = 0.892929.
    EXPECT_NEAR(atm.SupersonicImpactPressure(1.0, 50000.0), 0.892929 * 50000.0, 0.05);
    // CAS at or above a0 takes the Rayleigh law for its impact pressure.
    const double qc = atm.ImpactPressureFromCas(400.0);
    EXPECT_DOUBLE_EQ(qc, atm.SupersonicImpactPressure(400.0 / 340.29, 101325.0));
    // At sea level the Mach number found is again 400 / 340.29, about 1.175. It is multiplied by
    // the computed speed of sound, not by the rounded 340.29, hence the ratio in the expected
    // value.
    EXPECT_NEAR(atm.CasToTas(400.0, 0.0), 400.0 * atm.SpeedOfSound(288.15) / 340.29, 0.05);
}

TEST(SpeedConversions, HighAltitudeSupersonicBelowA0) {
    // At 15 km a CAS of 250 m/s is above Mach 1: the iteration finds the Mach
    // whose Rayleigh impact pressure matches.
    CAtmosphere atm;
    const double h = 15000.0;
    const double p = atm.GetPressure(h);
    const double qc = atm.ImpactPressureFromCas(250.0);
    // Makes sure the case really is supersonic: the impact pressure is about 43.7 kPa, while Mach
    // 1 at this height needs only about 10.8 kPa.
    ASSERT_GT(qc, atm.SupersonicImpactPressure(1.0, p));
    const double a = atm.SpeedOfSound(atm.GetTemperature(h));
    const double tas = atm.CasToTas(250.0, h);
    EXPECT_GT(tas / a, 1.0);
    // The iteration stops at a finite accuracy; 30 Pa is less than 0.1 % of the impact pressure.
    EXPECT_NEAR(atm.SupersonicImpactPressure(tas / a, p), qc, 30.0);
    // The reverse conversion keeps the subsonic law, so it does not return 250.
    EXPECT_GT(std::fabs(atm.TasToCas(tas, h) - 250.0), 1.0);
}

TEST(AirData, StandardDayAtConstruction) {
    CAtmosphere atm;
    AirDataRecord r;
    // No update comes before the copy, so this reads what the constructor left in the record.
    atm.CopyAirDataRecord(r);
    EXPECT_DOUBLE_EQ(r.staticPressure, 101325.0);
    EXPECT_DOUBLE_EQ(r.staticTemperature, 288.15);
    EXPECT_NEAR(r.staticTemperatureC, 15.0, 1e-12);
    EXPECT_NEAR(r.density, 1.225, 1e-4);
    EXPECT_NEAR(r.speedOfSound, 340.29, 0.005);
    EXPECT_DOUBLE_EQ(r.trueAirspeed, 0.0);
    EXPECT_DOUBLE_EQ(r.calibratedAirspeed, 0.0);
    EXPECT_DOUBLE_EQ(r.impactPressure, 0.0);
    EXPECT_DOUBLE_EQ(r.pressureAltitude, 0.0);
}

TEST(AirData, UpdateFillsAConsistentRecord) {
    CAtmosphere atm;
    const AirDataRecord& r = atm.GetStandardAirDataRecord(3000.0, 150.0);
    const double T = atm.GetTemperature(3000.0);
    EXPECT_NEAR(r.pressureAltitude, 3000.0, 1e-6);
    EXPECT_NEAR(r.mach, 150.0 / atm.SpeedOfSound(T), 1e-12);
    EXPECT_NEAR(r.calibratedAirspeed, atm.TasToCas(150.0, 3000.0), 1e-6);
    EXPECT_NEAR(r.totalPressure, r.staticPressure + r.impactPressure, 1e-9);
    // The factor 0.2 is (1.4 - 1) / 2, from the ratio of specific heats of air.
    EXPECT_NEAR(r.totalTemperature, T * (1.0 + 0.2 * r.mach * r.mach), 1e-9);
    EXPECT_NEAR(r.equivalentAirspeed, 150.0 * std::sqrt(r.densityRatio), 1e-9);
    EXPECT_NEAR(r.dynamicPressure, 0.5 * r.density * 150.0 * 150.0, 1e-6);
    EXPECT_NEAR(r.totalTemperatureC, r.totalTemperature - 273.15, 1e-12);
}

TEST(AirData, SupersonicUpdateUsesTheRayleighLaw) {
    CAtmosphere atm;
    const AirDataRecord& r = atm.GetStandardAirDataRecord(0.0, 400.0);
    ASSERT_GT(r.mach, 1.0);
    EXPECT_DOUBLE_EQ(r.impactPressure, atm.SupersonicImpactPressure(r.mach, r.staticPressure));
    // The Rayleigh pressure has to be inverted with the Rayleigh law as well. The subsonic inverse
    // would miss by far more than 0.05 m/s.
    EXPECT_NEAR(r.calibratedAirspeed, 400.0 * 340.29 / r.speedOfSound, 0.05);
}

TEST(AirData, GetAirDataClampsItsInputs) {
    CAtmosphere atm;
    AirDataRecord high, top;
    // Inputs out of range are moved to the nearest limit and not refused: 20000 m gives the same
    // air as 15000 m, and speeds are held between 0 and 700 m/s. The lower height limit of -1000 m
    // is tested through UpdateAirDataRecord.
    atm.GetAirData(20000.0, 100.0, high);
    atm.GetAirData(15000.0, 100.0, top);
    EXPECT_DOUBLE_EQ(high.staticPressure, top.staticPressure);
    EXPECT_NEAR(high.pressureAltitude, 15000.0, 1e-6);
    AirDataRecord still;
    atm.GetAirData(0.0, -20.0, still);
    EXPECT_DOUBLE_EQ(still.trueAirspeed, 0.0);
    AirDataRecord fast;
    atm.GetAirData(0.0, 900.0, fast);
    EXPECT_DOUBLE_EQ(fast.trueAirspeed, 700.0);
    atm.UpdateAirDataRecord(-3000.0, 50.0);
    AirDataRecord low;
    atm.CopyAirDataRecord(low);
    EXPECT_NEAR(low.pressureAltitude, -1000.0, 1e-6);
}

TEST(AirData, NonStandardSeaLevel) {
    CAtmosphere atm;
    atm.SetSeaLevelConditions(100000.0, 298.15);
    AirDataRecord r;
    atm.GetAirData(0.0, 0.0, r);
    // The pressure is 1325 Pa below standard, and near sea level it falls by about 12 Pa per
    // metre, which gives some 111 m.
    EXPECT_NEAR(r.pressureAltitude, 111.0, 1.0);
    EXPECT_NEAR(r.pressureAltitude, atm.GetPressureAltitude(100000.0), 1e-9);
    // The day is 10 K warmer than standard, and that offset is added at the pressure altitude, not
    // at the geometric height of 0: 287.43 + 10 = 297.43 K, not 298.15 K.
    EXPECT_NEAR(r.staticTemperature, atm.GetTemperature(r.pressureAltitude) + 10.0, 1e-9);
    // The standard functions ignore the sea-level conditions.
    EXPECT_DOUBLE_EQ(atm.GetPressure(0.0), 101325.0);
}

TEST(AirData, SeaLevelAndReferenceConditionsAreLimited) {
    CAtmosphere atm;
    // Pressure is held between 95000 and 105000 Pa and temperature between 233.15 and 313.15 K,
    // which is -40 to +40 degrees Celsius.
    atm.SetSeaLevelConditions(90000.0, 200.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelPressure(), 95000.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelTemperature(), 233.15);
    atm.SetSeaLevelConditions(110000.0, 400.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelPressure(), 105000.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelTemperature(), 313.15);
    atm.SetReferenceConditions(200000.0, 100.0);
    EXPECT_DOUBLE_EQ(atm.GetReferencePressure(), 105000.0);
    EXPECT_DOUBLE_EQ(atm.GetReferenceTemperature(), 233.15);
}

TEST(AirData, FromPressures) {
    CAtmosphere atm;
    const double h = 3000.0, tas = 150.0;
    const double ps = atm.GetPressure(h);
    const double T = atm.GetTemperature(h);
    // Builds the pressures and total temperature that a flight at a known height and speed would
    // measure, so that the computation from pressures has to return that same state.
    const double qc = atm.ImpactPressure(tas, ps, atm.Density(T, ps));
    const double mach = tas / atm.SpeedOfSound(T);
    atm.ComputeAirDataFromPressures(ps, ps + qc, atm.TotalFromStaticTemperature(T, mach, 1.0));
    PressureAirDataRecord r;
    atm.GetAirDataRecord(r);
    EXPECT_NEAR(r.value[PressureAirDataRecord::kPressureAltitude], h, 1e-6);
    EXPECT_NEAR(r.value[PressureAirDataRecord::kTrueAirspeed], tas, 1e-6);
    EXPECT_NEAR(r.value[PressureAirDataRecord::kMach], mach, 1e-9);
    EXPECT_NEAR(r.value[PressureAirDataRecord::kStaticTemperature], T, 1e-9);
    EXPECT_NEAR(r.value[PressureAirDataRecord::kCalibratedAirspeed], atm.TasToCas(tas, h), 1e-6);
    for (int unused : {0, 1, 2, 5, 7}) EXPECT_DOUBLE_EQ(r.value[unused], 0.0);

    // Total below static pressure: no impact pressure.
    atm.ComputeAirDataFromPressures(ps, ps - 500.0, 270.0);
    atm.GetAirDataRecord(r);
    EXPECT_DOUBLE_EQ(r.value[PressureAirDataRecord::kMach], 0.0);
    EXPECT_DOUBLE_EQ(r.value[PressureAirDataRecord::kCalibratedAirspeed], 0.0);
    EXPECT_DOUBLE_EQ(r.value[PressureAirDataRecord::kTrueAirspeed], 0.0);
    // With the Mach number at zero there is no heating by the flow, so static temperature equals
    // the total temperature passed in. The negative pressure difference counts as zero here and
    // does not give -1.
    EXPECT_DOUBLE_EQ(r.value[PressureAirDataRecord::kStaticTemperature], 270.0);
}

TEST(AtmosphereConstructors, ConstantRecord) {
    AtmosphereConstants standard{1.4, 101325.0, 1.225, 288.15, 287.05, -0.0065, 0, 0, 340.29, 216.65, 11000.0, 22631.7};
    CAtmosphere fromRecord(standard);
    CAtmosphere reference(0);
    // The heights lie in both layers, so the constants of each are compared.
    for (double h : {0.0, 7000.0, 18000.0})
        EXPECT_DOUBLE_EQ(fromRecord.GetPressure(h), reference.GetPressure(h)) << h;

    // T0 is a constant of the temperature law itself, so GetTemperature follows it, and the
    // sea-level temperature starts from it too.
    AtmosphereConstants warm = standard;
    warm.T0 = 298.15;
    CAtmosphere warmDay(warm);
    EXPECT_DOUBLE_EQ(warmDay.GetTemperature(0.0), 298.15);
    EXPECT_DOUBLE_EQ(warmDay.GetSeaLevelTemperature(), 298.15);
}

}  // namespace
