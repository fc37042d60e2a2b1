// An ILS approach flown by autopilot 1 through the real flight controls and
// navigation receivers: London Heathrow 27L (109.50) of the sample database,
// from 12 NM on a 30-degree intercept at 3000 ft with flaps FULL, to the
// flare and the touchdown. The thrust holds the approach speed as the test
// sets it, or the autothrust on the real engines does.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "AfcsFields.h"
#include "CAts.h"
#include "CNavRadioSystem.h"
#include "DuRecord.h"
#include "FlightControlsFixture.h"
#include "FlightModelOutputArea.h"
#include "FmsNavigationArea.h"
#include "AutothrustRig.h"
#include "RadioTuningArea.h"
#include "SampleNavData.h"
#include "TerrainOut.h"

namespace {
using namespace fctest;
using namespace afcs_fields;
using namespace sample_nav;

class IlsApproachTest : public FlightControlsTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Load()); }
    void SetUp() override {
        FlightControlsTest::SetUp();
        RunwayManager runways;
        const int r27L = runways.FindRunway("EGLL27L");
        const int r09R = runways.FindRunway("EGLL09R");
        ASSERT_GT(r27L, 0);
        ASSERT_TRUE(runways.GetRunwayRecord(r27L, &runway_));
        RunwayRecord far{};
        ASSERT_TRUE(runways.GetRunwayRecord(r09R, &far));
        threshold_ = {runway_.longitude, runway_.latitude};
        end_ = {far.longitude, far.latitude};
        course_ = CourseDeg(threshold_, end_);
        radios_ = std::make_unique<CNavRadioSystem>(block_);
        radios_->SelectFitSources(8);
    }
    void TearDown() override {
        ats_.reset();
        engines_.reset();
        radios_.reset();
        FlightControlsTest::TearDown();
    }
    void Tune() {
        auto* t = GenericBlock::AreaAt<TerrainOutputArea>(block_);
        for (TerrainAirportEntry& e : t->airports) e = {-1, {}, 1000000.0, 0.0};
        t->airports[0].index = AirportManager().FindAirportIndex("EGLL");
        t->airports[0].distance = 20000.0;
        GenericBlock::AreaAt<FmsNavigationArea>(block_)->selectedIlsCourse =
            static_cast<std::uint32_t>(std::lround(course_ - D(48496)));
        for (int side = 0; side < 2; ++side) {
            auto& tuning = GenericBlock::AreaAt<RadioTuningArea>(block_)->side[side];
            tuning.manualIlsEntry = 1;
            tuning.manualIlsFrequency = 109.5;
        }
    }
    void Fly(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (engines_) engines_->onGround = Rig().OnGround();
            Step();
            if (++cycle_ % 4 == 2) radios_->Iterate(4.0 * kDt);
            if (ats_) {
                if (cycle_ % 2 == 0) ats_->Iterate(2.0 * kDt);
                else ats_->SampleButtons();
                continue;
            }
            // Without the autothrust the test's thrust holds the approach speed.
            const double error = speed_ - Cas();
            thrustIntegral_ += 2000.0 * error * kDt;
            Rig().SetThrust(std::max(0.0, thrustIntegral_ + 20000.0 * error));
        }
    }
    double Along() const {
        const LonLat p{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        const double d = GetGreatCircleDistance(&threshold_, &p);
        return d * std::cos((CourseDeg(threshold_, p) - course_) * 0.017453292519943295);
    }
    double Lateral() const {
        const LonLat p{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
        const double d = GetGreatCircleDistance(&threshold_, &p);
        return d * std::sin((CourseDeg(threshold_, p) - course_) * 0.017453292519943295);
    }
    // 12 NM out on a 30-degree intercept at 3000 ft, flaps FULL, AP 1 engaged
    // in HDG with LOC and G/S armed.
    void EstablishApproach() {
        Set<double>(terrain_out::kTerrainAltitude, runway_.elevation);
        Rig().SetGearDown(true);
        Lever(4);
        // 12 NM out, 1.5 NM right of the centre line, converging at 30 degrees.
        const LonLat onLine = From(threshold_, std::fmod(course_ + 180.0, 360.0), 12.0 * kMetresPerNm);
        const LonLat start = From(onLine, std::fmod(course_ + 90.0, 360.0), 1.5 * kMetresPerNm);
        const double heading = std::fmod(course_ - 30.0 + 360.0, 360.0);
        SimManager manager(block_);
        Rig().SetThrust(120000.0);
        for (int pass = 0; pass < 4; ++pass) {
            manager.RepositionInAir({start.latitude, start.longitude, heading, 3000.0 * kFoot, kMidFuel, speed_, 4.0, 0.0, 0.0, 0.0});
            for (int i = 0; i < 60 * 300 && Byte(kRepositionInProgress); ++i) Rig().Step();
            Set<std::int32_t>(kSimStateWord, 3);
            if (pass == 3) break;
            Rig().SetThrust(Rig().GetThrust() - Motion().totalMass * Rig().Out().ax);
            Rig().Run(pass == 0 ? 25.0 : 2.0);  // the flaps run out
        }
        // The trim flies on: put the aircraft back at the start, as it is.
        for (const auto& [index, value] : {std::pair<int, double>{GenericBlock::kIcLatitude, start.latitude},
                                           std::pair<int, double>{GenericBlock::kIcLongitude, start.longitude}}) {
            const int record = GenericBlock::InitialConditionRecord(index);
            Set<double>(GenericBlock::InitialConditionValueOffset(record), value);
            Set<std::uint8_t>(GenericBlock::InitialConditionValidOffset(record), 1);
        }
        Rig().Step();
        thrustIntegral_ = Rig().GetThrust();
        Tune();
        Set<double>(kSpeedTarget, 140.0);
        Set<double>(kAltitudeTarget, 30.0);
        Set<double>(kFcuAltitudeMetres, 3000.0 * kFoot);
        Set<double>(kHeadingTarget, std::round(heading - D(48496)));
        Set<std::uint8_t>(kSpeedTargetValid, 1);
        Set<float>(kMda, -1.0f);
        Set<float>(kDh, static_cast<float>(200.0 * kFoot));
        Set<std::uint8_t>(kEfisOutputs + 16, 1);
        Fly(60);
        Set<std::uint8_t>(kFcuPanel + 5, 1);
        Fly(2);
        Set<std::uint8_t>(kFcuPanel + 5, 0);
        Fly(60);
        ASSERT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
        Set<std::uint8_t>(kApprPushButton, 1);
        Fly(2);
        Set<std::uint8_t>(kApprPushButton, 0);
        ASSERT_EQ(Word(3), 7) << "LOC armed";
    }
    std::int32_t Word(int i) const { return GetField<std::int32_t>(block_, kPitchModeWord + 4 * i); }

    RunwayRecord runway_{};
    LonLat threshold_{}, end_{};
    double course_ = 0.0;
    std::unique_ptr<CNavRadioSystem> radios_;
    int cycle_ = 0;
    double speed_ = 140.0 * kKnot;
    double thrustIntegral_ = 0.0;
    std::unique_ptr<CAts> ats_;
    std::unique_ptr<FedRealEngines> engines_;
};

TEST_F(IlsApproachTest, CapturesTheBeamsAndLandsOnTheRunway) {
    EstablishApproach();
    ASSERT_FALSE(HasFatalFailure());

    double t = 0.0, flareHeight = -1.0, worstLoc = 0.0, worstGs = 0.0;
    double seen[5] = {-1, -1, -1, -1, -1};  // LOC*, LOC, G/S*, G/S, LAND
    for (int i = 0; i < 60 * 600 && !Rig().OnGround(); ++i) {
        Fly();
        t += kDt;
        const double ra = D(98392);
        if (seen[0] < 0 && Word(2) == 8) seen[0] = t;
        if (seen[1] < 0 && Word(2) == 7) seen[1] = t;
        if (seen[2] < 0 && Word(0) == 6) seen[2] = t;
        if (seen[3] < 0 && Word(0) == 7) seen[3] = t;
        if (seen[4] < 0 && GetField<char>(block_, kFmaArea + kFmaCombined) == 'L') seen[4] = t;
        if (flareHeight < 0 && Word(0) == 8) flareHeight = ra / kFoot;
        if (ra < 1000.0 * kFoot && ra > 200.0 * kFoot && seen[3] > 0) {
            worstLoc = std::max(worstLoc, std::fabs(static_cast<double>(GetField<float>(block_, 51504))));
            worstGs = std::max(worstGs, std::fabs(static_cast<double>(GetField<float>(block_, 51508))));
        }
    }
    std::printf("LOC* %.0f s, LOC %.0f, G/S* %.0f, G/S %.0f, LAND %.0f; flare at %.0f ft; loc %.3f gs %.3f; touchdown %.0f m past the threshold, %.1f m off the centre line\n",
                seen[0], seen[1], seen[2], seen[3], seen[4], flareHeight, worstLoc, worstGs, Along(), Lateral());
    RecordProperty("touchdown_along_m", std::to_string(Along()));
    RecordProperty("touchdown_lateral_m", std::to_string(Lateral()));
    RecordProperty("loc_deviation_deg", std::to_string(worstLoc));
    RecordProperty("gs_deviation_deg", std::to_string(worstGs));
    for (double s : seen) EXPECT_GT(s, 0.0);
    EXPECT_TRUE(Rig().OnGround());
    EXPECT_LT(worstLoc, 0.1);
    EXPECT_LT(worstGs, 0.2);
    EXPECT_NEAR(flareHeight, 50.0, 10.0);
    EXPECT_GT(Along(), 0.0);
    EXPECT_LT(Along(), 2000.0);
    EXPECT_LT(std::fabs(Lateral()), 22.0);
}

// From the touchdown of that approach, the thrust off, over the next 15 s
// of the roll on the runway: AP 1 stays in FLARE with LOC, the yaw mode is
// the roll-out, and from the first second on the ground the FMA shows ROLL
// OUT across its vertical and lateral columns as the PFD reads it: the wide
// message of the PFD's record, its text at +250 and its attribute at +278,
// which shows it over those columns' cells. (The combined cell's attribute
// stood only at +264, the cell's own, and the PFD drew FLARE and the
// columns' cells under no ROLL OUT.)
TEST_F(IlsApproachTest, AfterTheTouchdownTheFmaShowsRollOut) {
    EstablishApproach();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 60 * 600 && !Rig().OnGround(); ++i) Fly();
    ASSERT_TRUE(Rig().OnGround()) << "no touchdown";
    speed_ = 0.0;  // the thrust off
    thrustIntegral_ = 0.0;
    const auto& pfd = *reinterpret_cast<const PfdBusRecord*>(static_cast<const unsigned char*>(block_) + kFmaArea);
    auto wide = [&] { return std::string(pfd.wideMessage, strnlen(pfd.wideMessage, sizeof pfd.wideMessage)); };
    std::string seen;  // the first step on the ground past the first second without the roll-out
    for (int i = 0; i < 60 * 15; ++i) {
        Fly();
        if (i < 60 || !seen.empty()) continue;
        if (Word(4) != 2 || wide() != "ROLL OUT" || pfd.wideAttribute == 0)
            seen = "at " + std::to_string(i / 60.0) + " s: yaw mode " + std::to_string(Word(4)) + ", wide message '" +
                   wide() + "' attribute " + std::to_string(pfd.wideAttribute) + ", radio altitude " +
                   std::to_string(D(98392)) + " m";
    }
    std::printf("roll-out: %s\n", seen.empty() ? "ROLL OUT shown for 15 s" : seen.c_str());
    EXPECT_EQ(seen, "");
    EXPECT_TRUE(Rig().OnGround());
    EXPECT_EQ(Word(0), 8) << "FLARE";
    EXPECT_EQ(Word(2), 7) << "LOC";
    EXPECT_EQ(Byte(afcs_fields::kAutopilot1Engaged), 1);
}

