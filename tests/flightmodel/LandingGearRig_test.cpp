// The aircraft on its own gear in the flight rig with the real hydraulics,
// electrics and flight controls at 172.7 t: standing, taxiing, a rejected
// take-off and a landing. The ground speed and the longitudinal acceleration
// that the autobrake reads from avionics bus 1 are written here from the
// flight model, as the inertial reference would publish them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AeroBlock.h"
#include "ArincBusArea.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FlightRig.h"
#include "KTP0001_02_ArincBus.h"
#include "PilotModelFields.h"
#include "SimManager.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "Z26_Bscu.h"
#include "Z26_Uc.h"

namespace {

using namespace GenericBlock;
using namespace flight_control_surfaces;
// Runs scripted ground and landing cases on one simulated aircraft and checks its motion, strut
// lengths and brake state against numeric bounds. The fixture, the rig and the bus work on the
// same memory block: tests write switches and pilot demands into it, Step feeds the bus and
// advances the rig, and results come back from the block or the rig's output record. Loops count
// steps at 60 per second, so 60 * 20 is twenty simulated seconds. Cases that start on the runway
// call StandOnRunway first; the landing places the aircraft in the air itself.
constexpr double kKnots = 0.5144456333854638;  // m/s
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kMidFuel = 50000.0;           // kg on the 122.7 t base: 172.7 t
// Offsets into the shared block. The type given to Set has to fit the field: a byte for the
// buttons, a 32-bit word for the speed brake, a double for the tiller.
constexpr std::size_t kAntiSkid = 97504, kEngineMaster1 = 97757, kSpeedBrake = 97804;
constexpr std::size_t kAutoBrakeLo = 97499, kAutoBrakeMax = 97501;
constexpr std::size_t kTiller = 88416;
constexpr std::size_t kLoDecelLamp = 96794;

class LandingGearRigTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kMidFuel);
        bus_ = new KTP0001_02_ArincBus(1, ArincBusArea::InBlock(block_, 1));
        bus_->SetLriPowered(true, 1);
        bus_->SetSource(Z26_Bscu::kGroundSpeedSignal, 0, 1);
        bus_->SetSource(Z26_Bscu::kLongAccelSignal, 0, 1);
        Set<std::uint8_t>(kAntiSkid, 1);
        Set<std::uint8_t>(kEngineMaster1, 1);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the bus and the rig are gone before the base
        // fixture ends.
        delete bus_;
        delete rig_;
        AeroBlockTest::TearDown();
    }
    const FlightModelRecord& Motion() const { return rig_->Out().record; }
    // The bus is written before the rig moves, so the brakes work on the motion left by the
    // previous step. The acceleration is divided by kG and goes out in g, not m/s2. Tests advance
    // through here or Run; calling rig_->Step directly would leave both signals stale.
    void Step() {
        bus_->WriteSignal(Z26_Bscu::kGroundSpeedSignal, Motion().groundSpeed, 1, 1, 0, true);
        bus_->WriteSignal(Z26_Bscu::kLongAccelSignal, rig_->Out().uDot / Z26_Bscu::kG, 1, 1, 0, true);
        rig_->Step();
    }
    // The added half rounds to the nearest whole step, so a product landing just under an integer
    // does not lose one: 0.2 s gives 12.5, cut to 12 steps.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Step();
    }
    // On the runway through a ground reposition, the simulation running.
    void StandOnRunway() {
        // Two seconds run before the reposition because its arguments are read from the position,
        // heading and terrain altitude that the rig has produced by then.
        rig_->SetGearDown(true);
        Set<std::int32_t>(kSimStateWord, 3);
        Run(2.0);
        SimManager manager(block_);
        manager.RepositionOnGround({D(flight_model_out::kLatitude), D(flight_model_out::kLongitude), Motion().headingDeg, D(terrain_out::kTerrainAltitude) + 4.0,
                                    kMidFuel, -4.8});
        // Waits at most 3600 steps, one simulated minute, and ends early once the flag clears.
        for (int i = 0; i < 60 * 60 && Byte(kRepositionInProgress); ++i) Step();
        Set<std::int32_t>(kSimStateWord, 3);
    }
    // A shorter strut means more compression: a length of 4.67 m gives 1.33 m. Strut 0 is the
    // nose, 1 and 2 are the mains.
    double Compression(int strut) const { return 6.0 - rig_->LandingGear().GetUndercarriage().GetStrutLength(strut); }
    // Entry 0 of the on-ground bytes is the nose gear, so mains 0 and 1 read entries 1 and 2.
    bool Main(int i) const { return Byte(undercarriage_fields::kOnGroundBytes[1 + i]) != 0; }
    // Thrust that holds a ground speed (m/s).
    void HoldSpeed(double target) {
        // Proportional control around 30 kN. Thrust reaches the 300 kN limit at 1.8 m/s below the
        // target and zero at 0.2 m/s above it; beyond that only drag and friction slow the
        // aircraft. The demand is computed once per call, so it is renewed before each step.
        rig_->SetThrust(std::clamp(30000.0 + 150000.0 * (target - Motion().groundSpeed), 0.0, 300000.0));
    }

    FlightRig* rig_ = nullptr;
    KTP0001_02_ArincBus* bus_ = nullptr;
};

