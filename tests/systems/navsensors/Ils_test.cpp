// The ILS receivers of the navigation radio system on approaches to London
// Heathrow 27L (ILL 109.50) of the sample database, and the offset ILS table.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "FmsNavigationArea.h"
#include "NavRadioArea.h"
#include "NavSensorRig.h"
#include "RadioManagementPanelArea.h"
#include "RadioTuningArea.h"
#include "SampleNavData.h"
#include "TerrainOut.h"

namespace {

using namespace sample_nav;
constexpr double kDeg = 0.017453292519943295;

class IlsTest : public NavSensorTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Load()); }
    void SetUp() override {
        NavSensorTest::SetUp();
        RunwayManager runways;
        rwy27L_ = runways.FindRunway("EGLL27L");
        rwy09R_ = runways.FindRunway("EGLL09R");
        ASSERT_GT(rwy27L_, 0);
        ASSERT_GT(rwy09R_, 0);
        ASSERT_TRUE(runways.GetRunwayRecord(rwy27L_, &r27L_));
        ASSERT_TRUE(runways.GetRunwayRecord(rwy09R_, &r09R_));
        Set<double>(48496, -3.0);
        NearbyAirport(AirportManager().FindAirportIndex("EGLL"), 10000.0);
        SelectIlsCourse(273);  // 270 true
        threshold_ = {r27L_.longitude, r27L_.latitude};
        const LonLat far{r09R_.longitude, r09R_.latitude};
        outbound_ = CourseDeg(far, threshold_);  // along the centre line, away from the runway
        heading_ = CourseDeg(threshold_, far);
        // The glide-slope antenna: 220 m down the runway, 150 m to its right.
        antenna_ = From(From(threshold_, heading_, 220.0), Normalise360(heading_ + 90.0), 150.0);
    }
    void NearbyAirport(int index, double distance) {
        TerrainOutputArea* t = GenericBlock::AreaAt<TerrainOutputArea>(block_);
        for (TerrainAirportEntry& e : t->airports) e = {-1, {}, 1000000.0, 0.0};
        t->airports[0].index = index;
        t->airports[0].distance = distance;
    }
    void SelectIlsCourse(std::uint32_t magnetic) {
        GenericBlock::AreaAt<FmsNavigationArea>(block_)->selectedIlsCourse = magnetic;
    }
    // Both ILS receivers alike (the area shows ILS 2 while it is powered).
    void SelectIls(std::int32_t selection) {
        for (int side = 0; side < 2; ++side) {
            Tuning(side).manualIlsEntry = 0;
            Tuning(side).ilsSelection = selection;
        }
    }
    void EnterIlsFrequency(double mhz) {
        for (int side = 0; side < 2; ++side) {
            Tuning(side).manualIlsEntry = 1;
            Tuning(side).manualIlsFrequency = mhz;
        }
    }
    // On the extended centre line, d metres out, height metres above the glide path.
    void OnApproach(double d, double height = 0.0) {
        const LonLat p = From(threshold_, outbound_, d);
        const double toAntenna = GetGreatCircleDistance(&p, &antenna_);
        Place(p.latitude, p.longitude, r27L_.elevation + 4.572 + toAntenna * std::tan(3.0 * kDeg) + height);
    }
    void Updates(int n) {
        for (int i = 0; i < 4 * n; ++i) Rig().Step();
    }

    int rwy27L_ = -1, rwy09R_ = -1;
    RunwayRecord r27L_{}, r09R_{};
    LonLat threshold_{}, antenna_{};
    double outbound_ = 0.0, heading_ = 0.0;
};

