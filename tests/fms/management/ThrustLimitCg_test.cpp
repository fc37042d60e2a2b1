// The FMGS interface model's thrust limit for the engines and the autothrust,
// and the trim-tank transfer demands of its CG control.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FlightControlSurfaceArea.h"
#include "FmsFixture.h"
#include "KTP0001_02_Fms.h"
#include "PhaseOfFlightOut.h"

namespace {

using fmsfixture::BusWriter;
using fmsfixture::kDt;
namespace gb = GenericBlock;

// Byte offsets into the shared block. SetField writes at them with no type check of its own, so a
// test has to name the width used here: int32 for the option and the lever, uint32 for the gear,
// double for the temperature.
constexpr std::size_t kEngineOption = 98816;
constexpr std::size_t kStaticTemperatureC = 42432;
constexpr std::size_t kLeverDetent = 50240;
constexpr std::size_t kGearState[3] = {48808, 48824, 48840};

// Inputs reach the model three ways: fields set straight in block_, labels sent through the bus
// writers, and Target(). A test sets them, runs Update and reads Output(). The model object lives
// for a whole test, so its latches carry over from one step to the next.
class LimitsTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        // The model and both bus writers share one block, which is how a value written on a bus
        // reaches the next Update.
        fms_ = std::make_unique<KTP0001_02_Fms>(block_);
        bus1_ = std::make_unique<BusWriter>(block_, 1);
        bus3_ = std::make_unique<BusWriter>(block_, 3);
        // Healthy FMGCs: without them the CG latches are cleared at every run.
        Bytes()[56272] = Bytes()[56112] = 1;
    }
    std::string ModeText() {
        // Ten characters of text plus one byte for the terminator.
        char text[11];
        return GetTextField(block_, 51224, 10, text);
    }
    // One model run per call, with altitude in metres. Successive calls form a flight history, so
    // reordering them changes which latches are set.
    void Climb(double altitude, double rate, double cg) {
        bus1_->Double(41, 1, 0, altitude);
        bus1_->Double(47, 1, 0, rate);
        bus3_->Double(120, 71, 0, cg);
        fms_->Update(kDt);
    }

    std::unique_ptr<KTP0001_02_Fms> fms_;
    std::unique_ptr<BusWriter> bus1_, bus3_;
};

TEST_F(LimitsTest, FlatRatingLinesComeFromTheEngineCores) {
    // The limit is a at or below x2 degrees and b at or above x1, with a straight line between.
    struct Case {
        int option;
        double a, b, x1, x2;
    } cases[] = {{0, 1.69, 1.557, 60.0, 0.0}, {1, 101.0, 85.0, 70.0, 0.0}, {2, 1.69, 1.545, 70.0, 0.0},
                 {3, 101.0, 85.0, 70.0, -40.0}, {-1, 101.0, 85.0, 70.0, -40.0}};
    for (const Case& c : cases) {
        const KTP0001_02_Fms::FlatRating& r = fms_->GetFlatRating(c.option);
        EXPECT_EQ(r.a, c.a) << c.option;
        EXPECT_EQ(r.b, c.b);
        EXPECT_EQ(r.x1, c.x1);
        EXPECT_EQ(r.x2, c.x2);
        // The slope is stored positive, as the loss per degree: option 0 gives (1.69 - 1.557) /
        // 60, about 0.00222.
        EXPECT_DOUBLE_EQ(r.slope, (c.a - c.b) / (c.x1 - c.x2));
    }
    // Warmer gives less thrust, never more, beyond either end of the line.
    for (int option = 0; option <= 3; ++option)
        for (double t = -60.0; t < 100.0; t += 5.0)
            EXPECT_GE(fms_->FlatRate(option, t), fms_->FlatRate(option, t + 5.0)) << option << " " << t;
}

