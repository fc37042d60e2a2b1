// The vertical profile of the active plan's performance manager: the climb
// pass with its T/C, ceilings and speed-limit penalty; the descent Mach and
// its cost-index correction, the estimate at one waypoint under its
// constraint, the backward pass against an integration of the descent-rate
// tables of its own, the T/D checks and CSTR UNABLE in descent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "CAtmosphere.h"
#include "FmsFixture.h"

namespace {

class VerticalProfileTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        StartFmc(false);
        BuildLine(8);
        for (int k = 0; k < Route().GetNumberOfWayPoints(); ++k) {
            CWayPoint* w = Route().GetWayPoint(k);
            w->SetPhase(3);
            w->SetFuelOnBoard(0.0);
        }
        Data().ZeroFuelWeight = 150000.0;
        Data().SpeedLimits = {128.6, 3048.0, 128.6, 3048.0};
        Data().CruiseAltitude = 2800.0;
        Data().CostIndex.Value = 50;
        Phase(4);
        Data().FmsInput = Input();
    }
    CPerformanceManager& Perf() { return fmc_->Active().performance; }
    // The phase as the FMC's next Iterate hands it over.
    void PerfPhase(std::uint32_t phase) {
        Phase(phase);
        Data().FmsInput = Input();
        const double h = Input().standardAltitude;
        Perf().Iterate({phase, 0.0, h, h});
    }
    // The climb predictions of the slots with the climb limit altitude high
    // above the plan (row 0) and at 1,000 m (row 1).
    void PredictWithClimbLimits(double (&predicted)[2][8]) {
        const double limits[2] = {20000.0, 1000.0};
        for (int i = 0; i < 2; ++i) {
            Data().SpeedLimits.ClimbAltitude = limits[i];
            Route().DeleteTopOfClimb();
            Perf().DoClimbPredictions();
            for (int k = 0; k < 8; ++k) predicted[i][k] = Perf().GetClimbEntry(k).predicted;
        }
    }
    // The estimate at slot 5 with its leg cut to nothing: the next altitude
    // comes back through the constraint rules alone.
    double EstimateAt(int slot, int kind, double constraint, double next) {
        CWayPoint* w = Route().GetWayPoint(slot);
        w->SetTgtAlt(constraint, static_cast<wpt_alt_constraint>(kind));
        w->SetDistanceToNext(0.0);
        Perf().SetDescentRange(1, 7);
        Perf().SetDescentContinues(true);
        return Perf().EstimateWaypointAltitude(slot, next, 0.0, 10000.0);
    }
};

TEST_F(VerticalProfileTest, ConstraintsShapeTheEstimateFromSlotTwoOn) {
    struct Case {
        int slot;
        int kind;
        double next;
        double expected;
    } cases[] = {
        {5, 3, 2000.0, 3000.0},   // AT: at the constraint
        {5, 2, 2900.0, 3060.96},  // ABOVE: at least 200 ft above
        {5, 2, 3200.0, 3200.0},
        {5, 4, 3200.0, 3000.0},   // BELOW caps it
        {1, 3, 2000.0, 2000.0},   // neither AT nor ABOVE applies at slot 1
        {1, 2, 2900.0, 2900.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EstimateAt(c.slot, c.kind, 3000.0, c.next), c.expected, 1e-9) << c.slot << " " << c.kind << " " << c.next;
        Route().GetWayPoint(c.slot)->SetAltConstraintKind(5);
    }
}

TEST_F(VerticalProfileTest, CostIndexZeroLowersTheDescentMachByAFortieth) {
    double mach[2];
    const int costIndex[2] = {0, 1000};
    for (int i = 0; i < 2; ++i) {
        Data().CostIndex.Value = costIndex[i];
        Perf().ComputeDescentSpeeds();
        mach[i] = Perf().GetDescentMach();
        EXPECT_DOUBLE_EQ(Data().DescentSpeedTargets[1], mach[i]);
    }
    EXPECT_NEAR(mach[1] - mach[0], 0.025, 1e-12);
    Perf().SetDescentSpeed(0.74);
    EXPECT_DOUBLE_EQ(Perf().GetDescentMach(), 0.74);
}

