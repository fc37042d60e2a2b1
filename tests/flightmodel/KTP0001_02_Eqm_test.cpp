#include "KTP0001_02_Eqm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "AeroOutputArea.h"
#include "FuelSystemOut.h"
#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "OptionFields.h"
#include "SimControlArea.h"
#include "SimManager.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"
#include "Z26_EnginesOut.h"

namespace {

using namespace GenericBlock;

constexpr double kHalfStep = 1.0 / 120.0;
constexpr double kG = 9.8065;

class EqmTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        AreaAt<OptionFieldArea>(block_)->aircraft = 8;
        SetField<double>(block_, kSpeedFactor, 1.0);
        eqm_ = std::make_unique<KTP0001_02_Eqm>(block_);
        out_ = AreaAt<FlightModelOutputArea>(block_);
        control_ = AreaAt<SimControlArea>(block_);
        aero_ = AreaAt<AeroOutputArea>(block_);
    }
    void TearDown() override {
        eqm_.reset();
        GenericBlockTest::TearDown();
    }
    void Run(int calls) {
        for (int i = 0; i < calls; ++i) eqm_->Iterate(kHalfStep);
    }
    double Weight() const { return eqm_->GetTotalMass() * kG; }
    // Holds the aircraft on its gear with no other force.
    void StandOnGear() { AreaAt<GearForcesArea>(block_)->forceZ = -Weight(); }
    void Request(int index, double value) {
        control_->InitialCondition(index)->value = value;
        control_->InitialCondition(index)->valid = 1;
    }
    std::uint16_t ResetAck() const { return GetField<std::uint16_t>(block_, ResetAckWord(4)); }

    std::unique_ptr<KTP0001_02_Eqm> eqm_;
    FlightModelOutputArea* out_ = nullptr;
    SimControlArea* control_ = nullptr;
    AeroOutputArea* aero_ = nullptr;
};

TEST_F(EqmTest, StartsResetToTheGround) {
    EXPECT_EQ(out_->record.stateWord, kEqmResetToGround);
    EXPECT_DOUBLE_EQ(out_->altitude, 93.75 + 4.5);
    EXPECT_NEAR(out_->record.headingDeg, 45.0, 1e-9);
    EXPECT_EQ(out_->record.trueAirspeed, 0.0);
    EXPECT_EQ(ResetAck(), 1);
    EXPECT_DOUBLE_EQ(eqm_->GetBaseMass(), 122727.0);
    // The first free call publishes the default position and runs freely.
    StandOnGear();
    Run(1);
    EXPECT_EQ(out_->record.stateWord, kEqmRunning);
    EXPECT_NEAR(out_->position.latitude, 45.7001, 1e-9);
    EXPECT_NEAR(out_->position.longitude, 0.00435, 1e-9);
    EXPECT_DOUBLE_EQ(out_->position.altitude, 98.25);
}

TEST_F(EqmTest, AtRestOnTheGroundNothingMovesFor60Seconds) {
    StandOnGear();
    Run(1);
    const double latitude = out_->position.latitude, longitude = out_->position.longitude;
    Run(7200);
    EXPECT_DOUBLE_EQ(out_->altitude, 98.25);
    EXPECT_EQ(out_->record.groundSpeed, 0.0);
    EXPECT_EQ(out_->record.velocityDown, 0.0);
    EXPECT_DOUBLE_EQ(out_->position.latitude, latitude);
    EXPECT_DOUBLE_EQ(out_->position.longitude, longitude);
    EXPECT_NEAR(out_->record.sensedNz, 1.0, 1e-12);
    EXPECT_NEAR(out_->record.headingDeg, 45.0, 1e-9);
    EXPECT_EQ(GetField<std::uint8_t>(block_, kCrashFlag), 0);
    EXPECT_DOUBLE_EQ(out_->record.weight, Weight());
    EXPECT_DOUBLE_EQ(GetField<double>(block_, FlightModelOutputArea::kLoadFactor), 0.0);
}

