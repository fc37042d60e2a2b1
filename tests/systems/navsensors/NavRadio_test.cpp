// The VOR/DME and ADF receivers of the navigation radio system, with real
// navaids of the sample database, stepped every fourth step with 4 dt.
#include <gtest/gtest.h>

#include <cmath>

#include "EfisControlPanelArea.h"
#include "FmsNavigationArea.h"
#include "NavRadioArea.h"
#include "NavSensorRig.h"
#include "RadioManagementPanelArea.h"
#include "RadioTuningArea.h"
#include "SampleNavData.h"

namespace {

using namespace sample_nav;
// The rig runs the radios on one step in four, and its cycle of 16 steps is a multiple of four, so
// this many steps hold exactly one radio update wherever they begin.
constexpr int kRadioUpdate = 4;  // steps

// Fixture that looks up the London VOR once per test and offers short ways to place the aircraft,
// run the radios and set the selectors. The rig is built at its first use, so a test may write to
// the block before any system exists.
class NavRadioTest : public NavSensorTest {
protected:
    // The sample database is loaded once for the whole suite; the station lookup in SetUp depends
    // on it.
    static void SetUpTestSuite() { ASSERT_TRUE(Load()); }
    void SetUp() override {
        // The base class has to go first: the variation below is written into the block it
        // prepares.
        NavSensorTest::SetUp();
        lon_ = NavaidIndex("LON", NavAid::kVor);
        // Index 0 stands for no station, so a found one is above it.
        ASSERT_GT(lon_, 0);
        station_ = Navaid(lon_);
        // In hundredths of a megahertz: 113.60 MHz.
        ASSERT_EQ(station_.frequency, 11360);
        // West is negative, so a true bearing of 000 reads 003 magnetic.
        Set<double>(48496, -3.0);  // magnetic variation near London
    }
    // Moves the aircraft at once and sets no velocity; Place takes latitude first, unlike LonLat.
    void Fly(const LonLat& p, double altitude = 3000.0) { Place(p.latitude, p.longitude, altitude); }
    // Radio updates of the system (four steps each).
    void Updates(int n) {
        for (int i = 0; i < n * kRadioUpdate; ++i) Rig().Step();
    }
    void PointerSelector(int side, int pointer, bool adf, bool vor) {
        // Each pointer has two separate flags, ADF at 0 and VOR at 1, so both or neither can be
        // set.
        EfisControlPanelArea* efis = GenericBlock::AreaAt<EfisControlPanelArea>(block_);
        efis->side[side].pointer[pointer][0] = adf;
        efis->side[side].pointer[pointer][1] = vor;
    }
    void SelectVorCourse(int side, std::uint16_t magnetic) {
        GenericBlock::AreaAt<FmsNavigationArea>(block_)->selectedVorCourse[side] = magnetic;
    }