TEST_F(IlsTest, ApproachOnThePathGivesZeroDeviationsAndTheMarkersInTheirPlaces) {
    SelectIls(rwy27L_);
    double d = 20000.0;
    OnApproach(d);
    Updates(60);  // the bearing has settled
    bool outerSeen = false, middleSeen = false;
    double worstGlideSlope = 0.0, worstLocaliser = 0.0;
    for (; d > 1000.0; d -= 70.0 / 60.0) {
        OnApproach(d);
        Rig().Step();
        const IlsAreaRecord& ils = Area().ils;
        ASSERT_EQ(ils.valid, 1) << d;
        worstGlideSlope = std::max(worstGlideSlope, std::fabs(double{ils.glideSlopeDeviation}));
        // Within 10 km of the localiser antenna its course is the runway's.
        if (D(NavRadioArea::kLocaliserDistance) < 10000.0) worstLocaliser = std::max(worstLocaliser, std::fabs(double{ils.localiserDeviation}));
        const double toThreshold = Rig().radios.GetReceiver(2).GetRunwayDistance();
        if (Area().outerMarker) {
            outerSeen = true;
            EXPECT_TRUE(toThreshold >= 7000.0 && toThreshold < 8000.0) << toThreshold;
        }
        if (Area().middleMarker) {
            middleSeen = true;
            EXPECT_TRUE(toThreshold >= 1600.0 && toThreshold < 1900.0) << toThreshold;
        }
    }
    EXPECT_LT(worstGlideSlope, 0.01);
    EXPECT_LT(worstLocaliser, 0.01);
    EXPECT_TRUE(outerSeen && middleSeen);
    EXPECT_STREQ(Area().ils.ident, "ILL");
    EXPECT_NEAR(Area().ils.frequency, 109.50f, 1e-4);
    EXPECT_EQ(Area().ils.stationIndex, rwy27L_);
    EXPECT_FLOAT_EQ(Area().ilsRunwayElevation, 25.3f);

    // 100 ft high reads positive; flying away lights no marker.
    OnApproach(8000.0, 100.0 * 0.3048);
    Updates(2);
    EXPECT_NEAR(Area().ils.glideSlopeDeviation, 100.0 * 0.3048 / 8000.0 / kDeg * std::pow(std::cos(3.0 * kDeg), 2), 0.01);
    for (d = 1000.0; d < 9000.0; d += 70.0 / 60.0) {
        OnApproach(d);
        Rig().Step();
        ASSERT_FALSE(Area().outerMarker || Area().middleMarker) << d;
    }
}

TEST_F(IlsTest, ItsFrequencyFindsTheRunwayEndThatFacesTheSelectedCourse) {
    OnApproach(10000.0);
    struct Case {
        const char* what;
        bool backup;
        std::int32_t course;
        bool expect27L;
    } cases[] = {
        {"by hand, course 273", false, 273, true},
        {"by hand, course 093", false, 93, false},
        {"back-up, course 273", true, 273, true},
        {"back-up, course 093", true, 93, false},
    };
    for (const Case& c : cases) {
        EnterIlsFrequency(109.50);
        SelectIlsCourse(c.course);
        RadioManagementPanelRecord& panel = Panels().side[0];
        panel.backupActive = c.backup;
        panel.navigationKey = RadioManagementPanelArea::kIlsKey;
        panel.ilsFrequency = 10950;
        panel.ilsCourse = c.course;
        Panels().SetBackupSelected(0, c.backup);
        Updates(3);
        EXPECT_EQ(Area().ils.stationIndex, c.expect27L ? rwy27L_ : rwy09R_) << c.what;
        EXPECT_STREQ(Area().ils.ident, c.backup ? "" : (c.expect27L ? "ILL" : "IBB")) << c.what;
        if (c.backup) {
            EXPECT_EQ(Area().ils.distanceNm, 0) << c.what;
        }
        EXPECT_EQ(Rig().radios.GetReceiver(5).GetStationIndex(), Area().ils.stationIndex) << c.what;
    }
}

TEST_F(IlsTest, LocaliserCourseIsTheRunwayHeadingCloseInAndTheSelectedCourseFarOut) {
    SelectIls(rwy27L_);
    struct Case {
        double distance;  // from the threshold
        double runwayWeight;  // 1 runway heading, 0 selected course; < 0: from the distance
    } cases[] = {{5000.0, 1.0}, {60000.0, 0.0}, {26000.0, -1.0}};
    for (const Case& c : cases) {
        OnApproach(c.distance);
        Updates(2);
        const double runway = Rig().radios.GetReceiver(2).GetRunwayHeading();
        double weight = c.runwayWeight;
        if (weight < 0.0) weight = 1.0 - std::clamp(0.000025 * D(NavRadioArea::kLocaliserDistance) - 0.25, 0.0, 1.0);
        EXPECT_NEAR(Rig().radios.GetLocaliserCourse(0), 270.0 + weight * (runway - 270.0), 1e-9) << c.distance;
    }
    EXPECT_NEAR(Rig().radios.GetReceiver(2).GetRunwayHeading(), heading_, 1e-9);
}

