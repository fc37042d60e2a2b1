// The flight model with the real engines and thrust levers at their scheduler
// rates: both Trent 700s started from cold on APU bleed, then the pilot
// model's automatic take-off. The test writes what the models outside this
// rig would: supplies, fuel, APU bleed, the gear's on-ground bytes, the engine
// start panel, both ADIRUs and the autothrust's limit detents.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "AeroBlock.h"
#include "EngineFeedFields.h"
#include "FlightControlFields.h"
#include "FlightRig.h"
#include "RealEngines.h"
#include "TerrainOut.h"
#include "Z26_EnginesOut.h"

namespace {

using namespace GenericBlock;
constexpr double kKnots = 0.5144456333854638;  // m/s
constexpr double kMidFuel = 50000.0;           // kg

using EnginesOnStandIns = FedRealEngines;

class EngineTakeOffTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kMidFuel);
        engines_ = new EnginesOnStandIns(block_);
        rig_->ThrustFromModels(engines_);
    }
    void TearDown() override {
        delete engines_;
        delete rig_;
        AeroBlockTest::TearDown();
    }
    void Step() {
        engines_->onGround = rig_->OnGround();
        rig_->Step();
    }
    const FlightModelOutputArea& Out() const { return rig_->Out(); }

    FlightRig* rig_ = nullptr;
    EnginesOnStandIns* engines_ = nullptr;
};

TEST_F(EngineTakeOffTest, TrentsStartOnApuBleedThenTheAutomaticTakeOffClimbsOut) {
    rig_->SetGearDown(true);
    Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + 1, 1);  // 1+F
    Set<std::int32_t>(kSimStateWord, 3);
    for (int i = 0; i < 60 * 5; ++i) Step();
    engines_->Masters(true);
    const double masters = rig_->Time();
    for (int i = 0; i < 60 * 120 && !engines_->BothRunning(); ++i) Step();
    ASSERT_TRUE(engines_->BothRunning());
    const double started = rig_->Time() - masters;
    for (int i = 0; i < 60 * 30; ++i) Step();  // to stable idle; then the APU bleed off
    engines_->apuBleed = false;
    ASSERT_TRUE(rig_->OnGround());
    EXPECT_LT(Out().record.groundSpeed, 3.0);  // idle thrust hardly moves the aircraft

    SetD(pilot_fields::kV1, 140.0 * kKnots);
    SetD(pilot_fields::kVR, 145.0 * kKnots);
    const double startDistance = rig_->Distance();
    rig_->Pilot().SetState(PilotModel::kStart);
    const double spoolStart = rig_->Time();
    double liftOffTime = -1.0, liftOffDistance = 0.0, liftOffSpeed = 0.0, rollStart = -1.0, climbTime = -1.0;
    double rollEpr = 0.0, rollThrust = 0.0, rollN1 = 0.0;
    std::vector<std::int32_t> states;
    for (int i = 0; i < 60 * 200 && rig_->Pilot().GetState() != PilotModel::kIdle; ++i) {
        Step();
        const std::int32_t s = rig_->Pilot().GetState();
        if (states.empty() || states.back() != s) states.push_back(s);
        if (s == PilotModel::kTakeoffRoll && rollStart < 0.0) rollStart = rig_->Time();
        if (rollStart > 0.0 && rollEpr == 0.0 && rig_->Time() - rollStart > 8.0) {
            // Take-off thrust established, early in the roll.
            rollEpr = engines_->Epr(0);
            rollThrust = D(engines_out::OutputField(0, offsetof(EngineOutputArea, thrust)));
            rollN1 = D(engines_out::kEngine1N1);
        }
        if (liftOffTime < 0.0 && s >= PilotModel::kRotation && !rig_->OnGround()) {
            liftOffTime = rig_->Time();
            liftOffDistance = rig_->Distance() - startDistance;
            liftOffSpeed = Out().record.trueAirspeed;
        }
        if (s == PilotModel::kClimbOut && D(terrain_out::kHeightAboveTerrain) > 400.0) {
            climbTime = rig_->Time();
            break;
        }
    }
    ASSERT_GT(liftOffTime, 0.0) << "no lift-off";
    std::printf("engines: both RUNNING %.1f s after the masters; take-off: thrust set %.1f s after the start, "
                "lift-off %.1f s after the thrust, %.0f m from brake release, at %.1f kt; EPR %.3f, N1 %.1f, "
                "thrust %.1f kN per engine; 400 m %.1f s after lift-off\n",
                started, rollStart - spoolStart, liftOffTime - rollStart,
                liftOffDistance, liftOffSpeed / kKnots, rollEpr, rollN1, rollThrust / 1000.0, climbTime - liftOffTime);
    RecordProperty("LiftOffDistance", std::to_string(liftOffDistance));
    const std::vector<std::int32_t> expected = {PilotModel::kWaitForRun, PilotModel::kSpoolUp, PilotModel::kTakeoffRoll,
                                                PilotModel::kRotation, PilotModel::kClimbOut};
    EXPECT_EQ(states, expected);
    EXPECT_LT(started, 90.0);
    EXPECT_LT(liftOffDistance, 2500.0);
    EXPECT_GT(liftOffSpeed, 140.0 * kKnots);
    EXPECT_NEAR(rollEpr, 1.57, 0.02);  // TOGA at sea level, 15 degrees
    EXPECT_GT(rollThrust, 250000.0);
    EXPECT_GT(climbTime, 0.0) << "no climb through 400 m";
    EXPECT_GT(-Out().record.velocityDown, 2.0);
}

}  // namespace
