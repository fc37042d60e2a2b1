// The automatic take-off in the flight rig with the FCU logic, the AFCS, the
// real flight controls, the autothrust and the real engines and throttle box
// in the scheduler's order: flaps 1+F, FD on, V2 and the FMS speed written
// (the speed managed), the pilot model at TOGA following the pitch bar after
// lift-off; AP 1 is pushed as soon as it may engage, while the pilot model
// still holds the stick out of neutral, and the levers come back to CL at the
// thrust-reduction altitude. The aircraft weighs 222.7 t, near its maximum
// take-off weight.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "AfcsFields.h"
#include "AutothrustRig.h"
#include "KTP0001_02_AfcsFgpInterface.h"
#include "TerrainOut.h"

namespace {
using namespace fctest;
using namespace afcs_fields;

constexpr double kFuel = 100000.0;  // kg on the 122.7 t base
constexpr double kV1 = 150.0 * kKnot, kVR = 158.0 * kKnot, kV2 = 165.0 * kKnot;
constexpr double kReductionFt = 1500.0;  // above the runway
constexpr std::size_t kStickOutOfNeutral = 44449;
constexpr std::size_t kVsDashed = 96940 + fcu_record::kVsDashed;  // the FCU record

class AutoTakeOffTest : public AutothrustRigTest {
protected:
    AutoTakeOffTest() : AutothrustRigTest(kFuel) {}
    double HeightFt() const { return (D(terrain_out::kHeightAboveTerrain) - heightOnGround_) / kFoot; }

