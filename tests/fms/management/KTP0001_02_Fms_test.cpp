// The FMGS interface model on a real block and its buses: the FMS input
// block from the IRS, air-data, engine, clock and weight signals, FMGC
// health and the FMS signals of bus 2, and the autopilot outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "FlightModelOutputArea.h"
#include "FmsFixture.h"
#include "KTP0001_02_Fms.h"
#include "NavGeogFcns.h"
#include "PhaseOfFlightOut.h"
#include "Z26_EnginesOut.h"

namespace {

using fmsfixture::BusWriter;
using fmsfixture::kDt;
namespace gb = GenericBlock;

// Byte offsets within the block where the health of each FMGC is read; Fmgcs writes 1 or 0 there.
constexpr std::size_t kFmgc1Bus = 56272;
constexpr std::size_t kFmgc2Bus = 56112;

// Puts the FMS on the fixture's block with one writer for each of buses 1 to 3. A test writes
// block fields and bus signals, runs Update, then reads Input(), Output() or the bus, so a value
// written after a run stays unseen until the next Update or RefreshOutputs.
class FmsBusTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because everything below is built on its block_.
        FmsTest::SetUp();
        fms_ = std::make_unique<KTP0001_02_Fms>(block_);
        b1_ = std::make_unique<BusWriter>(block_, 1);
        b2_ = std::make_unique<BusWriter>(block_, 2);
        b3_ = std::make_unique<BusWriter>(block_, 3);
    }
    // Changes only the two health bytes; the outputs and the bus follow when the FMS next reads
    // them.
    void Fmgcs(bool one, bool two) {
        Bytes()[kFmgc1Bus] = one ? 1 : 0;
        Bytes()[kFmgc2Bus] = two ? 1 : 0;
    }

    std::unique_ptr<KTP0001_02_Fms> fms_;
    std::unique_ptr<BusWriter> b1_, b2_, b3_;
};

TEST_F(FmsBusTest, PositionMeansComeFromTheirOwnCountsAndDefaultsStandWithoutAnIrs) {
    // No IRS at all: no heading, a calm wind, no flaps or slats.
    fms_->Update(kDt);
    // 999.9 and -99 lie outside the real ranges and mark a value with no source, while a wind of 0
    // is an ordinary reading.
    EXPECT_EQ(Input().heading, 999.9f);
    EXPECT_EQ(Input().windSpeed, 0.0f);
    EXPECT_EQ(Input().windDirection, 0.0f);
    EXPECT_EQ(Input().flapPosition, -99.0f);
    EXPECT_EQ(Input().slatPosition, -99.0f);
    for (const FmsIrsRecord& r : Input().irs) {
        EXPECT_EQ(r.latitude, 99.0);
        EXPECT_EQ(r.trackSelectedRef, 999.9f);
        EXPECT_EQ(r.irsValid, 0);
    }

    // The latitude valid only on IRS 1, the longitude only on IRS 2 and 3.
    b1_->Double(17, 4, 0, 51.5);
    b1_->Double(18, 5, 1, -0.4);
    b1_->Double(18, 6, 2, -0.6);
    // Only IRS 2 sends a heading, so the search has to pass over IRS 1, although that one has a
    // valid latitude.
    b1_->Double(20, 5, 1, 270.0);
    // These two bits give irsValid and alignBit for IRS 1. IRS 2 gets neither, so its irsValid
    // stays 0 even though its longitude and heading are used.
    b1_->Bit(30, 4, 0, 3, true);
    b1_->Bit(30, 4, 0, 2, true);
    fms_->Update(kDt);
    EXPECT_EQ(Input().irs[0].latitude, 51.5);
    EXPECT_EQ(Input().irs[1].latitude, 99.0);
    EXPECT_EQ(Input().irs[1].longitude, -0.4);
    EXPECT_EQ(Input().irs[0].irsValid, 1);
    EXPECT_EQ(Input().irs[0].alignBit, 1);
    EXPECT_EQ(Input().irs[1].irsValid, 0);
    EXPECT_EQ(Input().heading, 270.0f) << "the first IRS with a heading";
    // The autotune boxes stand around the two means.
    const SearchBox& ne = fms_->GetSearchBox(KTP0001_02_Fms::kNorthEast);
    // A box is recomputed only at its own step of the rotation, so one run after the position
    // change is not enough.
    for (int i = 0; i < 9; ++i) fms_->Update(kDt);  // round to step 0 of the rotation
    // The latitude mean is 51.5 / 1 and the south edge lies 0.05 above it, at 51.55. The longitude
    // mean is (-0.4 - 0.6) / 2 = -0.5, giving a west edge of -0.45. One count shared by both axes
    // would spoil at least one of the means.
    EXPECT_DOUBLE_EQ(ne.south, 51.55);
    EXPECT_DOUBLE_EQ(ne.west, -0.5 + 0.05);
    // An unpowered LRI counts for nothing.
    b1_->Powered(4, false);
    fms_->Update(kDt);
    EXPECT_EQ(Input().irs[0].latitude, 99.0);
    EXPECT_EQ(Input().irs[0].powered, 0);
}

