// The flight model with the real engines and thrust levers at their scheduler
// rates: both Trent 700s started from cold on APU bleed, then the pilot
// model's automatic take-off. The test writes what the systems not built yet
// would: supplies, fuel, APU bleed, the gear's on-ground bytes, the engine
// start panel, both ADIRUs and the autothrust's limit detents.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "AdiruOutputFields.h"
#include "AeroBlock.h"
#include "EngineFeedFields.h"
#include "EnginePanelFields.h"
#include "EngineSupplyFields.h"
#include "AutoThrustFields.h"
#include "FlightControlFields.h"
#include "FlightRig.h"
#include "ReverserHydraulicFields.h"
#include "ThrottleBox.h"
#include "ThrottleBoxOut.h"
#include "KTP0001_02_Engines.h"
#include "Z26_Engines.h"
#include "Z26_EnginesOut.h"

namespace {

using namespace GenericBlock;
constexpr double kKnots = 0.5144456333854638;  // m/s
constexpr double kMidFuel = 50000.0;           // kg

class RealEngines : public FlightRig::EngineModels {
public:
    explicit RealEngines(void* block) : block_(static_cast<unsigned char*>(block)), engines_(block), levers_(block) {
        engines_.Initialise();
        levers_.Initialise();
    }
    // The fields of the absent systems, written before each engines step.
    void Engines(double dt) override {
        using namespace engine_supply_fields;
        for (std::size_t b : {kReverserSupply2, kEiu2Bus, kEiu1Bus, kEiuSelected, kIgnitionB1, kIgnitionA, kIgnitionB2,
                              kEiuSupply2Engine2, kEiuSupply2Engine1})
            block_[b] = 1;
        block_[engine_feed_fields::kFuelAvailable] = block_[engine_feed_fields::kFuelAvailable + 1] = 1;
        SetField<double>(block_, engine_feed_fields::kDuctPressure1, apuBleed ? 300000.0 : 0.0);
        SetField<double>(block_, engine_feed_fields::kDuctPressure2, apuBleed ? 300000.0 : 0.0);
        block_[engine_panel_fields::kBleed1] = block_[engine_panel_fields::kBleed2] = !apuBleed;
        block_[hydraulic_fields::kGearOutputsValid] = 1;
        block_[hydraulic_fields::kBothMainGearsOnGround] = onGround;
        block_[hydraulic_fields::kNotBothMainGearsOnGround] = !onGround;
        block_[kOnGroundSaved] = onGround;
        block_[adiru_output_fields::Transmitting(0)] = block_[adiru_output_fields::Transmitting(1)] = 1;
        block_[engine_panel_fields::kModeIgnStart] = 1;
        // The autothrust, disengaged, passes the lever detents on as its limit detents.
        for (int e = 0; e < 2; ++e)
            SetField<std::int32_t>(block_, autothrust_fields::LimitDetent(e),
                                   GetField<std::int32_t>(block_, lever_fields::Detent(e)));
        engines_.Iterate(dt);
    }
    void Levers(double dt) override { levers_.Iterate(dt); }
    void Masters(bool on) {
        block_[engine_panel_fields::kMasterLever] = block_[engine_panel_fields::kMasterLever + 1] = on;
    }
    double Epr(int e) const {
        EngineOutputRecord out{};
        engines_.GetContainer().GetCoreOutputs(e, out);
        return out.epr;
    }
    bool BothRunning() const {
        return engines_out::StatusArea(block_, 0)->engineState == kRunning &&
               engines_out::StatusArea(block_, 1)->engineState == kRunning;
    }

    bool onGround = true;
    bool apuBleed = true;

private:
    unsigned char* block_;
    Z26_Engines engines_;
    ThrottleBox levers_;
};

class EngineTakeOffTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kMidFuel);
        engines_ = new RealEngines(block_);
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
    RealEngines* engines_ = nullptr;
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
            rollN1 = D(kEngine1N1);
        }
        if (liftOffTime < 0.0 && s >= PilotModel::kRotation && !rig_->OnGround()) {
            liftOffTime = rig_->Time();
            liftOffDistance = rig_->Distance() - startDistance;
            liftOffSpeed = Out().record.trueAirspeed;
        }
        if (s == PilotModel::kClimbOut && D(kHeightAboveTerrain) > 400.0) {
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
