// The guidance outputs of the flight-management object on a real generic
// block: the altitude and vertical-speed targets and the flight-mode
// messages, the managed speed targets, the lateral steering with its
// direct-to-fix turn, and the navigation-display feed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "CAtmosphere.h"
#include "FmsFixture.h"
#include "NavGeogFcns.h"

namespace {

using fmsfixture::kDt;
namespace gb = GenericBlock;

constexpr double kFoot = 0.3048;
constexpr double kKnot = 0.5144456333854638;

class GuidanceTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        StartFmc(true);
    }
    CWayPoint* To() { return Route().GetToWayPoint(); }
};

// ---- Altitude targets and flight-mode messages ------------------------------------------------

TEST_F(GuidanceTest, TargetAltitudeWordAndValidityFollowThePhaseRules) {
    BuildLine(4);
    struct Case {
        std::uint32_t phase;
        double targetFeet;
        double cruiseFeet;
        int word;
        int valid;
    } cases[] = {
        {3, 950.0, 35000.0, 10, 0},      // below 1000 ft in climb
        {3, 35040.0, 35000.0, 350, 1},   // within 50 ft of the cruise level
        {3, 35060.0, 35000.0, 351, 0},   // above it
        {1, 20000.0, 4000.0, 200, 0},    // cruise below 5000 ft
        {4, 950.0, 35000.0, 10, 0},      // cruise: only the 1000 ft floor
        {4, 36000.0, 35000.0, 360, 1},
        {7, 950.0, 35000.0, 10, 1},      // other phases: always valid
    };
    for (const Case& c : cases) {
        Phase(c.phase);
        Data().CruiseAltitude = c.cruiseFeet * kFoot;
        To()->SetTgtAlt(c.targetFeet * kFoot);
        Steps(1);
        EXPECT_EQ(Target().targetAltitude, c.word) << c.phase << " " << c.targetFeet;
        EXPECT_EQ(Target().targetAltitudeValid, c.valid) << c.phase << " " << c.targetFeet;
        EXPECT_EQ(Target().cruiseAltitude, static_cast<int>((static_cast<long>(c.cruiseFeet * kFoot * 3.280839895) + 50) / 100));
    }
}

TEST_F(GuidanceTest, WithoutAToWaypointTheTargetsKeepTheirValues) {
    Phase(3);
    Target().targetAltitude = 123;
    Target().targetAltitudeValid = 7;
    Target().cruiseAltitude = 321;
    Target().flightModeMessage = 5;
    Target().targetVerticalSpeed = 4;
    Steps(12);
    EXPECT_EQ(Target().targetAltitude, 123);
    EXPECT_EQ(Target().targetAltitudeValid, 7);
    EXPECT_EQ(Target().cruiseAltitude, 321);
    EXPECT_EQ(Target().flightModeMessage, 5u);
    EXPECT_EQ(Target().targetVerticalSpeed, 4);
}

TEST_F(GuidanceTest, CruiseAboveTheTargetAsksForAThousandFeetAMinuteDown) {
    BuildLine(4);
    struct Case {
        std::uint32_t phase;
        double aircraft;
        double target;
        int word;
    } cases[] = {{4, 10000.0, 3000.0, -10}, {4, 3000.0, 10000.0, 0}, {3, 10000.0, 3000.0, 0}};
    for (const Case& c : cases) {
        Phase(c.phase);
        Input().standardAltitude = static_cast<float>(c.aircraft);
        To()->SetTgtAlt(c.target);
        Steps(1);
        EXPECT_EQ(Target().targetVerticalSpeed, c.word) << c.phase << " " << c.aircraft;
    }
}

