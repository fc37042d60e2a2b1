// The procedure pages on the real flight-management object and page manager
// with the sample navigation data: the DEPARTURE runway list, the SID and
// transition choice, INSERT with its V2 waypoint and the take-off ILS; each
// against the screen block, the plan and the flight-management record.
#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>
#include <tuple>

#include "AirportManager.h"
#include "CWayPoint.h"
#include "FlightPlanRig.h"
#include "NavGeogFcns.h"
#include "RunwayManager.h"

namespace {
using fplantest::FlightPlanRig;

class ProcedurePages : public FlightPlanRig {
protected:
    AirportManager airports;
    void SetUp() override {
        FlightPlanRig::SetUp();
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, sidData), NAVDATA_SAMPLE_DIR "/KPXSID.DAT", GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, starData), NAVDATA_SAMPLE_DIR "/KPXSTAR.DAT",
                 GenericBlock::kPathSlotSize);
        CopyText(slots + offsetof(PathSlotArea, mapp), NAVDATA_SAMPLE_DIR "/Mapp.dat", GenericBlock::kPathSlotSize);
    }
    // The INIT airports and a plan of origin, discontinuity and destination.
    void FromTo(const char* origin, const char* destination) {
        FmcSharedData& d = Data();
        std::string pair = std::string(origin) + "/" + destination;
        CopyText(d.FromTo.Text, pair.c_str(), sizeof d.FromTo.Text);
        d.FromTo.Valid = 1;
        CopyText(d.Origin, origin, sizeof d.Origin);
        CopyText(d.Destination, destination, sizeof d.Destination);
        d.OriginIndex = airports.FindAirportIndex(origin);
        Plan().ClearFlightPlan();
        Plan().AddOriginWayPoint(origin);
        Plan().AddDestination(&d);
        Plan().InsertRouteEnd(2);
        Plan().InsertDiscontinuity(1);
    }
    void OpenDeparture() {
        Function(0, 5);
        Step(2);
        Key(1);  // LAT REV of the origin
        Step();
        Key(1);  // <DEPARTURE
        Step();
        ASSERT_EQ(PageId(), 28);
    }
    // The company route EGLL_EHAM_CLN1 into the INIT plan, then the
    // DEPARTURE ILS27R BPK7F to BPK inserted, as a crew enters them.
    void EnterSampleDeparture(CFltPlanAccess& access) {
        ASSERT_TRUE(access.ReadCompanyRoute(COMPANY_ROUTES_DIR "/EGLL_EHAM_CLN1.Flp", &Plan()));
        FromTo("EGLL", "EHAM");
        access.LoadRouteIntoFlightPlan(&Plan(), &Data());
        Step(2);
        OpenDeparture();
        Key(3);  // ILS27R
        Key(2);  // BPK7F
        Key(8);  // transition BPK
        Key(12);  // INSERT
        Step(2);
    }
    // The slot of the first waypoint of a type, -1 when none.
    int SlotOfType(int type) {
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            if (TypeOf(i) == type) return i;
        return -1;
    }
    int CountOfType(int type) {
        int n = 0;
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) n += TypeOf(i) == type;
        return n;
    }
};

TEST_F(ProcedurePages, DepartureListsTheRunwaysWithTheirIlsAndRnavEntries) {
    FromTo("EGLL", "EHAM");
    OpenDeparture();
    EXPECT_EQ(Title().substr(2, 15), "DEPARTURES FROM");
    EXPECT_EQ(Title().substr(18, 4), "EGLL");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(18, 4), "gggg");
    EXPECT_EQ(Label(0), "RNY       SID      TRANS");
    struct Row {
        const char* data;
        const char* heading;
        const char* ils;
    } rows[] = {{"{ILS09L  3908m", "089", " IAA/110.30"},
                {"{ILS27R  3908m", "269", " IRR/110.30"},
                {"{ILS09R  3666m", "089", " IBB/109.50"},
                {"{ILS27L  3666m", "269", " ILL/109.50"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Data(r + 1).substr(0, 14), rows[r].data) << r;
        EXPECT_EQ(DataColours(r + 1).substr(0, 14), "ccccccc  ccccc") << r;
        if (r + 2 <= 5) {
            EXPECT_EQ(Label(r + 2).substr(3, 3), rows[r].heading) << r;
            EXPECT_EQ(Label(r + 2).substr(9, 11), rows[r].ils) << r;
        }
    }
    // Four runways and their four RNAV entries: no END below the list.
    CDeparturePage& page = fmc_->Mcdu(0).GetDeparturePage();
    EXPECT_EQ(page.GetRunwayCount(), 8);
    for (int i = 4; i < 8; ++i) EXPECT_STREQ(page.GetRunwayEntry(i).Runway.ilsIdent, "RNV") << i;
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Data(r).find("END"), std::string::npos) << r;
    SaveScreen("departure");
    // Scrolling down shows the RNAV entries; up goes back.
    Key(14);
    Key(14);
    Key(14);
    Key(14);
    Key(14);
    EXPECT_EQ(Data(4).substr(0, 7), "{RNV27L");
    for (int i = 0; i < 5; ++i) Key(13);
    EXPECT_EQ(Data(1).substr(0, 7), "{ILS09L");
}