TEST_F(IlsTest, InterceptPointMeetsTheLocaliserThirtyKilometresOutBelowTheGlideSlope) {
    IlsInterceptPosition p{};
    EXPECT_FALSE(Rig().radios.GetIlsInterceptPosition(&p)) << "no ILS yet";
    SelectIls(rwy27L_);
    OnApproach(10000.0);
    Updates(2);
    ASSERT_TRUE(Rig().radios.GetIlsInterceptPosition(&p));
    EXPECT_NEAR(p.heading, Normalise360(heading_ + 20.0), 1e-9);
    // 5 NM before the localiser on the 20 degree intercept heading, which
    // meets the localiser 30 km from the threshold.
    const LonLat meet = From(threshold_, Normalise360(heading_ - 180.0), 30000.0);
    const LonLat expected = From(meet, Normalise360(heading_ + 20.0 - 180.0), 9260.0);
    const LonLat got{p.longitude, p.latitude};
    EXPECT_LT(GetGreatCircleDistance(&got, &expected), 1.0);
    const LonLat ahead = From(got, p.heading, 9260.0);
    EXPECT_LT(GetGreatCircleDistance(&ahead, &meet), 50.0);
    // 25.3 m + 1,219.2 m is 4,083 ft: 4,000 ft, below the 3 degree glide
    // slope where the localiser is met (5,160 ft above the threshold there).
    // Kept so that it comes back whole in feet (4000, not 3999.99, for the FCU).
    EXPECT_NEAR(p.altitude, 4000.0 * 0.3048000000012192, 1e-9);
    EXPECT_GE(p.altitude * 3.280839895, 4000.0);
    EXPECT_LT(p.altitude - 25.3, 30000.0 * std::tan(3.0 * 0.017453292519943295) - 300.0);
}

TEST_F(IlsTest, SelectionsWithoutARunwayOrEntryAreNoIls) {
    OnApproach(10000.0);
    const std::int32_t noRecord = RunwayManager().GetNumberOfRunways();
    for (std::int32_t selection : {noRecord, RunwayManager::kTableSlots - 1, 0, -3, 100004, 200000, INT_MAX,
                                   INT_MIN}) {
        SelectIls(rwy27L_);
        Updates(2);
        ASSERT_EQ(Area().ils.valid, 1);
        SelectIls(selection);
        Updates(2);
        EXPECT_EQ(Area().ils.valid, 0) << selection;
        EXPECT_FALSE(Rig().radios.IsIlsValid()) << selection;
        EXPECT_FALSE(Rig().radios.GetReceiver(2).IsIlsValid()) << "the receiver itself, " << selection;
        EXPECT_FLOAT_EQ(Area().ilsRunwayElevation, -1.0f) << selection;
        IlsInterceptPosition p{};
        EXPECT_FALSE(Rig().radios.GetIlsInterceptPosition(&p)) << selection;
    }
}

TEST_F(IlsTest, OffsetIlsFoundByFrequencyGivesWayToTheNextSelection) {
    // Near Innsbruck, no airport of the list with 109.70: the offset table answers.
    NearbyAirport(-1, 1000000.0);
    Place(47.29, 11.50, 2000.0);
    EnterIlsFrequency(109.70);
    Updates(3);
    EXPECT_EQ(Area().ils.stationIndex, 100003);
    EXPECT_STREQ(Area().ils.ident, "IOEJ");
    EXPECT_EQ(Area().ils.valid, 1);
    // A runway of the table selected next is received, not the offset entry.
    SelectIls(rwy27L_);
    NearbyAirport(AirportManager().FindAirportIndex("EGLL"), 10000.0);
    OnApproach(10000.0);
    Updates(3);
    EXPECT_EQ(Rig().radios.GetReceiver(2).GetOffsetIlsCode(), rwy27L_);
    EXPECT_STREQ(Area().ils.ident, "ILL");
    EXPECT_EQ(Area().ils.valid, 1);
}

}  // namespace
