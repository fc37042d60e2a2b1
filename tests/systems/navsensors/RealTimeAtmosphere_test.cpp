/*
 * Drives the atmosphere model through a zeroed memory block, the way the simulation feeds it:
 * flight values and sea-level settings are written at their offsets, Iterate is called, and the
 * published air-data record is read back. Construction starts from the standard day whatever the
 * settings say. After that the sea-level values creep towards the settings on every 11th call,
 * unless a reposition applies them at once. Several expected numbers therefore depend on the exact
 * count of calls.
 */
#include "FlightModelOutputArea.h"
#include "RealTimeAtmosphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AirDataArea.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "StartupIdentSlot.h"
#include "WeatherOutputArea.h"

namespace {

// Owns the bytes the model works on, so it must outlive the model; each test declares it first for
// that reason.
struct Block {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(GenericBlock::kSize, 0);
    void* data() { return bytes.data(); }
    // Copies the record out, so a result taken before a later Iterate does not change with it.
    AirDataRecord Record() {
        AirDataRecord r;
        std::memcpy(&r, bytes.data() + AirDataArea::kOffset, sizeof(r));
        return r;
    }
    void Fly(double altitude, double tas) {
        SetField<double>(data(), 42608, altitude);
        SetField<double>(data(), flight_model_out::kPubTrueAirspeed, tas);
    }
    void SeaLevel(double p, double T) {
        SetField<double>(data(), weather_out::kEnvPO, p);
        SetField<double>(data(), weather_out::kEnvTO, T);
    }
};

TEST(RealTimeAtmosphereTest, PublishesStandardDayAtConstruction) {
    Block block;
    RealTimeAtmosphere atm(block.data());
    const AirDataRecord r = block.Record();
    EXPECT_DOUBLE_EQ(r.staticPressure, 101325.0);
    EXPECT_DOUBLE_EQ(r.staticTemperature, 288.15);
    EXPECT_DOUBLE_EQ(r.trueAirspeed, 0.0);
    EXPECT_EQ(atm.GetCallCounter(), 0);
    const StartupIdentSlot* slot = StartupIdentSlot::At(block.data(), 1);
    EXPECT_STREQ(slot->modelName, "RealTimeAtmosphere");
    EXPECT_STREQ(slot->version, "Version 1.0");
    EXPECT_STREQ(slot->messageText, "For KT-P-0001-03");
}

TEST(RealTimeAtmosphereTest, PublishesAirDataOfTheFlyingAircraft) {
    Block block;
    block.SeaLevel(101325.0, 288.15);
    RealTimeAtmosphere atm(block.data());
    block.Fly(3000.0, 150.0);
    atm.Iterate();
    const AirDataRecord r = block.Record();
    // At standard sea level the pressure altitude equals the altitude flown, and a default
    // atmosphere can serve as the reference for the calibrated airspeed.
    CAtmosphere reference;
    EXPECT_NEAR(r.pressureAltitude, 3000.0, 1e-6);
    EXPECT_DOUBLE_EQ(r.trueAirspeed, 150.0);
    EXPECT_NEAR(r.calibratedAirspeed, reference.TasToCas(150.0, 3000.0), 1e-6);
    // The single fields read by offset must agree with the copied record, which ties the named
    // offsets to the record's layout.
    EXPECT_DOUBLE_EQ(GetField<double>(block.data(), AirDataArea::kTrueAirspeed), 150.0);
    EXPECT_DOUBLE_EQ(GetField<double>(block.data(), AirDataArea::kMach), r.mach);
    EXPECT_DOUBLE_EQ(GetField<double>(block.data(), AirDataArea::kDensity), r.density);
    // Inputs are limited as the atmosphere limits them.
    block.Fly(20000.0, 900.0);
    atm.Iterate();
    EXPECT_NEAR(block.Record().pressureAltitude, 15000.0, 1e-6);
    EXPECT_DOUBLE_EQ(block.Record().trueAirspeed, 700.0);
}

TEST(RealTimeAtmosphereTest, SeaLevelFollowsTheInstructorThroughTheLag) {
    Block block;
    block.SeaLevel(101325.0, 288.15);
    RealTimeAtmosphere atm(block.data());
    // Changed only after construction, so the lag starts at 101325 with -1325 Pa to go; its first
    // step is 1 % of that, -13.25 Pa.
    block.SeaLevel(100000.0, 288.15);
    for (int n = 1; n <= 10; ++n) atm.Iterate();
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelPressure(), 101325.0);
    atm.Iterate();  // every 11th call: 1 % of the remaining difference
    EXPECT_NEAR(atm.GetSeaLevelPressure(), 101325.0 - 13.25, 1e-9);
    EXPECT_EQ(atm.GetCallCounter(), 0);
    // 99 more rounds of 11 make 100 lag steps in all. The difference shrinks by 0.99 each time, to
    // about 485 Pa, so the pressure ends near 100485.
    for (int n = 0; n < 11 * 99; ++n) atm.Iterate();
    EXPECT_NEAR(atm.GetSeaLevelPressure(), 100000.0 + 1325.0 * std::pow(0.99, 100), 1e-6);
}