TEST_F(EqmTest, TotalFreezeChangesNothingPublished) {
    StandOnGear();
    Run(10);
    control_->totalFreeze = 1;
    AreaAt<EngineForcesArea>(block_)->forceX = 5.0e5;
    Request(kIcLatitude, 10.0);
    const std::vector<unsigned char> before = Snapshot();
    Run(100);
    EXPECT_EQ(std::memcmp(before.data() + kFlightModelOutputArea, Bytes() + kFlightModelOutputArea,
                          kFlightModelOutputAreaEnd - kFlightModelOutputArea),
              0);
    EXPECT_EQ(GetField<double>(block_, FlightModelOutputArea::kLoadFactor), 0.0);
    EXPECT_EQ(control_->InitialCondition(kIcLatitude)->valid, 1);
}

TEST_F(EqmTest, PositionFollowsTheVelocitiesTimesTheSpeedFactor) {
    // Free flight eastwards at 200 m/s, 2000 m up, lift holding the weight.
    Request(kIcHeading, 90.0);
    Request(kIcLatitude, 50.0);
    Request(kIcLongitude, 5.0);
    Request(kIcAltitude, 2000.0);
    Request(kIcSpeed, 200.0);
    Run(1);
    EXPECT_EQ(control_->InitialCondition(kIcLatitude)->valid, 0);
    EXPECT_EQ(control_->InitialCondition(kIcLongitude)->valid, 0);
    EXPECT_EQ(control_->InitialCondition(kIcSpeed)->valid, 0);
    aero_->lift = Weight();
    SetField<double>(block_, kSpeedFactor, 2.0);
    const double lon0 = out_->position.longitude;
    Run(1200);  // 10 s
    const double east = out_->record.velocityEast;
    EXPECT_NEAR(east, 200.0, 1e-6);
    EXPECT_NEAR(out_->altitude, 2000.0, 1e-3);
    const double metresPerDegree = 2 * M_PI * 6390702.0 * std::cos(50.0 * M_PI / 180.0) / 360.0;
    EXPECT_NEAR((out_->position.longitude - lon0) * metresPerDegree, 2.0 * 200.0 * 10.0, 10.0);
    EXPECT_NEAR(out_->position.latitude, 50.0, 1e-9);
    // The position freeze holds it.
    control_->positionFreeze = 1;
    const double lon1 = out_->position.longitude;
    Run(100);
    EXPECT_DOUBLE_EQ(out_->position.longitude, lon1);
}

// The position freeze is the state a reset or a LOAD ends in until RUN: it
// holds the aircraft as they put it. In free flight with half the lift its
// weight needs, full thrust and a pitching moment, a minute in it leaves the
// height, speed, attitude and position as they were; released, the aircraft
// moves again from there. On its gear the freeze holds the position alone.
TEST_F(EqmTest, ThePositionFreezeHoldsTheWholeAircraftTillItIsReleased) {
    Request(kIcHeading, 90.0);
    Request(kIcLatitude, 50.0);
    Request(kIcLongitude, 5.0);
    Request(kIcAltitude, 2000.0);
    Request(kIcSpeed, 120.0);
    Run(1);
    aero_->lift = 0.5 * Weight();
    aero_->pitchingMoment = 2.0e6;
    AreaAt<EngineForcesArea>(block_)->forceX = 3.0e5;
    control_->positionFreeze = 1;
    const double altitude = out_->altitude, speed = out_->trueAirspeed, pitch = out_->pitchDeg;
    const double latitude = out_->position.latitude, longitude = out_->position.longitude;
    Run(7200);  // 60 s
    EXPECT_DOUBLE_EQ(out_->altitude, altitude);
    EXPECT_DOUBLE_EQ(out_->record.altitude, altitude);
    EXPECT_DOUBLE_EQ(out_->trueAirspeed, speed);
    EXPECT_DOUBLE_EQ(out_->pitchDeg, pitch);
    EXPECT_DOUBLE_EQ(out_->position.latitude, latitude);
    EXPECT_DOUBLE_EQ(out_->position.longitude, longitude);
    EXPECT_EQ(out_->record.stateWord, kEqmRunning);
    EXPECT_EQ(GetField<std::uint8_t>(block_, kCrashFlag), 0);

    control_->positionFreeze = 0;
    Run(240);  // 2 s
    EXPECT_LT(out_->altitude, altitude - 1.0);
    EXPECT_GT(out_->trueAirspeed, speed + 0.5);
    EXPECT_GT(out_->position.longitude, longitude);

    // On its gear (the gear's on-ground byte) it is not held: it moves on,
    // its position held.
    SetField<std::uint8_t>(block_, undercarriage_fields::kOnGround, 1);
    control_->positionFreeze = 1;
    const double standing = out_->altitude, at = out_->position.longitude;
    Run(120);
    EXPECT_GT(std::fabs(out_->altitude - standing), 1.0);
    EXPECT_DOUBLE_EQ(out_->position.longitude, at);
}

