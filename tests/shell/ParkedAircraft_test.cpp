// A parked aircraft left alone: the headless main dialog stepped faster than
// real time for ten simulated minutes at its start position, brakes set,
// nobody at the controls. On a standard day the altimeter reads the field
// and the air temperature holds; on the weather model's own day the sea-level
// pressure and temperature settle from the start values to the model's
// climate for the place, month and hour, and the instruments follow the air.
// The only trim movement is the computers' ground trim, which sets the
// stabiliser to 4 degrees nose up once and then leaves it.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "AirDataArea.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "ShellFields.h"
#include "ShellFixture.h"
#include "SimulationTime.h"
#include "StandbyRecord.h"
#include "TerrainOut.h"
#include "Weather.h"

namespace {
constexpr std::size_t kThsAngle = 96576;        // f64, degrees, negative nose up
constexpr std::size_t kStaticTemperature = 42432;  // f64, degrees C
constexpr std::size_t kSeaLevelPressure = 98248;  // f64, Pa
constexpr double kFeet = 0.3048;
constexpr std::time_t kDay = 1798522200;  // 29 December 2026, 05:30 UTC

struct Look {
    double standbyFeet, pressureAltitudeFeet, fieldFeet, sat, seaLevelPressure, ths;
};

class ParkedAircraftTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartInstallation());
        block_ = dialog_->GetBlock();
        weather_ = dialog_->GetEnvironment().GetWeather();
        ASSERT_NE(weather_, nullptr);
        // The climate the air settles to is the place's for the month and
        // the simulation's hour: one day at half past the hour for every run,
        // so the ten minutes never cross an hour (on the wall clock's time
        // they did when the test ran at ten to the hour).
        weather_->TakeClockValues(kDay);
        dialog_->GetEnvironment().GetClock()->SetStartTime(static_cast<std::int32_t>(kDay));
        Steps(60);
        ASSERT_TRUE(Field<std::uint8_t>(block_, ShellField::kParkBrake)) << "parked with the brakes set";
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            SetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze, 0);
            SetField<std::int32_t>(block_, GenericBlock::kSimStateWord, 3);
            dialog_->IterateStep(dialog_->GetStepTime());
        }
    }
    // One look a simulated second for ten minutes.
    std::vector<Look> TenMinutes() {
        std::vector<Look> looks;
        const double stepsPerSecond = 1.0 / dialog_->GetStepTime();
        for (int second = 0; second < 600; ++second) {
            Steps(static_cast<int>(std::lround(stepsPerSecond)));
            const auto standby = Field<StandbyRecord>(block_, StandbyRecord::kOffset);
            looks.push_back({standby.altitude / kFeet,
                             Field<double>(block_, AirDataArea::kOffset + offsetof(AirDataRecord, pressureAltitude)) / kFeet,
                             Field<double>(block_, terrain_out::kTerrainAltitude) / kFeet,
                             Field<double>(block_, kStaticTemperature), Field<double>(block_, kSeaLevelPressure),
                             Field<double>(block_, kThsAngle)});
        }
        return looks;
    }
    // Between the start and the ground trim's 4 degrees nose up, never past,
    // and once there never away.
    static void ExpectOnlyTheGroundTrim(const std::vector<Look>& looks) {
        bool set = false;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const double ths = looks[i].ths;
            EXPECT_LE(ths, 0.01) << i << " s";
            EXPECT_GE(ths, -4.05) << i << " s";
            if (set) {
                EXPECT_NEAR(ths, looks[i - 1].ths, 1e-9) << i << " s: moved after the ground trim";
            }
            set = set || ths <= -3.95;
        }
        EXPECT_TRUE(set) << "the ground trim ran";
    }

    void* block_ = nullptr;
    Weather* weather_ = nullptr;
};
}  // namespace

TEST_F(ParkedAircraftTest, OnAStandardDayTheAltimeterReadsTheFieldAndNothingMoves) {
    // As the weather dialog's standard day: the standard values at once.
    weather_->SetStandardAtmosphere();
    weather_->SetSeaLevelPressure(101325.0);
    weather_->SetSeaLevelTemperature(288.15);
    const std::vector<Look> looks = TenMinutes();
    const Look& first = looks.front();
    ASSERT_EQ(Field<StandbyRecord>(block_, StandbyRecord::kOffset).pressure, 1013) << "standard setting";
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Look& l = looks[i];
        // The field elevation within the standby altimeter's 20 ft graduations.
        EXPECT_NEAR(l.standbyFeet, l.fieldFeet, 20.0) << i << " s";
        EXPECT_NEAR(l.standbyFeet, first.standbyFeet, 2.0) << i << " s";
        EXPECT_NEAR(l.sat, 15.0 - 0.0065 * l.fieldFeet * kFeet, 0.2) << i << " s";
        EXPECT_NEAR(l.seaLevelPressure, 101325.0, 1.0) << i << " s";
    }
    ExpectOnlyTheGroundTrim(looks);
}

TEST_F(ParkedAircraftTest, OnTheModelsOwnDayTheAirSettlesToItsClimateAndTheInstrumentsFollowIt) {
    const std::vector<Look> looks = TenMinutes();
    const double climate = weather_->GetPressureAt(Field<double>(block_, flight_model_out::kLatitude),
                                                   Field<double>(block_, flight_model_out::kLongitude));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // The standby altimeter on the standard setting reads the pressure altitude of the air.
        EXPECT_NEAR(looks[i].standbyFeet, looks[i].pressureAltitudeFeet, 20.0) << i << " s";
        EXPECT_GE(looks[i].sat, -60.0);
        EXPECT_LE(looks[i].sat, 50.0);
    }
    // Settled: the last minute's air within a few pascals and a tenth of a degree.
    const Look& minute9 = looks[looks.size() - 61];
    const Look& last = looks.back();
    EXPECT_NEAR(last.seaLevelPressure, std::clamp(climate, 97000.0, 103000.0), 50.0);
    EXPECT_NEAR(last.seaLevelPressure, minute9.seaLevelPressure, 10.0);
    EXPECT_NEAR(last.sat, minute9.sat, 0.1);
    EXPECT_NEAR(last.standbyFeet, minute9.standbyFeet, 5.0);
    ExpectOnlyTheGroundTrim(looks);
}
