// Geographic steps and the debug texts; the alternate route behind the
// destination, the company-route alternate, the diversion, the speed-limit
// points and the approach deceleration point.
#include <cmath>

#include "CPerformanceManager.h"
#include "PlanFixture.h"
#include "SettingsFileClass.h"
#include "TestSupport.h"

using planfixture::CrossTrack;
using planfixture::EhamPlanTest;
using planfixture::Geodesic;

namespace {

// Each test edits the EHAM plan held by route, feeds it altitudes, indexes or FMS inputs, and then
// checks the waypoints by slot and the results in fmc. The two fixtures bind a performance manager
// to that same route and fmc. Inserting or deleting a waypoint shifts the slots behind it, so the
// tests look slots up again after an edit or follow a waypoint by its unique id.
class StepsTest : public EhamPlanTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the manager is then bound to the fmc, perf and
        // route of the base class.
        EhamPlanTest::SetUp();
        performance_.Initialise(&fmc, &perf, &route);
        route.SetPerformanceManagerPtr(&performance_);
    }
    CPerformanceManager performance_;
};

TEST_F(StepsTest, AStepIsDeletedWhenTheFcuWasNotSetToItsAltitude) {
    // The FCU value decides the case. 11000 m is 36089 ft, so 361 (36100 ft) reaches the climb
    // step and keeps it, while 328 (32800 ft) stays below and deletes it. 9000 m is 29528 ft, so
    // 295 (29500 ft) reaches the descent step and 328 does not.
    const struct Case {
        bool climb;
        double stepAltitude;  // m
        std::uint16_t fcu;     // hundreds of feet
        bool deleted;
    } cases[] = {{true, 11000.0, 328, true}, {true, 11000.0, 361, false}, {false, 9000.0, 328, true},
                 {false, 9000.0, 295, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.climb ? "S/C " : "S/D ") << c.fcu);
        // The previous case left a step in the plan and perhaps StepSequenced set, so each case
        // starts from a rebuilt plan.
        Reset();
        BuildEhamPlanWithLegs();
        const int slot = SlotOf("CLN");
        CWayPoint* cln = route.GetWayPoint(slot);
        cln->SetTgtAlt(10000.0);
        cln->SetPredictedAlt(10000.0);
        // The step goes in behind the given slot: CLN keeps its slot, the step takes slot + 1 and
        // the waypoint that followed CLN moves to slot + 2.
        ASSERT_TRUE(route.InsertGeograqphicStep(0, c.climb, slot, 5000.0, c.stepAltitude));
        CWayPoint* step = route.GetWayPoint(slot + 1);
        EXPECT_STREQ(step->GetIdent(), c.climb ? "S/C" : "S/D");
        EXPECT_EQ(step->GetStepId(), 0);
        // The step record refers to its waypoint by unique id, which stays valid when later edits
        // shift the slots.
        EXPECT_EQ(fmc.Steps[0].WaypointId, step->GetUniqueId());
        // On the leg leaving CLN, 5 km out.
        const LonLat from = cln->GetPosition(), to = route.GetWayPoint(slot + 2)->GetPosition();
        EXPECT_NEAR(Geodesic(from, step->GetPosition()), 5000.0, 1.0);
        EXPECT_LT(std::fabs(CrossTrack(from, to, step->GetPosition())), 1.0);
        fmc.FmsInput.fcuAltitude = c.fcu;
        route.CheckSequencedStep(step);
        EXPECT_EQ(fmc.StepSequenced, c.deleted ? 1 : 0);
        EXPECT_EQ(step->HasStep(), !c.deleted);
    }
}