TEST_F(LimitsTest, TakeOffAndFlexLimitsByEngineOptionLeverAndTemperature) {
    // Option 0 at 15 degrees gives 1.69 - 15 * 0.133 / 60 = 1.65675, while 70 and -10 degrees run
    // into the ends of the line. With the lever at 4 the flex temperature takes the place of the
    // static one, so a flex of 99 also ends at 1.557.
    struct Case {
        std::int32_t option;
        std::uint32_t phase;
        std::int32_t lever;
        double temperature;
        std::uint16_t flex;
        double limit;
        const char* mode;
    } cases[] = {
        {0, 1, 5, 15.0, 100, 1.65675, "TOGA"},  {0, 1, 5, 70.0, 100, 1.557, "TOGA"},
        {0, 1, 5, -10.0, 100, 1.69, "TOGA"},    {0, 2, 4, 15.0, 50, 1.69 - 50.0 * 0.133 / 60.0, "FLX"},
        {0, 1, 4, 15.0, 2, 1.69 - 2.0 * 0.133 / 60.0, "CLB"},        {0, 2, 4, 15.0, 99, 1.557, "MCT"},
        {2, 0, 5, 15.0, 100, 1.69 - 15.0 * 0.145 / 70.0, "TOGA"},
        {1, 1, 5, 15.0, 100, 101.0 - 15.0 * 16.0 / 70.0, "TOGA"},
        {7, 8, 5, -40.0, 100, 104.0, "TOGA"},  // generic line above the N1 band
        {0, 3, 0, 15.0, 100, 1.665, "CLB"},     {0, 4, 5, 15.0, 100, 1.665, "CLB"},
        {0, 6, 5, 15.0, 100, 1.673, "CLB"},     {0, 9, 0, 15.0, 100, 1.691, "TOGA"},
    };
    // Every case writes all five inputs because the same model runs them all; one left out would
    // keep the value of the case before.
    for (const Case& c : cases) {
        SetField<std::int32_t>(block_, kEngineOption, c.option);
        SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, c.phase);
        SetField<std::int32_t>(block_, kLeverDetent, c.lever);
        SetField<double>(block_, kStaticTemperatureC, c.temperature);
        Target().flexTemperature = c.flex;
        fms_->Update(kDt);
        EXPECT_NEAR(Output().thrustLimit, c.limit, 1e-9) << c.option << " " << c.phase << " " << c.temperature;
        EXPECT_EQ(ModeText(), c.mode) << c.option << " " << c.phase << " " << c.flex;
        EXPECT_EQ(Output().thrustLimitValid, 1);
        // The flex flag follows the mode text, not the flex temperature, which is published in
        // every mode.
        EXPECT_EQ(Output().flexMode, std::string(c.mode) == "FLX" ? 1 : 0);
        EXPECT_EQ(Output().flexTemperature, c.flex);
    }
}

TEST_F(LimitsTest, DeratedClimbAndTheN1Band) {
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_CLIMB);
    SetField<std::int32_t>(block_, kEngineOption, 0);
    Target().climbDerateSet = 1;  // DCLB1 entered on the climb page
    SetField<double>(block_, gb::kFlightModelOutputArea, 0.0);
    fms_->Update(kDt);
    fms_->Update(kDt);  // the selection reaches the climb logic through its copy
    EXPECT_EQ(ModeText(), "DCLB1");
    // The full 10 % derate applies at altitude 0.
    EXPECT_NEAR(Output().thrustLimit, 1.665 * 0.9, 1e-9);
    SetField<double>(block_, gb::kFlightModelOutputArea, 3810.0);
    fms_->Update(kDt);
    // 3,810 m is 12,500 ft, half of 25,000 ft, so half the derate is left: 1.665 - 0.08325 =
    // 1.58175.
    EXPECT_NEAR(Output().thrustLimit, 1.665 - 0.5 * 0.1 * 1.665, 1e-9);
    // 7,700 m is about 25,260 ft, just past the end of the derate.
    SetField<double>(block_, gb::kFlightModelOutputArea, 7700.0);
    fms_->Update(kDt);
    EXPECT_EQ(ModeText(), "CLB") << "no derate above 25,000 ft";
    // Both engines in N1 mode, and the N1 engines, publish N1 in 70..104.
    Bytes()[97339] = Bytes()[97340] = 1;
    fms_->Update(kDt);
    EXPECT_EQ(Output().thrustLimit, 98.0);
    // Both mode bytes go back to 0 so that the N1 limit below comes from the engine option alone.
    Bytes()[97339] = Bytes()[97340] = 0;
    SetField<std::int32_t>(block_, kEngineOption, 1);
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_APPROACH);
    fms_->Update(kDt);
    EXPECT_EQ(Output().thrustLimit, 102.2);
    EXPECT_EQ(Output().maximumThrustLimit, 102.2);
}

