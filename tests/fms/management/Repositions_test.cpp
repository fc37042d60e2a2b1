// The instructor's repositions along the active plan, the FMGS debug pages,
// the situation file name and the saved flight-plan sections read back
// through real files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "FmsFixture.h"
#include "NavGeogFcns.h"
#include "SettingsFileClass.h"
#include "TestSupport.h"

namespace {

namespace gb = GenericBlock;

class RepositionsTest : public fmsfixture::FmsTest {
protected:
    void SetUp() override {
        FmsTest::SetUp();
        StartFmc(true);
        BuildLine(8);
        for (int k = 0; k < Route().GetNumberOfWayPoints(); ++k) {
            CWayPoint* w = Route().GetWayPoint(k);
            w->SetPhase(3);
            w->SetFuelOnBoard(40000.0 - 1000.0 * k);
        }
        Data().ZeroFuelWeight = 170000.0;
        Phase(4);
    }
    // The T/D between W05 and W06, halfway unless told.
    void InsertTod(double fraction = 0.5) {
        const CWayPoint* a = Route().GetWayPoint(5);
        const double longitude = a->GetLongitude() + fraction * (Route().GetWayPoint(6)->GetLongitude() - a->GetLongitude());
        const CRouteManager::PseudoWayPointEntry e{6, 52.0, longitude, 10668.0, 90.0, 230.0};
        Route().InsertTopOfDescent(&e);
        Route().UpdateAllLegs();
        ASSERT_EQ(Route().GetTodSlot(), 6);
    }
    std::string Path(const char* name) { return "/tmp/fms_repos_" + std::to_string(getpid()) + "_" + name; }
    std::string DebugLine(int i) {
        char text[gb::kDebugLineSize + 1] = {};
        std::memcpy(text, Bytes() + gb::DebugLineOffset(i), gb::kDebugLineSize);
        return text;
    }
};

TEST_F(RepositionsTest, JumpToRefusesNamesOutsideTheCruiseAndTheFirstWaypoint) {
    const std::string before = std::to_string(Route().GetNumberOfWayPoints()) + Route().GetWayPoint(0)->GetIdent();
    EXPECT_FALSE(fmc_->JumpTo("NOWHERE"));
    Route().GetWayPoint(4)->SetPhase(4);
    EXPECT_FALSE(fmc_->JumpTo("W04")) << "a descent waypoint";
    EXPECT_FALSE(fmc_->JumpTo("W00")) << "no waypoint before the first";
    EXPECT_EQ(std::to_string(Route().GetNumberOfWayPoints()) + Route().GetWayPoint(0)->GetIdent(), before);
}

TEST_F(RepositionsTest, JumpToSequencesToTheWaypointBeforeAndTakesItsFuel) {
    ASSERT_TRUE(fmc_->JumpTo("W04"));
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "W03");
    EXPECT_STREQ(Route().GetWayPoint(1)->GetIdent(), "W04");
    EXPECT_DOUBLE_EQ(Data().FuelOnBoard, 37000.0);
    EXPECT_DOUBLE_EQ(Data().GrossWeight, 207000.0);
    EXPECT_DOUBLE_EQ(Data().ZeroFuelWeight, 170000.0);
    // Already there: nothing sequenced, the weights set again.
    Data().FuelOnBoard = 1.0;
    ASSERT_TRUE(fmc_->JumpTo("W04"));
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "W03");
    EXPECT_DOUBLE_EQ(Data().FuelOnBoard, 37000.0);
}

TEST_F(RepositionsTest, TopOfDescentRepositionLeavesTheWaypointBeforeAsFrom) {
    CDualFmc::RepositionData data{};
    EXPECT_FALSE(fmc_->HasTod());
    EXPECT_FALSE(fmc_->GetTodRepositionData(&data));
    EXPECT_FALSE(fmc_->JumpToTod());
    InsertTod();
    EXPECT_TRUE(fmc_->HasTod());
    ASSERT_TRUE(fmc_->GetTodRepositionData(&data));
    const CWayPoint* w5 = Route().GetWayPoint(5);
    EXPECT_DOUBLE_EQ(data.Altitude, w5->GetTgtAlt());
    EXPECT_DOUBLE_EQ(data.Course, w5->GetCourse());
    EXPECT_NEAR(data.Latitude, 52.0, 0.05);
    // Half the leg from W05 to the T/D on, along its course: 0.05 degrees
    // east of W05, short of the T/D (whatever the length of W05's own leg).
    EXPECT_NEAR(data.Longitude, w5->GetLongitude() + 0.05, 1e-3);
    ASSERT_TRUE(fmc_->JumpToTod());
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "W05");
    // The aircraft stands on the leg the jump leaves, between its FROM and
    // its TO, wherever the T/D lies on W05's leg.
    EXPECT_GT(data.Longitude, Route().GetWayPoint(0)->GetLongitude());
    EXPECT_LT(data.Longitude, Route().GetWayPoint(1)->GetLongitude());
    EXPECT_EQ(Route().GetWayPoint(1)->GetType(), 13);
    EXPECT_DOUBLE_EQ(Data().GrossWeight, 35000.0 + 170000.0);
    EXPECT_DOUBLE_EQ(fmc_->GetBlockFuel(), 35000.0);
}