TEST_F(FmsBusTest, AirDataEngineClockAndWeightSignalsFillTheirFields) {
    b1_->Double(44, 1, 0, 80.0);
    b1_->Double(44, 2, 1, 82.0);
    b1_->Double(41, 1, 0, 3000.0);
    b1_->Double(40, 1, 0, 2950.0);
    b1_->Double(47, 1, 0, -5.0);
    b1_->Double(48, 1, 0, 120.0);
    b3_->Word(118, 60, 0, 1234567u);
    // Fuel flows are added, 2500 + 2600 = 5100, unlike the airspeeds above, which are averaged.
    b3_->Double(63, 54, 0, 2500.0);
    b3_->Double(63, 55, 1, 2600.0);
    b3_->Double(91, 70, 0, 80000.0);
    b3_->Double(119, 71, 0, 180000.0);
    b3_->Double(120, 71, 0, 28.5);
    b3_->Double(51, 34, 0, 10.0);
    b3_->Double(52, 35, 0, 12.0);
    // The flaps have both sides and give (10 + 12) / 2 = 11. One slat side alone is not used as
    // the position, so the slats keep -99.
    b3_->Double(53, 34, 0, 20.0);  // slat R missing
    SetField<double>(block_, flight_model_out::kLatitude, 51.47);
    SetField<double>(block_, flight_model_out::kLongitude, -0.46);
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, 3);
    Bytes()[engines_out::kEngine1Running] = 1;
    fms_->Update(kDt);
    const FmsInputBlock& in = Input();
    EXPECT_EQ(in.calibratedAirspeed, 81.0f) << "the mean of the valid sources";
    EXPECT_EQ(in.standardAltitude, 3000.0f);
    EXPECT_EQ(in.baroAltitude, 2950.0f);
    EXPECT_EQ(in.altitudeRate, -5.0f);
    EXPECT_EQ(in.clockTime, 1234567u);
    EXPECT_EQ(in.totalFuelFlow, 5100.0f);
    EXPECT_EQ(in.totalFuelQuantity, 80000.0f);
    EXPECT_EQ(in.grossWeight, 180000.0);
    EXPECT_EQ(in.centreOfGravity, 28.5);
    EXPECT_EQ(in.flapPosition, 11.0f);
    EXPECT_EQ(in.slatPosition, -99.0f);
    EXPECT_EQ(in.latitude, 51.47);
    EXPECT_EQ(in.longitude, -0.46);
    EXPECT_EQ(in.fmgsPhase, 3u);
    EXPECT_EQ(in.oneEngineOut, 1);
    // The block offsets the other models read.
    EXPECT_EQ(GetField<double>(block_, 94928), 51.47);
    EXPECT_EQ(GetField<std::uint32_t>(block_, 94960), 3u);
}

TEST_F(FmsBusTest, WindComesFromTheFirstTrackValidIrsWhileTheYawRateIsSmall) {
    b1_->Double(48, 1, 0, 100.0);  // TAS
    // IRS 1 sends no track, so IRS 2 is the first usable one. With track and heading both 90, the
    // wind is simply ground speed less TAS, 110 - 100 = 10.
    b1_->Double(29, 5, 1, 90.0);   // track of IRS 2
    b1_->Double(23, 5, 1, 110.0);  // ground speed
    b1_->Double(20, 5, 1, 90.0);   // heading
    fms_->Update(kDt);
    EXPECT_NEAR(Input().windSpeed, 10.0f, 1e-3) << "a tail wind of 10 m/s";
    // Turning fast: the wind keeps its last value.
    b1_->Double(26, 6, 2, 3.0);
    b1_->Double(23, 5, 1, 130.0);
    fms_->Update(kDt);
    EXPECT_NEAR(Input().windSpeed, 10.0f, 1e-3);
}