TEST_F(VerticalProfileTest, TopOfDescentWithinOneStepOfAnIntegrationOfTheTables) {
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);  // the end of the route
    end->SetTgtAlt(0.0);
    // A level stretch of an earlier pass's descent: before the T/D it cruises.
    Route().GetWayPoint(1)->SetPhase(8);
    Route().UpdateAllLegs();
    Perf().DoDescentPredictions2();
    const int tod = Route().GetTodSlot();
    ASSERT_GT(tod, 1);
    Route().UpdateAllLegs();
    const double todBack = Route().GetWayPoint(Route().GetFirstSlotOfType(5))->GetDistanceFromStart() -
                           Route().GetWayPoint(tod)->GetDistanceFromStart();

    // Backwards from the end at the descent speed limit (the whole descent
    // lies below its altitude), 5 s a step, until the cruise altitude.
    CAtmosphere air;
    double h = 0.0, back = 0.0, tas = 0.0, weight = 150000.0;
    while (h <= Data().CruiseAltitude) {
        tas = air.CasToTas(128.6, h);
        h += std::fabs(Perf().WideTables().GetDescentRate({h, tas, weight, 1.0})) * 5.0;
        weight += Perf().FuelFlowModel({4, weight, tas, h, 0.0}) * 5.0;  // heavier going back up
        back += tas * 5.0;
    }
    // The T/D keeps 1,000 m off both waypoints of its leg: the integration's
    // point moved into that window, then within one step.
    const double endFromStart = Route().GetWayPoint(Route().GetFirstSlotOfType(5))->GetDistanceFromStart();
    const double upperBack = endFromStart - Route().GetWayPoint(tod - 1)->GetDistanceFromStart();
    const double lowerBack = endFromStart - Route().GetWayPoint(tod + 1)->GetDistanceFromStart();
    const double expected = lowerBack + std::clamp(back - lowerBack, 1000.0, upperBack - lowerBack - 1000.0);
    EXPECT_NEAR(todBack, expected, tas * 5.0) << "T/D " << todBack << " m before the end, integrated " << back;
    for (int k = 1; k < tod; ++k) EXPECT_EQ(Route().GetWayPoint(k)->GetPhase(), 3) << k;
    for (int k = tod + 1; k < Route().GetFirstSlotOfType(5); ++k) {
        const CWayPoint* w = Route().GetWayPoint(k);
        EXPECT_TRUE(w->GetPhase() == 4 || w->GetPhase() == 8) << k;
        EXPECT_LT(w->GetPredictedAlt(), Data().CruiseAltitude) << k;
    }
}

// In the cruise, once the waypoint before the T/D is sequenced, the T/D lies
// on the leg being flown: a pass then, from that waypoint or with the
// aircraft part way along the leg, puts it back where the plan had it, as the
// TO waypoint. (The pass searched from the TO waypoint on and found no T/D:
// the plan lost it and every waypoint after the FROM became a descent one.)
TEST_F(VerticalProfileTest, InTheCruiseATopOfDescentOnTheLegBeingFlownStaysWhereThePlanHasIt) {
    PerfPhase(4);
    Data().CruiseAltitude = 2400.0;  // the T/D half way along its leg, clear of the 1,000 m at its ends
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);
    end->SetTgtAlt(0.0);
    Route().UpdateAllLegs();
    Perf().DoDescentPredictions2();
    const int tod = Route().GetTodSlot();
    ASSERT_GT(tod, 1);
    const LonLat planned = Route().GetWayPoint(tod)->GetPosition();
    const std::string after = Route().GetWayPoint(tod + 1)->GetIdent();
    Route().DeleteTopOfDescent();
    for (int k = 1; k < tod; ++k) Route().ConsumeWaypoint();  // the waypoint before the T/D is FROM
    const LonLat from = Route().GetWayPoint(0)->GetPosition();
    const double toTod = GetGreatCircleDistance(&from, &planned);
    for (double flown : {0.0, 0.4}) {
        LonLat aircraft{};
        const double course = GetCourseRad(&from, &planned, 1) * navgeog::kRadToDeg;
        ASSERT_TRUE(ComputeDestination(&from, course, flown * toTod, &aircraft));
        Place(aircraft);
        Data().FmsInput.latitude = aircraft.latitude;
        Data().FmsInput.longitude = aircraft.longitude;
        Route().UpdateAllLegs();
        Perf().DoDescentPredictions2();
        ASSERT_EQ(Route().GetTodSlot(), 1) << "the T/D as the TO waypoint, " << flown << " of the leg flown";
        const LonLat placed = Route().GetWayPoint(1)->GetPosition();
        EXPECT_LT(GetGreatCircleDistance(&placed, &planned), 50.0) << "m from where the plan had it, " << flown;
        EXPECT_EQ(Route().GetWayPoint(2)->GetIdent(), after);
        Route().DeleteTopOfDescent();
    }
}

// A BELOW constraint before an ABOVE one, as an arrival gives them: the
// pass gives the BELOW waypoint the ABOVE altitude after it for its target,
// and the path after it is held under that target. A second pass over that
// output gives the same path, and a pass over the plan typed afresh (the
// BELOW waypoint's target at its constraint again) the same too.
TEST_F(VerticalProfileTest, ADescentPassOverItsOwnOutputGivesTheSamePath) {
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);
    end->SetTgtAlt(0.0);
    auto constrain = [this] {
        Route().GetWayPoint(3)->SetTgtAlt(600.0, static_cast<wpt_alt_constraint>(4));  // at or below 600 m
        Route().GetWayPoint(5)->SetTgtAlt(300.0, static_cast<wpt_alt_constraint>(2));  // at or above 300 m
        Route().UpdateAllLegs();
    };
    constrain();
    double path[3][8];
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 2) constrain();
        Perf().DoDescentPredictions2();
        for (int k = 0; k < 8; ++k) path[pass][k] = Route().GetWayPoint(k)->GetPredictedAlt();
    }
    // Integrated back from the end, 5 and 4 lie above 300 m: held under it,
    // 5 at its 200 ft above its ABOVE constraint.
    EXPECT_NEAR(path[0][4], 300.0, 1e-6);
    EXPECT_NEAR(path[0][5], 360.96, 1e-6);
    EXPECT_NEAR(Route().GetWayPoint(3)->GetTgtAlt(), 300.0, 1e-6) << "the BELOW waypoint's target";
    for (int pass = 1; pass < 3; ++pass)
        for (int k = 1; k < 7; ++k) EXPECT_NEAR(path[pass][k], path[0][k], 1e-6) << "pass " << pass << " slot " << k;
}