TEST_F(LimitsTest, AftTransferStartsBelowItsBandOnceClimbingCleanWithTheGearUp) {
    for (std::size_t gear : kGearState) SetField<std::uint32_t>(block_, gear, 1);
    SetField<double>(block_, flight_control_surfaces::kSlatLeftPosition, 0.0);
    // 5,000 m is about 16,400 ft and 7,000 m about 22,970 ft, either side of the 22,500 ft
    // threshold; rate and CG stay the same, so altitude alone makes the difference.
    Climb(5000.0, 5.0, 34.4);
    EXPECT_EQ(Output().aftTransfer, 0) << "no climb latch below 22,500 ft";
    Climb(7000.0, 5.0, 34.4);
    EXPECT_EQ(Output().aftTransfer, 1);
    EXPECT_EQ(Output().above22500ft, 1);
    // This CG keeps a demand that the 34.4 above has started, so the step depends on the one
    // before it.
    Climb(7000.0, 5.0, 34.6);
    EXPECT_EQ(Output().aftTransfer, 1) << "inside the band the demand stays";
    Climb(7000.0, 5.0, 35.0);
    EXPECT_EQ(Output().aftTransfer, 0);
    // Slats out or a gear down: no new demand.
    SetField<double>(block_, flight_control_surfaces::kSlatLeftPosition, 5.0);
    // The demand ended at 35.0, so this 34.4 would have to start a new one, as it did at the same
    // altitude and rate with the slats in.
    Climb(7000.0, 5.0, 34.4);
    EXPECT_EQ(Output().aftTransfer, 0);
}

TEST_F(LimitsTest, DescendingThroughFL245AfterFL250TransfersForwardUntilAReset) {
    for (std::size_t gear : kGearState) SetField<std::uint32_t>(block_, gear, 1);
    // 7,700 m is about 25,260 ft, so this step also sets the high-altitude latch that the descent
    // below relies on.
    Climb(7700.0, 5.0, 35.5);
    EXPECT_EQ(Output().forwardTransfer, 1) << "the CG is aft of its target above FL250";
    Climb(10000.0, 0.0, 34.6);
    EXPECT_EQ(Output().forwardTransfer, 1) << "the latch holds down to 0.48 forward of the target";
    // Level flight at an unchanged altitude: only the CG moves, past the release point that lies
    // between 34.6 and 34.4. The demand has to be off here for the next step to show a fresh
    // start.
    Climb(10000.0, 0.0, 34.4);
    EXPECT_EQ(Output().forwardTransfer, 0);
    // 7,400 m is about 24,280 ft, under FL245. A CG of 34.0 is further forward than the 34.4 that
    // has just ended the demand, so it is the descent that starts this one, not the CG.
    Climb(7400.0, -10.0, 34.0);
    EXPECT_EQ(Output().forwardTransfer, 1);
    EXPECT_EQ(Output().aftTransfer, 0);
    Climb(3000.0, -10.0, 34.0);
    EXPECT_EQ(Output().forwardTransfer, 1);
    // The phase reset at DONE clears the high-altitude latch.
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_DONE);
    // The model has to run once while the phase is DONE; going straight to PREFLIGHT would never
    // show it the reset phase.
    fms_->Update(kDt);
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_PREFLIGHT);
    // Same altitude, rate and CG as the last descent step, so the cleared latch accounts for the
    // different result.
    Climb(3000.0, -10.0, 34.0);
    EXPECT_EQ(Output().forwardTransfer, 0);
}

}  // namespace