// On the runway at the 27L threshold, lined up, the same localiser tuned for
// the departure: take-off thrust gives SRS and the runway mode RWY.
TEST_F(IlsApproachTest, DepartureOnTheLocaliserGivesRwy) {
    Rig().SetGearDown(true);
    Lever(1);
    Set<std::int32_t>(kSimStateWord, 3);
    Rig().Run(2.0);
    SimManager manager(block_);
    const LonLat start = From(threshold_, course_, 300.0);
    // The runway's elevation goes with the reposition as its ground initial
    // condition, as a ground start from a situation gives it: on the ground
    // the terrain model holds the elevation it had, the rig's airfield 68 m
    // higher, and the struts would throw the aircraft up out of the ground.
    manager.SetInitialCondition(GenericBlock::kIcGroundElevation, runway_.elevation);
    manager.RepositionOnGround({start.latitude, start.longitude, course_, runway_.elevation + 4.0, kMidFuel, -4.8});
    for (int i = 0; i < 60 * 60 && Byte(kRepositionInProgress); ++i) Rig().Step();
    Set<std::int32_t>(kSimStateWord, 3);
    ASSERT_TRUE(Rig().OnGround());
    Tune();
    Set<double>(51056, 150.0 * kKnot);
    Set<double>(kSpeedTarget, 160.0);
    Set<std::uint8_t>(kSpeedTargetValid, 1);
    Set<double>(kAltitudeTarget, 50.0);
    Set<double>(kFcuAltitudeMetres, 5000.0 * kFoot);
    Set<std::uint8_t>(kEfisOutputs + 16, 1);
    Fly(60 * 5);
    ASSERT_NEAR(D(terrain_out::kTerrainAltitude), runway_.elevation, 0.5) << "the ground of 27L";
    ASSERT_TRUE(Rig().OnGround()) << "standing on the runway";
    ASSERT_EQ(Byte(51520), 1) << "localiser received";
    EXPECT_EQ(Word(2), 0) << "no lateral mode before the thrust";
    Rig().SetLevers(100.0);  // TOGA
    Fly(60);  // held while lined up: the heading reads -90 against a course of 270
    const double deviation = GetField<float>(block_, 51504);
    std::printf("departure on 27L: localiser deviation %.3f deg, ILS course %.1f, heading %.1f\n", deviation,
                static_cast<double>(GetField<float>(block_, 51512)), Motion().headingDeg);
    EXPECT_EQ(Word(0), 9) << "SRS";
    EXPECT_EQ(Word(2), 10) << "RWY";
    char text[16];
    EXPECT_STREQ(GetTextField(block_, kFmaArea + kFmaLateral, 14, text), "RWY");
}

