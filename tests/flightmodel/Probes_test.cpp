/*
 * Flies the pitot-static and temperature probe models at chosen heights and true airspeeds and
 * compares their records with a separately computed standard atmosphere. Fly writes the inputs
 * into the shared block, steps the atmosphere and then the probes, and the tests read the results
 * from area_. StandardAir supplies the expected pressures and temperatures, which hold only while
 * the block carries the sea level values set in SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AeroBlock.h"
#include "FlightModelOutputArea.h"
#include "PitotStatic.h"
#include "ProbeRecords.h"
#include "RealTimeAtmosphere.h"
#include "Tat.h"
#include "WeatherOutputArea.h"

namespace {

constexpr double kKnots = 0.5144456333854638;
constexpr std::size_t kRecordAltitude = 42608;
constexpr std::size_t kCaptainPitotFrozen = 144336;

// The standard atmosphere below 11 km, written out here independently.
struct Isa {
    double p, T, pt, tat;
};
// Takes metres and metres per second. At 3048 m and 150 m/s, T is 268.34 K and the speed of sound
// about 328.4 m/s, so M is about 0.457 and the total temperature about 279.5 K.
Isa StandardAir(double h, double tas) {
    const double T = 288.15 - 0.0065 * h;
    const double p = 101325.0 * std::pow(T / 288.15, 5.25588);
    const double M = tas / std::sqrt(1.4 * 287.05287 * T);
    return {p, T, p * std::pow(1.0 + 0.2 * M * M, 3.5), T * (1.0 + 0.2 * M * M)};
}

class ProbesTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        // These are the sea level values built into StandardAir; other values here would shift the
        // models away from the expected figures.
        SetD(weather_out::kEnvPO, 101325.0);
        SetD(weather_out::kEnvTO, 288.15);
        atmosphere_ = std::make_unique<RealTimeAtmosphere>(block_);
        for (int i = 0; i < 3; ++i) pitot_[i] = std::make_unique<PitotStatic>(i, block_, &area_);
        for (int i = 0; i < 2; ++i) tat_[i] = std::make_unique<Tat>(i, block_, &area_);
    }
    void Fly(double h, double tas, std::uint8_t heat = 1) {
        SetD(kRecordAltitude, h);
        SetD(flight_model_out::kPubTrueAirspeed, tas);
        // The atmosphere goes first so that one call is enough for the probes to show the new
        // height and speed, which the tests rely on.
        atmosphere_->Iterate();
        for (auto& p : pitot_) p->Iterate(0, heat, 1.0 / 60.0);
        for (auto& t : tat_) t->Iterate(heat, 1.0 / 60.0);
    }

    // Starts out zeroed, which the check on the unused third temperature record needs. It is
    // declared before the probes that are given its address, so it is destroyed after them.
    ProbeDataArea area_{};
    std::unique_ptr<RealTimeAtmosphere> atmosphere_;
    std::unique_ptr<PitotStatic> pitot_[3];
    std::unique_ptr<Tat> tat_[2];
};

TEST_F(ProbesTest, PressuresAndTemperatureFollowTheAtmosphereAndTheSpeed) {
    struct Case {
        double h, tas;
    } cases[] = {{0.0, 0.0}, {0.0, 80.0}, {3048.0, 150.0}, {9000.0, 230.0}};
    for (const Case& c : cases) {
        Fly(c.h, c.tas);
        const Isa air = StandardAir(c.h, c.tas);
        for (int i = 0; i < 3; ++i) {
            // The tolerance is relative: 2e-4 of sea level pressure is about 20 Pa.
            EXPECT_NEAR(area_.pitotStatic[i].staticPressure, air.p, air.p * 2e-4) << c.h << " " << c.tas;
            EXPECT_NEAR(area_.pitotStatic[i].totalPressure, air.pt, air.pt * 2e-4) << c.h << " " << c.tas;
            EXPECT_EQ(area_.pitotStatic[i].heat, 1);
        }
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(area_.tat[i].totalAirTemperature, air.tat, 0.05);
    }
    EXPECT_EQ(area_.tat[2].totalAirTemperature, 0.0);  // two probes only
    EXPECT_EQ(area_.leading, 0.0);
}

TEST_F(ProbesTest, FrozenCaptainPitotHoldsItsTotalPressure) {
    Fly(3000.0, 250.0 * kKnots);
    const double frozen = area_.pitotStatic[0].totalPressure;
    Set<std::uint8_t>(kCaptainPitotFrozen, 1);
    // Speed and then height change while the pitot is frozen, so a total pressure that still
    // followed either would differ from the stored one. The static pressure of the same probe must
    // go on following the height.
    Fly(3000.0, 200.0 * kKnots);
    Fly(2500.0, 200.0 * kKnots);
    const Isa air = StandardAir(2500.0, 200.0 * kKnots);
    EXPECT_EQ(area_.pitotStatic[0].totalPressure, frozen);
    EXPECT_NEAR(area_.pitotStatic[0].staticPressure, air.p, air.p * 2e-4);
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(area_.pitotStatic[i].totalPressure, air.pt, air.pt * 2e-4);
    Set<std::uint8_t>(kCaptainPitotFrozen, 0);
    Fly(2500.0, 200.0 * kKnots);
    EXPECT_NEAR(area_.pitotStatic[0].totalPressure, air.pt, air.pt * 2e-4);
}

TEST_F(ProbesTest, HeatIsCarriedAndAnIndexOutOfRangeIsLimited) {
    Fly(1000.0, 100.0, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(area_.pitotStatic[i].heat, 0);
    EXPECT_EQ(area_.tat[0].heat, 0);
    EXPECT_GT(area_.pitotStatic[0].totalPressure, area_.pitotStatic[0].staticPressure);

    // A separate zeroed area shows that these two probes wrote the records themselves: index 5
    // lands in entry 2 and index -2 in entry 0. They use the air that Fly left in the block, and a
    // time step of zero must still give values.
    ProbeDataArea other{};
    PitotStatic high(5, block_, &other);
    Tat low(-2, block_, &other);
    EXPECT_EQ(high.GetIndex(), 2);
    EXPECT_EQ(low.GetIndex(), 0);
    high.Iterate(0, 1, 0.0);
    low.Iterate(1, 0.0);
    EXPECT_EQ(other.pitotStatic[2].heat, 1);
    EXPECT_GT(other.pitotStatic[2].totalPressure, 0.0);
    EXPECT_GT(other.tat[0].totalAirTemperature, 0.0);
}

}  // namespace
