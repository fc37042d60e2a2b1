// The flight plan as the pilots see it: the company route EGLL_EHAM_CLN1
// built in the real flight-management object, sent through its ND feed one
// waypoint record per two runs, collected by the ND head and drawn on the
// ARC and PLAN pages at the points the map projection gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../platform/draw/PixelProbe.h"
#include "AirportManager.h"
#include "CFixManager.h"
#include "CFltPlanAccess.h"
#include "CNavAidManager.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "DuRecord.h"
#include "FmsFixture.h"
#include "NavDisplay.h"
#include "Picture.h"

using namespace DisplayColour;

namespace {
constexpr double kBpkLat = 51.749722, kBpkLon = -0.106667;

class NdRoute : public fmsfixture::FmsTest {
protected:
    draw::Picture target{370, 370};
    draw::Canvas canvas{&target};
    NavDisplay nd;

    void SetUp() override {
        FmsTest::SetUp();
        static CFixManager fixes;
        static bool read = false;
        if (!read) {
            ASSERT_TRUE(fixes.ReadFixDataBase(NAVDATA_SAMPLE_DIR "/FixesList.dat"));
            read = true;
        }
        const std::int32_t sizes[8] = {90, 70, 100, 90, 120, 80, 60, 0};
        std::memcpy(Bytes() + GenericBlock::kFontSizes, sizes, sizeof sizes);
        StartFmc(true);
        // The INIT page's plan with the company route, the crew's first
        // discontinuity cleared.
        CFltPlanAccess access;
        ASSERT_TRUE(access.ReadCompanyRoute(COMPANY_ROUTES_DIR "/EGLL_EHAM_CLN1.Flp", &Route())) << access.GetErrorText();
        Route().AddOriginWayPoint(access.GetOrigin());
        CopyText(Data().Destination, access.GetDestination(), sizeof(Data().Destination));
        Route().AddDestination(&Data());
        Route().InsertRouteEnd(2);
        Route().InsertDiscontinuity(1);
        access.LoadRouteIntoFlightPlan(&Route(), &Data());
        if (Route().GetWayPoint(1)->IsDiscontinuity()) Route().DeleteWayPointAtSlot(1);
        ASSERT_GE(SlotOf("TOTRI"), 0);
        Place({kBpkLon, kBpkLat});
        Data().FmsInput.latitude = kBpkLat;
        Data().FmsInput.longitude = kBpkLon;
        Track(70.0);
        Route().UpdateAllLegs();
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = p.bottom = 370;
        p.block = Bytes();
        nd.Initialise(p);
    }

    int SlotOf(const char* ident) {
        for (int s = 0; s < Route().GetNumberOfWayPoints(); ++s)
            if (std::string(Route().GetWayPoint(s)->GetIdent()) == ident) return s;
        return -1;
    }

    NdDuRecord Record(std::int32_t mode, std::uint16_t range) {
        NdDuRecord r{};
        r.body.map.efisOption[2] = 1;  // VOR.D
        r.header.page = mode;
        r.heading = r.irHeading = 70.0f;
        r.headingStatus = r.irHeadingStatus = 1;
        r.selectedHeading.value = r.track.value = r.ilsCourse.value = -999.0f;
        r.body.map.latitude = kBpkLat;
        r.body.map.longitude = kBpkLon;
        r.body.map.range = range;
        Bytes()[DuRecord::NdAuxOffset(0) + 137] = 1;  // map available
        return r;
    }

    // The FMS and the ND stepped together until the whole route has been
    // sent and shown: two FMS runs per record, one paint per run.
    void Fly(const NdDuRecord& r, int runs) {
        for (int i = 0; i < runs; ++i) {
            Steps(1);
            std::memcpy(Bytes() + DuRecord::NdOffset(0), &r, sizeof r);
            nd.UpdateData(r);
            target.Fill(0x123456);
            nd.Draw(true, r, &canvas);
        }
    }

    // The route's ink (a green leg or a waypoint's star) near a point.
    bool RouteNear(int x, int y, int d = 3) const {
        const draw::Rect box{x - d, y - d, x + d + 1, y + d + 1};
        return probe::Of(target, Green, box).count + probe::Of(target, White, box).count > 0;
    }
};
}  // namespace