// In the descent the target vertical speed flies the descent path, and the
// block says so for the managed descent: 2,500 ft/min down at most when
// above it, level below it, 200 ft/min up below the TO waypoint's altitude.
TEST_F(GuidanceTest, InTheDescentTheTargetVerticalSpeedFliesThePath) {
    BuildLine(3);
    // A level profile at 8,000 m on the first leg.
    Route().GetWayPoint(0)->SetPredictedAlt(8000.0);
    To()->SetPredictedAlt(8000.0);
    Place({1.02, 52.0});
    struct Case {
        std::uint32_t phase;
        double aircraft, target;
        int word, path;
    } cases[] = {
        {5, 8300.0, 3000.0, -24, 1},  // 300 m above the path: the steepest descent
        {5, 7900.0, 3000.0, 0, 1},    // 100 m below it: level until the path comes down
        {5, 7900.0, 9000.0, 1, 1},    // below the TO waypoint's altitude
        {4, 8300.0, 3000.0, -10, 0},  // the cruise keeps its 1,000 ft/min
        {3, 8300.0, 3000.0, 0, 0},
    };
    for (const Case& c : cases) {
        To()->SetTgtAlt(c.target);
        Input().standardAltitude = static_cast<float>(c.aircraft);
        Phase(c.phase);
        Steps(300);  // the descent monitor's filter settles
        EXPECT_EQ(Target().targetVerticalSpeed, c.word) << c.phase << " " << c.aircraft << " " << c.target;
        EXPECT_EQ(Target().descentPathVerticalSpeed, c.path) << c.phase << " " << c.aircraft;
    }
}

TEST_F(GuidanceTest, SetHoldSpeedOverridesMoreDragWhenBothHold) {
    BuildLine(3);
    To()->SetName("HOLD");
    // 300 m above a level profile at 8,000 m on the first leg.
    Route().GetWayPoint(0)->SetPredictedAlt(8000.0);
    To()->SetPredictedAlt(8000.0);
    Place({1.02, 52.0});
    Input().standardAltitude = 8300.0f;
    Phase(5);
    Input().vnavEngaged = 1;
    Input().levelFlag = 1;
    Steps(300);  // the descent monitor's filter settles
    ASSERT_EQ(Target().verticalDeviationValid, 1);
    ASSERT_GT(Target().verticalDeviation, 200.0f);
    EXPECT_EQ(Target().flightModeMessage, 8u) << "MORE DRAG alone";
    Data().ToWaypointIndex = 21;
    Steps(1);
    EXPECT_EQ(Target().flightModeMessage, 3u) << "SET HOLD SPD with MORE DRAG";
    Data().ToWaypointIndex = 0;
    Input().standardAltitude = 8100.0f;
    Steps(300);
    EXPECT_LT(Target().verticalDeviation, 200.0f);
    EXPECT_EQ(Target().flightModeMessage, 9u);
}

TEST_F(GuidanceTest, AnInterceptNamedFafIsNoIlsInterceptForTheFlags) {
    BuildLine(4);
    CWayPoint* intercept = Route().GetWayPoint(2);
    intercept->SetType(15);
    struct Case {
        const char* ident;
        int flag;
    } cases[] = {{"FAF27", 0}, {"CI27R", 1}};
    for (const Case& c : cases) {
        intercept->SetName(c.ident);
        RunSlot(4);
        EXPECT_EQ(Target().ilsIntercept, c.flag) << c.ident;
        EXPECT_EQ(Target().approachEnabled, 1);
        EXPECT_EQ(Target().fromIsIntercept, 0);
    }
}

// ---- Speed targets ------------------------------------------------------------------------------

class SpeedTargetTest : public GuidanceTest {
protected:
    void SetUp() override {
        GuidanceTest::SetUp();
        BuildLine(4);
        Input().characteristicSpeeds[5] = 100;  // green dot, m/s
    }
    // The autothrust task runs in slots 1 and 3.
    void RunAts() {
        RunSlot(1);
        RunSlot(3);
    }
    void Limits() {
        Data().SpeedLimits = {250.0 * kKnot, 10000.0 * kFoot, 250.0 * kKnot, 10000.0 * kFoot};
        Data().AccAlt = 457.2;
    }
};