TEST_F(StepsTest, StepsAreRefusedBeforeProceduresAndTextsNameTheSlots) {
    // fmc gets only a pointer to this local buffer, and a refused insertion writes its reason
    // there.
    char status[501] = {};
    fmc.StatusText = status;
    const int count = route.GetNumberOfWayPoints();
    EXPECT_FALSE(route.InsertGeograqphicStep(0, true, 0, 5000.0, 11000.0));
    EXPECT_STREQ(status, "Sorry Cannot insert a step just infront of this type of waypoint : SID_WAYPOINT");
    // A slot far beyond the plan and a distance that is not a number are refused too. The count
    // check afterwards proves that none of the refused calls left a waypoint behind.
    EXPECT_FALSE(route.InsertGeograqphicStep(0, true, 400, 5000.0, 11000.0));
    EXPECT_FALSE(route.InsertGeograqphicStep(0, true, SlotOf("BPK"), std::nan(""), 11000.0));
    EXPECT_EQ(route.GetNumberOfWayPoints(), count);

    // Six steps: lines 0 to 2, and line 3 takes the sixth.
    int ids[6];
    for (int k = 0; k < 6; ++k) {
        // The distance shrinks from 10000 m for k = 0 to 5000 m for k = 5, so each new step lies
        // nearer to REDFA than the earlier ones and lands directly behind it. Even k are climbs,
        // odd k descents.
        ASSERT_TRUE(route.InsertGeograqphicStep(k, k % 2 == 0, SlotOf("REDFA"), 5000.0 + 1000.0 * (5 - k), 11000.0));
        // The id is taken at once, because the next insertion pushes this step one slot further
        // back.
        ids[k] = route.GetUniqueIdOfSlot(SlotOf("REDFA") + 1);
    }
    route.StoreStepIds();
    // In slot order the last inserted comes first.
    EXPECT_EQ(fmc.Steps[0].WaypointId, ids[5]);
    EXPECT_EQ(fmc.Steps[1].WaypointId, ids[4]);
    EXPECT_EQ(fmc.Steps[2].WaypointId, ids[3]);
    EXPECT_EQ(fmc.Steps[3].WaypointId, ids[0]);
    EXPECT_TRUE(route.HasStepDescent());

    // Slots outside the plan give a readable text instead of a null pointer, so the debug output
    // can print whatever it is handed.
    EXPECT_STREQ(route.GetWayPointNameOfSlot(-1), "< ZERO");
    EXPECT_STREQ(route.GetWayPointNameOfSlot(route.GetNumberOfWayPoints()), "> INDEX");
    EXPECT_STREQ(route.GetWayPointNameOfSlot(0), "EGLL");
    EXPECT_STREQ(route.GetToWayPointName(), "---");
    EXPECT_STREQ(route.GetWayPointTypeTextOfSlot(route.GetNumberOfWayPoints() + 3), "> INDEX");
    // Nothing is compared here; the dump only has to run through on a plan that contains steps.
    route.DumpWayPoints();
}

// Selects EBBR as the alternate and builds the alternate section behind the route end, so every
// test starts with an alternate that has no waypoints of its own between origin and airport.
class AlternateTest : public EhamPlanTest {
protected:
    void SetUp() override {
        EhamPlanTest::SetUp();
        performance_.Initialise(&fmc, &perf, &route);
        route.SetPerformanceManagerPtr(&performance_);
        AirportRecord ebbr;
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unfilled airport record.
        ASSERT_TRUE(route.GetAirportManager().GetAirportInfo("EBBR", &ebbr));
        AlternateAirport& a = fmc.Alternate.Selected;
        CopyText(a.Ident, ebbr.ident, sizeof(a.Ident));
        a.Latitude = ebbr.latitude;
        a.Longitude = ebbr.longitude;
        a.Elevation = ebbr.elevation;
        a.Index = route.GetAirportManager().FindAirportIndex("EBBR");
        // What the alternate page runs.
        route.DeleteAlternateRoute();
        route.InsertAlternateOrigin();
        // The returned slot is needed for the next call, which places the end marker behind the
        // alternate. The origin must already be in place for the section to come out in the order
        // origin, alternate, end.
        const int slot = route.AddAlnernateWayPoint();
        ASSERT_GT(slot, 0);
        ASSERT_GT(route.AddAltnEndOf(slot), slot);
    }
    CPerformanceManager performance_;
};

TEST_F(AlternateTest, TheAlternatePageLeavesTheAlternateBehindTheRouteEnd) {
    const int end = route.GetRouteEndSlot();
    ASSERT_GT(end, 0);
    const int types[] = {END_OF_ROUTE_WAYPOINT, ALTN_ORIGIN_WAYPOINT, ALTERNATE_WAYPOINT, END_OF_ALTN_RTE_WPT};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(route.GetWayPoint(end + k)->GetType(), types[k]) << Idents();
    EXPECT_STREQ(route.GetWayPoint(end + 1)->GetIdent(), "EHAM");
    EXPECT_EQ(route.GetWayPoint(end + 1)->GetDataBaseIndex(), 99996);
    EXPECT_STREQ(route.GetWayPoint(end + 2)->GetIdent(), "EBBR");
    EXPECT_STREQ(route.GetWayPoint(end + 3)->GetIdent(), "-- END OF");
    EXPECT_EQ(route.GetAlternateSlot(), end + 2);
}