// A waypoint that the T/D has just passed was predicted at the cruise level
// (here FL360, above the CAS/Mach changeover): its target speed comes from
// its new estimate, a CAS below the changeover, not a Mach at the altitude
// it was predicted at before the pass.
TEST_F(VerticalProfileTest, ADescentWaypointsTargetSpeedIsTakenAtItsNewEstimate) {
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);
    end->SetTgtAlt(0.0);
    for (int k = 1; k < 7; ++k) Route().GetWayPoint(k)->SetPredictedAlt(11000.0);
    Route().UpdateAllLegs();
    Perf().DoDescentPredictions2();
    const int tod = Route().GetTodSlot();
    ASSERT_GT(tod, 1);
    int checked = 0;
    for (int k = tod + 1; k < Route().GetFirstSlotOfType(5); ++k) {
        const CWayPoint* w = Route().GetWayPoint(k);
        ASSERT_LT(w->GetPredictedAlt(), Data().SpeedLimits.DescentAltitude) << k;
        // Below the limit altitude the schedule flies the descent speed limit.
        EXPECT_NEAR(w->GetTgtSpeed(), Data().SpeedLimits.DescentSpeed, 1e-6) << k << " " << w->GetIdent();
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

TEST_F(VerticalProfileTest, ATopOfDescentUnderFiveMinutesFromTheTopOfClimbIsRefusedOutsideCruise) {
    const CWayPoint* w1 = Route().GetWayPoint(1);
    const CRouteManager::PseudoWayPointEntry toc{2, 52.0, w1->GetLongitude() + 0.05, 2800.0, 90.0, 200.0};
    Route().InsertTopOfClimb(&toc);
    ASSERT_EQ(Route().GetTocSlot(), 2);
    const LonLat tocPosition = Route().GetWayPoint(2)->GetPosition();
    struct Case {
        double seconds;
        std::uint32_t phase;
        bool passes;
    } cases[] = {{240.0, 3, false}, {240.0, 4, true}, {360.0, 3, true}};
    for (const Case& c : cases) {
        PerfPhase(c.phase);
        LonLat p{};
        ASSERT_TRUE(ComputeDestination(&tocPosition, 90.0, 200.0 * c.seconds, &p));
        EXPECT_EQ(Perf().CheckTopOfDescent(p, 5, 200.0), c.passes) << c.seconds << " " << c.phase;
    }
    PerfPhase(3);
    EXPECT_FALSE(Perf().CheckTopOfDescent(tocPosition, 1, 200.0)) << "T/D before T/C";
    EXPECT_FALSE(Perf().CheckTopOfDescent(tocPosition, 5, 0.0)) << "no airspeed";
}

TEST_F(VerticalProfileTest, AboveConstraintBecomesUnableBelowFiftyMetresUnderIt) {
    PerfPhase(5);
    CWayPoint* w = Route().GetWayPoint(3);
    w->SetPhase(4);
    struct Case {
        float baro;
        int kind;
    } cases[] = {{2960.0f, 2}, {2940.0f, 6}};
    for (const Case& c : cases) {
        w->SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(2));
        Input().baroAltitude = c.baro;
        Data().FmsInput = Input();
        Perf().CheckDescentConstraint(3);
        EXPECT_EQ(w->GetAltConstraintKind(), c.kind) << c.baro;
        EXPECT_EQ(w->GetRememberedConstraintKind(), 2);
    }
}

// ---- Climb ---------------------------------------------------------------------------------------

// The climb level-off point on the line W00..W04 climbing 1,000 m a leg:
// where the path meets the FCU altitude, only in CLIMB and 200 ft or more
// away from the present altitude; the ND reads it as a kind-0 marker.
TEST_F(VerticalProfileTest, ClimbLevelOffLiesWhereThePathMeetsTheFcuAltitude) {
    for (int k = 0; k <= 4; ++k) {
        Route().GetWayPoint(k)->SetPhase(2);
        Route().GetWayPoint(k)->SetPredictedAlt(1000.0 * k);
    }
    struct Case {
        double fcuHundreds;
        std::uint32_t phase;
        float altitude;   // present, m
        bool valid;
        double longitude;  // of the point
    } cases[] = {
        {70.0, 3, 500.0f, true, 1.6 - 0.2 * (1.0 - (2133.6 - 2000.0) / 1000.0)},
        {10.0, 3, 0.0f, true, 1.2 - 0.2 * (1.0 - 304.8 / 1000.0)},
        {70.0, 4, 500.0f, false, 0.0},      // cruise
        {70.0, 3, 2100.0f, false, 0.0},     // within 200 ft of the present altitude
        {200.0, 3, 500.0f, false, 0.0},     // above the whole climb
    };
    for (const Case& c : cases) {
        PerfPhase(c.phase);
        Data().FmsInput.standardAltitude = c.altitude;
        Data().FmsInput.fcuAltitude = static_cast<std::uint16_t>(c.fcuHundreds);
        Perf().ComputeClimbLevelOff(c.fcuHundreds);
        CPerformanceManager::MarkerRecord marker{};
        EXPECT_EQ(Perf().GetClimbLevelOffMarker(&marker), c.valid) << c.fcuHundreds << " " << c.phase << " " << c.altitude;
        if (!c.valid) continue;
        EXPECT_NEAR(marker.latitude, 52.0, 1e-3);
        EXPECT_NEAR(marker.longitude, c.longitude, 2e-4) << c.fcuHundreds;
        EXPECT_EQ(marker.kind, 0);
    }
}