TEST_F(RepositionsTest, TopOfDescentRepositionStandsShortOfTheTopOfDescent) {
    // The T/D 0.74 NM past W05: half way there would be within the distance
    // at which the plan sequences the T/D. The aircraft stands a mile and a
    // half short of it on the same line, before W05, with W05 still FROM.
    InsertTod(0.1);
    CDualFmc::RepositionData data{};
    ASSERT_TRUE(fmc_->GetTodRepositionData(&data));
    const LonLat at{data.Longitude, data.Latitude};
    const LonLat tod = Route().GetWayPoint(6)->GetPosition();
    EXPECT_NEAR(GetGreatCircleDistance(&at, &tod), 1.5 * 1852.0, 10.0);
    EXPECT_LT(data.Longitude, Route().GetWayPoint(5)->GetLongitude());
    EXPECT_NEAR(data.Latitude, 52.0, 1e-3) << "on the line of the leg to the T/D";
    ASSERT_TRUE(fmc_->JumpToTod());
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "W05");
    EXPECT_EQ(Route().GetWayPoint(1)->GetType(), 13);
}

// W05 sequenced, the aircraft a quarter of the way to the T/D, which is now
// the TO waypoint: still ahead, so offered; the jump sequences nothing and
// the point is half the leg from W05 on, as before W05 was sequenced (the
// TO waypoint's leg distance runs from the aircraft, and half of it from
// W05 put the point short of there).
TEST_F(RepositionsTest, ATopOfDescentThatIsTheToWaypointIsStillOffered) {
    InsertTod();
    for (int k = 0; k < 5; ++k) Route().ConsumeWaypoint();
    ASSERT_STREQ(Route().GetWayPoint(0)->GetIdent(), "W05");
    ASSERT_EQ(Route().GetTodSlot(), 1);
    const double w5 = Route().GetWayPoint(0)->GetLongitude();
    Place({w5 + 0.025, 52.0});
    Data().FmsInput.latitude = 52.0;
    Data().FmsInput.longitude = w5 + 0.025;
    Route().UpdateAllLegs();
    EXPECT_TRUE(fmc_->HasTod());
    CDualFmc::RepositionData data{};
    ASSERT_TRUE(fmc_->GetTodRepositionData(&data));
    EXPECT_NEAR(data.Longitude, w5 + 0.05, 1e-3);
    ASSERT_TRUE(fmc_->JumpToTod());
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "W05");
    EXPECT_EQ(Route().GetWayPoint(1)->GetType(), 13);
    EXPECT_DOUBLE_EQ(fmc_->GetBlockFuel(), 35000.0) << "the fuel predicted at W05";
}

TEST_F(RepositionsTest, DebugPagesWrapAndTheEmptyPagesReturnToTheFirst) {
    SetField<std::int16_t>(block_, gb::kDebugSelectedPage, 27);
    struct Case {
        std::int16_t asked;
        const char* heading;
        std::int16_t after;
    } cases[] = {{15, "       FMGS 0 ", 0}, {-1, "       FMGS 14 ", 0}, {9, "       FMGS 9 ", 9}, {13, "       FMGS 13 ", 0}};
    for (const Case& c : cases) {
        SetField<std::int16_t>(block_, gb::kDebugSelectedSubPage, c.asked);
        Steps(1);
        EXPECT_EQ(DebugLine(0), c.heading) << c.asked;
        EXPECT_EQ(GetField<std::int16_t>(block_, gb::kDebugSelectedSubPage), c.after) << c.asked;
        EXPECT_EQ(GetField<std::int16_t>(block_, gb::kDebugSubPageCount), 14);
    }
    SetField<std::int16_t>(block_, gb::kDebugSelectedSubPage, 9);
    Steps(1);
    EXPECT_EQ(DebugLine(4), "STATE ...BEGIN");
}