TEST_F(AlternateTest, ACompanyRouteAlternateKeepsItsOrderAndSkipsWhatIsNotInTheDatabase) {
    const int altn = route.GetAlternateSlot();
    // An index that is not in the database gives -1 and inserts nothing, which the unchanged
    // alternate slot confirms.
    EXPECT_EQ(route.InsertAltRouteWayPointByIndex(altn, 999999), -1) << "an unknown index";
    EXPECT_EQ(route.GetAlternateSlot(), altn);
    // Three entries through the company-route loader: a navaid, a lat/long point, a fix.
    testsupport::TempDir dir;
    const std::string path = dir.File("EHAM_EBBR_ALT1.Flp");
    {
        SettingsFileClass f(path.c_str(), SettingsFileClass::kWrite);
        f.WriteLine("<Start Of Flight Plan>");
        f.WriteLine("Version=1");
        f.WriteLine("Origin=EHAM");
        f.WriteLine("Destination=EBBR");
        f.WriteLine("Name=PAM|Index=220");
        // This entry matches nothing in the database and is dropped without stopping the load, so
        // three of the four entries arrive.
        f.WriteLine("Name=NOSUCH|Index=19999");
        f.WriteLine("Name=WPT01|Index=130000|Lat=N51 40 00|Long=E004 30 00|Airway= ");
        f.WriteLine("Name=REDFA|Index=22828");
        // The file is closed before the loader opens the same path, so that everything written is
        // on disk.
        ASSERT_TRUE(f.CloseFile());
    }
    ASSERT_TRUE(access.ReadAlternateRoute(path.c_str(), &route, 0));
    access.LoadRouteIntoAlternate(&route, 0);
    // The slot is read again because the three loaded waypoints have pushed the alternate back;
    // they now occupy s - 3 to s - 1 in file order.
    const int s = route.GetAlternateSlot();
    const char* idents[] = {"PAM", "WPT01", "REDFA"};
    for (int k = 0; k < 3; ++k) {
        const CWayPoint* w = route.GetWayPoint(s - 3 + k);
        EXPECT_STREQ(w->GetIdent(), idents[k]) << Idents();
        EXPECT_EQ(w->GetType(), ALTN_ROUTE_WAYPOINT);
        // The loaded waypoints all carry this index, even PAM and REDFA, which the file lists
        // under 220 and 22828.
        EXPECT_EQ(w->GetDataBaseIndex(), 130000);
    }
    EXPECT_EQ(route.GetWayPoint(s)->GetType(), ALTERNATE_WAYPOINT);
}

TEST_F(AlternateTest, TheAlternateDistanceIsTheSumOfItsLegsFromTheSecondPass) {
    const int altn = route.GetAlternateSlot();
    route.InsertAltRouteWayPointByIndex(altn, IndexOf("PAM"));
    // PAM took the slot of the alternate and moved it to altn + 1. Inserting there puts REDFA
    // between PAM and EBBR.
    route.InsertAltRouteWayPointByIndex(altn + 1, IndexOf("REDFA"));
    fmc.GreenDot[0] = 120.0;
    fmc.LandingWeight = 180000.0;
    Fly({1.0, 53.0});
    double sum = 0.0;
    const int origin = route.GetFirstSlotOfType(ALTN_ORIGIN_WAYPOINT);
    // Starting one behind the origin leaves out the leg into it, so the sum is EHAM to PAM, PAM to
    // REDFA and REDFA to EBBR.
    for (int i = origin + 1; i <= route.GetAlternateSlot(); ++i)
        sum += Geodesic(route.GetWayPoint(i - 1)->GetPosition(), route.GetWayPoint(i)->GetPosition());
    // Two whole passes of the frames.
    for (int i = 0; i < 3 * (route.GetNumberOfWayPoints() + 8); ++i) route.Update();
    EXPECT_NEAR(route.GetAlternateDistance(), sum, 1e-6 * sum);
    EXPECT_NEAR(route.GetAlternateDistanceKm(), sum / 1000.0, 1e-6 * sum);
    // The factor corresponds to a nautical mile of 1851.6 m.
    EXPECT_NEAR(route.GetAlternateDistanceNm(), sum * 0.0005400722438832728, 1e-6 * sum);
    EXPECT_GT(fmc.AlternateFuel.Fuel, 0.0);
    EXPECT_DOUBLE_EQ(fmc.Alternate.FuelDisplay, fmc.AlternateFuel.Fuel / 1000.0);
    const int t = fmc.AlternateFuel.Time;
    // Time is packed as hours times 100 plus minutes: 125 means 1 h 25 min, which gives 3600 +
    // 1500 = 5100 s.
    EXPECT_EQ(fmc.Alternate.TimeSeconds, (t / 100) * 3600 + (t % 100) * 60);
}