TEST_F(SpeedTargetTest, TakeOffWithoutV2HasNoTarget) {
    Phase(1);
    Data().V2Set = 0;
    RunSlot(5);  // the V-speed outputs
    RunAts();
    EXPECT_EQ(fmc_->GetAtsSpeedCode(), 16);
    EXPECT_EQ(Target().targetMach, 0);
    EXPECT_EQ(Target().targetCas, 0);
    EXPECT_EQ(Target().managedValid, 0);
}

TEST_F(SpeedTargetTest, ClimbTargetsByConstraintLimitAndSchedule) {
    Phase(3);
    struct Case {
        const char* what;
        double altitude;
        double constraint;  // speed constraint of the TO waypoint, 0 none
        double scheduleCas;
        int code;
        int mach;
        int cas;
    } cases[] = {
        {"Mach constraint above 7620 m", 9000.0, 0.78, 150.0, 1, 780, 0},
        {"faster than the limit below its altitude", 2000.0, 0.0, 150.0, 0, 0, 129},
        {"schedule above the limit altitude", 4000.0, 0.0, 150.0, 5, 0, 150},
        {"CAS constraint", 4000.0, 140.0, 150.0, 1, 0, 140},
    };
    for (const Case& c : cases) {
        Limits();
        Data().ClimbSpeedTargets[2] = c.scheduleCas;
        Data().ClimbSpeedTargets[1] = 0.8;
        Input().standardAltitude = static_cast<float>(c.altitude);
        if (c.constraint > 0.0) {
            To()->SetAltConstraintKind(11);
            To()->SetSpeedConstraint(c.constraint);
        } else {
            To()->SetAltConstraintKind(5);
        }
        RunAts();
        EXPECT_EQ(fmc_->GetAtsSpeedCode(), c.code) << c.what;
        EXPECT_EQ(Target().targetMach, c.mach) << c.what;
        EXPECT_EQ(Target().targetCas, c.cas) << c.what;
        EXPECT_EQ(Target().managedValid, 1) << c.what;
    }
}

TEST_F(SpeedTargetTest, DescentWindowStopsAtTheSpeedLimit) {
    Phase(5);
    Limits();
    Input().standardAltitude = 2000.0f;
    To()->SetTgtSpeed(280.0 * kKnot);
    RunAts();
    Steps(3);
    EXPECT_EQ(Target().descentWindow[0], 250);
    EXPECT_EQ(Target().descentWindow[1], 235);
    EXPECT_LE(Target().targetCas * 1.94384, 250.5);
    EXPECT_GT(Target().targetCas, 0);
}

// The descent speed limit's point two waypoints ahead, above its altitude:
// the managed target and the top of the speed window stay on the schedule
// while the point is more than the deceleration countdown (180 s) away, and
// come down to the limit's 250 kt within it, before the point is the TO
// waypoint and before the limit altitude, so that the aircraft slows down
// to the limit by its altitude.
TEST_F(SpeedTargetTest, TheSpeedLimitsPointAheadBringsTheTargetDownBeforeItsAltitude) {
    Phase(5);
    Limits();
    Input().standardAltitude = 3500.0f;  // above the 10,000 ft of the limit
    To()->SetTgtSpeed(300.0 * kKnot);
    CWayPoint* limit = Route().GetWayPoint(2);
    limit->SetType(24);  // DES DECEL
    limit->SetTgtSpeed(250.0 * kKnot);
    struct Case {
        const char* what;
        float groundSpeed;  // m/s: the time to the point by the plan's distance
        bool slowed;
    } cases[] = {
        {"more than 180 s from the point", 60.0f, false},
        {"within 180 s of the point", 250.0f, true},
    };
    for (const Case& c : cases) {
        Input().groundSpeed = c.groundSpeed;
        RunAts();
        Steps(3);
        const double toPoint = Route().GetDistanceFromSlot(2) / c.groundSpeed;
        ASSERT_EQ(toPoint < 180.0, c.slowed) << c.what << ": " << toPoint << " s to the point";
        const int top = Target().descentWindow[0];
        if (c.slowed) {
            EXPECT_EQ(top, 250) << c.what;
            EXPECT_LE(Target().targetCas * 1.94384, 250.5) << c.what;
        } else {
            EXPECT_EQ(top, 315) << c.what;
            EXPECT_GT(Target().targetCas * 1.94384, 280.0) << c.what;
        }
    }
}