TEST_F(EqmTest, ALatitudeRequestAloneSetsBothStoredValues) {
    control_->InitialCondition(kIcLongitude)->value = -3.0;
    Request(kIcLatitude, 40.0);
    Run(1);
    EXPECT_DOUBLE_EQ(out_->position.latitude, 40.0);
    EXPECT_DOUBLE_EQ(out_->position.longitude, -3.0);
    EXPECT_EQ(control_->InitialCondition(kIcLatitude)->valid, 0);
    EXPECT_EQ(control_->InitialCondition(kIcLongitude)->valid, 0);
}

TEST_F(EqmTest, FuelAndBaseMass) {
    // A fuel jump of 500 kg reaches the free body in 50 calls of 10 kg; the
    // equations of motion take the fuel as it is.
    AreaAt<FuelQuantityArea>(block_)->totalFuel = 10500.0;
    Run(1);
    EXPECT_DOUBLE_EQ(eqm_->GetTotalMass(), 122727.0 + 10500.0);
    StandOnGear();
    Run(48);
    EXPECT_DOUBLE_EQ(static_cast<const CInertia&>(*eqm_).GetTotalMass(), 122727.0 + 10490.0);
    Run(1);
    EXPECT_DOUBLE_EQ(static_cast<const CInertia&>(*eqm_).GetTotalMass(), 122727.0 + 10500.0);

    // A base-mass request above the limit ends at 200000 kg after 200 calls, in equal steps.
    Request(kIcZeroFuelMass, 250000.0);
    Run(1);
    EXPECT_EQ(control_->InitialCondition(kIcZeroFuelMass)->valid, 0);
    const double step = (200000.0 - 122727.0) / 200.0;
    EXPECT_NEAR(eqm_->GetBaseMass(), 122727.0 + step, 1e-6);
    Run(198);
    EXPECT_NEAR(eqm_->GetBaseMass(), 200000.0 - step, 1e-6);
    Run(1);
    EXPECT_NEAR(eqm_->GetBaseMass(), 200000.0, 1e-6);
    Run(50);
    EXPECT_NEAR(eqm_->GetBaseMass(), 200000.0, 1e-6);
}

TEST_F(EqmTest, AerodynamicsFadeInWithAirspeed) {
    // 5 m/s halves every aerodynamic force: here 2 g of lift acts as 1 g.
    Request(kIcAltitude, 1000.0);
    Request(kIcSpeed, 5.0);
    Run(1);
    ASSERT_NEAR(out_->record.trueAirspeed, 5.0, 1e-9);
    aero_->lift = 2.0 * Weight();
    Run(1);
    EXPECT_NEAR(out_->record.accelerationDown, 0.0, 1e-9);
    EXPECT_NEAR(GetField<double>(block_, FlightModelOutputArea::kLoadFactor), 1.0, 1e-9);
    // At a standstill the aerodynamics are gone.
    Request(kIcSpeed, 0.0);
    Run(1);
    Run(1);
    EXPECT_NEAR(out_->record.accelerationDown, kG, 1e-9);
}

TEST_F(EqmTest, OverstressIsReportedFromThePublishedLoadFactor) {
    Request(kIcAltitude, 3000.0);
    Request(kIcSpeed, 150.0);
    Run(1);
    aero_->lift = 2.5 * Weight();
    Run(10);
    EXPECT_NEAR(out_->record.sensedNz, 2.5, 1e-3);
    EXPECT_EQ(GetField<std::uint8_t>(block_, kCrashFlag), 0);
    aero_->lift = 3.5 * Weight();
    Run(2);
    EXPECT_EQ(GetField<std::uint8_t>(block_, kCrashFlag), 1);
    char text[600];
    EXPECT_STREQ(GetTextField(block_, kCrashText, kCrashTextSize, text), "Nothing");
    EXPECT_STREQ(GetTextField(block_, kCrashSource, kCrashTextSize, text), "KTP0001_02_Eqm");
}