    double heightOnGround_ = 0.0;
};

TEST_F(AutoTakeOffTest, TogaAndSrsThenClimbThrustAndAutopilotOne) {
    Lever(1);  // 1+F
    StandOnRunway();
    FlyRealEngines();
    Run(15.0);  // flaps and slats out
    heightOnGround_ = D(terrain_out::kHeightAboveTerrain);
    Set<double>(51056, kV2);
    Set<double>(pilot_fields::kV1, kV1);
    Set<double>(pilot_fields::kVR, kVR);
    Set<std::uint16_t>(95292, static_cast<std::uint16_t>(std::lround(kV2 + 10.0 * kKnot)));
    // The FCU windows: speed, runway heading, a clearance altitude of 5000 ft.
    Set<std::uint16_t>(kFcuPanel + 18, 170);
    Set<std::uint16_t>(kFcuPanel + 20, static_cast<std::uint16_t>(std::lround(Motion().headingDeg)));
    Set<std::uint16_t>(kFcuPanel + 22, 50);
    Run(10.0);  // the FCU sides powered, FD on
    ASSERT_EQ(Byte(kFdEngaged), 1);
    ASSERT_EQ(Byte(kSpeedManaged), 1) << "V2 entered on the ground";
    // The FCU counts the aircraft on the ground by the gear's three bytes.
    EXPECT_EQ(Byte(49108) + Byte(49109) + Byte(49110), 3);
    EXPECT_EQ(Byte(kVsDashed), 0) << "V/S shown on the ground";

    Rig().Pilot().SetState(PilotModel::kStart);
    bool manToga = false, srs = false, thrClb = false, apDropped = false, stickOutAtPush = false;
    double t = 0.0, liftOff = -1.0, liftOffCas = 0.0, vrTime = -1.0, cas400 = -1.0, maxPitch = 0.0;
    double minClimb = 1e9, minClimbReduced = 1e9, pushedAt = -1.0, reducedAt = -1.0;
    for (int i = 0; i < 60 * 150; ++i) {
        Step();
        t += kDt;
        manToga = manToga || (FmaText(10) == "MAN" && FmaText(26) == "TOGA");
        srs = srs || PitchMode() == 9;
        if (vrTime < 0.0 && Motion().trueAirspeed > kVR) vrTime = t;
        if (liftOff < 0.0 && Rig().Pilot().GetState() >= PilotModel::kRotation && !Rig().OnGround()) {
            liftOff = t;
            liftOffCas = CasKt();
        }
        if (liftOff < 0.0) continue;
        maxPitch = std::max(maxPitch, Motion().pitchDeg);
        // From 3 s after lift-off, once the gear has left the runway for good.
        const double climb = -Motion().velocityDown / kFoot * 60.0;
        if (t > liftOff + 3.0 && reducedAt < 0.0) minClimb = std::min(minClimb, climb);
        if (reducedAt > 0.0) minClimbReduced = std::min(minClimbReduced, climb);
        if (cas400 < 0.0 && HeightFt() >= 400.0) cas400 = CasKt();
        // AP 1 pushed as soon as it may engage, while the pilot model still
        // flies the stick: it lets go of it.
        if (pushedAt < 0.0 && Byte(kEngageAux1)) {
            stickOutAtPush = Byte(kStickOutOfNeutral) != 0;
            Set<std::uint8_t>(kFcuPanel + 5, 1);
            Run(0.1);
            t += 0.1;
            Set<std::uint8_t>(kFcuPanel + 5, 0);
            pushedAt = t;
        }
        if (pushedAt > 0.0 && t > pushedAt + 0.5 && !Byte(kAutopilot1Engaged)) apDropped = true;
        if (reducedAt < 0.0 && HeightFt() > kReductionFt) {
            Set<std::uint8_t>(95402, 1);
            CockpitLevers(block_, 59.9);  // CL
            reducedAt = t;
        }
        if (reducedAt > 0.0 && t > reducedAt + 2.0) thrClb = thrClb || FmaText(10) == "THR CLB";
        if (reducedAt > 0.0 && t > reducedAt + 20.0) break;
    }
    std::printf("take-off at %.1f t: VR at %.1f s, lift-off %.1f s after VR at %.1f kt CAS (V2 + 10 = %.0f kt), "
                "%.1f kt at 400 ft, highest pitch %.1f deg, climbing at %.0f ft/min at least; AP 1 pushed %.1f s after "
                "lift-off (stick %s), %s; thrust reduction %.0f s after lift-off, then climbing at %.0f ft/min at least\n",
                Motion().totalMass / 1000.0, vrTime, liftOff - vrTime, liftOffCas, kV2 / kKnot + 10.0, cas400, maxPitch,
                minClimb, pushedAt - liftOff, stickOutAtPush ? "out of neutral" : "in neutral", apDropped ? "dropped" : "held", reducedAt - liftOff, minClimbReduced);
    RecordProperty("lift_off_cas_kt", std::to_string(liftOffCas));
    RecordProperty("cas_400ft_kt", std::to_string(cas400));
    RecordProperty("max_pitch_deg", std::to_string(maxPitch));
    RecordProperty("min_climb_ftmin", std::to_string(minClimb));
    RecordProperty("min_climb_after_reduction_ftmin", std::to_string(minClimbReduced));
    EXPECT_TRUE(manToga) << "MAN / TOGA";
    EXPECT_TRUE(srs) << "SRS";
    ASSERT_GT(liftOff, 0.0) << "no lift-off";
    EXPECT_GT(liftOffCas, kVR / kKnot);
    ASSERT_GT(cas400, 0.0) << "never at 400 ft";
    // With the take-off thrust the engines give (the table thrust times the air
    // density) the speed runs 5 to 6 kt past V2 + 10 while SRS pitches up.
    EXPECT_NEAR(cas400, kV2 / kKnot + 10.0, 6.5);
    EXPECT_LT(maxPitch, 20.0);
    EXPECT_GT(minClimb, 300.0) << "the climb never stops";
    EXPECT_GT(minClimbReduced, 0.0) << "the climb never stops at the thrust reduction";
    EXPECT_TRUE(stickOutAtPush) << "the pilot model flew the stick until the push";
    EXPECT_FALSE(apDropped);
    EXPECT_EQ(Byte(kAutopilot1Engaged), 1);
    EXPECT_EQ(PitchMode(), 9) << "AP 1 flies SRS";
    EXPECT_GT(reducedAt, 0.0);
    EXPECT_TRUE(thrClb) << "THR CLB after the thrust reduction";
    EXPECT_EQ(ats_->GetState(), kAthrActive);
    EXPECT_EQ(Byte(kVsDashed), 1) << "V/S dashed in the air in SRS";
}
}  // namespace