// The TO waypoint estimated below 25,000 ft has a CAS target; above that
// altitude the descent flies the descent Mach, so the managed target is
// the smaller of the two.
TEST_F(SpeedTargetTest, ACasTargetOfTheDescentIsHeldToTheDescentMachAbove25000Ft) {
    Phase(5);
    Limits();
    Data().DescentSpeedTargets[1] = 0.756;
    To()->SetTgtSpeed(317.0 * kKnot);
    CAtmosphere air;
    struct Case {
        double altitude;  // m
        double expected;  // m/s
    } cases[] = {
        {10668.0, air.TasToCas(air.MachToTas(0.756, 10668.0), 10668.0)},  // FL350: about 255 kt
        {6000.0, 317.0 * kKnot},
    };
    for (const Case& c : cases) {
        Input().standardAltitude = static_cast<float>(c.altitude);
        RunAts();
        Steps(3);
        EXPECT_EQ(fmc_->GetAtsSpeedCode(), 12) << c.altitude;
        EXPECT_EQ(Target().targetMach, 0) << c.altitude;
        EXPECT_NEAR(Target().targetCas, c.expected, 1.01) << c.altitude;
    }
}

TEST_F(SpeedTargetTest, PreselectedClimbSpeedAboveFourHundredIsAMach) {
    Phase(3);
    struct Case {
        int entry;
        int mach;
    } cases[] = {{820, 1}, {400, 0}};
    for (const Case& c : cases) {
        Data().ClbSelectedSpeedSet = 1;
        Data().ClbSelectedSpeed = c.entry;
        RunAts();
        EXPECT_EQ(Target().climbPreselectedState, 0u) << c.entry;
        EXPECT_EQ(Target().climbPreselectedSpeed, c.entry);
        EXPECT_EQ(Target().climbPreselectedMach, c.mach) << c.entry;
    }
}

TEST_F(SpeedTargetTest, GoAroundWithOneEngineOutBelowVappFliesVapp) {
    Input().characteristicSpeeds[5] = 60;
    Data().Vapp = 65.0;
    Input().calibratedAirspeed = 55.0f;
    Phase(6);
    RunAts();
    Phase(7);
    Input().pitchMode = 10;
    Input().oneEngineOut = 1;
    Input().calibratedAirspeed = 75.0f;
    RunAts();
    EXPECT_EQ(fmc_->GetAtsSpeedCode(), 15);
    EXPECT_EQ(Target().targetCas, 65);
    EXPECT_NEAR(Target().speedTarget, 65.0 * 1.94384, 1e-3);
}

// ---- Lateral steering ---------------------------------------------------------------------------

TEST_F(GuidanceTest, OneWaypointGivesACourseButNoNav) {
    BuildLine(1);
    Steps(2);
    EXPECT_EQ(Target().navValid, 0);
    EXPECT_EQ(Target().deviationValid, 0);
    EXPECT_LT(Target().desiredCourse, 999.0f);
}

TEST_F(GuidanceTest, APlanEndingInADiscontinuityGivesNoNavThere) {
    BuildLine(3);
    Route().InsertDiscontinuity(2);  // W00 W01 --- W02
    Route().UpdateAllLegs();
    Place({1.1, 52.0});
    Steps(6);
    ASSERT_EQ(Target().navValid, 1);
    Route().ConsumeWaypoint();  // W01 passed: the discontinuity is TO
    ASSERT_TRUE(To()->IsDiscontinuity());
    Steps(6);
    EXPECT_EQ(Target().navValid, 0);
    EXPECT_EQ(Target().deviationValid, 0);
}