TEST_F(EqmTest, SpeedAndPathRequestsInFlightMoveThePublishedAircraft) {
    Request(kIcAltitude, 3000.0);
    Request(kIcSpeed, 150.0);
    Run(1);
    aero_->lift = Weight();
    Run(20);
    ASSERT_NEAR(out_->record.trueAirspeed, 150.0, 1e-6);

    Request(kIcSpeed, 180.0);
    Run(1);
    EXPECT_EQ(control_->InitialCondition(kIcSpeed)->valid, 0);
    EXPECT_NEAR(out_->record.trueAirspeed, 180.0, 1e-6);
    EXPECT_NEAR(out_->record.headingDeg, 45.0, 1e-9);

    Request(kIcSpeed, 160.0);
    Request(kIcFlightPath, -3.0);
    Run(1);
    EXPECT_EQ(control_->InitialCondition(kIcFlightPath)->valid, 0);
    EXPECT_NEAR(out_->record.trueAirspeed, 160.0, 1e-3);
    EXPECT_NEAR(out_->flightPath * 180.0 / M_PI, -3.0, 1e-3);
    EXPECT_NEAR(out_->record.velocityDown, 160.0 * std::sin(3.0 * M_PI / 180.0), 1e-2);

    // A flight-path request alone keeps the speed.
    Request(kIcFlightPath, 0.0);
    Run(1);
    EXPECT_NEAR(out_->record.trueAirspeed, 160.0, 1e-2);
    EXPECT_NEAR(out_->flightPath, 0.0, 1e-4);

    // The heading re-set keeps attitude, speed and altitude.
    const double altitude = out_->altitude;
    Request(kIcHeading, 270.0);
    Run(1);
    EXPECT_NEAR(out_->record.headingDeg, 270.0, 1e-6);
    EXPECT_NEAR(out_->record.velocityEast, -160.0, 1e-2);
    EXPECT_NEAR(out_->altitude, altitude, 1.0);
    EXPECT_EQ(control_->InitialCondition(kIcHeading)->valid, 0);

    // The reset to the ground.
    control_->InitialCondition(kIcAltitude)->value = 120.0;
    control_->groundReposition = 1;
    Run(1);
    EXPECT_EQ(control_->groundReposition, 0);
    EXPECT_EQ(out_->record.stateWord, kEqmResetToGround);
    EXPECT_EQ(out_->record.trueAirspeed, 0.0);
    EXPECT_DOUBLE_EQ(out_->altitude, 120.0);
}

// The aerodynamic model's part in the trim loop, played by the test: lift
// that grows with the pitch and a pitching moment that vanishes at a
// stabiliser value of 2.
class TrimTest : public EqmTest {
protected:
    // A reposition in the air at the given altitude and speed, to be trimmed.
    void RequestTrim(double altitude, double speed) {
        control_->InitialCondition(kIcAltitude)->value = altitude;
        control_->InitialCondition(kIcSpeed)->value = speed;
        control_->repositionInProgress = 1;
        control_->repositionMarker = 1;
    }
    void Aero() {
        aero_->lift = Weight() * out_->record.pitchDeg / 3.0;
        aero_->Cm = 0.5 * (2.0 - out_->stabiliserTrimDemand);
    }
    // Runs until the reposition ends; the state words seen in order of first sight.
    int TrimToEnd(std::vector<int>& words, int limit = 100000) {
        int calls = 0;
        while (control_->repositionInProgress && calls < limit) {
            Aero();
            eqm_->Iterate(kHalfStep);
            ++calls;
            const int word = out_->record.stateWord;
            if (words.empty() || words.back() != word) words.push_back(word);
        }
        return calls;
    }
};