TEST_F(LandingGearRigTest, StandsAtRestOnTheParkBrakeAfterAGroundReposition) {
    Set<std::uint8_t>(landing_gear_fields::kParkBrake, 1);
    StandOnRunway();
    Run(15.0);
    // Creep is measured only over the last five seconds, after fifteen for the struts to settle.
    const double start = rig_->Distance();
    Run(5.0);
    std::printf("rest: compression nose %.3f, mains %.3f %.3f m, pitch %.3f deg, height %.3f m, crept %.4f m\n",
                Compression(0), Compression(1), Compression(2), Motion().pitchDeg, D(terrain_out::kHeightAboveTerrain),
                rig_->Distance() - start);
    EXPECT_NEAR(Compression(0), 1.33, 0.02);
    EXPECT_NEAR(Compression(1), 1.44, 0.02);
    EXPECT_NEAR(Compression(2), 1.44, 0.02);
    EXPECT_NEAR(Motion().pitchDeg, 0.28, 0.05);
    EXPECT_NEAR(D(terrain_out::kHeightAboveTerrain), 4.575, 0.02);
    EXPECT_LT(std::fabs(rig_->Distance() - start), 0.02);
    EXPECT_EQ(rig_->LandingGear().GetData().brakeMode, LndGearData::kPark);
}

TEST_F(LandingGearRigTest, TaxiTurnsTheTillerWay) {
    StandOnRunway();
    struct Case {
        double tiller;
    };
    for (const Case& c : {Case{50.0}, Case{-50.0}}) {
        // Forty seconds to reach a steady 10 kt with the tiller centred, before the turn begins.
        for (int i = 0; i < 60 * 40; ++i) {
            HoldSpeed(10.0 * kKnots);
            Step();
        }
        const double heading0 = Motion().headingDeg;
        Set<double>(kTiller, c.tiller);
        double rate = 0.0, expected = 0.0;
        int n = 0;
        for (int i = 0; i < 60 * 20; ++i) {
            HoldSpeed(10.0 * kKnots);
            Step();
            // Only the second ten seconds are averaged, 600 samples, which keeps the turn's entry
            // out of the mean.
            if (i >= 60 * 10) {
                const double delta = D(undercarriage_fields::kNoseWheelAngle) / kRadToDeg;
                rate += Motion().r;
                // Yaw rate of a vehicle rolling without slip: speed times the tangent of the
                // steering angle over the wheelbase, here 22.2 m. At 5.14 m/s and 30 degrees this
                // gives about 0.134 rad/s.
                expected += Motion().groundSpeed * std::tan(delta) / 22.2;
                ++n;
            }
        }
        rate /= n;
        expected /= n;
        std::printf("taxi at %.1f kt, tiller %.0f: nose wheel %.1f deg, yaw rate %.4f rad/s against %.4f\n",
                    Motion().groundSpeed / kKnots, c.tiller, D(undercarriage_fields::kNoseWheelAngle), rate, expected);
        EXPECT_EQ(rate > 0.0, c.tiller > 0.0);
        // The expected rate is negative in a left turn, so its magnitude is used to keep the
        // tolerance positive.
        EXPECT_NEAR(rate, expected, 0.25 * std::fabs(expected));
        EXPECT_NE(Motion().headingDeg, heading0);
        Set<double>(kTiller, 0.0);
        Run(10.0);
    }
}