    int lon_ = -1;
    NavAid station_{};
};

TEST_F(NavRadioTest, LondonVorTunedByIndexOrByFrequencyGivesDistanceAndBearing) {
    const LonLat aircraft = From(Position(station_), 45.0, 20.0 * kMetresPerNm);
    struct Case {
        const char* what;
        bool backup;
    } cases[] = {{"by the flight management's index", false}, {"by the back-up panel's frequency", true}};
    for (const Case& c : cases) {
        // Dropping the rig makes the next use build new receivers, so the second case cannot pass
        // on what the first one received. The block keeps its contents, which is why each case
        // writes both tuning sources and sets the unused one to 0.
        rig_.reset();
        Fly(aircraft);
        Tuning(0).vorStation = c.backup ? 0 : lon_;
        Panels().side[0].vorFrequency = c.backup ? 11360 : 0;
        Panels().SetBackupSelected(0, c.backup);
        PointerSelector(0, 0, false, true);
        // 500 updates of 4/60 s are about 33 s of simulated time.
        Updates(500);  // the wander of a new station has decayed
        NavRadio& vor = Rig().radios.GetReceiver(0);
        const LonLat here{aircraft.longitude, aircraft.latitude};
        const LonLat there = Position(station_);
        EXPECT_EQ(vor.GetStationIndex(), lon_) << c.what;
        // Distance over the ground in metres, not slant range: at 20 NM, a height of 3000 m would
        // add about 120 m, far beyond the tolerance.
        EXPECT_NEAR(vor.GetDmeDistance(), GetGreatCircleDistance(&here, &there), 1.0) << c.what;
        EXPECT_NEAR(vor.GetBearing(), CourseDeg(here, there), 0.05) << c.what;
        EXPECT_DOUBLE_EQ(vor.GetWander(), 0.0);
        const ReceiverStatusRecord& status = Area().vorStatus[0];
        EXPECT_NEAR(status.distance, vor.GetDmeDistance(), 1e-9);
        EXPECT_EQ(status.inRange, 1);
        EXPECT_EQ(status.bearingValid, 1);
        EXPECT_STREQ(status.ident, "LON");
        const NavPointerRecord& pointer = Area().pointer[0][0];
        EXPECT_EQ(Area().pointerMode[0][0], NavRadioArea::kVor);
        EXPECT_EQ(pointer.valid, 1);
        // Hundredths of a nautical mile despite the name: 20 NM reads 2000.
        EXPECT_NEAR(pointer.distanceNm, 2000, 1) << c.what;
        EXPECT_NEAR(pointer.frequency, 113.60f, 1e-4);
        EXPECT_EQ(Area().vor[0].inRange, 1);
    }
}

TEST_F(NavRadioTest, InRangeOneMileInsideTheTableRangeAndNotOneMileOutside) {
    Tuning(0).vorStation = lon_;
    const double range = Navaid(lon_).range;
    // Inside comes first and the rig is kept, so the second pass also shows that a receiver
    // already in range drops the station.
    for (double miles : {range - 1.0, range + 1.0}) {
        Fly(From(Position(station_), 300.0, miles * kMetresPerNm));
        Updates(2);
        EXPECT_EQ(Rig().radios.GetReceiver(0).IsInRange(), miles < range) << miles << " NM, range " << range;
        EXPECT_EQ(Area().vor[0].inRange, miles < range ? 1 : 0);
    }
}

// Flying across the radials where the bearing to the station passes north
// and south: it moves on the short way round, never back through the rest.
TEST_F(NavRadioTest, BearingAcrossNorthOrSouthNeverSwingsRound) {
    Tuning(0).vorStation = lon_;
    for (double side : {180.0, 0.0}) {  // south of the station (bearing through north), then north of it
        rig_.reset();
        const LonLat abeam = From(Position(station_), side, 5000.0);
        LonLat p = From(abeam, 270.0, 3000.0);
        Fly(p);
        // The wander has to be gone before the bearings are compared, or its decay would be
        // measured as movement of the pointer.
        Updates(500);
        double previous = Rig().radios.GetReceiver(0).GetBearing(), worst = 0.0;
        for (int i = 0; i < 400; ++i) {
            // Each update moves the aircraft 16.7 m, which at 5000 m turns the true bearing by
            // less than 0.2 degree; the limit of 5 is thus passed only by a jump. The 400 updates
            // lead from 3 km west of the station's meridian to about 3.7 km east of it.
            p = From(p, 90.0, 4.0 / 60.0 * 250.0);  // 250 m/s east, 6.7 km
            Fly(p);
            Updates(1);
            const double bearing = Rig().radios.GetReceiver(0).GetBearing();
            // The signed difference takes the short way, so 359.9 followed by 0.1 counts as 0.2.
            worst = std::max(worst, std::fabs(GetSignedAngleDifference(bearing, previous)));
            previous = bearing;
            EXPECT_GE(bearing, 0.0);
            EXPECT_LT(bearing, 360.0);
        }
        EXPECT_LT(worst, 5.0) << "side " << side;
        const LonLat here = p;
        const LonLat there = Position(station_);
        EXPECT_NEAR(GetSignedAngleDifference(Rig().radios.GetReceiver(0).GetBearing(), CourseDeg(here, there)), 0.0,
                    1.0);
    }
}

// Variation 3 degrees west: the station due north reads 003 magnetic.
TEST_F(NavRadioTest, ToFromAndDeviationAreTakenAgainstTheMagneticCourse) {
    Tuning(0).vorStation = lon_;
    Fly(From(Position(station_), 180.0, 20000.0));
    struct Case {
        std::uint16_t course;
        bool to;
        double deviation;
    } cases[] = {{3, true, 0.0}, {183, false, 0.0}, {13, true, 10.0}, {353, true, -10.0}, {83, true, 80.0},
                 {103, false, 80.0}};
    // With the station on 003 magnetic, course 13 gives to and 10. Course 103 is 100 degrees off,
    // past a right angle, so the flag turns to from and the deviation is taken to the other end of
    // the course line, 80.
    for (const Case& c : cases) {
        SelectVorCourse(0, c.course);
        Updates(500);
        const VorRecord& vor = Area().vor[0];
        const double trueBearing = CourseDeg(From(Position(station_), 180.0, 20000.0), Position(station_));
        EXPECT_EQ(vor.toFlag, c.to ? 1 : 0) << c.course;
        // The correction takes up the small amount by which the computed true bearing differs from
        // exactly north.
        EXPECT_NEAR(vor.deviation, c.deviation + GetAxisAngleDifference(0.0, trueBearing), 0.05) << c.course;
        EXPECT_EQ(vor.selectedCourse, c.course);
    }
}

TEST_F(NavRadioTest, AnNdbGivesBearingButNoDistance) {
    const int index = NavaidIndex("BUR", NavAid::kNdb);
    ASSERT_GT(index, 0);
    const NavAid ndb = Navaid(index);
    // Hundredths of a kilohertz, 421 kHz, while the panel holds tenths, 4210; the back-up case
    // works only if the two scales are matched.
    EXPECT_EQ(ndb.frequency, 42100);
    const LonLat aircraft = From(Position(ndb), 120.0, 10.0 * kMetresPerNm);
    Fly(aircraft);
    PointerSelector(0, 0, true, false);
    struct Case {
        const char* what;
        bool backup;
    } cases[] = {{"by index", false}, {"by the panel's kHz x 10", true}};
    for (const Case& c : cases) {
        Tuning(0).adfStation = c.backup ? 0 : index;
        Panels().side[0].adfFrequency = c.backup ? 4210 : 0;
        Panels().SetBackupSelected(0, c.backup);
        Updates(500);
        // Receiver 0 is the VOR of side 0, receiver 1 its ADF.
        NavRadio& adf = Rig().radios.GetReceiver(1);
        EXPECT_EQ(adf.GetStationIndex(), index) << c.what;
        EXPECT_TRUE(adf.IsInRange());
        // The receiver knows the distance, about 18520 m, but must not pass it on as a DME
        // distance, since an NDB has none.
        EXPECT_GT(adf.GetDistance(), 18000.0);
        EXPECT_DOUBLE_EQ(adf.GetDmeDistance(), 0.0);
        EXPECT_EQ(Area().pointer[0][0].valid, 1);
        EXPECT_EQ(Area().pointer[0][0].distanceNm, 0);
        EXPECT_DOUBLE_EQ(Area().adfStatus[0].distance, 0.0);
        EXPECT_NEAR(adf.GetBearing(), CourseDeg(aircraft, Position(ndb)), 0.05) << c.what;
    }
}

TEST_F(NavRadioTest, WanderOfANewStationDecaysToNothing) {
    // A receiver on its own, fed directly, so neither the rig nor the tuning areas play a part.
    NavRadio radio;
    const LonLat p = From(Position(station_), 0.0, 50.0);
    NavRadioInput in{4.0 / 60.0, 100.0, p.latitude, p.longitude, true, lon_};
    radio.Update(in);
    // The first update with a new station has to start an error of 0.1 to 0.25 degree, of either
    // sign.
    EXPECT_GT(std::fabs(radio.GetWander()), 0.1);
    EXPECT_LE(std::fabs(radio.GetWander()), 0.25);
    for (int i = 0; i < 500; ++i) radio.Update(in);
    // It ends at zero itself, not just near it, which lets other tests compare bearings closely
    // after 500 updates.
    EXPECT_DOUBLE_EQ(radio.GetWander(), 0.0);
    // Station index 0 is never received.
    in.stationIndex = 0;
    radio.Update(in);
    EXPECT_FALSE(radio.IsInRange());
}

TEST_F(NavRadioTest, PointersAreOffWithBothOrNeitherSelectorPositions) {
    Tuning(0).vorStation = lon_;
    Fly(From(Position(station_), 0.0, 5000.0));
    struct Case {
        bool adf, vor;
        std::uint32_t mode;
    } cases[] = {{false, false, NavRadioArea::kOff}, {true, true, NavRadioArea::kOff},
                 {true, false, NavRadioArea::kAdf}, {false, true, NavRadioArea::kVor}};
    for (const Case& c : cases) {
        PointerSelector(1, 1, c.adf, c.vor);
        Updates(1);
        // The mode follows the selector alone: this test tunes no ADF station, yet the ADF
        // position must show kAdf.
        EXPECT_EQ(Area().pointerMode[1][1], c.mode);
        if (c.mode == NavRadioArea::kOff) {
            EXPECT_EQ(Area().pointer[1][1].valid, 0);
        }
    }
}

}  // namespace