// Waypoints at a fixed 130 m/s (a speed constraint keeps the climb speeds off them).
void FixSpeeds(CRouteManager& route) {
    for (int k = 0; k < route.GetNumberOfWayPoints(); ++k) {
        CWayPoint* w = route.GetWayPoint(k);
        w->SetAltConstraintKind(11);
        w->SetSpeedConstraint(130.0);
        w->SetTgtVtas(130.0);
    }
}

TEST_F(VerticalProfileTest, PreflightProfileHasOneTopOfClimbAndOneTopOfDescent) {
    PerfPhase(1);
    // Low enough for five minutes of cruise on the line.
    Data().CruiseAltitude = 1500.0;
    Perf().SetRememberedCruiseAltitude(1500.0);
    Data().OriginElevation = 0.0;
    Data().TakeOffWeight = 160000.0;
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);
    end->SetTgtAlt(0.0);
    FixSpeeds(Route());
    Route().UpdateAllLegs();
    for (int pass = 0; pass < 2; ++pass) {  // a second calculation replaces the first
        Route().DeleteTopOfClimb();
        Perf().DoClimbPredictions();
        Perf().DoDescentPredictions2();
        Perf().DoCruisePredictions();
        Route().UpdateAllLegs();
    }
    int tocs = 0, tods = 0;
    for (int k = 0; k < Route().GetNumberOfWayPoints(); ++k) {
        tocs += Route().GetWayPoint(k)->GetType() == 14;
        tods += Route().GetWayPoint(k)->GetType() == 13;
    }
    EXPECT_EQ(tocs, 1);
    EXPECT_EQ(tods, 1);
    ASSERT_GT(Route().GetTocSlot(), 0);
    EXPECT_LT(Route().GetTocSlot(), Route().GetTodSlot());
    EXPECT_TRUE(Perf().IsTocComputed());
    for (int k = Route().GetTocSlot() + 1; k < Route().GetTodSlot(); ++k)
        EXPECT_EQ(Route().GetWayPoint(k)->GetPhase(), 3) << k;
    EXPECT_GT(Data().ClimbSpeedTargets[2], 100.0);
}

// Each waypoint carries the vertical speed of the path where it passes it,
// as V Profile prints it: a climb waypoint the climb's rate, the tables' at
// its predicted altitude, and the descent's waypoints theirs. A climb
// waypoint still ahead in the cruise (the aircraft at the cruise level
// before its predicted T/C) keeps the climb's rate when the descent path
// reaches the cruise level on the leg after it.
TEST_F(VerticalProfileTest, ClimbWaypointsCarryTheClimbsRateThroughTheDescentPass) {
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);
    end->SetTgtAlt(0.0);
    {
        SCOPED_TRACE("the climb pass before the flight");
        PerfPhase(1);
        Data().CruiseAltitude = 4000.0;
        Perf().SetRememberedCruiseAltitude(4000.0);
        Data().OriginElevation = 0.0;
        Data().TakeOffWeight = 160000.0;
        FixSpeeds(Route());
        Route().UpdateAllLegs();
        Route().DeleteTopOfClimb();
        Perf().DoClimbPredictions();
        Perf().DoDescentPredictions2();
        int climbs = 0;
        for (int k = 1; k < Route().GetNumberOfWayPoints(); ++k) {
            const CWayPoint* w = Route().GetWayPoint(k);
            if (w->GetPhase() != 2 || w->GetType() == 14) continue;  // not the T/C
            const double rate = Perf().GetClimbRate(w->GetPredictedAlt(), 150000.0 + w->GetFuelOnBoard(), w->GetTgtVtas());
            ASSERT_GT(rate, 1.0) << k;
            EXPECT_NEAR(w->GetVerticalSpeed(), rate, 0.01 * rate) << k << " " << w->GetIdent();
            ++climbs;
        }
        EXPECT_GE(climbs, 1);
    }
    SCOPED_TRACE("the descent pass in the cruise");
    Route().DeleteTopOfClimb();
    Route().DeleteTopOfDescent();
    for (int k = 1; k < 7; ++k) Route().GetWayPoint(k)->SetPhase(3);
    PerfPhase(4);
    // The whole descent under the speed limit: no leg across its altitude.
    Data().SpeedLimits.DescentAltitude = 20000.0;
    CWayPoint* climb = Route().GetWayPoint(1);
    constexpr double kClimbRate = 7.0;  // m/s, as the last climb pass left it
    // The cruise level from which the descent reaches it on the leg after W01.
    bool found = false;
    for (double cruise = 3000.0; cruise <= 10000.0 && !found; cruise += 250.0) {
        Data().CruiseAltitude = cruise;
        Perf().SetRememberedCruiseAltitude(cruise);
        climb->SetPhase(2);
        climb->SetPredictedAlt(cruise - 500.0);
        climb->SetVerticalSpeed(kClimbRate);
        Route().UpdateAllLegs();
        Perf().DoDescentPredictions2();
        found = Route().GetTodSlot() == 2;
        Route().DeleteTopOfDescent();
    }
    ASSERT_TRUE(found) << "no cruise level with the T/D after W01";
    EXPECT_EQ(climb->GetPhase(), 2);
    EXPECT_DOUBLE_EQ(climb->GetVerticalSpeed(), kClimbRate) << "W01, the climb waypoint before the T/D";
    for (int k = 2; k < 7; ++k) EXPECT_LT(Route().GetWayPoint(k)->GetVerticalSpeed(), -1.0) << k;
}

