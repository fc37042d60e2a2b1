// The spoilers through the real controls: speed brakes in flight at 10,000 ft
// and 250 kt, and the ground spoilers at touchdown.
#include <algorithm>

#include "FlightControlsFixture.h"

namespace {
using namespace fctest;

class SpoilersTest : public FlightControlsTest {
protected:
    double Spoiler(int wing, int n) const { return rig_->Controls().Out().surfaces.spoilers[6 * wing + n - 1]; }
    double Sum(int wing) const { return D(wing == 0 ? kSpoilerLeftPosition : kSpoilerRightPosition); }
    void SpeedBrake(std::uint32_t word) { Set<std::uint32_t>(97804, word); }
};

TEST_F(SpoilersTest, FullSpeedBrakeLeverExtendsThemWithinTheirTravel) {
    TrimInFlight();
    SpeedBrake(5);
    Rig().Run(3.0);
    for (int wing = 0; wing < 2; ++wing) {
        EXPECT_NEAR(Spoiler(wing, 1), 0.857 * 30.0, 0.05) << wing;
        for (int n = 2; n <= 6; ++n) EXPECT_NEAR(Spoiler(wing, n), 0.857 * 35.0, 0.05) << wing << n;
        EXPECT_NEAR(Sum(wing), 30.38, 0.02) << wing;
    }
    EXPECT_EQ(Byte(44440), 1);
    std::printf("speed brakes full: spoiler 1 %.2f, spoilers 2 to 6 %.2f, sums %.3f %.3f\n", Spoiler(0, 1),
                Spoiler(0, 2), Sum(0), Sum(1));
    // Full roll on top: the roll spoilers add, but no spoiler passes its travel.
    Set<double>(pilot_fields::kRollDemand, 100.0);
    double highest = 0.0, highest1 = 0.0;
    for (int i = 0; i < 120; ++i) {
        Step();
        for (int wing = 0; wing < 2; ++wing) {
            highest1 = std::max(highest1, Spoiler(wing, 1));
            for (int n = 2; n <= 6; ++n) highest = std::max(highest, Spoiler(wing, n));
        }
    }
    EXPECT_LE(highest, 35.0);
    EXPECT_GT(highest, 0.857 * 35.0 + 1.0);  // the roll spoilers did add
    EXPECT_LE(highest1, 30.0);
    Set<double>(pilot_fields::kRollDemand, 0.0);
    // A thrust lever in TOGA takes the speed brakes away.
    Rig().SetLevers(100.0);
    Rig().Run(3.0);
    for (int wing = 0; wing < 2; ++wing)
        for (int n = 1; n <= 6; ++n) EXPECT_NEAR(Spoiler(wing, n), 0.0, 0.05) << wing << n;
}

TEST_F(SpoilersTest, GroundSpoilersExtendAtMainGearTouchdownAndALeverRetractsThem) {
    // An approach 100 ft above the runway, gear down, flaps 3, descending.
    Rig().SetGearDown(true);
    Lever(3);
    SpeedBrake(0);  // armed
    SimManager manager(block_);
    manager.RepositionInAir({45.7, 0.0, 90.0, FlightRig::kRunwayElevation + 30.0, kMidFuel, 150.0 * kKnot, 2.0, 0.0,
                             -3.0, -2.5});
    for (int i = 0; i < 60 * 300 && Byte(kRepositionInProgress); ++i) Step();
    Set<std::int32_t>(kSimStateWord, 3);
    Rig().SetLevers(0.0);
    Rig().SetThrust(0.0);
    double before = 0.0;
    int touchdown = -1, steps = 0;
    for (; steps < 60 * 60 && touchdown < 0; ++steps) {
        Step();
        const bool mains = Byte(49109) && Byte(49110);
        if (mains) touchdown = steps;
        else before = std::max({before, Sum(0), Sum(1)});
    }
    ASSERT_GE(touchdown, 0) << "no touchdown";
    EXPECT_EQ(before, 0.0);  // none before the main gear touched
    const int full = StepsUntil([&] { return Sum(0) > 35.4 && Sum(1) > 35.4; }, 180);
    std::printf("touchdown after %.1f s: ground spoilers full %.2f s after the main gear (sums %.2f %.2f)\n",
                touchdown * kDt, full * kDt, Sum(0), Sum(1));
    EXPECT_GT(full, 0);
    EXPECT_NEAR(Sum(0), 35.45, 0.01);
    // A thrust lever pushed above 20 degrees retracts them.
    Rig().SetLevers(25.0);
    Rig().Run(3.0);
    EXPECT_NEAR(Sum(0), 0.0, 0.01);
    EXPECT_NEAR(Sum(1), 0.0, 0.01);
}
}  // namespace