TEST_F(GuidanceTest, DeviationFadesInOverTenSecondsAfterAPassage) {
    BuildLine(4);
    Place({1.1, 52.05});  // north of the leg: the bearing to the TO waypoint differs from the course
    Steps(6);
    ASSERT_EQ(Target().navValid, 1);
    const double full = Route().GetCourseErrorToTo(Data().SteeringCourse);
    ASSERT_GT(std::fabs(full), 5.0);
    RunSlot(5);
    Data().AtNextWaypoint = 1;  // the passage of this frame
    Steps(1);
    EXPECT_NEAR(fmc_->GetSteeringDeviation(), 0.0, 1e-12);
    Data().AtNextWaypoint = 0;
    // The route frames clear the passage flag: ten seconds of steps.
    Steps(static_cast<int>(5.0 / kDt));
    EXPECT_NEAR(fmc_->GetSteeringDeviation(), 0.5 * full, 0.03 * std::fabs(full));
    Steps(static_cast<int>(5.0 / kDt) + 1);
    EXPECT_NEAR(fmc_->GetSteeringDeviation(), full, 1e-6 * std::fabs(full) + 1e-9);
    EXPECT_NEAR(Data().SteeringDeviation, fmc_->GetSteeringDeviation(), 1e-12);
}

TEST_F(GuidanceTest, DirectToFixBehindTurnsInFifteenDegreeStepsThenSequencesAtTheFlyByTurn) {
    BuildLine(4);
    CWayPoint* fix = To();
    const int fixId = fix->GetUniqueId();
    const LonLat fixPosition = fix->GetPosition();
    Input().groundSpeed = 130.0f;
    // 5 km from the fix, on a track 120 degrees off the bearing to it.
    LonLat here{};
    ASSERT_TRUE(ComputeDestination(&fixPosition, 180.0, 5000.0, &here));
    Place(here);
    const double bearing = 0.0;  // due north to the fix
    double track = Normalise360(bearing - 120.0);
    // The track reaches the steering with the next route frame: two steps each.
    Track(track);
    Steps(2);
    fix->SetDirectToFixLeg(1);  // a right turn, the fix behind from the start
    Steps(2);
    EXPECT_EQ(fmc_->GetTurnState(), 1) << "TURNING";
    int turns = 0;
    while (fmc_->GetTurnState() == 1 && turns < 20) {
        Steps(2);
        if (fmc_->GetTurnState() != 1) break;
        const double command = fmc_->GetCommandCourse();
        EXPECT_NEAR(std::fabs(GetSignedAngleDifference(command, track)), 15.0, 1e-9) << turns;
        EXPECT_EQ(Target().deviationValid, 0);
        track = command;  // the aircraft follows the commanded course
        Track(track);
        ++turns;
    }
    EXPECT_EQ(turns, 7) << "120 degrees in 15 degree steps, the last within 15 of the bearing";
    EXPECT_EQ(fmc_->GetTurnState(), 2) << "DIRECT";
    EXPECT_NEAR(Target().desiredCourse, bearing, 0.01);
    EXPECT_EQ(To()->GetUniqueId(), fixId);

    // The next leg leaves due east: a 90 degree turn at 130 m/s starts one
    // turn radius of the plan, 3,247 m, before the fix.
    for (const double d : {4000.0, 3300.0}) {
        ASSERT_TRUE(ComputeDestination(&fixPosition, 180.0, d, &here));
        Place(here);
        Steps(2);
        EXPECT_EQ(Route().GetUniqueIdOfSlot(1), fixId) << d;
    }
    ASSERT_TRUE(ComputeDestination(&fixPosition, 180.0, 3200.0, &here));
    Place(here);
    Steps(2);
    EXPECT_NE(Route().GetUniqueIdOfSlot(1), fixId);
}