// The calculation takes the speed-limit points out of the plan and places
// them again from its predictions: from the frame it runs in they stand in
// the plan (on the ground where the refresh after it leaves them), so the
// plan is never shown, nor its legs timed, without them.
TEST_F(VerticalProfileTest, TheSpeedLimitPointsStandInThePlanFromTheFrameOfACalculation) {
    Data().CruiseAltitude = 1500.0;
    Data().OriginElevation = 0.0;
    Data().TakeOffWeight = 160000.0;
    Data().SpeedLimits = {128.6, 1000.0, 128.6, 1000.0};
    Data().FromTo.Valid = Data().CruiseFlightLevelText.Valid = Data().CostIndex.Valid = Data().Zfw.Valid = 1;
    CWayPoint* end = Route().GetWayPoint(7);
    end->SetType(5);
    end->SetTgtAlt(0.0);
    FixSpeeds(Route());
    Route().UpdateAllLegs();
    // Both points with their positions; NaN for one not in the plan.
    auto points = [this] {
        std::array<LonLat, 2> p{LonLat{NAN, NAN}, LonLat{NAN, NAN}};
        for (int k = 0; k < Route().GetNumberOfWayPoints(); ++k) {
            const CWayPoint* w = Route().GetWayPoint(k);
            if (w->GetType() == CLB_ACCELL_WAYPOINT) p[0] = w->GetPosition();
            if (w->GetType() == DES_DECCEL_WAYPOINT) p[1] = w->GetPosition();
        }
        return p;
    };
    auto frame = [this] {
        fmc_->RouteFrame();
        PerfPhase(1);
    };
    for (int i = 0; i < 400; ++i) frame();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int before = Perf().GetCalculationCount();
        Perf().RequestRecompute();
        for (int i = 0; i < 400 && Perf().GetCalculationCount() == before; ++i) frame();
        ASSERT_GT(Perf().GetCalculationCount(), before);
        const std::array<LonLat, 2> placed = points();
        ASSERT_TRUE(std::isfinite(placed[0].latitude)) << "no climb speed-limit point after the calculation";
        ASSERT_TRUE(std::isfinite(placed[1].latitude)) << "no descent speed-limit point after the calculation";
        for (int i = 0; i < 120; ++i) {
            frame();
            const std::array<LonLat, 2> now = points();
            for (int k = 0; k < 2; ++k) {
                ASSERT_NEAR(now[k].latitude, placed[k].latitude, 1e-7) << "frame " << i << " point " << k;
                ASSERT_NEAR(now[k].longitude, placed[k].longitude, 1e-7) << "frame " << i << " point " << k;
            }
        }
    }
}

// A go-around predicts through the climb and cruise passes alone: the climb
// gets its altitudes and T/C, and without a descent pass the cruise waits.
TEST_F(VerticalProfileTest, GoAroundPredictsTheClimbAndLeavesTheCruiseWaiting) {
    PerfPhase(7);
    Data().CruiseAltitude = 3000.0;
    Perf().SetRememberedCruiseAltitude(3000.0);
    Data().ZeroFuelWeight = 150000.0;
    Data().FuelOnBoard = 20000.0;
    Input().standardAltitude = 200.0f;
    Data().FmsInput = Input();
    FixSpeeds(Route());
    Route().UpdateAllLegs();
    for (int k = 1; k < 8; ++k) Route().GetWayPoint(k)->SetPhase(6);
    bool done = false;
    for (int i = 0; i < 200 && !(done = Perf().DoPerformanceCalculations(0)); ++i) fmc_->RouteFrame();
    ASSERT_TRUE(done) << "the route's update never ended";
    EXPECT_GT(Perf().GetClimbEntry(1).predicted, 200.0);
    EXPECT_TRUE(Perf().IsTocComputed());
    EXPECT_FALSE(Perf().IsDescentProfileDone());
    EXPECT_EQ(Route().GetTodSlot(), 0);
    for (int k = Route().GetTocSlot() + 1; k < 8; ++k) EXPECT_NE(Route().GetWayPoint(k)->GetPhase(), 3) << k;
}

