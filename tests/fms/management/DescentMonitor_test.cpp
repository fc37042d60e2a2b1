// The descent monitor, the RTA speed adjusters and the speed-limit pseudo
// waypoints of the active plan's performance manager.
#include <gtest/gtest.h>

#include <cmath>

#include "FmsFixture.h"

namespace {

class DescentMonitorTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        StartFmc(false);
        BuildLine(4);
        Phase(5);
        Route().GetWayPoint(0)->SetPredictedAlt(8000.0);
        Route().GetWayPoint(1)->SetPredictedAlt(8000.0);
        // A level leg at 8,000 m: the profile altitude is that all along it.
        Place({1.02, 52.0});
        Data().FmsInput = Input();
        for (int i = 0; i < 110; ++i) fmc_->RouteFrame();  // past the pause after the plan was made
    }
    CPerformanceManager& Perf() { return fmc_->Active().performance; }
};

TEST_F(DescentMonitorTest, DeviationIsLimitedAndKeptWhileInAHold) {
    struct Case {
        float altitude;
        bool hold;
        double raw;
    } cases[] = {{28000.0f, false, 10000.0}, {-15000.0f, false, -10000.0}, {8100.0f, false, 100.0},
                 {9000.0f, true, 100.0}};
    for (const Case& c : cases) {
        Input().standardAltitude = c.altitude;
        Data().FmsInput = Input();
        Data().Hold.InHold = c.hold ? 1 : 0;
        Perf().MonitorDescent();
        EXPECT_NEAR(Perf().GetRawVerticalDeviation(), c.raw, 5.0) << c.altitude;
        EXPECT_EQ(Data().DescentMonitor.Valid, c.hold ? 0 : 1);
    }
    // An ascending leg switches the monitor off.
    Data().Hold.InHold = 0;
    Route().GetWayPoint(1)->SetPredictedAlt(9000.0);
    Perf().MonitorDescent();
    EXPECT_EQ(Data().DescentMonitor.Valid, 0);
}

TEST_F(DescentMonitorTest, FilterWithoutElapsedTimeLeavesTheRecordAsItWas) {
    Data().PoweredTime = 10.0;
    Perf().ResetVerticalDeviation();
    Input().standardAltitude = 8300.0f;
    Data().FmsInput = Input();
    Perf().MonitorDescent();
    Data().DescentMonitor.Rate = 0.25;
    Data().DescentMonitor.Deviation = 12.0;
    Perf().UpdateVerticalDeviation();  // dt = 0: nothing to filter
    EXPECT_EQ(Data().DescentMonitor.Rate, 0.25);
    EXPECT_EQ(Data().DescentMonitor.Deviation, 12.0);
    Data().PoweredTime = 10.5;
    Perf().UpdateVerticalDeviation();
    EXPECT_TRUE(std::isfinite(Data().DescentMonitor.Rate));
    EXPECT_GT(Data().DescentMonitor.Deviation, 0.0);
    EXPECT_LT(Data().DescentMonitor.Deviation, Perf().GetRawVerticalDeviation());

    // The secondary plan's powered time never advances: its filter never divides by 0.
    CPerformanceManager& secondary = fmc_->Secondary().performance;
    for (int i = 0; i < 5; ++i) secondary.UpdateVerticalDeviation();
    EXPECT_TRUE(std::isfinite(fmc_->Secondary().data.DescentMonitor.Rate));
}

TEST_F(DescentMonitorTest, RtaAdjustersStepAndAnErrorWithinTheDeadBandResetsThem) {
    Data().ClimbSpeedTargets[1] = 0.7;
    Data().ClimbSpeedTargets[2] = 140.0;
    Data().CruiseSpeedTargets[1] = 0.78;
    Data().CruiseAltitude = 10668.0;
    Data().GreenDot[1] = 0.5;
    Perf().ComputeDescentSpeeds();
    const double mach = Perf().GetDescentMach();
    ASSERT_GT(mach, 0.6);
    EXPECT_FALSE(Perf().AdjustClimbSpeedForRta(30.0, 1.0));
    EXPECT_FALSE(Perf().AdjustCruiseSpeedForRta(30.0, 0.8));
    EXPECT_FALSE(Perf().AdjustDescentSpeedForRta(-30.0, 0.4));
    EXPECT_DOUBLE_EQ(Perf().GetClimbSpeedAdjustment(), 1.0);
    EXPECT_DOUBLE_EQ(Perf().GetCruiseSpeedAdjustment(), 0.008);
    EXPECT_DOUBLE_EQ(Perf().GetRtaMachAdjustment(), -0.004);
    EXPECT_NEAR(Perf().GetDescentMach(), mach - 0.004, 1e-12) << "the descent flies the adjusted Mach";
    Perf().AdjustClimbSpeedForRta(0.005, 1.0);
    Perf().AdjustCruiseSpeedForRta(0.005, 1.0);
    Perf().AdjustDescentSpeedForRta(-0.005, 1.0);
    EXPECT_EQ(Perf().GetClimbSpeedAdjustment(), 0.0);
    EXPECT_EQ(Perf().GetCruiseSpeedAdjustment(), 0.0);
    EXPECT_EQ(Perf().GetRtaMachAdjustment(), 0.0);
    EXPECT_NEAR(Perf().GetDescentMach(), mach, 1e-12);
    // At the green-dot Mach the descent cannot slow further.
    Data().GreenDot[1] = mach + 0.01;
    EXPECT_TRUE(Perf().AdjustDescentSpeedForRta(-30.0, 0.4));
    EXPECT_EQ(Perf().GetRtaMachAdjustment(), 0.0);
}