TEST_F(TrimTest, RepositionThroughTheSimulatorControlAreaTrimsAndClearsTheRequests) {
    SimManager manager(block_);
    manager.RepositionInAir({51.47, -0.46, 270.0, 3000.0, 20000.0, 130.0, 0.0, 0.0, 0.0, 0.0});
    ASSERT_EQ(control_->repositionInProgress, 1);
    ASSERT_EQ(control_->repositionMarker, 1);

    std::vector<int> words;
    const int calls = TrimToEnd(words);
    ASSERT_EQ(control_->repositionInProgress, 0) << "trim did not end in " << calls << " calls";
    EXPECT_EQ(control_->repositionMarker, 0);
    EXPECT_EQ(out_->record.stateWord, kEqmTrimComplete);
    EXPECT_EQ(out_->trimming, 0);
    EXPECT_EQ(eqm_->GetTrimStage(), KTP0001_02_Eqm::kInit);
    EXPECT_EQ(eqm_->GetTrimPass(), 5);
    const std::set<int> seen(words.begin(), words.end());
    EXPECT_TRUE(seen.count(kEqmTrimCm));
    EXPECT_TRUE(seen.count(kEqmTrimLift));
    EXPECT_FALSE(seen.count(kEqmTrimThrust));

    // The search found the pitch at which lift holds the weight and the
    // stabiliser value at which the pitching moment vanishes.
    EXPECT_NEAR(out_->record.pitchDeg, 3.0, 0.05);
    EXPECT_NEAR(out_->stabiliserTrimDemand, 2.0, 0.005);
    EXPECT_NEAR(out_->record.trueAirspeed, 130.0, 0.1);
    EXPECT_NEAR(out_->position.latitude, 51.47, 1e-3);
    EXPECT_NEAR(out_->position.longitude, -0.46, 0.02);  // it flies on while it trims
    EXPECT_NEAR(out_->record.headingDeg, 270.0, 1e-6);

    // The next free call takes the waiting requests and clears every request byte.
    Aero();
    Run(1);
    EXPECT_EQ(out_->record.stateWord, kEqmRunning);
    EXPECT_EQ(ResetAck(), 1);
    for (int index : {kIcAltitude, kIcSpeed, kIcLatitude, kIcLongitude, kIcHeading, kIcFlightPath})
        EXPECT_EQ(control_->InitialCondition(index)->valid, 0) << index;
    EXPECT_NEAR(out_->altitude, 3000.0, 0.5);
    EXPECT_NEAR(out_->record.trueAirspeed, 130.0, 0.1);
}

TEST_F(TrimTest, StateMachineRunsThroughItsStages) {
    RequestTrim(2000.0, 120.0);
    control_->InitialCondition(kIcHeading)->value = 10.0;
    control_->InitialCondition(kIcPitch)->value = 1.0;

    // Stages and passes at every call, in order of first sight.
    std::vector<std::pair<int, int>> visits;
    int calls = 0;
    while (control_->repositionInProgress && calls < 100000) {
        Aero();
        eqm_->Iterate(kHalfStep);
        ++calls;
        const std::pair<int, int> v{eqm_->GetTrimPass(), eqm_->GetTrimStage()};
        if (visits.empty() || visits.back() != v) visits.push_back(v);
        if (calls == 1) {
            EXPECT_EQ(out_->trimming, 1);
            EXPECT_EQ(ResetAck(), 0);
        }
        ASSERT_GE(eqm_->GetPitchDemand(), -5.0);
        ASSERT_LE(eqm_->GetPitchDemand(), 15.0);
    }
    ASSERT_EQ(control_->repositionInProgress, 0);
    // CM, LIFT, THRUST, COMPLETE for passes 0 to 4, then CM, COMPLETE and the
    // end. The CM stage of pass 0 ends within the call that starts it.
    using E = KTP0001_02_Eqm;
    std::vector<std::pair<int, int>> expected;
    for (int pass = 0; pass < 5; ++pass) {
        if (pass > 0) expected.push_back({pass, E::kCm});
        for (int stage : {E::kLift, E::kThrust, E::kComplete}) expected.push_back({pass, stage});
    }
    expected.push_back({5, E::kCm});
    expected.push_back({5, E::kComplete});
    expected.push_back({5, E::kInit});
    EXPECT_EQ(visits, expected);

    // The trim page was written on every trim call, whatever the page selection.
    char line[32];
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(0), kDebugLineSize, line), "EQM : Triming");
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(1), kDebugLineSize, line), "Stage :...5");
}