// The same approach with the autothrust in SPEED on the real engines and
// throttle box, the levers at CL: the speed held to 50 ft, the retard below
// 20 ft. The engines are started (quick start, past its 20-s hold) before the
// approach is set up on the test's thrust; then the crew sets that thrust by
// hand and pushes A/THR.
TEST_F(IlsApproachTest, AutothrustHoldsTheApproachSpeedAndRetards) {
    engines_ = StartRealEngines(Rig(), block_);
    EstablishApproach();
    ASSERT_FALSE(HasFatalFailure());
    ats_ = std::make_unique<CAts>(block_);
    ats_->SetAircraftFit(8);
    const double approachThrust = Rig().GetThrust();
    Rig().ThrustFromModels(engines_.get());
    SetThrustByHand(block_, approachThrust, 60 * 3, [this] { Fly(); });  // the autothrust powered, its data present
    Set<std::uint8_t>(kFcuPanel + 7, 1);  // A/THR
    Fly(4);
    Set<std::uint8_t>(kFcuPanel + 7, 0);
    Fly(4);
    ASSERT_EQ(ats_->GetState(), kAthrActive);
    CockpitLevers(block_, kClimbAngle);
    Fly(60);
    ASSERT_EQ(ats_->GetState(), kAthrActive);
    ASSERT_EQ(ats_->GetMode(), kModeSpeed);
    char text[16];
    auto column1 = [&] { return std::string(GetTextField(block_, kFmaArea + 10, 14, text)); };
    double t = 0.0, worst = 0.0, worstAt = 0.0, retardHeight = -1.0, idleAbove = -1.0;
    for (int i = 0; i < 60 * 600 && !Rig().OnGround(); ++i) {
        Fly();
        t += kDt;
        const double ra = D(98392) / kFoot;
        if (t > 30.0 && ra > 50.0 && std::fabs(Cas() / kKnot - 140.0) > worst) {
            worst = std::fabs(Cas() / kKnot - 140.0);
            worstAt = ra;
        }
        const bool idle = column1() == "THR IDLE";
        if (idle && retardHeight < 0.0) retardHeight = ra;
        if (idle && ra > 20.0) idleAbove = ra;
    }
    std::printf("A/THR approach at 140 kt: worst speed error %.2f kt (at %.0f ft) down to 50 ft; THR IDLE from %.1f ft\n",
                worst, worstAt, retardHeight);
    RecordProperty("approach_speed_deviation_kt", std::to_string(worst));
    RecordProperty("retard_height_ft", std::to_string(retardHeight));
    EXPECT_TRUE(Rig().OnGround());
    EXPECT_LT(worst, 5.0);
    EXPECT_GT(retardHeight, 0.0) << "THR IDLE before the touchdown";
    EXPECT_LT(retardHeight, 20.0);
    EXPECT_LT(idleAbove, 0.0) << "no THR IDLE above 20 ft";
}

}  // namespace
