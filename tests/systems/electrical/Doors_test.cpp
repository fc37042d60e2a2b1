// The doors on a real block: the opening sequence once parked, the closing
// sequence of "Close All Doors", closing at once on a reposition, and the
// two door malfunctions.
#include "Doors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "DoorsArea.h"
#include "FlightModelOutputArea.h"
#include "UndercarriageOut.h"
#include "UtilityRig.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr std::size_t kGroundSpeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.groundSpeed);
constexpr std::size_t kTrueAirspeed =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.trueAirspeed);
constexpr std::size_t kRightGearOnGround = 49110;
constexpr std::size_t kParkBrake = 97744;
constexpr std::size_t kBluePressure = 47992;
constexpr int kSealFailRecord = 49, kIndicationFailRecord = 48;

class DoorsTest : public UtilityRig {
public:
    DoorsTest() : UtilityRig("doors") {}

    void SetUp() override {
        UtilityRig::SetUp();
        for (std::size_t b : {undercarriage_fields::kOnGroundSaved, undercarriage_fields::kOnGround, kRightGearOnGround}) Bytes()[b] = 1;
        Set<double>(kBluePressure, 150.0);
        doors_ = std::make_unique<Doors>(block_);
    }
    void TearDown() override {
        doors_.reset();
        UtilityRig::TearDown();
    }
    void StepModel() override { doors_->Iterate(kGroupStep); }
    const DoorRecord& Door(int d) { return GenericBlock::AreaAt<DoorsArea>(block_)->door[d]; }
    bool AllClosedAndLocked() {
        for (int d = 0; d < DoorsArea::kDoorCount; ++d)
            if (Door(d).open || !Door(d).locked) return false;
        return true;
    }

    std::unique_ptr<Doors> doors_;
};

TEST_F(DoorsTest, DoorsOpenInTheirSequenceOnceParkedWithTheEnginesStopped) {
    EXPECT_EQ(Door(0).open, 1);
    doors_->CloseAll();
    Run(5.0);  // not parked yet
    EXPECT_TRUE(AllClosedAndLocked());
    Bytes()[kParkBrake] = 1;
    time_ = 0.0;
    const struct Case {
        const char* what;
        std::function<bool()> happened;
        double at;  // s after the park brake
    } cases[] = {
        {"door 0 unlocks", [this] { return !Door(0).locked; }, 30.0},
        {"door 0 opens", [this] { return Door(0).open != 0; }, 40.0},
        {"door 3 unlocks", [this] { return !Door(3).locked; }, 45.0},
        {"door 3 opens", [this] { return Door(3).open != 0; }, 67.0},
        {"door 7 opens", [this] { return Door(7).open != 0; }, 160.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(RunUntil(c.happened, 200.0), c.at, 0.1) << c.what;
    for (int d : {1, 4, 6, 10, 11}) EXPECT_TRUE(Door(d).locked) << d;
    for (int d : {2, 5, 8, 9}) EXPECT_FALSE(Door(d).locked) << d;

    // An engine running stops the sequence and restarts the 30 s.
    doors_->CloseAll();
    Bytes()[engines_out::kEngine2Running] = 1;
    Run(60.0);
    EXPECT_TRUE(AllClosedAndLocked());
    Bytes()[engines_out::kEngine2Running] = 0;
    Run(29.0);
    EXPECT_TRUE(AllClosedAndLocked());
    Run(1.5);
    EXPECT_FALSE(Door(0).locked);
}

TEST_F(DoorsTest, CloseAllClosesThemInTurnAndLocksEveryDoorAtCount210) {
    for (int d = 0; d < DoorsArea::kDoorCount; ++d) GenericBlock::AreaAt<DoorsArea>(block_)->door[d] = {1, 0};
    Bytes()[kParkBrake] = 1;
    doors_->RequestCloseAll();
    Step();
    EXPECT_EQ(Door(0).open, 0);
    EXPECT_EQ(Door(1).open, 1);
    for (int count = 2; count < 10; ++count) Step();
    EXPECT_EQ(Door(1).open, 1);
    EXPECT_EQ(Door(0).locked, 0);
    Step();  // count 10
    EXPECT_EQ(Door(1).open, 0);
    EXPECT_EQ(Door(0).locked, 1);
    for (int count = 11; count < 210; ++count) Step();
    // Door 11 closing since count 200, door 10 locked behind it.
    EXPECT_EQ(Door(11).open, 0);
    EXPECT_EQ(Door(11).locked, 0);
    EXPECT_EQ(Door(10).locked, 1);
    Step();  // count 210
    EXPECT_TRUE(AllClosedAndLocked());
    // Parked on the ground, the doors stay closed: the opening sequence cannot run.
    Run(300.0);
    EXPECT_TRUE(AllClosedAndLocked());
    EXPECT_EQ(doors_->GetCloseCount(), 211);
}

TEST_F(DoorsTest, RepositionQuickStartAndSpeedCloseEveryDoorAtOnce) {
    for (std::size_t request : {GenericBlock::kRepositionInProgress, GenericBlock::kQuickEngineStart, kGroundSpeed}) {
        SCOPED_TRACE(request);
        for (int d = 0; d < DoorsArea::kDoorCount; ++d) GenericBlock::AreaAt<DoorsArea>(block_)->door[d] = {1, 0};
        doors_->RequestCloseAll();
        Step();
        if (request == kGroundSpeed)
            Set<double>(kGroundSpeed, 41.0);
        else
            Bytes()[request] = 1;
        Step();
        EXPECT_TRUE(AllClosedAndLocked());
        EXPECT_FALSE(doors_->IsClosing());
        Set<double>(kGroundSpeed, 0.0);
        Bytes()[request] = 0;
    }
}

TEST_F(DoorsTest, TheGroundSpeedClosesTheDoorsNotTheAirspeed) {
    // Parked into a gale: 45 m/s of airspeed over a standing aircraft.
    Set<double>(kTrueAirspeed, 45.0);
    Step();
    EXPECT_EQ(Door(0).open, 1);
    EXPECT_EQ(Inop(Doors::kDoorFaultId), "");
    // Rolling downwind: 41 m/s over the ground with 30 m/s through the air.
    Set<double>(kTrueAirspeed, 30.0);
    Set<double>(kGroundSpeed, 41.0);
    Step();
    EXPECT_TRUE(AllClosedAndLocked());
}

TEST_F(DoorsTest, SealFailureHoldsDoor9OpenAbove40MetresPerSecondWithTheDoorFault) {
    Malfunction(kSealFailRecord, true);
    Set<double>(kGroundSpeed, 45.0);
    Step();
    EXPECT_EQ(Door(9).open, 1);
    EXPECT_EQ(Door(9).locked, 0);
    int level = -1;
    EXPECT_EQ(Inop(Doors::kDoorFaultId, &level), " ");
    EXPECT_EQ(level, 1);
    Malfunction(kSealFailRecord, false);
    Step();
    EXPECT_TRUE(AllClosedAndLocked());
    EXPECT_EQ(Inop(Doors::kDoorFaultId), "");
    // The indication failure shows the aft cargo door open; speeds that are no number are 0.
    Malfunction(kIndicationFailRecord, true);
    Set<double>(kGroundSpeed, std::nan(""));
    Step();
    EXPECT_EQ(Door(7).open, 1);
    EXPECT_EQ(Inop(Doors::kDoorFaultId), "");
}
}  // namespace