TEST_F(VerticalProfileTest, ClimbPredictionsStayUnderTheirCeiling) {
    PerfPhase(1);
    Data().CruiseAltitude = 9000.0;
    Perf().SetRememberedCruiseAltitude(9000.0);
    Data().TakeOffWeight = 160000.0;
    FixSpeeds(Route());
    Route().GetWayPoint(3)->SetTgtAlt(1200.0, static_cast<wpt_alt_constraint>(4));  // at or below 1,200 m
    Route().GetWayPoint(3)->SetSpeedConstraint(130.0);
    Route().UpdateAllLegs();
    Perf().DoClimbPredictions();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_LE(Perf().GetClimbEntry(k).predicted, 1200.0) << k;
        EXPECT_DOUBLE_EQ(Perf().GetClimbEntry(k).ceiling, 1200.0) << k;
    }
}

TEST_F(VerticalProfileTest, ALegAcrossTheClimbLimitAltitudeLosesSevenHundredMetresOnce) {
    PerfPhase(1);
    Data().TakeOffWeight = 160000.0;
    FixSpeeds(Route());
    Route().UpdateAllLegs();
    double predicted[2][8];
    PredictWithClimbLimits(predicted);
    int crossing = -1;
    for (int k = 1; k < 8 && crossing < 0; ++k)
        if (predicted[0][k] > 1000.0) crossing = k;
    ASSERT_GT(crossing, 0);
    ASSERT_LT(crossing, 6);
    const double lowered = std::max(predicted[0][crossing] - 700.0, 1002.0);
    EXPECT_NEAR(predicted[1][crossing], lowered, 1e-6);
    // The next leg climbs on from there: no second penalty.
    EXPECT_GT(predicted[1][crossing + 1] - predicted[0][crossing + 1], -1000.0);
}

// In flight the climb pass starts from the aircraft, halfway along the first
// leg: above the climb limit altitude no leg crosses it, so no leg loses the
// 700 m; and a cruise altitude just above the aircraft puts the T/C on the
// leg being flown, ahead of the aircraft.
TEST_F(VerticalProfileTest, AnInFlightClimbPassStartsFromTheAircraft) {
    PerfPhase(3);
    Input().airGround = 0;
    Data().ZeroFuelWeight = 150000.0;
    Data().FuelOnBoard = 20000.0;
    FixSpeeds(Route());
    Place({1.1, 52.0});
    struct Case {
        double present, cruise;  // m
    } cases[] = {{1500.0, 9000.0}, {2750.0, 2800.0}};
    for (const Case& c : cases) {
        Input().standardAltitude = static_cast<float>(c.present);
        Data().FmsInput = Input();
        Data().CruiseAltitude = c.cruise;
        Perf().SetRememberedCruiseAltitude(c.cruise);
        for (int i = 0; i < 20; ++i) fmc_->RouteFrame();
        Data().FmsInput = Input();
        double predicted[2][8];
        PredictWithClimbLimits(predicted);
        for (int k = 1; k < 8; ++k) EXPECT_DOUBLE_EQ(predicted[1][k], predicted[0][k]) << c.present << " slot " << k;
        if (c.cruise > 5000.0) {
            EXPECT_GT(predicted[0][1], c.present);
            continue;
        }
        ASSERT_EQ(Route().GetTocSlot(), 1) << "the T/C on the leg to the TO waypoint";
        const CWayPoint* toc = Route().GetWayPoint(1);
        EXPECT_EQ(toc->GetType(), 14);
        EXPECT_NEAR(toc->GetLatitude(), 52.0, 1e-3);
        EXPECT_GT(toc->GetLongitude(), 1.1) << "ahead of the aircraft";
        EXPECT_LT(toc->GetLongitude(), 1.13);
    }
}

// ---- Per-waypoint checks, time to climb, constant Mach, too-steep scan, RTA --------------------