TEST_F(DescentMonitorTest, RtaOfAWaypointGoneIsCleared) {
    CPerformanceManager::RtaRecord record{1, 1, 36000, Route().GetUniqueIdOfSlot(2)};
    Perf().SetRta(record);
    EXPECT_EQ(Perf().GetRta().uniqueId, record.uniqueId);
    Route().DeleteThisWayPoint(record.uniqueId);
    Perf().SetRta(record);
    EXPECT_EQ(Perf().GetRta().uniqueId, 0);
    EXPECT_EQ(Perf().GetRta().waypointEntered, 0);
    Perf().UpdateRta();
    EXPECT_FALSE(Perf().IsSettingRta());
}

}  // namespace

// A fly-by turn of 147 degrees sequences its waypoint well before it, with
// the next waypoint nearer than the new leg's length: through the turn the
// profile runs on from where the old leg was left instead of dropping by the
// old leg's descent to the waypoint and more, and the turn's end is measured
// on the new leg as before.
class DescentMonitorTurnTest : public fmsfixture::FmsTest {
protected:
    // W00 W01 W02 W03 descending by 1,000 ft a leg (metres here), the
    // aircraft 0.1 degrees (6.9 km) before W01 on the profile, then W01
    // sequenced there.
    void SequenceEarly() {
        StartFmc(false);
        const LonLat fixes[] = {{1.0, 52.0}, {1.4, 52.0}, {1.15, 52.1}, {0.8, 52.2}};
        for (int i = 0; i < 4; ++i) {
            UserWayPointEntry e{};
            FormatText(e.ident, sizeof e.ident, "W%02d", i);
            e.latitude = fixes[i].latitude;
            e.longitude = fixes[i].longitude;
            ASSERT_GE(Route().InsertLatLongWayPoint(i, e), 0);
            Route().GetWayPoint(i)->SetType(6);
        }
        Place({1.0, 52.0});
        Data().FmsInput = Input();
        Route().SetToFromWayPoints();
        Route().UpdateAllLegs();
        Phase(5);
        const double alts[] = {4000.0, 3000.0, 2000.0, 1500.0};
        for (int i = 0; i < 4; ++i) Route().GetWayPoint(i)->SetPredictedAlt(alts[i]);
        for (int i = 0; i < 110; ++i) fmc_->RouteFrame();
        Place({1.3, 52.0});
        const double leg = Route().GetFromWayPoint()->GetFrozenDistanceToNext();
        Data().FmsInput = Input();
        fmc_->RouteFrame();
        ASSERT_STREQ(Route().GetToWayPoint()->GetIdent(), "W01");
        oldCourse_ = Route().GetFromWayPoint()->GetCourse();
        Input().heading = static_cast<float>(oldCourse_);
        const double before = 3000.0 + 1000.0 * Route().GetDistanceToToWayPoint() / leg;
        Input().standardAltitude = static_cast<float>(before);
        Data().FmsInput = Input();
        Perf().MonitorDescent();
        EXPECT_NEAR(Perf().GetRawVerticalDeviation(), 0.0, 20.0);
        Route().ConsumeWaypoint();
        fmc_->RouteFrame();
        ASSERT_STREQ(Route().GetToWayPoint()->GetIdent(), "W02");
        ASSERT_LT(Route().GetDistanceToToWayPoint(), Route().GetFromWayPoint()->GetFrozenDistanceToNext());
        before_ = before;
    }
    CPerformanceManager& Perf() { return fmc_->Active().performance; }
    double oldCourse_ = 0.0;  // degrees, W00 to W01
    double before_ = 0.0;     // m: the profile where W01 was sequenced
};