TEST_F(FmsBusTest, FreezeLeavesTheInputBlockAndEveryOutputAsTheyAre) {
    b1_->Double(44, 1, 0, 80.0);
    Fmgcs(true, true);
    fms_->Update(kDt);
    b1_->Double(44, 1, 0, 90.0);
    Fmgcs(false, false);
    Bytes()[gb::kTotalFreeze] = 1;
    // Taken after the test's own writes, so that any difference can come only from the frozen
    // runs.
    const std::vector<unsigned char> before = Snapshot();
    for (int i = 0; i < 5; ++i) fms_->Update(kDt);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(FmsBusTest, FmgcHealthDecidesTheModeWordAndTheFmsSignalsOfBusTwo) {
    struct Case {
        bool one, two;
        std::uint32_t mode;
        bool lriPowered;
    } cases[] = {{true, true, 1, true}, {true, false, 2, true}, {false, true, 3, true}, {false, false, 5, false}};
    // Signals 80 and 81 also depend on navValid; without it they would be absent even with healthy
    // FMGCs.
    Target().navValid = 1;
    // The case with both FMGCs failed comes last, so it also proves that signals sent in the
    // earlier cases are withdrawn.
    for (const Case& c : cases) {
        Fmgcs(c.one, c.two);
        fms_->Update(kDt);
        fms_->Update(kDt);  // the mode word follows on the next run
        EXPECT_EQ(Output().fmgcMode, c.mode) << c.one << c.two;
        EXPECT_EQ(Output().fmgc1Healthy, c.one ? 1 : 0);
        EXPECT_EQ(Output().fmgc2Healthy, c.two ? 1 : 0);
        EXPECT_EQ(b2_->Bus().IsLriPowered(KTP0001_02_Fms::kLri), c.lriPowered);
        for (int signal : {76, 78, 79, 80, 81}) {
            double v = 1.0;
            EXPECT_EQ(b2_->Read(signal, v), c.lriPowered) << signal;
        }
    }
}

// After a situation load the health, the mode word and the input block
// match the loaded block at once, without waiting for a run; the bus and the
// autotuning rotation stay as they were.
TEST_F(FmsBusTest, RefreshAfterALoadTakesTheHealthAndInputsFromTheLoadedBlock) {
    Fmgcs(true, true);
    fms_->Update(kDt);
    fms_->Update(kDt);
    const int rotation = fms_->GetRotationCount();
    Fmgcs(false, true);
    // Written after the last Update, so the weight can reach the input block only through
    // RefreshOutputs.
    b3_->Double(119, 71, 0, 180000.0);
    fms_->RefreshOutputs();
    EXPECT_EQ(Output().fmgcMode, 3u);
    EXPECT_EQ(Output().fmgc1Healthy, 0);
    EXPECT_EQ(Output().fmgc2Healthy, 1);
    EXPECT_FALSE(fms_->IsFmgcHealthy(0));
    EXPECT_EQ(fms_->GetRotationCount(), rotation);
    EXPECT_EQ(Input().grossWeight, 180000.0) << "the input block is filled again";
    EXPECT_TRUE(b2_->Bus().IsLriPowered(KTP0001_02_Fms::kLri)) << "the bus is left to the next run";
}

TEST_F(FmsBusTest, CourseAndDeviationGoOnBusTwoOnlyWhileNavIsValid) {
    Fmgcs(true, true);
    SetField<double>(block_, flight_model_out::kLatitude, 51.0);
    SetField<double>(block_, flight_model_out::kLongitude, 0.0);
    Target().navValid = 0;
    // A course is set on purpose, so the zero output below shows that navValid holds it back.
    Target().desiredCourse = 90.0f;
    fms_->Update(kDt);
    double v = 1.0;
    EXPECT_FALSE(b2_->Read(80, v));
    EXPECT_FALSE(b2_->Read(81, v));
    EXPECT_EQ(Output().course, 0.0);
    EXPECT_EQ(Output().deviation, 0.0);

    // The reference point ahead and to the north: the deviation is the angle
    // difference at 3000 m and more, 0.05 of it close in.
    struct Case {
        double distance;
        double factor;
    } cases[] = {{6000.0, 1.0}, {3000.0, 1.0}, {1500.0, 0.5}, {150.0, 0.05}, {20.0, 0.05}};
    Target().navValid = 1;
    Target().deviationValid = 1;
    for (const Case& c : cases) {
        const LonLat here{0.0, 51.0};
        LonLat reference{};
        ASSERT_TRUE(ComputeDestination(&here, 60.0, c.distance, &reference));
        Target().legLatitude = reference.latitude;
        Target().legLongitude = reference.longitude;
        fms_->Update(kDt);
        // The bearing is computed again from the two positions instead of being taken as 60, so
        // the expected angle rests on the same geometry as the reference point. Against the course
        // of 90 it is about 30 degrees in size, halved at 1500 m.
        const double bearing = GetCourseRad(&here, &reference, 0) * 57.29577951308232;
        const double angle = GetAxisAngleDifference(90.0, bearing);
        EXPECT_NEAR(Output().deviation, angle * c.factor, 1e-6) << c.distance;
        ASSERT_TRUE(b2_->Read(81, v));
        EXPECT_EQ(v, Output().deviation);
        ASSERT_TRUE(b2_->Read(80, v));
        EXPECT_EQ(v, 90.0);
    }
}

TEST_F(FmsBusTest, AutopilotCopiesAndTheDescentPathLatch) {
    Target().v1 = 77.0f;
    Target().vr = -1.0f;
    Target().v2 = std::nanf("");
    Target().greenDot[0] = 105.0f;
    Target().ilsIntercept = 1;
    Target().approachEnabled = 1;
    Target().directToUpdate = 1;
    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_APPROACH);
    fms_->Update(kDt);
    EXPECT_EQ(Output().v1, 77.0);
    EXPECT_EQ(Output().vr, -1.0);
    EXPECT_EQ(Output().v2, -1.0) << "a speed that is no number is not available";
    EXPECT_EQ(Output().greenDot[0], 105.0f);
    EXPECT_EQ(Output().ilsIntercept, 1);
    EXPECT_EQ(Output().approachActive, 1);
    EXPECT_EQ(Output().directToUpdate, 1);

    SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, CPhaseOfFlight::FMS_POF_DESCENT);
    Target().verticalDeviationValid = 1;
    struct Case {
        float deviation;
        std::uint8_t flag;
    } steps[] = {{-100.0f, 0}, {-170.0f, 1}, {-50.0f, 1}, {-20.0f, 0}};
    for (const Case& c : steps) {
        Target().verticalDeviation = c.deviation;
        fms_->Update(kDt);
        EXPECT_EQ(Output().descentPath, c.flag) << c.deviation;
    }
    // The deviation is still -20, which has just cleared the flag, so the hold alone sets it here.
    Target().inHold = 1;
    fms_->Update(kDt);
    EXPECT_EQ(Output().descentPath, 1) << "in a hold";
}