TEST_F(RepositionsTest, FileNameNamesThePlanThePhaseAndTheToWaypoint) {
    CopyText(Data().Origin, "EGLL", sizeof Data().Origin);
    CopyText(Data().Destination, "EHAM", sizeof Data().Destination);
    Phase(1);
    char name[512];
    fmc_->MakeRouteFileName(name, sizeof name);
    EXPECT_EQ(std::string(name), "EGLL_EHAM_PREFLT_W01_" + std::to_string(fmc_->GetFrameCounter()) + ".ktf");
    Route().GetWayPoint(1)->SetName("27/R");
    fmc_->MakeRouteFileName(name, sizeof name);
    EXPECT_EQ(std::string(name).substr(0, 22), "EGLL_EHAM_PREFLT_27OR_");
    EXPECT_STREQ(Route().GetWayPoint(1)->GetIdent(), "27/R");
    // A computed point in the TO slot: the file is named after the fix behind it.
    const CWayPoint* w1 = Route().GetWayPoint(1);
    const CRouteManager::PseudoWayPointEntry e{1, w1->GetLatitude(), w1->GetLongitude() - 0.01, 3000.0, 90.0, 130.0};
    Route().InsertTopOfDescent(&e);
    ASSERT_STREQ(Route().GetWayPoint(1)->GetIdent(), "(T/D)");
    fmc_->MakeRouteFileName(name, sizeof name);
    EXPECT_EQ(std::string(name).substr(0, 22), "EGLL_EHAM_PREFLT_27OR_");
    Route().ClearFlightPlan();
    Phase(4);
    fmc_->MakeRouteFileName(name, 20);
    EXPECT_EQ(std::string(name), ("EGLL_EHAM_CRZ_X_" + std::to_string(fmc_->GetFrameCounter()) + ".ktf").substr(0, 19));
}

TEST_F(RepositionsTest, SavedSectionsComeBackEachKeyInItsField) {
    Data().GaEoAccAlt = 900.0;
    Data().GaThrRedAlt = 600.0;
    Data().GaAccAlt = 750.0;
    const std::string path = Path("plans.ktf");
    {
        SettingsFileClass out(path.c_str(), SettingsFileClass::kWrite);
        ASSERT_TRUE(fmc_->StoreFlightPlans(&out));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("GA_EOACC = 900.000000\nGA_THRRED = 600.000000\nGA_ACCALT = 750.000000\n"), std::string::npos);

    // A second flight-management object of a new session reads them.
    CDualFmc loaded(block_, 0);
    loaded.Mcdu(0).SetPageId(5);
    loaded.RestoreFlightPlans(path.c_str());
    const FmcSharedData& d = loaded.Active().data;
    EXPECT_DOUBLE_EQ(d.GaEoAccAlt, 900.0);
    EXPECT_DOUBLE_EQ(d.GaThrRedAlt, 600.0);
    EXPECT_DOUBLE_EQ(d.GaAccAlt, 750.0);
    ASSERT_GE(loaded.Active().route.GetNumberOfWayPoints(), 8);
    EXPECT_STREQ(loaded.Active().route.GetWayPoint(3)->GetIdent(), "W03");
    EXPECT_EQ(loaded.Mcdu(0).GetPageId(), 26);
    EXPECT_EQ(loaded.Mcdu(1).GetPageId(), 26);
    std::remove(path.c_str());
}

// The saved sections of the test line, byte for byte: blanks, tabs, the
// order of the keys and the waypoint lines as a situation file holds them.
TEST_F(RepositionsTest, SavedSectionsMatchTheGoldenText) {
    CopyText(Data().Origin, "EGLL", sizeof Data().Origin);
    CopyText(Data().Destination, "EHAM", sizeof Data().Destination);
    Data().GaEoAccAlt = 900.0;
    Data().GaThrRedAlt = 600.0;
    Data().GaAccAlt = 750.0;
    const std::string path = Path("golden.ktf");
    {
        SettingsFileClass out(path.c_str(), SettingsFileClass::kWrite);
        ASSERT_TRUE(fmc_->StoreFlightPlans(&out));
    }
    const std::string saved = testsupport::ReadFile(path);
    std::remove(path.c_str());
    const std::string golden = testsupport::SourceDir() + "/tests/fms/management/golden/flight-plan-sections.txt";
    EXPECT_EQ(saved, testsupport::ReadFile(golden)) << "against " << golden;
}

TEST_F(RepositionsTest, AFileWithNeitherSectionChangesNothing) {
    const std::string path = Path("other.ktf");
    {
        std::ofstream out(path);
        out << "[FCU_DATA]\nALT = 100\n";
    }
    fmc_->Mcdu(0).SetPageId(5);
    const int count = Route().GetNumberOfWayPoints();
    fmc_->RestoreFlightPlans(path.c_str());
    fmc_->RestoreFlightPlans("/nonexistent/plans.ktf");
    EXPECT_EQ(Route().GetNumberOfWayPoints(), count);
    EXPECT_DOUBLE_EQ(Data().ZeroFuelWeight, 170000.0);
    EXPECT_EQ(fmc_->Mcdu(0).GetPageId(), 5);
    std::remove(path.c_str());
}

}  // namespace