// When the tail carries lift, each stabiliser search upsets the lift balance
// and each pitch search the pitching moment: the trim must not end on a
// stabiliser search that leaves the aircraft sinking or climbing.
TEST_F(TrimTest, EndsWithLiftAndPitchingMomentBothInBalance) {
    const auto lift = [&] {
        return Weight() * (1.0 + 0.28 * (out_->record.pitchDeg - 3.0) + 0.15 * (out_->stabiliserTrimDemand - 2.0));
    };
    const auto cm = [&] { return 0.43 * (2.0 - out_->stabiliserTrimDemand) - 0.38 * (out_->record.pitchDeg - 3.0); };
    RequestTrim(2000.0, 120.0);
    int calls = 0;
    for (; control_->repositionInProgress && calls < 200000; ++calls) {
        aero_->lift = lift();
        aero_->Cm = cm();
        eqm_->Iterate(kHalfStep);
    }
    ASSERT_EQ(control_->repositionInProgress, 0);
    EXPECT_EQ(eqm_->GetTrimPass(), 5);
    EXPECT_GT(eqm_->GetTrimRounds(), 0);
    EXPECT_LT(std::fabs(cm()), 0.001 + 0.43 * 0.001);  // one stabiliser step after the test
    EXPECT_NEAR(lift() / Weight(), 1.0, 0.007);         // a vertical speed of 0.001 m/s after two half steps
    EXPECT_NEAR(out_->record.pitchDeg, 3.0, 0.1);
    EXPECT_NEAR(out_->stabiliserTrimDemand, 2.0, 0.1);
}

// Lift that never holds the weight: the repeated rounds are bounded and the
// trim still ends, on its last stabiliser search.
TEST_F(TrimTest, LiftThatNeverBalancesEndsAfterTheLastExtraRound) {
    RequestTrim(2000.0, 120.0);
    int calls = 0;
    for (; control_->repositionInProgress && calls < 200000; ++calls) {
        aero_->lift = 0.0;
        aero_->Cm = 0.5 * (2.0 - out_->stabiliserTrimDemand);
        eqm_->Iterate(kHalfStep);
    }
    ASSERT_EQ(control_->repositionInProgress, 0);
    EXPECT_EQ(eqm_->GetTrimRounds(), KTP0001_02_Eqm::kTrimFinalRounds);
    EXPECT_EQ(eqm_->GetTrimPass(), 5);
    EXPECT_EQ(out_->record.stateWord, kEqmTrimComplete);
    EXPECT_DOUBLE_EQ(eqm_->GetPitchDemand(), 15.0);
}

TEST_F(TrimTest, AStalledCmStageEndsAfterItsIterationLimit) {
    aero_->Cm = 0.3;
    RequestTrim(2000.0, 120.0);
    int calls = 0;
    // Through the CM stages of passes 0 and 1 (they end at once) into that of pass 2.
    while (!(eqm_->GetTrimPass() == 2 && eqm_->GetTrimStage() == KTP0001_02_Eqm::kCm) && calls < 100000) {
        aero_->lift = Weight() * out_->record.pitchDeg / 3.0;
        eqm_->Iterate(kHalfStep);
        ++calls;
    }
    ASSERT_LT(calls, 100000);
    int cmCalls = 0;
    while (eqm_->GetTrimStage() == KTP0001_02_Eqm::kCm && cmCalls < 5000) {
        eqm_->Iterate(kHalfStep);
        ++cmCalls;
    }
    EXPECT_EQ(cmCalls, 3001 + 1);
    EXPECT_DOUBLE_EQ(out_->stabiliserTrimDemand, 5.0);
    EXPECT_EQ(eqm_->GetTrimStage(), KTP0001_02_Eqm::kLift);
}

TEST_F(TrimTest, TrimStopsWhenTheRequestGoesOrTheSpeedIsTooLow) {
    RequestTrim(2000.0, 120.0);
    Aero();
    Run(5);
    ASSERT_NE(eqm_->GetTrimStage(), KTP0001_02_Eqm::kInit);
    const int word = out_->record.stateWord;
    control_->repositionMarker = 0;
    Run(1);
    EXPECT_EQ(eqm_->GetTrimStage(), KTP0001_02_Eqm::kInit);
    EXPECT_EQ(out_->record.stateWord, word);
    EXPECT_EQ(out_->trimming, 1);
    EXPECT_EQ(control_->repositionInProgress, 1);  // left to the simulator manager

    // A requested speed of 0.05 m/s never trims: every call resets to the ground.
    control_->repositionMarker = 1;
    control_->InitialCondition(kIcSpeed)->value = 0.05;
    for (int i = 0; i < 20; ++i) {
        Run(1);
        EXPECT_EQ(out_->record.stateWord, kEqmResetToGround);
    }
    // A free call clears the trimming byte again.
    control_->repositionInProgress = 0;
    Run(1);
    EXPECT_EQ(out_->trimming, 0);
    EXPECT_EQ(out_->record.stateWord, kEqmRunning);
}