TEST_F(FmsBusTest, ValuesThatAreNoNumbersGiveSoundFields) {
    // NaN is sent as a present signal, which a check for presence alone would let into the means.
    for (int signal : {17, 18, 20, 23, 26, 29}) b1_->Double(signal, 4, 0, std::nan(""));
    for (int signal : {40, 41, 44, 46, 47, 48}) b1_->Double(signal, 1, 0, INFINITY);
    for (int signal : {51, 52, 53, 54, 91, 119, 120}) b3_->Double(signal, 34, 0, std::nan(""));
    for (std::size_t offset : {flight_model_out::kLatitude, flight_model_out::kLongitude, std::size_t{42432}, std::size_t{50016}})
        SetField<double>(block_, offset, std::nan(""));
    SetField<std::int32_t>(block_, 98816, 77);
    Target().flexTemperature = 0xFFFF;
    fms_->Update(kDt);
    const FmsInputBlock& in = Input();
    for (float f : {in.calibratedAirspeed, in.standardAltitude, in.altitudeRate, in.windSpeed, in.flapPosition,
                    in.heading, in.fcuSpeed})
        EXPECT_TRUE(std::isfinite(f));
    // The block's own position was set to NaN above, so a finite value here shows that it is not
    // copied unchecked.
    EXPECT_TRUE(std::isfinite(in.latitude));
    EXPECT_TRUE(std::isfinite(Output().thrustLimit));
}

}  // namespace