TEST_F(AlternateTest, ADiversionCopiesTheAlternateAndIsConfirmedAsTheNewDestination) {
    const int altn = route.GetAlternateSlot();
    route.InsertAltRouteWayPointByIndex(altn, IndexOf("PAM"));
    route.InsertAltRouteWayPointByIndex(altn + 1, IndexOf("REDFA"));
    const int slot = 5;
    route.SetNewDestination(slot);
    // The copy starts right behind slot 5 and fills slots 6 to 10, closed by a discontinuity that
    // separates it from the old route, which is still there until the diversion is confirmed.
    const int types[] = {TEMPORAY_WAYPOINT, TEMPORAY_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_DEST_WAYPOINT, DISC_WAYPOINT};
    const char* idents[] = {"EHAM", "PAM", "REDFA", "EBBR", "---"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(route.GetWayPoint(slot + 1 + k)->GetType(), types[k]) << Idents();
        EXPECT_STREQ(route.GetWayPoint(slot + 1 + k)->GetIdent(), idents[k]);
    }
    fmc.Alternate.List[0].Index = fmc.Alternate.Selected.Index;
    fmc.Alternate.List[0].Elevation = fmc.Alternate.Selected.Elevation;
    route.RemoveOldDestination();
    route.InsertNewDestination();
    const CWayPoint* end = route.GetDestinationWayPoint();
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->GetIdent(), "EBBR");
    // Confirming turns the temporary destination into the regular end waypoint, so no
    // TEMP_DEST_WAYPOINT may be left.
    EXPECT_EQ(end->GetType(), END_WAYPOINT);
    EXPECT_STREQ(fmc.Destination, "EBBR");
    EXPECT_EQ(fmc.RouteChanged, 1);
    EXPECT_EQ(fmc.Revision.Applied, 1);
    EXPECT_EQ(route.GetFirstSlotOfType(ALTERNATE_WAYPOINT), -1) << Idents();
    EXPECT_EQ(route.GetFirstSlotOfType(TEMP_DEST_WAYPOINT), -1);
    EXPECT_EQ(route.GetSlotByName("TULIP"), -1) << "the old route after the diversion is gone";
    EXPECT_GE(route.GetRouteEndSlot(), 0);
}