// A climb constraint at 3,000 m at W03, 60 s (or 1,000 s) ahead of the clock:
// out of reach it becomes CSTR UNABLE, back in reach it gets its kind again;
// in CRUISE an unable constraint gets its kind back.
TEST_F(VerticalProfileTest, ClimbConstraintOutOfReachIsUnableAndComesBack) {
    PerfPhase(3);
    CWayPoint* w = Route().GetWayPoint(3);
    w->SetPhase(2);
    Data().GrossWeight = 170000.0;
    Input().clockTime = 36000;
    Input().trueAirspeed = 150.0f;
    struct Case {
        int kind;        // entered
        float baro;      // m
        int ahead;       // s to the waypoint
        int expected;
    } cases[] = {
        {2, 2000.0f, 10, 6},     // ABOVE: 1,000 m in 10 s is out of reach
        {2, 2000.0f, 1000, 2},   // in reach again: the kind comes back
        {3, 2000.0f, 10, 6},     // AT likewise
        {2, 2000.0f, -5, 2},     // passed: not tested, the kind comes back
        {4, 3100.0f, 1000, 6},   // BELOW: already 100 m above it
        {4, 3040.0f, 1000, 4},   // within the 50 m margin
        {5, 2000.0f, 10, 5},     // no constraint
    };
    for (const Case& c : cases) {
        if (w->GetRememberedConstraintKind() != c.kind) w->SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(c.kind));
        w->SetEta(36000 + c.ahead);
        Input().baroAltitude = c.baro;
        Data().FmsInput = Input();
        Perf().CheckClimbConstraint(3);
        EXPECT_EQ(w->GetAltConstraintKind(), c.expected) << c.kind << " " << c.baro << " " << c.ahead;
    }
    w->SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(2));
    w->SetAltConstraintKind(6);
    PerfPhase(3);
    Perf().CheckCruiseConstraint(3);
    EXPECT_EQ(w->GetAltConstraintKind(), 6) << "only in CRUISE";
    PerfPhase(4);
    Perf().CheckCruiseConstraint(3);
    EXPECT_EQ(w->GetAltConstraintKind(), 2);
}

TEST_F(VerticalProfileTest, TimeToClimbFliesTheClimbSpeedAtTheTablesRate) {
    PerfPhase(1);
    Data().OriginElevation = 100.0;
    Data().TakeOffWeight = 170000.0;
    Data().CostIndex.Value = 1000;  // no cost-index correction
    double distance = 0.0;
    int seconds = 0;
    struct Case {
        double altitude;
        double knots;
    } refused[] = {{0.5, 300.0}, {5000.0, 0.5}, {100.5, 300.0}, {50.0, 300.0}};
    for (const Case& c : refused) EXPECT_FALSE(Perf().GetTimeToClimb(c.altitude, c.knots, &distance, &seconds)) << c.altitude;
    ASSERT_TRUE(Perf().GetTimeToClimb(3100.0, 300.0, &distance, &seconds));
    CAtmosphere air;
    const double tas = air.CasToTas(300.0 * 0.5144456333854638, 7620.0);
    EXPECT_GT(seconds, 30);
    EXPECT_NEAR(distance / tas, seconds, 1.0) << "the distance is the climb speed's TAS times the time";
    const double rate = Perf().GetClimbRate(100.0, 170000.0, tas);
    EXPECT_NEAR(seconds, 3000.0 / rate, 1.0);
    int higher = 0;
    ASSERT_TRUE(Perf().GetTimeToClimb(6100.0, 300.0, &distance, &higher));
    EXPECT_GT(higher, seconds);
    // A cost index of 0 takes 15 m/s off the climb speed.
    Data().CostIndex.Value = 0;
    double slower = 0.0;
    ASSERT_TRUE(Perf().GetTimeToClimb(3100.0, 300.0, &slower, &seconds));
    EXPECT_NEAR(slower / seconds, air.CasToTas(300.0 * 0.5144456333854638 - 15.0, 7620.0), 2.0);
}

TEST_F(VerticalProfileTest, ConstantMachSegmentFliesItsMachFromItsStartToItsEnd) {
    PerfPhase(1);
    Data().CruiseAltitude = 10668.0;
    Data().GrossWeight = 170000.0;
    for (int k = 0; k < 8; ++k) Route().GetWayPoint(k)->SetTgtAlt(10668.0);
    ConstantMachSegment& cms = Data().ConstantMach;
    cms = ConstantMachSegment{};
    cms.Mach = 0.80;
    cms.MachSet = 1;
    std::snprintf(cms.StartName, sizeof cms.StartName, "W02");
    cms.StartSet = 1;
    CAtmosphere air;
    // Without an end the segment runs to the end of the cruise.
    struct Case {
        const char* end;
        int last;
    };
    for (const Case c : {Case{"W04", 4}, Case{nullptr, 6}}) {
        cms.EndSet = c.end != nullptr;
        std::snprintf(cms.EndName, sizeof cms.EndName, "%s", c.end ? c.end : "");
        Perf().ApplyCruiseSegmentEntry();
        EXPECT_EQ(cms.Applied, 1);
        for (int k = 1; k < 7; ++k) {
            const CWayPoint* w = Route().GetWayPoint(k);
            const bool in = k >= 2 && k <= c.last;
            EXPECT_EQ(w->IsMachTarget(), in) << c.last << " " << k;
            EXPECT_NEAR(w->GetRawTgtVtas(), in ? air.MachToTas(0.80, 10668.0) : Perf().GetCruiseTas(), 1e-6) << k;
        }
    }
    // A Mach no page would take leaves the waypoints at the cruise speed.
    cms.Mach = 50.0;
    Perf().ApplyCruiseSegmentEntry();
    EXPECT_EQ(cms.Applied, 0);
    for (int k = 1; k < 7; ++k) {
        EXPECT_FALSE(Route().GetWayPoint(k)->IsMachTarget()) << k;
        EXPECT_NEAR(Route().GetWayPoint(k)->GetRawTgtVtas(), Perf().GetCruiseTas(), 1e-6) << k;
    }
}