TEST_F(ProcedurePages, DepartureRunwaySidAndTransitionInsertWithTheIls) {
    FromTo("EGLL", "EHAM");
    OpenDeparture();
    Key(3);  // ILS27R
    EXPECT_EQ(Ident(0), "EGLL27R");
    EXPECT_EQ(TypeOf(0), 8);
    waypoint origin{};
    ASSERT_TRUE(Plan().GetWayPointInfo(0, &origin));
    // The far end lies one runway length along the runway's heading.
    LonLat ends[2];
    std::memcpy(ends, origin.geometry, sizeof ends);
    EXPECT_NEAR(GetGreatCircleDistance(&ends[0], &ends[1]), 3908.0, 1.0);
    double length = 0.0, course = 0.0, arrival = 0.0;
    GeographicLib::Geodesic(6378137.0, 0.0).Inverse(ends[0].latitude, ends[0].longitude, ends[1].latitude,
                                                    ends[1].longitude, length, course, arrival);
    EXPECT_NEAR(std::fmod(course + 360.0, 360.0), 269.69, 0.05);
    CDeparturePage& page = fmc_->Mcdu(0).GetDeparturePage();
    EXPECT_EQ(page.GetState(), CDeparturePage::kSidList);
    ASSERT_GE(page.GetSidCount(), 1);
    EXPECT_STREQ(page.GetSid(0).name, "BPK7F");
    EXPECT_EQ(Data(1).substr(0, 6), "{BPK7F");
    EXPECT_EQ(Data(0).substr(0, 7), "ILS27R ");
    EXPECT_EQ(DataColours(0).substr(0, 6), "yyyyyy");
    Key(2);  // BPK7F, two transitions
    EXPECT_EQ(page.GetState(), CDeparturePage::kTransitionList);
    EXPECT_EQ(Data(1).substr(0, 6), " BPK7F");
    EXPECT_EQ(Data(1).substr(19, 4), "BPK}");
    EXPECT_EQ(Data(2).substr(17, 6), "TOTRI}");
    // A third transition row is not there: nothing changes.
    Key(10);
    EXPECT_EQ(CountOfType(TEMP_SID_WAYPOINT), 0);
    Key(9);  // TOTRI
    EXPECT_EQ(page.GetState(), CDeparturePage::kChosen);
    const int temporary = CountOfType(TEMP_SID_WAYPOINT);
    EXPECT_EQ(temporary, 5);
    Key(8);  // a second choice replaces the temporary SID
    Key(9);
    EXPECT_EQ(CountOfType(TEMP_SID_WAYPOINT), temporary) << "the chosen state takes no transition key";
    EXPECT_EQ(Data(0).substr(9, 5), "BPK7F");
    EXPECT_EQ(DataColours(0).substr(9, 5), "yyyyy");
    EXPECT_EQ(Data(5).substr(17, 7), "INSERT*");
    Key(12);
    Step(2);
    EXPECT_EQ(PageId(), 26);
    EXPECT_EQ(CountOfType(TEMP_SID_WAYPOINT), 0);
    EXPECT_EQ(CountOfType(SID_WAYPOINT), temporary);
    // The sample SID climbs to an altitude first: no V2 waypoint.
    EXPECT_EQ(SlotOfType(V2_WAYPOINT), -1);
    const FmcSharedData& d = Data();
    EXPECT_EQ(d.DepartureExist, 1);
    EXPECT_STREQ(d.DepartureTexts[0], "ILS27R");
    EXPECT_STREQ(d.DepartureTexts[1], "BPK7F");
    EXPECT_STREQ(d.DepartureTexts[3], "TOTRI");
    EXPECT_EQ(d.Ils.IlsSet, 1);
    EXPECT_EQ(d.Ils.IlsManual, 0);
    EXPECT_NEAR(d.Ils.IlsFrequency, 110.30, 1e-6);
    EXPECT_STREQ(d.Ils.IlsIdent, "IRR");
    EXPECT_EQ(d.Ils.IlsLInd, -1);
    EXPECT_EQ(d.Ils.IlsMInd, d.Ils.IlsTInd);
    // The course is magnetic: the true 269.69 less the variation of EGLL.
    EXPECT_GT(d.Ils.IlsCourse, 260);
    EXPECT_LT(d.Ils.IlsCourse, 275);
    // On the next visit the inserted names show green.
    OpenDeparture();
    EXPECT_EQ(Data(0).substr(0, 6), "ILS27R");
    EXPECT_EQ(DataColours(0).substr(0, 6), "gggggg");
}

