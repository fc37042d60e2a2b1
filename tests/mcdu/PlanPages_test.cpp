// The secondary-plan index, the vertical revision, the step altitudes and the
// alternate on the real flight-management object and page manager, with the
// sample company route EGLL_EHAM_CLN1 as the active plan.
#include <cmath>
#include <cstring>
#include <string>

#include "CFltPlanAccess.h"
#include "CPerformanceManager.h"
#include "CWayPoint.h"
#include "FlightPlanRig.h"

namespace {
using fplantest::FlightPlanRig;

class PlanPages : public FlightPlanRig {
protected:
    // EGLL_EHAM_CLN1 as the active plan, with its INIT airports.
    void LoadClean1() {
        FmcSharedData& d = Data();
        CopyText(d.FromTo.Text, "EGLL/EHAM", sizeof d.FromTo.Text);
        d.FromTo.Valid = 1;
        CopyText(d.Origin, "EGLL", sizeof d.Origin);
        CopyText(d.Destination, "EHAM", sizeof d.Destination);
        CFltPlanAccess access;
        ASSERT_TRUE(access.ReadCompanyRoute(COMPANY_ROUTES_DIR "/EGLL_EHAM_CLN1.Flp", &Plan()))
            << access.GetErrorText();
        access.LoadRouteIntoFlightPlan(&Plan(), &d);
        Step(2);
        ASSERT_GT(Plan().GetNumberOfWayPoints(), 4);
    }
    CRouteManager& SecPlan() { return fmc_->Secondary().route; }
    FmcSharedData& SecData() { return fmc_->Secondary().data; }
    // The slots of two plans: ident, type and position the same.
    static void ExpectSamePlan(CRouteManager& a, CRouteManager& b) {
        ASSERT_EQ(a.GetNumberOfWayPoints(), b.GetNumberOfWayPoints());
        for (int i = 0; i < a.GetNumberOfWayPoints(); ++i) {
            waypoint x{}, y{};
            ASSERT_TRUE(a.GetWayPointInfo(i, &x)) << i;
            ASSERT_TRUE(b.GetWayPointInfo(i, &y)) << i;
            EXPECT_STREQ(x.ident, y.ident) << i;
            EXPECT_EQ(x.type, y.type) << i;
            EXPECT_DOUBLE_EQ(x.latitude, y.latitude) << i;
            EXPECT_DOUBLE_EQ(x.longitude, y.longitude) << i;
        }
    }
};

// ---- SEC INDEX ---------------------------------------------------------------------------------------

TEST_F(PlanPages, SecIndexCopiesDeletesAndActivatesTheSecondaryPlan) {
    LoadClean1();
    Function(0, 6);
    ASSERT_EQ(PageId(), 37);
    EXPECT_EQ(Title().substr(8, 9), "SEC INDEX");
    EXPECT_EQ(Data(0), "<-COPY ACTIVE      INIT>");
    EXPECT_EQ(DataColours(0), "cccccc cccccc      wwwww");
    EXPECT_EQ(Data(1).substr(0, 10), "<SEC F-PLN");
    EXPECT_EQ(DataColours(1).substr(0, 10), "wwww wwwww");
    EXPECT_EQ(Data(2), std::string(24, ' '));
    // Nothing to delete or activate yet.
    Key(3);
    Key(4);
    EXPECT_EQ(PageId(), 37);
    EXPECT_EQ(SecPlan().GetNumberOfWayPoints(), 0);

    Key(1);
    ExpectSamePlan(Plan(), SecPlan());
    EXPECT_STREQ(SecData().FromTo.Text, "EGLL/EHAM");
    EXPECT_EQ(SecData().HelpText, Data().HelpText);
    EXPECT_GE(SecPlan().GetWayPoint(0)->GetUniqueId(), CRouteManager::kFirstSecondaryId);

    // With its INIT entries the secondary plan is complete.
    SecData().CostIndex.Valid = 1;
    SecData().CruiseFlightLevelText.Valid = 1;
    SecData().Zfw.Valid = 1;
    Step(2);
    EXPECT_EQ(Data(0), "<-COPY ACTIVE           ");
    EXPECT_EQ(Data(1), "<SEC F-PLN         PERF>");
    EXPECT_EQ(Data(2).substr(0, 12), "<-DELETE SEC");
    EXPECT_EQ(Data(3).substr(0, 13), "*ACTIVATE SEC");
    EXPECT_EQ(DataColours(3).substr(0, 13), "aaaaaaaaa aaa");

    // The active plan changed, then the secondary one made active again.
    const int count = SecPlan().GetNumberOfWayPoints();
    Plan().ClearFlightPlan();
    Step();
    Key(4);
    EXPECT_EQ(Plan().GetNumberOfWayPoints(), count);
    ExpectSamePlan(SecPlan(), Plan());
    EXPECT_STREQ(Data().FromTo.Text, "EGLL/EHAM");
    EXPECT_EQ(Data().Zfw.Valid, 1);

    // Held down, a key acts once: 3L deletes and the page is back to its first lines.
    Keys(0).keyCode = 3;
    Step(3);
    Keys(0).keyCode = 0;
    Step(2);
    EXPECT_EQ(SecPlan().GetNumberOfWayPoints(), 0);
    EXPECT_EQ(SecData().Zfw.Valid, 0);
    EXPECT_EQ(Data(0), "<-COPY ACTIVE      INIT>");
    EXPECT_EQ(Plan().GetNumberOfWayPoints(), count);
}

TEST_F(PlanPages, SecIndexLeadsToTheSecondaryPages) {
    LoadClean1();
    struct Case {
        int key;
        int page;
    } cases[] = {{2, 78}, {7, 76}};
    for (const Case& c : cases) {
        Function(0, 6);
        Key(c.key);
        EXPECT_EQ(PageId(), c.page) << c.key;
    }
    // Complete: 2R goes to the secondary PERF page, 1R still to INIT.
    Function(0, 6);
    Key(1);
    SecData().CostIndex.Valid = SecData().CruiseFlightLevelText.Valid = SecData().Zfw.Valid = 1;
    for (const Case& c : {Case{8, 100}, Case{7, 76}}) {
        Function(0, 6);
        Key(c.key);
        EXPECT_EQ(PageId(), c.page) << c.key;
    }
}

}  // namespace