TEST_F(GuidanceTest, DirectToFixPassedAbeamInAHeadingIsSequencedNotCircled) {
    BuildLine(4);
    CWayPoint* fix = To();
    const int fixId = fix->GetUniqueId();
    const LonLat fixPosition = fix->GetPosition();
    Input().groundSpeed = 130.0f;
    Track(0.0);
    fix->SetDirectToFixLeg(1);
    // A selected heading due north 1.4 NM west of the fix, from 6 km south
    // of it to 6 km north.
    LonLat abeam{};
    ASSERT_TRUE(ComputeDestination(&fixPosition, 270.0, 2592.0, &abeam));
    double sequencedAt = 1e9;
    for (double along = -6000.0; along <= 6000.0; along += 100.0) {
        LonLat here{};
        ASSERT_TRUE(ComputeDestination(&abeam, along < 0.0 ? 180.0 : 0.0, std::fabs(along), &here));
        Place(here);
        Steps(2);
        if (Route().GetUniqueIdOfSlot(1) != fixId) {
            sequencedAt = along;
            break;
        }
        EXPECT_EQ(fmc_->GetTurnState(), 2) << along;
        EXPECT_NEAR(std::fabs(GetSignedAngleDifference(Target().desiredCourse, 0.0)),
                    std::fabs(GetSignedAngleDifference(fmc_->GetCommandCourse(), 0.0)), 0.01);
    }
    EXPECT_GE(sequencedAt, 0.0) << "not before it is abeam";
    EXPECT_LT(sequencedAt, 500.0) << "soon after";
}

// A left turn of 120 degrees at a fly-by fix, sequenced at its turn: the
// turn is steered along the arc tangent to both legs at the sequencing
// distance, ahead of the arc's tangent by the lead the NAV law banks on and
// further in when the aircraft is outside the arc; past its end the leg is
// flown with its deviation.
TEST_F(GuidanceTest, AFlyByTurnIsSteeredAlongItsArcThenOnTheNewLeg) {
    BuildLine(3);
    CWayPoint* fix = Route().GetWayPoint(1);
    const int fixId = fix->GetUniqueId();
    const LonLat fixPosition = fix->GetPosition();
    LonLat next{};
    ASSERT_TRUE(ComputeDestination(&fixPosition, 330.0, 30000.0, &next));
    Route().GetWayPoint(2)->SetLatitude(next.latitude);
    Route().GetWayPoint(2)->SetLongitude(next.longitude);
    Phase(4);  // CRUISE: the route sequences
    Input().groundSpeed = Input().irs[0].groundSpeed = 130.0f;  // the turn is sized on it
    Input().irs[0].powered = 1;
    Route().UpdateAllLegs();
    Track(90.0);
    double d = 0.0;
    for (double before = 12000.0; before > 0.0 && Route().GetUniqueIdOfSlot(1) == fixId; before -= 50.0) {
        LonLat here{};
        ASSERT_TRUE(ComputeDestination(&fixPosition, 270.0, before, &here));
        Place(here);
        Steps(2);
        d = before;
    }
    ASSERT_NE(Route().GetUniqueIdOfSlot(1), fixId);
    ASSERT_GT(d, 2000.0) << "sequenced at its turn";
    // The arc: from d before the fix, centred square to the leg into it.
    const double r = d / std::tan(60.0 / 57.29577951308232);
    LonLat start{}, centre{};
    ASSERT_TRUE(ComputeDestination(&fixPosition, 270.0, d, &start));
    ASSERT_TRUE(ComputeDestination(&start, 0.0, r, &centre));
    auto courseAt = [&](double turned, double outside) {
        LonLat here{};
        EXPECT_TRUE(ComputeDestination(&centre, Normalise360(180.0 - turned), r + outside, &here));
        Place(here);
        Track(90.0 - turned);
        Steps(2);
        EXPECT_EQ(Target().navValid, 1);
        EXPECT_EQ(Target().deviationValid, 0) << "the arc is steered on its course alone";
        // Left of the tangent positive.
        return GetSignedAngleDifference(90.0 - turned, Target().desiredCourse);
    };
    const double onArc = courseAt(60.0, 0.0);
    EXPECT_GT(onArc, 5.0) << "ahead of the tangent, into the turn";
    EXPECT_LT(onArc, 25.0);
    EXPECT_GT(courseAt(60.0, 300.0), onArc + 3.0) << "outside the arc: further in";
    EXPECT_LT(courseAt(60.0, -300.0), onArc - 3.0) << "inside the arc: further out";
    // Past the arc's end on the new leg: its course, with the deviation.
    LonLat after{};
    ASSERT_TRUE(ComputeDestination(&fixPosition, 330.0, d + 1000.0, &after));
    Place(after);
    Track(330.0);
    Steps(2);
    EXPECT_NEAR(std::fabs(GetSignedAngleDifference(Target().desiredCourse, 330.0)), 0.0, 1.0);
    EXPECT_EQ(Target().deviationValid, 1);
}