TEST_F(NdRoute, TheCompanyRouteReachesTheArcThroughTheFeed) {
    Fly(Record(3, 80), 200);
    target.SavePng(probe::PictureFolder() + "/nd-arc-route.png");
    ASSERT_GT(Nd().waypointCount, 8);
    EXPECT_GE(DisplayBaseHsi::GetRoutePointCount(), Nd().waypointCount);
    struct Case {
        const char* ident;
        int x, y;
    };
    for (const Case& c : {Case{"TOTRI", 193, 295}, Case{"BRAIN", 205, 237}, Case{"CLN", 219, 174}})
        EXPECT_TRUE(RouteNear(c.x, c.y)) << c.ident;
    EXPECT_GT(probe::Of(target, Magenta, draw::Rect{213, 306, 220, 313}).count, 0) << "LAM";
    // The leg between BRAIN and CLN is drawn, not only the symbols.
    EXPECT_GT(probe::Of(target, Green, draw::Rect{205, 195, 220, 215}).count, 0);
}

TEST_F(NdRoute, PlanCentresOnTheFeedsWaypoint) {
    const int cln = SlotOf("CLN");
    ASSERT_GE(cln, 0);
    Route().SetToFromSlot(static_cast<std::uint16_t>(cln), 0);
    Fly(Record(5, 40), 200);
    target.SavePng(probe::PictureFolder() + "/nd-plan-route.png");
    EXPECT_EQ(GetField<std::int16_t>(block_, 95834), Route().GetWayPoint(cln)->GetUniqueId());
    // CLN at the circle centre, the aircraft over BPK far to its west.
    EXPECT_TRUE(RouteNear(185, 185));
    EXPECT_GT(probe::Of(target, Yellow, draw::Rect{18, 200, 27, 209}).count, 0);
    EXPECT_EQ(probe::Of(target, Yellow, draw::Rect{175, 175, 196, 196}).count, 0);
    // An aircraft 300 NM south of the centre at 20 NM: no aircraft symbol.
    NdDuRecord far = Record(5, 20);
    far.body.map.latitude = kBpkLat - 5.0;
    Fly(far, 3);
    EXPECT_TRUE(RouteNear(185, 185));
    EXPECT_EQ(probe::Of(target, Yellow, probe::Whole(target)).count, 0);
}

// ROSE NAV, ARC and PLAN with the sample plan fed and NAV guiding, the sides
// agreeing on range and mode: the green route, solid from TOTRI on to CLN,
// the TO block at the top right (the TO waypoint's ident in white, its
// distance in green) and the yellow aircraft on each page.
TEST_F(NdRoute, EachMapPageShowsTheRouteTheToBlockAndTheAircraft) {
    const draw::Rect toBlock{250, 0, 370, 50};
    struct Case {
        const char* picture;
        std::int32_t mode;
        draw::Rect aircraft;  // where the yellow aircraft lies
        draw::Rect leg;       // a stretch of the route between MATCH and DAGGA
        bool across;          // the leg runs across the screen: every column of it inked, else every row
    } cases[] = {
        {"nd-rose-nav.png", 4, {180, 180, 191, 191}, {190, 105, 215, 135}, false},
        {"nd-arc.png", 3, {180, 328, 191, 339}, {200, 160, 235, 240}, false},
        {"nd-plan.png", 5, {0, 0, 370, 370}, {250, 150, 275, 185}, true},
    };
    Bytes()[DuRecord::NdAuxOffset(0) + offsetof(NdAuxDuRecord, rangeModeAgreement)] = 99;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        NdDuRecord r = Record(c.mode, 40);
        r.body.map.modeFlag[0] = 1;  // NAV guidance: the active route drawn solid
        Fly(r, 200);
        target.SavePng(probe::PictureFolder() + "/" + c.picture);
        const draw::Rect map{0, 50, 370, 330};
        EXPECT_GT(probe::Of(target, Green, map).count, 50) << "the route";
        EXPECT_GT(probe::Of(target, White, toBlock).count, 0) << "the TO ident";
        EXPECT_GT(probe::Of(target, Green, toBlock).count, 0) << "the TO distance";
        EXPECT_GT(probe::Of(target, Yellow, c.aircraft).count, 0) << "the aircraft";
        // Solid, not dashed: no gap along the leg.
        const int lines = c.across ? c.leg.right - c.leg.left : c.leg.bottom - c.leg.top;
        for (int i = 0; i < lines; ++i) {
            const draw::Rect line = c.across ? draw::Rect{c.leg.left + i, c.leg.top, c.leg.left + i + 1, c.leg.bottom}
                                             : draw::Rect{c.leg.left, c.leg.top + i, c.leg.right, c.leg.top + i + 1};
            ASSERT_GT(probe::Of(target, Green, line).count, 0) << "a gap in the route at line " << i;
        }
    }
}