// A new plan made on INIT over an inserted departure, from the same origin
// (a FROM/TO, or a company route): the new plan has no runway and no SID,
// and the DEPARTURE page shows that plan (it showed ILS27R, BPK7F and BPK in
// green, and 27R green in the list, as if they were still in it); a runway
// chosen then is a new choice.
TEST_F(ProcedurePages, ANewPlanOnInitLeavesTheDeparturePageEmpty) {
    auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
    CopyText(slots + offsetof(PathSlotArea, companyRoutes), COMPANY_ROUTES_DIR, GenericBlock::kPathSlotSize);
    // At the gate, where INIT takes a FROM/TO.
    Input().fmgsPhase = 1;
    Input().airGround = 1;
    Input().groundSpeed = 0.0f;
    Step(2);
    const struct {
        int key;
        const char* entry;
    } cases[] = {{7, "EGLL/EGCC"}, {1, "CLN1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        FromTo("EGLL", "EHAM");
        OpenDeparture();
        Key(3);  // ILS27R
        Key(2);  // BPK7F
        Key(8);  // BPK
        Key(12);  // INSERT
        Step(2);
        ASSERT_EQ(Data().DepartureExist, 1);
        Function(0, 4);
        Step(2);
        Key(c.key, c.entry);
        Step(10);
        ASSERT_EQ(Ident(0), "EGLL");
        EXPECT_EQ(Data().DepartureExist, 0);
        OpenDeparture();
        EXPECT_EQ(Data(0), "----     ----      ---- ") << "the selection line";
        EXPECT_EQ(DataColours(0), "cccc     cccc      cccc ");
        EXPECT_EQ(Data(2).substr(0, 7), "{ILS27R");
        EXPECT_EQ(DataColours(2).substr(1, 6), "cccccc");
        Key(3);  // ILS27R again
        EXPECT_EQ(Ident(0), "EGLL27R");
        EXPECT_EQ(Data(0).substr(0, 6), "ILS27R");
        EXPECT_EQ(DataColours(0).substr(0, 6), "yyyyyy");
        EXPECT_EQ(Data(5).substr(17, 7), "INSERT*");
    }
}

TEST_F(ProcedurePages, DepartureLogsAndFallsBackWhenThePageHasNoData) {
    // No FROM/TO: only the title, labels and selection line.
    Data().FromTo.Valid = 0;
    Function(0, 5);
    Step();
    fmc_->Mcdu(0).SetPageId(28);
    Step(2);
    EXPECT_EQ(Title().substr(2, 15), "DEPARTURES FROM");
    EXPECT_EQ(Title().substr(18, 4), "    ");
    EXPECT_EQ(Data(0).substr(0, 4), "----");
    EXPECT_EQ(DataColours(0).substr(0, 4), "cccc");
    for (int r = 1; r < 5; ++r) EXPECT_EQ(Data(r), std::string(24, ' ')) << r;
    // An LSK with scratch-pad text: NOT ALLOWED.
    Key(2, "ABC");
    EXPECT_EQ(Message(), "NOT ALLOWED");
}

// ---- ARRIVAL ---------------------------------------------------------------------------------------

TEST_F(ProcedurePages, ArrivalApproachStarAndTransitionInsertTheArrival) {
    FromTo("EGLL", "EHAM");
    fmc_->Mcdu(0).SetPageId(54);
    Step(2);
    ASSERT_EQ(PageId(), 54);
    EXPECT_EQ(Title().substr(7, 10), "ARRIVAL TO");
    EXPECT_EQ(Title().substr(18, 4), "EHAM");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(18, 4), "gggg");
    EXPECT_EQ(Label(0), "APPR       VIA     STAR ");
    CArivalPage& page = fmc_->Mcdu(0).GetArrivalPage();
    EXPECT_EQ(page.Family().ApproachCount, 19);
    struct Row {
        int row;
        const char* text;
        const char* length;
    } rows[] = {{2, "{09", "3450m"}, {3, "{ILS27", "3450m"}, {4, "{18L", "3400m"}};
    for (const Row& r : rows) {
        EXPECT_EQ(Data(r.row).substr(0, std::strlen(r.text)), r.text) << r.row;
        EXPECT_EQ(Data(r.row).substr(9, 5), r.length) << r.row;
    }
    EXPECT_EQ(Label(4).substr(9, 11), " BVB/111.55");
    SaveScreen("arrival");
    Key(4);  // ILS27
    EXPECT_EQ(PageId(), 55);
    EXPECT_EQ(Data(0).substr(0, 6), "ILS 27");
    EXPECT_EQ(DataColours(0).substr(0, 6), "yyy yy");
    EXPECT_DOUBLE_EQ(page.Family().ApproachGlidePathAngle, 3.0);
    EXPECT_EQ(Data().PendingIls.IlsSet, 1);
    EXPECT_NEAR(Data().PendingIls.IlsFrequency, 111.55, 1e-6);
    EXPECT_STREQ(Data().PendingIls.IlsIdent, "BVB");
    // The landing index is the approach runway's.
    EXPECT_EQ(Data().PendingIls.IlsLInd, page.Family().Approaches[page.Family().ApproachIndex].Index);
    // The sample STARs serve runway 18C: back to the list, scroll to its ILS.
    Function(0, 5);
    Step(2);
    fmc_->Mcdu(0).SetPageId(54);
    Step(2);
    int entry = -1;
    for (int i = 0; i < page.Family().ApproachCount; ++i)
        if (std::strcmp(page.Family().Approaches[i].Runway.runway, "18C") == 0 &&
            page.Family().Approaches[i].Runway.ilsFrequency > 1.0)
            entry = i;
    ASSERT_GE(entry, 0);
    for (int i = 0; i < entry; ++i) Key(14);
    EXPECT_EQ(Data(2).substr(0, 7), "{ILS18C");
    Key(3);
    ASSERT_EQ(PageId(), 55);
    ASSERT_GE(page.Family().StarCount, 1);
    EXPECT_EQ(Data(2).substr(0, 6), "{PAM1A");
    Key(3);  // PAM1A: VIAS records NONE and hands over to TRANS
    Step(2);
    EXPECT_EQ(PageId(), 57);
    EXPECT_EQ(Data(0).substr(11, 4), "NONE");
    EXPECT_EQ(Data(0).substr(19, 5), "PAM1A");
    EXPECT_EQ(Data(2).substr(19, 4), "PAM}");
    Key(9);  // transition PAM
    int temporary = 0;
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) temporary += TypeOf(i) == TEMP_STAR_WAYPOINT;
    EXPECT_GT(temporary, 0);
    Key(10);  // IVLUT replaces it
    int replaced = 0;
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) replaced += TypeOf(i) == TEMP_STAR_WAYPOINT;
    EXPECT_GT(replaced, 0);
    temporary = replaced;
    EXPECT_EQ(Data(5), "<-ERASE          INSERT*");
    Key(12);
    Step(2);
    EXPECT_EQ(PageId(), 26);
    waypoint end{};
    ASSERT_TRUE(Plan().GetDestinationWayPointInfo(&end));
    EXPECT_STREQ(end.ident, "EHAM18C");
    EXPECT_EQ(end.type, END_RWY_WAYPOINT);
    int cf = -1, star = 0, missed = 0;
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) {
        if (Ident(i) == "CF18C") cf = i;
        star += TypeOf(i) == STAR_WAYPOINT;
        missed += TypeOf(i) == MAPP_WAYPOINT || TypeOf(i) == MAPP_FIX_WAYPOINT || TypeOf(i) == MAPP_HOLD_WAYPOINT;
    }
    EXPECT_EQ(star, temporary);
    EXPECT_GT(missed, 0);
    ASSERT_GE(cf, 0);
    waypoint fix{};
    ASSERT_TRUE(Plan().GetWayPointInfo(cf, &fix));
    const RunwayRecord& r = page.Family().Approaches[page.Family().ApproachIndex].Runway;
    const GeographicLib::Geodesic sphere(6378137.0, 0.0);
    double lat, lon;
    sphere.Direct(r.latitude, r.longitude, r.heading + 180.0, 14000.0, lat, lon);
    double gap;
    sphere.Inverse(lat, lon, fix.latitude, fix.longitude, gap);
    EXPECT_LT(gap, 1.0);
    EXPECT_EQ(Data().ArrivalExist, 1);
    SaveScreen("arrival-inserted");
}