// A descent leg at -20 m/s: the scan from the T/D posts "TOO STEEP PATH
// AHEAD" once a pass, one waypoint a call, and starts over after its end.
TEST_F(VerticalProfileTest, TooSteepScanPostsOnceAPassOverTheDescent) {
    for (int k = 0; k < 8; ++k) Route().GetWayPoint(k)->SetTgtVtas(130.0);
    Route().UpdateAllLegs();
    CWayPoint* steep = Route().GetWayPoint(3);
    steep->SetVerticalSpeed(-20.0);
    steep->UpdateLegProfile();
    ASSERT_TRUE(steep->IsTooSteep());
    const int last = Perf().GetLastPredictionSlot();
    auto messages = [&](CPerformanceManager& perf, int calls) {
        int posted = 0;
        char text[32];
        int colour = 0;
        for (int i = 0; i < calls; ++i) {
            perf.CheckTooSteepPath();
            if (perf.TakeScratchPadMessage(text, sizeof text, &colour)) {
                EXPECT_STREQ(text, "TOO STEEP PATH AHEAD");
                EXPECT_EQ(colour, 1);
                ++posted;
            }
        }
        return posted;
    };
    EXPECT_EQ(messages(Perf(), last + 2), 1) << "start, " << last << " waypoints, end";
    EXPECT_FALSE(Perf().IsTooSteepScanning());
    EXPECT_EQ(messages(Perf(), last + 2), 1) << "the next pass posts again";
    steep->SetVerticalSpeed(-10.0);
    steep->UpdateLegProfile();
    EXPECT_EQ(messages(Perf(), last + 2), 0);
    Perf().ResetTooSteepScan();
    EXPECT_EQ(Perf().GetTooSteepCursor(), 0);
    steep->SetVerticalSpeed(-20.0);
    steep->UpdateLegProfile();
    CPerformanceManager& secondary = fmc_->Secondary().performance;
    EXPECT_EQ(messages(secondary, last + 2), 0) << "never on the secondary plan";
}

// The RTA's climb and cruise steps reach the waypoints: those before a
// time-constrained waypoint fly the adjusted speed, those after it the schedule.
TEST_F(VerticalProfileTest, RtaSpeedStepsReachTheWaypointsUpToTheTimeConstraint) {
    PerfPhase(3);
    Data().TakeOffWeight = 170000.0;
    Data().GrossWeight = 170000.0;
    Data().CruiseAltitude = 10668.0;
    Data().SpeedLimits.ClimbAltitude = 3048.0;
    for (int k = 1; k <= 4; ++k) {
        CWayPoint* w = Route().GetWayPoint(k);
        w->SetPhase(2);
        w->SetPredictedAlt(4000.0 + 1000.0 * k);
    }
    const CWayPoint* w5 = Route().GetWayPoint(5);
    const CRouteManager::PseudoWayPointEntry toc{5, 52.0, w5->GetLongitude() - 0.05, 10668.0, 90.0, 200.0};
    Route().InsertTopOfClimb(&toc);
    ASSERT_EQ(Route().GetTocSlot(), 5);
    Route().GetWayPoint(2)->SetTimeConstraint(40000, 2);
    Perf().ComputeClimbSpeeds();
    const double before = Perf().GetClimbCas();
    EXPECT_FALSE(Perf().AdjustClimbSpeedForRta(30.0, 1.0));
    const double adjusted = Perf().GetClimbCas();
    EXPECT_NEAR(adjusted - before, 1.0, 1e-9);
    CAtmosphere air;
    for (int k = 1; k <= 4; ++k) {
        const CWayPoint* w = Route().GetWayPoint(k);
        const double h = w->GetPredictedAlt();
        // After the constraint the scheduled CAS, also above the changeover altitude.
        const double expected = k > 2 ? air.CasToTas(before, h)
                                      : (h >= 7620.0 ? air.MachToTas(Data().ClimbSpeedTargets[1], h)
                                                     : air.CasToTas(adjusted, h));
        EXPECT_NEAR(w->GetRawTgtVtas(), expected, 1e-6) << k;
    }
    EXPECT_GT(Route().GetWayPoint(1)->GetRawTgtVtas(), air.CasToTas(before, 5000.0) + 0.5);

    // Cruise: the waypoints after the T/C, the one after the constraint at the schedule.
    for (int k = 6; k < Route().GetNumberOfWayPoints(); ++k) Route().GetWayPoint(k)->SetPhase(3);
    Route().GetWayPoint(6)->SetTimeConstraint(41000, 2);
    Data().GreenDot[1] = 0.5;
    Perf().ComputeCruiseSpeeds();
    const double tas = Perf().GetCruiseTas();
    EXPECT_FALSE(Perf().AdjustCruiseSpeedForRta(30.0, 0.8));
    EXPECT_GT(Perf().GetCruiseTas(), tas);
    EXPECT_NEAR(Route().GetWayPoint(6)->GetRawTgtVtas(), Perf().GetCruiseTas(), 1e-6);
    EXPECT_NEAR(Route().GetWayPoint(7)->GetRawTgtVtas(), tas, 1e-6) << "after the constraint: the schedule";
}

}  // namespace