TEST_F(DescentMonitorTurnTest, AReversalSequencedEarlyKeepsTheProfileWhereTheOldLegLeftIt) {
    ASSERT_NO_FATAL_FAILURE(SequenceEarly());
    CPerformanceManager& perf = Perf();
    CRouteManager& route = Route();
    perf.MonitorDescent();  // the first call after a sequencing measures nothing
    perf.MonitorDescent();
    EXPECT_NEAR(perf.GetRawVerticalDeviation(), 0.0, 20.0) << "no drop of the profile at the sequencing";
    // Well down the new leg the profile is the leg's own.
    Place({1.2, 52.08});
    Input().standardAltitude = 2000.0f;
    Data().FmsInput = Input();
    fmc_->RouteFrame();
    perf.MonitorDescent();
    const CWayPoint* from = route.GetFromWayPoint();
    const double profile = 3000.0 - 1000.0 * (1.0 - route.GetDistanceToToWayPoint() / from->GetFrozenDistanceToNext());
    EXPECT_NEAR(perf.GetRawVerticalDeviation(), 2000.0 - profile, 20.0);
}

// The step after the sequencing may not measure the new leg yet (its length
// is frozen again a step later, so the distance to go still exceeds it): the
// turn onto the leg starts with the first step that measures it.
TEST_F(DescentMonitorTurnTest, AStepThatCannotMeasureTheNewLegLeavesTheTurnToTheNext) {
    ASSERT_NO_FATAL_FAILURE(SequenceEarly());
    CPerformanceManager& perf = Perf();
    CRouteManager& route = Route();
    const FmsInputBlock saved = Input();
    perf.MonitorDescent();  // the first call after a sequencing measures nothing
    // A step with the distance to go beyond the new leg's length.
    Place({1.6, 51.95});
    Data().FmsInput = Input();
    fmc_->RouteFrame();
    ASSERT_GT(route.GetDistanceToToWayPoint(), route.GetFromWayPoint()->GetFrozenDistanceToNext());
    perf.MonitorDescent();
    Input() = saved;
    Data().FmsInput = Input();
    fmc_->RouteFrame();
    perf.MonitorDescent();
    EXPECT_NEAR(perf.GetRawVerticalDeviation(), 0.0, 20.0) << "no drop of the profile at the sequencing";
}

// Through the first part of a reversal the distance to the next waypoint
// grows beyond the new leg's length (frozen where the waypoint was
// sequenced): the deviation stays measured there, the profile running from
// where the old leg was left onto the new leg's by the share of the course
// turned, and it is the leg's own once the turn is flown.
TEST_F(DescentMonitorTurnTest, TheProfileFollowsTheCourseTurnedWhereTheNewLegIsNotMeasurable) {
    ASSERT_NO_FATAL_FAILURE(SequenceEarly());
    CPerformanceManager& perf = Perf();
    CRouteManager& route = Route();
    const FmsInputBlock saved = Input();
    perf.MonitorDescent();  // the first call after a sequencing measures nothing
    perf.MonitorDescent();
    const CWayPoint* from = route.GetFromWayPoint();
    const double leg = from->GetFrozenDistanceToNext();
    const double change = std::remainder(from->GetCourse() - oldCourse_, 360.0);
    ASSERT_GT(std::fabs(change), 90.0);
    // Where the turn began, on the new leg's profile from W01 (3,000 m) down to W02 (2,000 m).
    const double newLegAtStart = 3000.0 - 1000.0 * (1.0 - route.GetDistanceToToWayPoint() / leg);
    EXPECT_NEAR(perf.GetRawVerticalDeviation(), 0.0, 20.0);
    // Half the course turned, the distance to go beyond the leg's length.
    Place({1.6, 51.95});
    Input().heading = static_cast<float>(oldCourse_ + change / 2.0);
    Data().FmsInput = Input();
    fmc_->RouteFrame();
    ASSERT_GT(route.GetDistanceToToWayPoint(), route.GetFromWayPoint()->GetFrozenDistanceToNext());
    perf.MonitorDescent();
    EXPECT_EQ(Data().DescentMonitor.Valid, 1) << "measured through the turn";
    const double halfway = 3000.0 + (before_ - newLegAtStart) / 2.0;
    EXPECT_NEAR(perf.GetRawVerticalDeviation(), before_ - halfway, 20.0);
    // The course of the new leg reached: the leg's own profile.
    Input() = saved;
    Input().heading = static_cast<float>(oldCourse_ + change);
    Data().FmsInput = Input();
    fmc_->RouteFrame();
    perf.MonitorDescent();
    const double profile = 3000.0 - 1000.0 * (1.0 - route.GetDistanceToToWayPoint() / route.GetFromWayPoint()->GetFrozenDistanceToNext());
    EXPECT_NEAR(perf.GetRawVerticalDeviation(), before_ - profile, 20.0);
}
