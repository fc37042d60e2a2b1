// The vertical profile of the active plan's performance manager: the climb
// pass with its T/C, ceilings and speed-limit penalty; the descent Mach and
// its cost-index correction, the estimate at one waypoint under its
// constraint, the backward pass against an integration of the descent-rate
// tables of its own, the T/D checks and CSTR UNABLE in descent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
        {5, 3, 2000.0, 2847.6},   // AT: 500 ft below the constraint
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
    const double limits[2] = {20000.0, 1000.0};
    for (int i = 0; i < 2; ++i) {
        Data().SpeedLimits.ClimbAltitude = limits[i];
        Route().DeleteTopOfClimb();
        Perf().DoClimbPredictions();
        for (int k = 0; k < 8; ++k) predicted[i][k] = Perf().GetClimbEntry(k).predicted;
    }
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

}  // namespace