// A right pedal turns the aircraft right at taxi speed, where the nose wheel
// steers and the rudder does next to nothing, as at 110 kt, where the rudder
// alone turns it: the steering follows the rudder's own sense.
TEST_F(LandingGearRigTest, APedalSteersTheWayTheRudderTurns) {
    StandOnRunway();
    struct Case {
        double knots;
    };
    for (const Case& c : {Case{10.0}, Case{110.0}}) {
        // Ends as soon as the speed is within 0.5 m/s of the target, or after 90 seconds. The
        // second case accelerates from the first one's taxi speed.
        for (int i = 0; i < 60 * 90 && std::fabs(Motion().groundSpeed - c.knots * kKnots) > 0.5; ++i) {
            HoldSpeed(c.knots * kKnots);
            Step();
        }
        Set<double>(pilot_fields::kRudderDemand, 30.0);  // right: the pilot model's pedal, copied to the captain's
        double rate = 0.0;
        for (int i = 0; i < 60 * 4; ++i) {
            HoldSpeed(c.knots * kKnots);
            Step();
            // Overwritten on each step, so the value checked is the yaw rate at the end of the
            // four seconds, not a mean.
            rate = Motion().r;
        }
        Set<double>(pilot_fields::kRudderDemand, 0.0);
        std::printf("right pedal at %.0f kt: rudder %.1f deg, nose wheel %.1f deg, yaw rate %.4f rad/s\n",
                    Motion().groundSpeed / kKnots, D(kRudderPosition), D(undercarriage_fields::kNoseWheelAngle), rate);
        EXPECT_GT(rate, 0.0) << c.knots << " kt";
        for (int i = 0; i < 60 * 10; ++i) {
            HoldSpeed(c.knots * kKnots);
            Step();
        }
    }
}

TEST_F(LandingGearRigTest, RejectedTakeOffStopsOnTheAutobrake) {
    StandOnRunway();
    Run(45.0);  // engines running on the ground for the rejected take-off's arming
    // The button is held for half a second and released, as a press would be; the armed state must
    // outlast the release.
    Set<std::uint8_t>(kAutoBrakeMax, 1);
    Run(0.5);
    Set<std::uint8_t>(kAutoBrakeMax, 0);
    ASSERT_EQ(rig_->LandingGear().GetData().autoBrakeState, Z26_Bscu::kRto);
    rig_->SetThrust(2.0 * 260000.0);
    for (int i = 0; i < 60 * 60 && Motion().groundSpeed < 140.0 * kKnots; ++i) Step();
    ASSERT_GE(Motion().groundSpeed, 140.0 * kKnots);
    rig_->SetThrust(20000.0);
    Set<std::uint32_t>(kSpeedBrake, 5);
    const double start = rig_->Distance(), t0 = rig_->Time();
    double peak = 0.0;
    // A stop ends the loop at 0.1 m/s. If the 90 seconds run out first, the speed check below
    // fails.
    for (int i = 0; i < 60 * 90 && Motion().groundSpeed > 0.1; ++i) {
        Step();
        // Deceleration is negative, so the minimum is the hardest braking.
        peak = std::min(peak, rig_->Out().uDot);
    }
    const double distance = rig_->Distance() - start, time = rig_->Time() - t0;
    std::printf("rejected take-off from 140 kt: stopped in %.0f m, %.1f s, mean %.2f m/s2, peak %.2f m/s2\n", distance,
                time, 140.0 * kKnots / time, peak);
    RecordProperty("RtoDistance", std::to_string(distance));
    // Stopping from 140 kt (72.0 m/s) in 1100 m takes a mean deceleration of about 2.36 m/s2.
    EXPECT_LT(distance, 1100.0);
    EXPECT_LT(Motion().groundSpeed, 0.5);
    EXPECT_TRUE(rig_->OnGround());
}