TEST_F(ProcedurePages, ArrivalIlsRequestMeetsAHandTunedIls) {
    struct Case {
        double frequency;
        const char* ident;
        bool mismatch;
    } cases[] = {{110.95, "", true}, {111.15, "", false}, {0.0, "", false}, {111.55, "XYZ", true}, {0.0, "BVB", false}};
    for (const Case& c : cases) {
        FromTo("EGLL", "EHAM");
        Data().Ils.IlsManual = 1;
        Data().Ils.IlsFrequency = c.frequency;
        CopyText(Data().Ils.IlsIdent, c.ident, sizeof Data().Ils.IlsIdent);
        Data().PendingIls = IlsTuning{};
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Function(0, 5);
        Step(2);
        fmc_->Mcdu(0).SetPageId(54);
        Step(2);
        Key(4);  // ILS27
        EXPECT_EQ(Message() == "RNWY MISMATCH", c.mismatch) << c.frequency << c.ident;
        EXPECT_EQ(Data().PendingIls.IlsSet, c.mismatch ? 0 : 1) << c.frequency << c.ident;
    }
}

TEST_F(ProcedurePages, ArrivalKeyOnAnEmptyRowChoosesNothing) {
    // Runway 27 alone: its ILS entry and its RNAV entry, row 5 empty.
    FromTo("EGLL", "EHAM");
    fmc_->Mcdu(0).SetPageId(54);
    Step(2);
    CArivalPage& page = fmc_->Mcdu(0).GetArrivalPage();
    page.Family().ApproachCount = 2;
    Function(0, 5);
    Step(2);
    fmc_->Mcdu(0).SetPageId(54);
    Step(2);
    page.Family().ApproachCount = 2;
    Key(5);
    EXPECT_EQ(PageId(), 54);
    EXPECT_EQ(Data().ProcedureSelection.Selection[0].Entries[0].Temporary, 0);
}

