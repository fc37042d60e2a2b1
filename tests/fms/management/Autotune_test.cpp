// The FMGS interface model's radio autotuning over the sample navaids: the
// boxes around the IRS position, the search rotation, the hold of a found
// navaid and the manual selections the crew makes.
#include <gtest/gtest.h>

#include <cmath>

#include "CNavAidManager.h"
#include "FmsFixture.h"
#include "KTP0001_02_Fms.h"

namespace {

using fmsfixture::BusWriter;
using fmsfixture::kDt;

class AutotuneTest : public fmsfixture::FmsTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(CNavAidManager().ReadDataBase(NAVDATA_SAMPLE_DIR)); }
    void SetUp() override {
        FmsTest::SetUp();
        fms_ = std::make_unique<KTP0001_02_Fms>(block_);
        bus1_ = std::make_unique<BusWriter>(block_, 1);
    }
    // IRS 1 at a position.
    void At(double latitude, double longitude) {
        bus1_->Double(17, 4, 0, latitude);
        bus1_->Double(18, 4, 0, longitude);
        bus1_->Bit(30, 4, 0, 3, true);
    }
    // Runs until the rotation is back at the given step (the next run).
    void RunTo(int step) {
        while (fms_->GetRotationCount() != step) fms_->Update(kDt);
    }
    // The first VOR of the table strictly inside the box, by table order.
    static int FirstVorIn(const SearchBox& box) {
        CNavAidManager table;
        NavAid n;
        for (int i = 1; i < table.GetNumberOfNavAids(); ++i)
            if (table.GetNavAid(i, &n) && n.type == NavAid::kVor && box.Contains(n.latitude, n.longitude))
                return n.index;
        return -1;
    }
    const RadioTuningRecord& Tuning(int side) { return Output().tuning[side]; }

    std::unique_ptr<KTP0001_02_Fms> fms_;
    std::unique_ptr<BusWriter> bus1_;
};

TEST_F(AutotuneTest, RadioOneTunesTheFirstVorOfTheNorthEastBoxAtHeathrow) {
    At(51.471218, -0.460978);
    RunTo(0);
    fms_->Update(kDt);  // step 0: the boxes
    fms_->Update(kDt);  // step 1: the north-east box
    const SearchBox ne{51.471218 + 1.5, 51.471218 + 0.05, -0.460978 + 0.05, -0.460978 + 1.5};
    const int expected = FirstVorIn(ne);
    ASSERT_GT(expected, 0) << "the sample has VORs north-east of Heathrow";
    EXPECT_EQ(fms_->GetTunedIndex(0), expected);
    EXPECT_EQ(Tuning(0).vorStation, expected);
    EXPECT_EQ(Tuning(0).adfStation, -1);
    EXPECT_EQ(Tuning(0).tuningFlag, 0);
    fms_->Update(kDt);
    EXPECT_EQ(Input().autotuned1, expected) << "the input block carries it from the next fill";
    NavAid vor{};
    ASSERT_TRUE(CNavAidManager().GetNavAid(expected, &vor));
    EXPECT_GT(vor.latitude, 51.471218 + 0.05);
}

TEST_F(AutotuneTest, AVorWithinTheInnerBandOfTheAircraftIsNeverTaken) {
    // The aircraft 0.03 degree south of a VOR and half a degree west of it.
    CNavAidManager table;
    NavAid vor{};
    int index = 0;
    for (int i = 1; i < table.GetNumberOfNavAids() && !index; ++i)
        if (table.GetNavAid(i, &vor) && vor.type == NavAid::kVor && std::fabs(vor.latitude) < 60.0) index = vor.index;
    ASSERT_GT(index, 0);
    At(vor.latitude - 0.03, vor.longitude - 0.5);
    for (int run = 0; run < 3 * KTP0001_02_Fms::kRotation; ++run) {
        fms_->Update(kDt);
        EXPECT_NE(fms_->GetTunedIndex(0), index) << run;
        EXPECT_NE(fms_->GetTunedIndex(1), index) << run;
    }
}

TEST_F(AutotuneTest, AFoundNavaidFallsToNoneTwentyRunsAfterItsBoxEmpties) {
    At(51.471218, -0.460978);
    RunTo(0);
    fms_->Update(kDt);
    fms_->Update(kDt);
    ASSERT_NE(fms_->GetTunedIndex(0), -1);
    // Over the South Atlantic: nothing in any box.
    At(-40.0, -30.0);
    RunTo(0);
    fms_->Update(kDt);  // step 0 around the new position
    int kept = 0;
    for (int run = 0; run < 40; ++run) {
        fms_->Update(kDt);
        if (fms_->GetTunedIndex(0) != -1) ++kept;
    }
    EXPECT_EQ(kept, KTP0001_02_Fms::kTuneHold);
    EXPECT_EQ(Tuning(0).vorStation, -1);
}

TEST_F(AutotuneTest, AManualSelectionPassesItsIndexesAndTheRadioFlagKeepsTheRecord) {
    At(51.471218, -0.460978);
    Target().manualTune[0] = 1;
    Target().vorIndex[0] = 42;
    Target().adfIndex[0] = -7;
    Target().ilsIndex = 1234;
    Target().manualIlsFrequency = 109.5;
    Target().ilsByFrequency = 1;
    for (int run = 0; run < 2 * KTP0001_02_Fms::kRotation; ++run) fms_->Update(kDt);
    EXPECT_EQ(Tuning(0).tuningFlag, 1);
    EXPECT_EQ(Tuning(0).vorStation, 42);
    EXPECT_EQ(Tuning(0).adfStation, -7);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Tuning(side).ilsSelection, 1234);
        EXPECT_EQ(Tuning(side).manualIlsFrequency, 109.5);
        EXPECT_EQ(Tuning(side).manualIlsEntry, 1);
    }
    // Side 2 autotunes; with its radio flag set its record is left alone.
    EXPECT_EQ(Tuning(1).tuningFlag, 0);
    Bytes()[52669] = 1;
    Output().tuning[1].vorStation = 99;
    for (int run = 0; run < KTP0001_02_Fms::kRotation; ++run) fms_->Update(kDt);
    EXPECT_EQ(Tuning(1).vorStation, 99);
}

TEST_F(AutotuneTest, BoxesStopAtThePolesAndTheDateLine) {
    struct Case {
        double latitude, longitude;
    } cases[] = {{89.5, 179.2}, {-89.5, -179.2}, {0.0, 179.99}, {10.0, -179.99}};
    for (const Case& c : cases) {
        At(c.latitude, c.longitude);
        RunTo(0);
        fms_->Update(kDt);
        for (int box = 0; box < KTP0001_02_Fms::kBoxCount; ++box) {
            const SearchBox& b = fms_->GetSearchBox(box);
            EXPECT_LE(b.north, 89.999);
            EXPECT_GE(b.south, -89.999);
            EXPECT_LE(b.east, 179.999);
            EXPECT_GE(b.west, -179.999);
        }
        // The box on the date-line side keeps its extent toward the line.
        const SearchBox& east = fms_->GetSearchBox(KTP0001_02_Fms::kNorthEast);
        const SearchBox& west = fms_->GetSearchBox(KTP0001_02_Fms::kNorthWest);
        if (c.longitude > 0.0) EXPECT_EQ(east.east, 179.999) << c.longitude;
        else EXPECT_EQ(west.west, -179.999) << c.longitude;
        EXPECT_GE(east.east, east.west);
        EXPECT_GE(west.east, west.west);
    }
}

}  // namespace