TEST_F(EqmTest, DebugPages) {
    SetField<std::int16_t>(block_, kDebugSelectedPage, 4);
    SetField<std::int16_t>(block_, kDebugSelectedSubPage, 2);
    Run(1);
    EXPECT_EQ(GetField<std::int16_t>(block_, kDebugSelectedSubPage), 0);
    EXPECT_EQ(GetField<std::int16_t>(block_, kDebugSubPageCount), 2);
    char line[32];
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(0), kDebugLineSize, line), "EQM : Triming");
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(2), kDebugLineSize, line), "TRIM::INIT");
    SetField<std::int16_t>(block_, kDebugSelectedSubPage, 1);
    StandOnGear();
    Run(2);
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(0), kDebugLineSize, line), "EQM : Nz");
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(6), kDebugLineSize, line), "Nz SENSED...  1.0000");
    EXPECT_STREQ(GetTextField(block_, DebugLineOffset(11), kDebugLineSize, line), "g cos theta...  1.0000");
}

TEST_F(EqmTest, BadInputsKeepTheStateFinite) {
    Request(kIcAltitude, 3000.0);
    Request(kIcSpeed, 150.0);
    Run(1);
    aero_->lift = NAN;
    aero_->drag = INFINITY;
    AreaAt<EngineForcesArea>(block_)->forceX = -INFINITY;
    AreaAt<GearForcesArea>(block_)->pitchingMoment = NAN;
    SetField<double>(block_, WeatherOutputArea::kWindNorth, NAN);
    AreaAt<FuelQuantityArea>(block_)->totalFuel = NAN;
    Run(200);
    EXPECT_STRNE(eqm_->GetErrorText(), "");

    // Reposition to a pole and to the date line.
    // At the pole the position cannot move and the published one stays as it was.
    const double latitude = out_->position.latitude, longitude = out_->position.longitude;
    Request(kIcLatitude, 90.0);
    Request(kIcLongitude, 180.0);
    Run(200);
    EXPECT_DOUBLE_EQ(out_->position.latitude, latitude);
    EXPECT_DOUBLE_EQ(out_->position.longitude, longitude);
    Request(kIcLatitude, 10.0);
    Run(200);
    EXPECT_NEAR(out_->position.latitude, 10.0, 0.1);
    EXPECT_LE(std::fabs(out_->position.longitude), 180.0);

    // No mass at all: the fuel takes the base mass away.
    AreaAt<FuelQuantityArea>(block_)->totalFuel = -eqm_->GetBaseMass();
    Run(200);
    EXPECT_EQ(eqm_->GetTotalMass(), 0.0);

    const unsigned char* area = Bytes() + kFlightModelOutputArea;
    for (std::size_t at = 0; at + 8 <= sizeof(FlightModelOutputArea); at += 8) {
        if (at >= offsetof(FlightModelRecord, flag128) && at < offsetof(FlightModelRecord, stabiliserTrimDemand))
            continue;
        if (at == offsetof(FlightModelRecord, stateWord)) continue;
        if (at >= offsetof(FlightModelOutputArea, trimming) && at < offsetof(FlightModelOutputArea, stabiliserTrimDemand))
            continue;
        if (at >= offsetof(FlightModelOutputArea, throttleTrim) && at < offsetof(FlightModelOutputArea, throttleTrimValue))
            continue;
        if (at >= offsetof(FlightModelOutputArea, position) &&
            at < offsetof(FlightModelOutputArea, position) + offsetof(GeogPosOutput, longitude))
            continue;
        if (at >= offsetof(FlightModelOutputArea, position) + offsetof(GeogPosOutput, latitudeDegrees) &&
            at < offsetof(FlightModelOutputArea, position) + offsetof(GeogPosOutput, latitude))
            continue;
        double value;
        std::memcpy(&value, area + at, sizeof value);
        EXPECT_TRUE(std::isfinite(value)) << "block offset " << kFlightModelOutputArea + at;
    }
}

TEST(EqmWithoutBlockTest, ConstructsAndIteratesSafely) {
    KTP0001_02_Eqm eqm;
    eqm.Iterate(kHalfStep);
    EXPECT_FALSE(eqm.Initialise(4.5));
    eqm.Reset();
}

}  // namespace