// The sample flight entered as a crew enters it: the company route, then
// the DEPARTURE ILS27R BPK7F to BPK and the ARRIVAL ILS18R PAM1A from PAM,
// also over a plan that holds the STAR already (the sample situation's).
// Each procedure leads on to the plan: no discontinuity and no repeated
// fix where a procedure meets the route or the approach, and the STAR's
// hold at ARTIP, published for delays inside the STAR, is no part of the
// flown path.
// Parameters: the plan holds the sample's STAR already; the crew chooses the
// STAR's transition (else INSERT takes the one that starts at a fix of the plan);
// the predictions have put the descent speed-limit point after PAM, between the
// plan's fix and the STAR's (as in the sample flight).
class SampleProcedures : public ProcedurePages,
                         public ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {};

TEST_P(SampleProcedures, JoinTheCompanyRouteWithoutGaps) {
    const auto idents = [this] {
        std::string plan;
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) plan += (i ? " " : "") + Ident(i);
        return plan;
    };
    const std::string route = "TOTRI MATCH BRAIN DAGGA CLN ARTOV REDFA TULIP BASNO";
    const bool starFirst = std::get<0>(GetParam());
    const bool transitionChosen = std::get<1>(GetParam());
    const bool limitAfterPam = std::get<2>(GetParam());
    {
        CFltPlanAccess access;
        EnterSampleDeparture(access);
        ASSERT_EQ(PageId(), 26);
        EXPECT_EQ(idents(), "EGLL27R 1500 BOVVA WATFO BPK " + route + " PAM --- EHAM ---");
        if (starFirst) {
            ProcedureRequest request{};
            CopyText(request.path, NAVDATA_SAMPLE_DIR "/KPXSTAR.DAT", sizeof request.path);
            request.airport = "EHAM";
            request.runway = "18B";
            ASSERT_TRUE(access.GetStarList(&request));
            ASSERT_TRUE(access.InsertStar(0, &Plan()));  // PAM1A from PAM
            Plan().MakeTemporaryStarPermanent();
            Plan().JoinProcedures();
            Plan().UpdateAllLegs();
            Step(2);
        }
        if (limitAfterPam) {
            const int pam = Plan().GetSlotByName("PAM");
            ASSERT_GT(pam, 0);
            const CWayPoint* w = Plan().GetWayPoint(pam);
            const CRouteManager::PseudoWayPointEntry limit{pam + 1, w->GetLatitude() + 0.05, w->GetLongitude() + 0.1,
                                                           3048.0, 0.0, 130.0};
            CWayPoint* point = Plan().AcquireWayPoint(Plan().InsertPesudoWaypint("(LIM)", SPEED_LIMIT_WAYPOINT, &limit));
            ASSERT_NE(point, nullptr);
            point->SetType(DES_DECCEL_WAYPOINT);
            ASSERT_EQ(Ident(pam + 1), "(LIM)");
        }
        fmc_->Mcdu(0).SetPageId(54);
        Step(2);
        CArivalPage& page = fmc_->Mcdu(0).GetArrivalPage();
        int entry = -1;
        for (int i = 0; i < page.Family().ApproachCount; ++i)
            if (std::strcmp(page.Family().Approaches[i].Runway.runway, "18R") == 0 &&
                page.Family().Approaches[i].Runway.ilsFrequency > 1.0)
                entry = i;
        ASSERT_GE(entry, 0);
        for (int i = 0; i < entry; ++i) Key(14);
        Key(3);  // ILS18R
        ASSERT_EQ(PageId(), 55);
        Key(3);  // PAM1A
        Step(2);
        ASSERT_EQ(PageId(), 57);
        if (transitionChosen) Key(9);  // transition PAM
        Key(12);  // INSERT
        Step(2);
        ASSERT_EQ(PageId(), 26);
        std::string plan = idents();
        // A speed-limit point left in the plan is the next prediction pass's to move.
        if (const std::size_t at = plan.find(" (LIM)"); at != std::string::npos) plan.erase(at, 6);
        EXPECT_EQ(plan, "EGLL27R 1500 BOVVA WATFO BPK " + route + " PAM ARTIP SPY EH606 CF18R EHAM18R ---");
        const int pam = Plan().GetSlotByName("PAM");
        EXPECT_EQ(TypeOf(pam), STAR_WAYPOINT) << "PAM is the STAR's, with its constraint";
        // The predictions (and with them the T/D) run on to the runway.
        EXPECT_EQ(fmc_->Active().performance.GetLastPredictionSlot(), Plan().GetNumberOfWayPoints() - 1);
    }
}