TEST(RealTimeAtmosphereTest, RepositionAppliesTheSettingsAtOnce) {
    Block block;
    block.SeaLevel(101325.0, 288.15);
    RealTimeAtmosphere atm(block.data());
    block.SeaLevel(99000.0, 298.15);
    SetField<std::uint8_t>(block.data(), GenericBlock::kRepositionInProgress, 1);
    atm.Iterate();
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelPressure(), 99000.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelTemperature(), 298.15);
    // The block's altitude is still 0, so the static pressure there is the sea-level pressure
    // itself.
    EXPECT_NEAR(block.Record().pressureAltitude, atm.GetPressureAltitude(99000.0), 1e-6);
    // The instructor's values are limited by the atmosphere.
    block.SeaLevel(80000.0, 400.0);
    // The reposition flag is still set, so one call is enough to show the limits: 80000 becomes
    // 95000 and 400 becomes 313.15.
    atm.Iterate();
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelPressure(), 95000.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelTemperature(), 313.15);
}

TEST(RealTimeAtmosphereTest, SettingsAndFlightValuesThatAreNotNumbersDoNotStick) {
    Block block;
    block.SeaLevel(100000.0, 280.0);
    RealTimeAtmosphere atm(block.data());
    // The model starts at the standard day, so a reposition is used to bring it to 100000 and 280
    // without waiting for the lag.
    SetField<std::uint8_t>(block.data(), GenericBlock::kRepositionInProgress, 1);
    atm.Iterate();
    SetField<std::uint8_t>(block.data(), GenericBlock::kRepositionInProgress, 0);
    block.SeaLevel(std::nan(""), INFINITY);
    block.Fly(std::nan(""), -INFINITY);
    // 110 calls hold ten lag steps; a single NaN let into the lag would stay in it for good.
    for (int n = 0; n < 11 * 10; ++n) atm.Iterate();
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelPressure(), 100000.0);
    EXPECT_DOUBLE_EQ(atm.GetSeaLevelTemperature(), 280.0);
    EXPECT_NEAR(block.Record().pressureAltitude, atm.GetPressureAltitude(100000.0), 1e-6) << "at altitude 0";
    EXPECT_DOUBLE_EQ(block.Record().trueAirspeed, 0.0);
    // Numbers again: the lags go on from where they were.
    block.SeaLevel(101325.0, 288.15);
    // Any 11 calls in a row contain exactly one lag step, wherever the counter stood: 1 % of 1325
    // is 13.25.
    for (int n = 0; n < 11; ++n) atm.Iterate();
    EXPECT_NEAR(atm.GetSeaLevelPressure(), 100000.0 + 13.25, 1e-9);
}

}  // namespace