TEST_F(GuidanceTest, IrsAlignmentPositionOnlyWhileAsked) {
    RunSlot(2);
    EXPECT_EQ(Target().irsAlignValid, 0);
    EXPECT_EQ(Target().irsAlignLatitude, 99.0);
    EXPECT_EQ(Target().irsAlignLongitude, 0.0);
    Data().IrsAlignOnRef = 1;
    Data().AlignIrsRequest = 1;
    Data().IrsAlignLatitude = 51.47;
    Data().IrsAlignLongitude = -0.45;
    RunSlot(2);
    EXPECT_EQ(Target().irsAlignValid, 1);
    EXPECT_EQ(Target().irsAlignLatitude, 51.47);
    for (int i = 0; i < 41; ++i) RunSlot(2);
    EXPECT_EQ(Data().AlignIrsRequest, 0) << "dropped after 40 calls";
    EXPECT_EQ(Data().IrsAlignOnRef, 0);
    RunSlot(2);
    EXPECT_EQ(Target().irsAlignValid, 0);
}

// ---- Navigation-display feed --------------------------------------------------------------------

TEST_F(GuidanceTest, RecordsRunThroughBothPlansAndTheSecondaryStartsWithAHash) {
    BuildLine(10);
    std::string indexes;
    bool sawTen = false;
    for (int i = 0; i < 44; ++i) {
        Steps(1);
        const FmsNdWaypointRecord& r = Nd().waypoint;
        if (indexes.empty() || indexes.back() != static_cast<char>('A' + r.index)) indexes += static_cast<char>('A' + r.index);
        sawTen = sawTen || Nd().waypointCount != 10;
    }
    EXPECT_FALSE(sawTen);
    EXPECT_NE(indexes.find("ABCDEFGHIJ"), std::string::npos) << indexes;
    EXPECT_EQ(indexes.find('K'), std::string::npos) << "index 10 finds no record and sends nothing";

    CRouteManager& secondary = fmc_->Secondary().route;
    UserWayPointEntry e{};
    CopyText(e.ident, "S00", sizeof e.ident);
    e.latitude = 51.0;
    e.longitude = 1.0;
    ASSERT_GE(secondary.InsertLatLongWayPoint(0, e), 0);
    bool found = false;
    for (int i = 0; i < 60 && !found; ++i) {
        Steps(1);
        found = Nd().waypoint.index == 10;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(Nd().waypoint.type, static_cast<std::uint32_t>('#'));
    EXPECT_EQ(std::string(Nd().waypoint.eta, 1), "#");
}

TEST_F(GuidanceTest, NdTextsUseTheirMarkersAndFormats) {
    BuildLine(3);
    Data().TransitionAltitude = 5000.0 * kFoot;
    char text[16];
    struct Case {
        double altitude;
        char sign;
        const char* expected;
    } altitudes[] = {{3048.0, ' ', "!FL100"}, {3048.0, '+', "^FL100"}, {1000.0, '-', "&  3281"}};
    for (const Case& c : altitudes) {
        fmc_->FormatNdAltitude(text, 8, c.sign, c.altitude);
        EXPECT_STREQ(text, c.expected) << c.altitude;
    }
    Data().FmsInput.fcuSpeedManaged = 1;
    fmc_->FormatNdSpeed(text, 5, 0.78);
    EXPECT_STREQ(text, " .78");
    fmc_->FormatNdSpeed(text, 5, 128.6);
    EXPECT_STREQ(text, " 250");
    fmc_->FormatNdSpeed(text, 5, 0.0);
    EXPECT_STREQ(text, "---");

    // Kind 6 remembered as 4: the altitude text begins with '~'.
    CWayPoint* w = Route().GetWayPoint(2);
    w->SetTgtAlt(3048.0, static_cast<wpt_alt_constraint>(4));
    w->SetAltConstraintKind(6);
    ASSERT_EQ(w->GetRememberedConstraintKind(), 4);
    bool seen = false;
    for (int i = 0; i < 20 && !seen; ++i) {
        Steps(1);
        if (Nd().waypoint.index == 2) {
            seen = true;
            EXPECT_EQ(Nd().waypoint.altitude[0], '~') << std::string(Nd().waypoint.altitude, 8);
            EXPECT_NE(std::string(Nd().waypoint.altitude, 8).find("FL100"), std::string::npos);
        }
    }
    EXPECT_TRUE(seen);
}

TEST_F(GuidanceTest, PredictedPointAndInterceptSayNoneTheBlocksWay) {
    BuildLine(3);
    Phase(5);
    Input().standardAltitude = 3000.0f;
    Input().groundSpeed = 128.6f;
    Data().DestinationElevation = 0.0;
    Data().DescentIntercept[0] = -181.0f;
    Data().DescentIntercept[1] = -91.0f;
    Data().DescentMonitor = {0.0, 50.0, 1};
    struct Case {
        float rate;
        bool point;
    } cases[] = {{-0.5f, false}, {-10.0f, true}};
    for (const Case& c : cases) {
        Input().altitudeRate = c.rate;
        RunSlot(1);
        RunSlot(3);
        if (c.point) {
            EXPECT_LT(std::fabs(Nd().predictedLatitude - 52.0f), 1.0f);
        } else {
            EXPECT_EQ(Nd().predictedLatitude, 91.0f);
            EXPECT_EQ(Nd().predictedLongitude, 181.0f);
        }
        EXPECT_EQ(Nd().interceptLatitude, 91.0f);
        EXPECT_EQ(Nd().interceptLongitude, 181.0f);
    }
}

TEST_F(GuidanceTest, LateralOffsetIsTheTangentOfTheDeviationInRadians) {
    BuildLine(4);
    Place({1.1, 52.05});
    Steps(400);  // the deviation at full strength
    RunSlot(0);
    const double d = Route().GetDistanceToToWayPoint();
    const double expected = std::tan(fmc_->GetSteeringDeviation() * 0.017453292519943295) * d;
    EXPECT_NEAR(Nd().lateralOffset, expected, 1.0 + 1e-3 * std::fabs(expected));
}

TEST_F(GuidanceTest, NotANumberInputsLeaveNoNotANumberInTheBlocks) {
    BuildLine(4);
    for (std::uint32_t phase : {1u, 3u, 4u, 5u, 6u, 7u}) {
        Phase(phase);
        Input().standardAltitude = NAN;
        Input().calibratedAirspeed = NAN;
        Input().altitudeRate = NAN;
        Input().groundSpeed = NAN;
        Input().irs[0].trackValid = 1;
        Input().irs[0].track = NAN;
        Data().CruiseAltitude = NAN;
        Data().Vapp = NAN;
        Data().GreenDot[2] = NAN;
        Steps(7);
        EXPECT_TRUE(std::isfinite(Target().desiredCourse)) << phase;
        EXPECT_TRUE(std::isfinite(Target().speedTarget)) << phase;
        EXPECT_TRUE(std::isfinite(Target().greenDot[0])) << phase;
        EXPECT_TRUE(std::isfinite(Nd().lateralOffset)) << phase;
        EXPECT_TRUE(std::isfinite(Nd().predictedLatitude)) << phase;
    }
}

}  // namespace
