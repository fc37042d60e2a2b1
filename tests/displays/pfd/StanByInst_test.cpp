// The standby-instrument model: the horizon's drift, erection and run-down,
// its validity, and the altimeter's correction to its pressure setting.
#include <gtest/gtest.h>

#include <vector>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "StanByInst.h"
#include "StandbyRecord.h"

namespace {
// About 0.067 s, so 15 updates make one second.
constexpr double kUpdate = 4.0 / 60.0;  // every fourth step

// Drives the model through the block alone: the helpers write its inputs there, and Record copies
// out what the last update left, so a copy taken earlier does not follow later updates.
struct StandbyRig : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    StanByInst model{block.data()};

    StandbyRig() { model.SetAircraftFit(9); }
    void Power(bool on) { block[56192] = on ? 1 : 0; }
    void Erect(bool pressed) { block[97669] = pressed ? 1 : 0; }
    void Attitude(double pitch, double roll) {
        SetField<double>(block.data(), flight_model_out::kPitchDeg, pitch);
        SetField<double>(block.data(), flight_model_out::kRollDeg, roll);
    }
    void Update(int n = 1) {
        for (int i = 0; i < n; ++i) model.Iterate(kUpdate);
    }
    StandbyRecord Record() const { return GetField<StandbyRecord>(block.data(), StandbyRecord::kOffset); }
};
}  // namespace

TEST_F(StandbyRig, AHorizonNeverErectedDriftsAtAGrowingRate) {
    Attitude(3.0, -10.0);
    Update(100);
    EXPECT_NEAR(model.GetDriftRate(), 0.001, 1e-12);
    EXPECT_NEAR(Record().pitch, 0.0505, 1e-9);
    EXPECT_NEAR(Record().roll, 0.0505, 1e-9);
    EXPECT_EQ(Record().horizonErected, 0);
    // The drift stops at the limits.
    Update(4000);
    EXPECT_DOUBLE_EQ(Record().pitch, 25.0);
    EXPECT_DOUBLE_EQ(Record().roll, 45.0);
}

TEST_F(StandbyRig, AnErectedHorizonFollowsForTwentySecondsAfterPowerIsLostThenDrifts) {
    Power(true);
    Erect(true);
    Update();
    Erect(false);
    Attitude(5.0, 20.0);
    Update();
    EXPECT_EQ(Record().horizonErected, 1);
    EXPECT_DOUBLE_EQ(Record().pitch, 5.0);
    EXPECT_EQ(Record().horizonValid, 1);

    Power(false);
    // 290 updates are 19.33 s. The one after the attitude change makes 19.4 s, still inside the 20
    // s, and ten more make 20.07 s.
    Update(290);  // 19.3 s
    Attitude(6.0, 21.0);
    Update();
    EXPECT_DOUBLE_EQ(Record().pitch, 6.0);  // still erected
    EXPECT_EQ(Record().horizonValid, 0);    // but without power it shows its flag
    Update(10);                             // 20 s and one update on
    EXPECT_EQ(Record().horizonErected, 0);
    EXPECT_GT(Record().pitch, 6.0);  // drifting away from where it stood
    EXPECT_LT(Record().pitch, 6.001);
}

// Without the button the horizon would stay erected for 20 s after the loss of power. Pressing it
// ends that time at once, and the timer then reads -1.
TEST_F(StandbyRig, TheButtonWithoutPowerDropsTheHorizonAtOnce) {
    Power(true);
    Erect(true);
    Update();
    Erect(false);
    Power(false);
    Update();
    EXPECT_EQ(Record().horizonErected, 1);
    Erect(true);  // pressed without power
    Update();
    EXPECT_EQ(Record().horizonErected, 0);
    EXPECT_DOUBLE_EQ(model.GetErectionTimer(), -1.0);
}

TEST_F(StandbyRig, ALargeAttitudeInvalidatesAnErectedPoweredHorizon) {
    Power(true);
    Erect(true);
    struct Case {
        double pitch, roll;
        std::uint8_t valid;
    };
    // The button stays pressed throughout, and the last case shows that the flag returns once the
    // attitude is back within limits. The cases place the pitch limit between 39.9 and 45 degrees
    // and the roll limit between 79 and 80.
    for (const Case& c : {Case{39.9, 0.0, 1}, Case{45.0, 0.0, 0}, Case{0.0, -80.0, 0}, Case{-10.0, 79.0, 1}}) {
        Attitude(c.pitch, c.roll);
        Update();
        EXPECT_EQ(Record().horizonValid, c.valid) << c.pitch << " " << c.roll;
    }
}

// Settings of 0 and -5 both count as no setting and pass the altitude through unchanged.
TEST_F(StandbyRig, TheAltitudeIsCorrectedToASettingAndLeftAsItIsWithoutOne) {
    SetField<double>(block.data(), 42424, 3000.0);
    SetField<double>(block.data(), 42352, 120.0);
    Update();
    EXPECT_DOUBLE_EQ(Record().altitude, 3000.0);  // setting 0: no clock panel yet
    EXPECT_DOUBLE_EQ(Record().airspeed, 120.0);
    EXPECT_EQ(Record().altimeterValid, 1);
    SetField<std::int32_t>(block.data(), 97672, 1013);
    Update();
    // 1013 hPa lies 25 Pa below the standard 101325 Pa, so the indication drops by about two
    // metres.
    EXPECT_NEAR(Record().altitude, 3000.0 - 1.8, 0.3);  // the pressure altitude of 101300 Pa
    EXPECT_EQ(Record().pressure, 1013);
    SetField<std::int32_t>(block.data(), 97672, -5);
    Update();
    EXPECT_DOUBLE_EQ(Record().altitude, 3000.0);
}
