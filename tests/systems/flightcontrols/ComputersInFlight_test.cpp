// The five flight-control computers of the flight-control model over the
// block of the flying aircraft: the flight rig trimmed at 10,000 ft and
// 250 kt, the real ADIRS, radio altimeters and slat/flap computers sourcing
// the buses, the computers reading them.
#include <algorithm>

#include "FccFields.h"
#include "FlightControlsFixture.h"

namespace {

using namespace fctest;
using namespace fcc_fields;
constexpr double kKnots = kKnot;

class ComputersInFlightTest : public FlightControlsTest {
protected:
    PrimSec& Computer(int k) { return rig_->Controls().Computer(k); }
    const ComputerRecord& Record(int k) { return rig_->Controls().Out().computers[k]; }
};

TEST_F(ComputersInFlightTest, EveryComputerSelectsTheFlightItIsFlyingThroughTheBuses) {
    TrimInFlight();
    // The reset of the trim started the normal law from the trimmed attitude.
    for (int k = 0; k < kComputerCount; ++k) {
        EXPECT_NEAR(Computer(k).PitchNormalLaw().GetAttitudeTarget(), D(kRecordPitch), 0.05) << k;
        EXPECT_LT(std::fabs(Computer(k).GetPitchCommand()), 0.3) << k;
    }
    // A roll input, so that rates and attitudes move.
    SetD(pilot_fields::kRollDemand, 15.0);
    SetD(pilot_fields::kPitchDemand, 5.0);
    struct Pair {
        const char* name;
        double FccSelectedData::*selected;
        std::size_t field;
        double scale;
        double tolerance;  // what the units' computing cycles let them lag by
    } pairs[] = {
        {"calibrated airspeed", &FccSelectedData::calibratedAirspeed, 42352, 1.0, 0.25},
        {"pressure altitude", &FccSelectedData::pressureAltitude, 42608, 1.0, 1.0},
        {"Mach", &FccSelectedData::mach, 42400, 1.0, 0.0005},
        {"pitch", &FccSelectedData::pitchAttitude, kRecordPitch, 1.0, 0.05},
        {"roll", &FccSelectedData::rollAttitude, kRecordRoll, 1.0, 0.2},
        {"pitch rate", &FccSelectedData::pitchRate, 42840, kDeg, 0.5},
        {"roll rate", &FccSelectedData::rollRate, 42832, kDeg, 0.5},
        {"yaw rate", &FccSelectedData::yawRate, 42848, kDeg, 0.3},
        {"angle of attack", &FccSelectedData::angleOfAttack, kTrueAlpha, kDeg, 0.05},
    };
    double worst[std::size(pairs)] = {}, largest[std::size(pairs)] = {};
    for (int i = 0; i < 5 * 60; ++i) {
        Step();
        for (int k = 0; k < kComputerCount; ++k) {
            const FccSelectedData& s = Computer(k).GetSelectedData();
            for (std::size_t p = 0; p < std::size(pairs); ++p) {
                const double expected = D(pairs[p].field) * pairs[p].scale;
                worst[p] = std::max(worst[p], std::fabs(s.*pairs[p].selected - expected));
                largest[p] = std::max(largest[p], std::fabs(expected));
            }
        }
    }
    for (std::size_t p = 0; p < std::size(pairs); ++p) {
        std::printf("%s: within %.3g of %.3g\n", pairs[p].name, worst[p], largest[p]);
        EXPECT_LT(worst[p], pairs[p].tolerance) << pairs[p].name;
        EXPECT_GT(largest[p], 0.0) << pairs[p].name;
    }
    EXPECT_GT(largest[4], 2.0);  // banked

    for (int k = 0; k < kComputerCount; ++k) {
        PrimSec& c = Computer(k);
        const ComputerRecord& r = Record(k);
        EXPECT_EQ(r.status, kStatusOperative) << k;
        EXPECT_EQ(c.GetPitchLaw(), kLawNormal) << k;
        EXPECT_TRUE(c.GetInputs().inertialValid && c.GetInputs().airDataValid && c.IsAoaGood()) << k;
        EXPECT_TRUE(c.GetInputs().radioAltitudeValid) << k;
        EXPECT_EQ(c.GetInputs().radioAltitude, 862.0) << k;  // above 5,000 ft: no computed data
        EXPECT_TRUE(c.IsClean());
        EXPECT_FALSE(c.IsInAlphaProtection());
        EXPECT_FALSE(c.IsOverspeedLimiting());
        // Full rudder travel below 230 kt CAS.
        EXPECT_EQ(r.rudderTravelLimit, 29.2) << k;
        // Preset for the air by the reposition.
        PitchFadeState fade;
        c.GetFadeBlock(fade);
        EXPECT_EQ(fade.flightWeight, 1.0) << k;
        for (double v : {c.GetPitchCommand(), c.GetRollCommand(), c.GetYawCommand()}) EXPECT_TRUE(std::isfinite(v));
    }
    const CharSpdOutputs& speeds = rig_->Controls().Prim(0).GetCharacteristicSpeeds();
    std::printf("PRIM 1 at %.1f kt: VLS %.1f kt, alpha prot %.1f kt, stall %.1f kt; pitch command %.3f, roll %.3f\n",
                D(42352) / kKnots, speeds.vls / kKnots, speeds.v110 / kKnots, speeds.vStall / kKnots,
                rig_->Controls().Prim(0).GetPitchCommand(), rig_->Controls().Prim(0).GetRollCommand());
    EXPECT_GT(speeds.vls, speeds.vStall);
    EXPECT_LT(speeds.vls, D(42352));
}

}  // namespace