// DIR TO a SID fix from the F-PLN list while the direct-to-fix leg to BOVVA
// is flown: the chosen fix becomes the TO waypoint.
TEST_F(ProcedurePages, DirectToASidFixReplacesTheDirectToFixLeg) {
    CFltPlanAccess access;
    EnterSampleDeparture(access);
    Plan().ConsumeWaypoint();  // the climb to 1,500 ft is over
    Plan().UpdateAllLegs();
    Step(2);
    ASSERT_EQ(Ident(1), "BOVVA");
    ASSERT_TRUE(Plan().GetToWayPoint()->IsDirectToFixLeg());
    Function(0, 1);  // DIR
    Step();
    Key(4);  // BPK, third in the list
    EXPECT_EQ(Data(0).substr(0, 4), "*BPK");
    Key(1);  // confirmed
    Step(2);
    EXPECT_EQ(Ident(1), "BPK");
    EXPECT_STREQ(Plan().GetToWayPoint()->GetIdent(), "BPK");
    EXPECT_EQ(Ident(0), "T.P");
}

INSTANTIATE_TEST_SUITE_P(OnTheRouteAndOverTheSampleStar, SampleProcedures,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool()));

// ---- FLT PLAN SAVE and CO RTE ------------------------------------------------------------------------

class RoutePages : public ProcedurePages {
protected:
    std::filesystem::path folder;
    void SetUp() override {
        ProcedurePages::SetUp();
        // One folder per test: the tests of a run may go side by side.
        folder = std::filesystem::path(testsupport::PictureDir()) / ".." /
                 (std::string("routes-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const char* name : {"EGLL_EHAM_CLN1.Flp", "EGLL_LFPG_BIG1.Flp"})
            std::filesystem::copy_file(std::filesystem::path(COMPANY_ROUTES_DIR) / name, folder / name);
        auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
        CopyText(slots + offsetof(PathSlotArea, companyRoutes), folder.string().c_str(), GenericBlock::kPathSlotSize);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        ProcedurePages::TearDown();
    }
    void OpenCoRoute() {
        Function(0, 3);
        Step();
        fmc_->Mcdu(0).SetPageId(46);
        Step(2);
    }
};

TEST_F(RoutePages, CoRouteListsTheSampleAndSaveAddsARoute) {
    FromTo("EGLL", "EHAM");
    OpenCoRoute();
    EXPECT_EQ(Title().substr(0, 22), "      EGLL/EHAM    1/1");
    EXPECT_EQ(Data(0).substr(0, 4), "CLN1");
    EXPECT_EQ(DataColours(0).substr(0, 4), "gggg");
    SaveScreen("corte");
    Key(12);
    EXPECT_STREQ(Data().CoRoute.Text, "CLN1");
    EXPECT_EQ(Data().CoRoute.Valid, 1);
    // Save the plan of the route under a new name.
    CFltPlanAccess access;
    ASSERT_TRUE(access.ReadCompanyRoute((folder / "EGLL_EHAM_CLN1.Flp").c_str(), &Plan()));
    access.LoadRouteIntoFlightPlan(&Plan(), &Data());
    const int before = Plan().GetWayPointCount();
    fmc_->Mcdu(0).SetPageId(33);
    Step(2);
    Key(1, "EGLL_EHAM_TEST");
    EXPECT_EQ(Data(1).substr(0, 17), "<SAVE FLIGHT PLAN");
    Key(2);
    Step();
    const std::filesystem::path saved = folder / "EGLL_EHAM_TEST.Flp";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(std::filesystem::exists(folder / "EGLL_EHAM_TEST.Flp.part"));
    // The saved file reads back the same route.
    CFltPlanAccess reread;
    ASSERT_TRUE(reread.ReadCompanyRoute(saved.c_str(), &Plan())) << reread.GetErrorText();
    EXPECT_EQ(reread.GetEntryCount(), access.GetEntryCount());
    for (int i = 0; i < access.GetEntryCount(); ++i) {
        CompanyRouteRecord a{}, b{};
        access.GetRouteEntry(i, &a);
        reread.GetRouteEntry(i, &b);
        EXPECT_STREQ(a.name, b.name) << i;
    }
    EXPECT_GT(before, 2);
    OpenCoRoute();
    EXPECT_EQ(Title().substr(0, 22), "      EGLL/EHAM    1/2");
    Key(16);
    EXPECT_EQ(Title().substr(0, 22), "      EGLL/EHAM    2/2");
    Key(16);
    EXPECT_EQ(Title().substr(0, 22), "      EGLL/EHAM    2/2");
}

TEST_F(RoutePages, SaveRefusesBadNamesAndAnEmptyPlan) {
    FromTo("EGLL", "EHAM");
    fmc_->Mcdu(0).SetPageId(33);
    Step(2);
    // The page's answer before the message list runs (it may show a message of its own).
    CFltPlanSavePage& page = fmc_->Mcdu(0).GetFltPlanSavePage();
    for (const char* name : {"A/B", "../X", "A B", "A.B", "\xff"}) {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        page.Process(0, "", 33);
        page.Process(1, name, 33);
        EXPECT_STREQ(Data().TypeOneMessage[0].Text, "FORMAT ERROR") << name;
        EXPECT_FALSE(page.HasName()) << name;
    }
    Step(2);
    Plan().ClearFlightPlan();
    Key(1, "EMPTY");
    Key(2);
    Step();
    EXPECT_NE(Data(2).find("Nothing To save"), std::string::npos);
    EXPECT_EQ(DataColours(2).substr(0, 7), "ccccccc");
    std::size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
}

// ---- A/C STATUS ------------------------------------------------------------------------------------

TEST_F(ProcedurePages, StatusPeriodsFollowTheUtcDate) {
    struct Case {
        int month, day, period;
    } cases[] = {{1, 1, 0}, {3, 3, 0}, {3, 4, 1}, {6, 8, 1}, {6, 9, 2}, {8, 15, 2}, {8, 16, 3}, {11, 1, 3},
                 {11, 2, 4}, {12, 20, 4}, {12, 31, 4}};
    for (const Case& c : cases) {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = 23;
        EXPECT_EQ(CTopPage::PeriodOfTime(timegm(&t)), c.period) << c.month << "/" << c.day;
    }
    EXPECT_EQ(CTopPage::PeriodOfTime(-5), 0);
    struct Fit {
        int fit;
        const char* title;
    } fits[] = {{8, "Z26-200"}, {10, "Z15-100"}, {13, "Z15-100"}, {4, "XXX-XXX"}, {14, "XXX-XXX"}};
    for (const Fit& f : fits) EXPECT_STREQ(CTopPage::TitleOfFit(f.fit), f.title) << f.fit;
}

TEST_F(ProcedurePages, StatusPageShowsAndSwapsTheDataBases) {
    // 20 December 23:00 UTC: the next day 14 hours east; the UTC date decides.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 20;
    t.tm_hour = 23;
    const std::int32_t utc = static_cast<std::int32_t>(timegm(&t));
    std::memcpy(Bytes() + GenericBlock::kSimUtcTime, &utc, sizeof utc);
    setenv("TZ", "Etc/GMT-14", 1);
    tzset();
    // MCDU MENU, then <FMGC.
    Function(0, 9);
    Step(2);
    Key(1);
    Step(2);
    ASSERT_EQ(PageId(), 10000);
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(Data(1).substr(1, 11), "02NOV-31DEC");
    EXPECT_EQ(Data(2).substr(0, 12), "{01JAN-03MAR");
    EXPECT_EQ(Title().find("Z26-200") != std::string::npos, true);
    Key(3);
    EXPECT_EQ(Data(1).substr(1, 11), "01JAN-03MAR");
    // A second swap gives the first pair back; 6R leads to STATUS in any phase.
    CTopPage& page = fmc_->Mcdu(0).GetTopPage();
    page.SwapDataBases();
    EXPECT_EQ(page.GetActivePeriod(), 4);
    EXPECT_EQ(page.GetSecondPeriod(), 0);
    EXPECT_EQ(page.Process(12, "", 10000), 75);
    EXPECT_EQ(page.Process(12, "A", 10000), 10000);
}

// ---- RAD NAV ---------------------------------------------------------------------------------------

TEST_F(ProcedurePages, RadNavLinesGoWithTheNavBackupAndCoursesStayInRange) {
    FmcSharedData& d = Data();
    for (int r = 0; r < 4; ++r) {
        d.RadNav[r].Set = 1;
        CopyText(d.RadNav[r].Ident, r < 2 ? (r ? "CLN" : "BPK") : (r == 2 ? "BIG" : "LAM"), sizeof d.RadNav[r].Ident);
        d.RadNav[r].Frequency = r < 2 ? 117.5 + r : 300.0 + r;
        d.RadNav[r].Course = 90;
    }
    d.Ils.IlsSet = 1;
    CopyText(d.Ils.IlsIdent, "IRR", sizeof d.Ils.IlsIdent);
    d.Ils.IlsFrequency = 110.3;
    d.Ils.IlsCourse = 270;
    CRadNavPage& page = fmc_->Mcdu(0).GetRadNavPage();
    struct Case {
        std::uint8_t panel1, panel2;
        bool leftVor, rightVor, ils, leftAdf, rightAdf;
    } cases[] = {{0, 0, true, true, true, true, true},
                 {1, 0, false, true, false, false, false},
                 {0, 1, true, false, false, true, false}};
    for (const Case& c : cases) {
        Bytes()[CRadNavPage::kNavBackupOffset] = c.panel1;
        Bytes()[CRadNavPage::kNavBackupOffset + 1] = c.panel2;
        page.Process(0, "", 23);
        EXPECT_EQ(Data(0).substr(0, 3) == "BPK", c.leftVor) << int(c.panel1) << int(c.panel2);
        EXPECT_EQ(Data(0).substr(20, 3) == "CLN", c.rightVor) << int(c.panel1) << int(c.panel2);
        EXPECT_EQ(Data(2).substr(0, 3) == "IRR", c.ils) << int(c.panel1) << int(c.panel2);
        EXPECT_EQ(Data(4).substr(0, 3) == "BIG", c.leftAdf) << int(c.panel1) << int(c.panel2);
        EXPECT_EQ(Data(4).substr(20, 3) == "LAM", c.rightAdf) << int(c.panel1) << int(c.panel2);
    }
    Bytes()[CRadNavPage::kNavBackupOffset] = Bytes()[CRadNavPage::kNavBackupOffset + 1] = 0;
    page.Process(0, "", 23);
    EXPECT_EQ(Data(0).substr(5, 6), "117.50");
    EXPECT_EQ(Data(3).substr(0, 3), "270");
    struct Course {
        const char* text;
        int course;
    } courses[] = {{"0", 90}, {"360", 90}, {"120", 120}, {"359", 359}, {"1", 1}};
    for (const Course& c : courses) {
        page.Process(2, c.text, 23);
        page.Process(0, "", 23);
        EXPECT_EQ(d.RadNav[0].Course, c.course) << c.text;
    }
    // A hand-tuned ILS keeps its tuning through a reset; one the FMS tuned goes.
    d.Ils.IlsManual = 1;
    page.ResetIls(2);
    EXPECT_STREQ(d.Ils.IlsIdent, "IRR");
    EXPECT_EQ(d.Ils.IlsTInd, -1);
    d.Ils.IlsManual = 0;
    page.ResetIls(2);
    EXPECT_EQ(d.Ils.IlsSet, 0);
    EXPECT_STREQ(d.Ils.IlsIdent, "");
}

TEST_F(ProcedurePages, RadNavIlsIdentTunesTheIlsAndARestoredFlightTunesItAgain) {
    FmcSharedData& d = Data();
    CRadNavPage& page = fmc_->Mcdu(0).GetRadNavPage();
    Bytes()[CRadNavPage::kNavBackupOffset] = Bytes()[CRadNavPage::kNavBackupOffset + 1] = 0;
    page.Process(0, "", 23);
    page.Process(3, "IRR", 23);
    page.Process(0, "", 23);
    EXPECT_EQ(d.Ils.IlsSet, 1);
    EXPECT_EQ(d.Ils.IlsManual, 1);
    EXPECT_STREQ(d.Ils.IlsIdent, "IRR");
    EXPECT_DOUBLE_EQ(d.Ils.IlsFrequency, 110.3);
    EXPECT_GE(d.Ils.IlsCourse, 265);  // 27R, magnetic
    EXPECT_LE(d.Ils.IlsCourse, 275);
    EXPECT_EQ(Data(2).substr(0, 11), "IRR /110.30");
    for (const char* text : {"XXXX", "IRRRR"}) {
        d.TypeOneMessage[0] = TypeOneMessageEntry{};
        EXPECT_FALSE(page.EnterIlsIdent(text)) << text;
        EXPECT_NE(std::string(d.TypeOneMessage[0].Text), "") << text;
        EXPECT_STREQ(d.Ils.IlsIdent, "IRR") << text;
    }
    // A restored flight holds the ident only: Reset tunes it again, without a message.
    d.Ils = IlsTuning{};
    CopyText(d.Ils.IlsIdent, "IBB", sizeof d.Ils.IlsIdent);
    d.TypeOneMessage[0] = TypeOneMessageEntry{};
    fmc_->Mcdu(0).ResetRadNav();
    EXPECT_DOUBLE_EQ(d.Ils.IlsFrequency, 109.5);
    EXPECT_EQ(d.Ils.IlsSet, 1);
    EXPECT_FALSE(page.IsRetuning());
    EXPECT_STREQ(d.TypeOneMessage[0].Text, "");
    // Tuned again as it was tuned: the flight management's own ILS is no
    // pilot's entry (it came back manual, and the next Save wrote it so).
    EXPECT_EQ(d.Ils.IlsManual, 0) << "the flight management's ILS";
    d.Ils.IlsManual = 1;
    fmc_->Mcdu(0).ResetRadNav();
    EXPECT_EQ(d.Ils.IlsManual, 1) << "the pilot's ILS";
    // Nothing to tune: nothing changes.
    d.Ils = IlsTuning{};
    fmc_->Mcdu(0).ResetRadNav();
    EXPECT_EQ(d.Ils.IlsSet, 0);
}
}  // namespace