TEST_F(AlternateTest, SpeedLimitPointsLieWhereThePredictedProfileCrossesTheLimit) {
    // The distance is measured back from the higher waypoint: 20000 * (4000 - 3048) / (4000 -
    // 2000) = 9520 m.
    EXPECT_NEAR(CRouteManager::ComputeSpeedLimitDistance(4000.0, 2000.0, 20000.0, 3048.0), 9520.0, 1e-6);
    // Interpolation alone gives 20000 * 12 / 1060, about 226 m, so the lower bound of 500 m
    // applies.
    EXPECT_DOUBLE_EQ(CRouteManager::ComputeSpeedLimitDistance(3060.0, 2000.0, 20000.0, 3048.0), 500.0);
    // Both ends lie above the limit, so the leg has no crossing and the result is 0. An altitude
    // that is not a number gives 0 as well.
    EXPECT_DOUBLE_EQ(CRouteManager::ComputeSpeedLimitDistance(4000.0, 3100.0, 20000.0, 3048.0), 0.0);
    EXPECT_DOUBLE_EQ(CRouteManager::ComputeSpeedLimitDistance(std::nan(""), 3100.0, 20000.0, 3048.0), 0.0);

    // 128.61 m/s is 250 kt and 3048 m is 10000 ft.
    fmc.SpeedLimits = {128.61140834636595, 3048.0000000121922, 128.61140834636595, 3048.0000000121922};
    // Everything starts below the limit, so that the climb to BRAIN is the only crossing.
    for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) route.GetWayPoint(i)->SetPredictedAlt(1000.0);
    CWayPoint* totri = route.GetWayPoint(SlotOf("TOTRI"));
    CWayPoint* brain = route.GetWayPoint(SlotOf("BRAIN"));
    route.GetWayPoint(SlotOf("MATCH"))->SetPredictedAlt(2000.0);
    totri->SetPredictedAlt(1500.0);
    brain->SetPredictedAlt(4000.0);
    brain->SetTgtVtas(200.0);
    // Read before the insertion, because the new point splits the leg into BRAIN.
    const double leg = brain->GetLegDistance();
    route.InsertClbSpdLim();
    const int s = route.GetFirstSlotOfType(CLB_ACCELL_WAYPOINT);
    ASSERT_EQ(s, SlotOf("BRAIN") - 1) << Idents();
    const CWayPoint* limit = route.GetWayPoint(s);
    EXPECT_STREQ(limit->GetIdent(), "(LIM)");
    EXPECT_STREQ(limit->GetAirway(), "(SPD)");
    // The leg climbs from MATCH at 2000 m to BRAIN at 4000 m, so the point lies about 47.6 percent
    // of the leg before BRAIN.
    const double d = CRouteManager::ComputeSpeedLimitDistance(4000.0, 2000.0, leg, 3048.0000000121922);
    EXPECT_NEAR(Geodesic(limit->GetPosition(), route.GetWayPoint(s + 1)->GetPosition()), d, 2.0);
    // BRAIN's 200 m/s is above the cap, so the point gets 154.33 m/s instead.
    EXPECT_NEAR(limit->GetTgtVtas(), 154.33369001563915, 1e-9) << "limited to 300 kt";
    EXPECT_EQ(route.GetClimbSpeedLimitId(), limit->GetUniqueId());

    // Passed in the climb: 100 m above the limit it stays, beyond that it goes.
    fmc.FmsInput.fmgsPhase = 3;
    fmc.FmsInput.standardAltitude = 3148.0f;
    route.UpdateSpeedLimitWayPoints();
    EXPECT_GE(route.GetFirstSlotOfType(CLB_ACCELL_WAYPOINT), 0);
    fmc.FmsInput.standardAltitude = 3149.0f;
    route.UpdateSpeedLimitWayPoints();
    EXPECT_EQ(route.GetFirstSlotOfType(CLB_ACCELL_WAYPOINT), -1);
}

TEST_F(AlternateTest, TheApproachDecelerationPointIsHalfwayAlongTheLegBeforeTheIntercept) {
    fmc.ApproachWord = 1;
    CRouteManager::UserPointEntry e{};
    CopyText(e.ident, "CI18R", sizeof(e.ident));
    e.latitude = 52.6;
    e.longitude = 4.75;
    // Both discontinuities have to go, so that the intercept has a real waypoint in front of it
    // and the leg has two positions to halve.
    route.DeleteWayPointAtSlot(SlotOf("EHAM") - 1);  // the discontinuity before the destination
    route.InsertIlsWayPoint(&e, false);
    route.DeleteWayPointAtSlot(SlotOf("CI18R") - 1);  // and the one the intercept brings
    // The edits changed which waypoints are neighbours, so the legs are recomputed before the
    // deceleration point is placed on one.
    route.UpdateAllLegs();
    route.UpdateIlsDecel();
    const int s = route.GetFirstSlotOfType(ILS_DECEL_WAYPOINT);
    ASSERT_GT(s, 1) << Idents();
    const LonLat a = route.GetWayPoint(s - 1)->GetPosition(), b = route.GetWayPoint(s + 1)->GetPosition();
    const CWayPoint* decel = route.GetWayPoint(s);
    EXPECT_NEAR(Geodesic(a, decel->GetPosition()), Geodesic(a, b) / 2.0, 2.0);
    EXPECT_LT(std::fabs(CrossTrack(a, b, decel->GetPosition())), 1.0) << "on the leg, not off its end course";
    route.UpdateIlsDecel();
    // Equal first and last slots show that repeating the update does not add a second point.
    EXPECT_EQ(route.GetFirstSlotOfType(ILS_DECEL_WAYPOINT), route.GetLastSlotOfType(ILS_DECEL_WAYPOINT));
}

}  // namespace