TEST_F(LandingGearRigTest, LandsMainsFirstWithoutBounceAndHoldsTheLowDeceleration) {
    Set<std::uint8_t>(kAntiSkid, 1);
    // Exactly one of the five detent bytes is set, the one at index 3; the others are cleared.
    for (int i = 0; i < 5; ++i) Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + i, i == 3);
    Set<std::uint32_t>(kSpeedBrake, 0);  // ground spoilers armed
    rig_->SetGearDown(true);
    SimManager manager(block_);
    // The wheels a couple of metres above the runway, descending at about
    // 1.5 m/s: put there again over the terrain found the time before, until
    // the terrain model, which follows the aircraft with a lag, has settled
    // on the runway (a trim may end before it has).
    double runway = D(terrain_out::kTerrainAltitude), before = runway + 1000.0;
    for (int pass = 0; pass < 10 && std::fabs(runway - before) > 0.05; ++pass) {
        manager.RepositionInAir({45.7, 0.0, 90.0, runway + 7.8, kMidFuel, 145.0 * kKnots, 2.5, 0.0, -2.5, -0.6});
        for (int i = 0; i < 60 * 300 && Byte(kRepositionInProgress); ++i) Step();
        before = runway;
        runway = D(terrain_out::kTerrainAltitude);
    }
    ASSERT_NEAR(runway, before, 0.05) << "the terrain under the aircraft did not settle";
    Set<std::int32_t>(kSimStateWord, 3);
    rig_->SetLevers(0.0);
    rig_->SetThrust(0.0);
    Set<std::uint8_t>(kAutoBrakeLo, 1);
    Run(0.2);
    Set<std::uint8_t>(kAutoBrakeLo, 0);
    int touchdown = -1, nose = -1, steps = 0;
    double sink = 0.0;
    for (; steps < 60 * 60 && touchdown < 0; ++steps) {
        // Read before the step, so after the loop it holds the descent rate just before contact,
        // not one already reduced by the struts.
        sink = Motion().velocityDown;
        Step();



        // Tested before touchdown is recorded, so a nose wheel that lands in the same step as the
        // mains fails too.
        ASSERT_FALSE(Byte(undercarriage_fields::kOnGroundBytes[0]) && touchdown < 0) << "nose first";
        if (Main(0) || Main(1)) touchdown = steps;
    }
    std::printf("touchdown %.1f s after the reposition\n", steps / 60.0);
    ASSERT_GE(touchdown, 0) << "no touchdown";
    const double start = rig_->Distance();
    double longestClear = 0.0, clear = 0.0, minLength = 1e9, decelSum = 0.0;
    int decelCount = 0;
    bool lamp = false;
    for (int i = 0; i < 60 * 90 && Motion().groundSpeed > 1.0; ++i) {
        // The pilot lowers the nose once the mains are down.
        Set<double>(pilot_fields::kPitchDemand, nose < 0 ? -100.0 : 0.0);
        Step();
        if (nose < 0 && Byte(undercarriage_fields::kOnGroundBytes[0])) nose = i;
        // Time since both mains were last on the ground together; one lifted wheel is enough to
        // keep it counting.
        clear = Main(0) && Main(1) ? 0.0 : clear + FlightRig::kDt;
        // The first second is left out, since one main may touch before the other.
        if (i > 60) longestClear = std::max(longestClear, clear);
        for (int s = 0; s < 3; ++s) minLength = std::min(minLength, rig_->LandingGear().GetUndercarriage().GetStrutLength(s));
        // Averaged from six seconds after touchdown down to 40 kt, leaving out the build-up of
        // braking and the end of the roll.
        if (i > 60 * 6 && Motion().groundSpeed > 40.0 * kKnots) {
            decelSum += rig_->Out().uDot;
            ++decelCount;
            lamp = lamp || Byte(kLoDecelLamp);
        }
    }
    // With no samples the mean becomes 0, which the deceleration check below rejects.
    const double rollOut = rig_->Distance() - start, decel = decelCount ? decelSum / decelCount : 0.0;
    std::printf("landing: sink %.2f m/s, nose down after %.1f s, roll-out %.0f m, LO deceleration %.2f m/s2, "
                "shortest strut %.2f m\n",
                sink, nose / 60.0, rollOut, decel, minLength);
    // Needed beside the next check: a nose that stayed up leaves -1, which would pass as less than
    // five seconds.
    EXPECT_GE(nose, 0);
    EXPECT_LT(nose / 60.0, 5.0);
    EXPECT_GT(minLength, 0.12);  // no bottoming
    EXPECT_LT(longestClear, 0.2);
    const LandingGearOutputArea& out = *AreaAt<LandingGearOutputArea>(block_);
    EXPECT_EQ(out.tyreLow, 0);  // no burst
    EXPECT_NEAR(decel, -1.8, 0.3);
    EXPECT_TRUE(lamp);
}

}  // namespace
