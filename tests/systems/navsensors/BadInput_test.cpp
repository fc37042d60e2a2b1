// Values of the block that other programs write, at their worst: the
// sensors give sound values, nothing in range, and read nothing outside a
// table.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Adiru.h"
#include "EfisControlPanelArea.h"
#include "FmsNavigationArea.h"
#include "GpsArea.h"
#include "NavRadioArea.h"
#include "NavSensorRig.h"
#include "RadioManagementPanelArea.h"
#include "RadioTuningArea.h"
#include "SampleNavData.h"
#include "TerrainOut.h"

namespace {

using namespace sample_nav;

// The flight-model, position and terrain fields the sensors read.
constexpr std::size_t kAircraftDoubles[] = {
    42608, 42616, 42632, 42640, 42656, 42664, 42672, 42696, 42704, 42712, 42720, 42760, 42768, 42776, 42784,
    42792, 42800, 42832, 42840, 42848, 42856, 42864, 42872, 43128, 43136, 43144, 43352, 43384, 43392, 43400,
    43416, 43424, 43472, 43520, 43528, 48464, 48496, 47320, 47544};

// The tests put extreme values into the block or the panels, let the rig run for a while and then
// look at what the sensors wrote back. Most of them tune the real station and runway found in
// SetUp, so that a lack of reception can be put down to the bad value.
class BadInputTest : public NavSensorTest {
protected:
    // The navigation tables are shared by the whole process, so they are loaded once for the
    // suite.
    static void SetUpTestSuite() { ASSERT_TRUE(Load()); }
    void SetUp() override {
        NavSensorTest::SetUp();
        lon_ = NavaidIndex("LON", NavAid::kVor);
        rwy_ = RunwayManager().FindRunway("EGLL27L");
        // Index 0 is the reserved empty record and negative values mean not found, so only a
        // positive index is a real entry.
        ASSERT_GT(lon_, 0);
        ASSERT_GT(rwy_, 0);
    }
    // Returns a reference into the block, so writing through it changes what the receivers read.
    RadioManagementPanelRecord& Panel(int side) { return Panels().side[side]; }
    // Both sides are switched together. The ILS key stays selected when the back-up is turned off
    // again.
    void Backup(bool on) {
        for (int side = 0; side < 2; ++side) {
            Panels().SetBackupSelected(side, on);
            Panel(side).backupActive = on;
            Panel(side).navigationKey = RadioManagementPanelArea::kIlsKey;
        }
    }
    // Every receiver out of range and the ILS area not valid.
    void ExpectNothingReceived(const char* what) {
        for (int i = 0; i < CNavRadioSystem::kReceivers; ++i)
            EXPECT_FALSE(Rig().radios.GetReceiver(i).IsInRange()) << what << ", receiver " << i;
        EXPECT_EQ(Area().ils.valid, 0) << what;
        EXPECT_EQ(Area().vor[0].inRange, 0) << what;
    }

    int lon_ = -1, rwy_ = -1;
};

TEST_F(BadInputTest, AircraftStateThatIsNotANumberGivesSoundOutputs) {
    for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
    Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 1);
    for (int side = 0; side < 2; ++side) {
        Tuning(side).vorStation = lon_;
        Tuning(side).ilsSelection = rwy_;
    }
    // The units and receivers first run on good values, so the bad ones meet filters and positions
    // that already hold something.
    Rig().Run(1.0);
    Set<std::uint8_t>(GenericBlock::kQuickAdiruAlign, 0);
    // Nothing is reset between the three values. A state spoilt by not-a-number would still show
    // during the infinities.
    for (double bad : {std::nan(""), double{INFINITY}, -double{INFINITY}}) {
        for (std::size_t field : kAircraftDoubles) Set<double>(field, bad);
        Rig().Run(2.0);
        for (int u = 0; u < 3; ++u) {
            const AdiruRecord r = Unit(u);
            for (double v : {r.baroSetting, r.remainingAlignTime, r.elapsedAlignTime, r.gpsQuality, r.longitude,
                             r.latitude, r.inertialLongitude, r.inertialLatitude, r.gpsLongitude, r.gpsLatitude,
                             r.drift})
                EXPECT_TRUE(std::isfinite(v)) << bad << ", unit " << u;
        }
        for (int signal = 13; signal <= 48; ++signal) {
            double value = 0.0;
            // Only signals of type double that can be read are checked. Withholding a signal is an
            // accepted answer to bad input, sending a value that is not finite is not.
            if (Bus1().GetSignalType(signal) == ArincBus::kDouble && Bus1().ReadSignal(signal, value, ArincBus::kDouble)) {
                EXPECT_TRUE(std::isfinite(value)) << bad << ", signal " << signal;
            }
        }
        EXPECT_TRUE(std::isfinite(D(radio_altimeter_out::kRadioHeight))) << bad;
        EXPECT_TRUE(std::isfinite(D(NavRadioArea::kLocaliserDistance))) << bad;
        const NavRadioArea& a = Area();
        for (float v : {a.ils.distance, a.ils.localiserDeviation, a.ils.glideSlopeDeviation, a.vor[0].deviation,
                        a.pointer[0][0].bearing, a.ilsDistanceValue})
            EXPECT_TRUE(std::isfinite(v)) << bad;
        for (const ReceiverStatusRecord& s : a.vorStatus) {
            EXPECT_TRUE(std::isfinite(s.bearing) && std::isfinite(s.distance)) << bad;
        }
        const GpsArea gps = GetField<GpsArea>(block_, GpsArea::kOffset);
        for (const GpsRecord& g : gps.records)
            EXPECT_TRUE(std::isfinite(g.latitude) && std::isfinite(g.longitude) && std::isfinite(g.altitude)) << bad;
    }
}

TEST_F(BadInputTest, StationsOutsideTheTablesAndFrequenciesOfZeroOrBelowReceiveNothing) {
    // The aircraft stands close to London, so distance cannot be the reason that nothing is
    // received.
    Place(51.45, -0.40, 1000.0);
    // The first index is the number of records itself, one past the last entry: with 10 records
    // the valid indices end at 9. The largest and smallest integers would overflow in careless
    // index arithmetic.
    for (std::int32_t station : {CNavAidManager().GetNumberOfNavAids(), 15001, 40000, INT_MAX, -1, INT_MIN}) {
        for (int side = 0; side < 2; ++side) {
            Tuning(side).vorStation = station;
            Tuning(side).adfStation = station;
            Tuning(side).ilsSelection = station;
        }
        Rig().Run(0.5);
        ExpectNothingReceived("station index");
    }
    // Station 0 is the empty record, so from here on only the back-up frequencies could bring in a
    // VOR or ADF station.
    for (int side = 0; side < 2; ++side) Tuning(side).vorStation = Tuning(side).adfStation = 0;
    Backup(true);
    // Frequencies are whole hundredths, so -11360 is 113.60 MHz with its sign turned. INT_MIN has
    // no positive counterpart, so taking its absolute value would overflow.
    for (std::int32_t frequency : {0, -1, -11360, INT_MIN}) {
        for (int side = 0; side < 2; ++side) {
            Panel(side).vorFrequency = frequency;
            Panel(side).adfFrequency = frequency;
            Panel(side).ilsFrequency = frequency;
        }
        Rig().Run(0.5);
        ExpectNothingReceived("back-up frequency");
    }
    // The back-up must be off again, so that the manual entries below are what tunes the ILS.
    Backup(false);
    // Not a number, the infinity and 1e300 have no integer equivalent, and converting them
    // directly is undefined in C++. They have to be rejected before the conversion.
    for (double mhz : {0.0, -109.5, std::nan(""), double{INFINITY}, 1e300}) {
        for (int side = 0; side < 2; ++side) {
            Tuning(side).manualIlsEntry = 1;
            Tuning(side).manualIlsFrequency = mhz;
        }
        Rig().Run(0.5);
        ExpectNothingReceived("manual ILS frequency");
    }
}

TEST_F(BadInputTest, FitsOutsideTheirRangeChangeNothing) {
    CNavRadioSystem& radios = Rig().radios;
    EXPECT_FALSE(radios.IsNarrowFit());
    for (int fit : {0, 6, 14, -1, INT_MAX}) radios.SelectFitSources(fit);
    EXPECT_FALSE(radios.IsNarrowFit());
    radios.SelectFitSources(11);
    EXPECT_TRUE(radios.IsNarrowFit());
    // An unknown fit is tried again from the narrow state. This shows that it keeps the current
    // choice and does not fall back to the wide one.
    radios.SelectFitSources(99);
    EXPECT_TRUE(radios.IsNarrowFit());
    radios.SelectFitSources(8);
    // The aircraft fit of the options: any other value reads the wide-body panels.
    for (std::int32_t fit : {0, 99, -5}) {
        // Here an unknown value does have a meaning, unlike in SelectFitSources: the units go on
        // reading the wide-body panels and arrive at the standard setting.
        Set<std::int32_t>(OptionFieldArea::kOffset, fit);
        for (int u = 0; u < 3; ++u) Selector(u, AdirsPanelArea::kNav);
        Rig().Run(0.2);
        EXPECT_DOUBLE_EQ(Rig().adirs.GetUnit(0).GetBaroUsed(), 1013.25) << fit;
    }
}

TEST_F(BadInputTest, DistancesInHundredthsOfMilesAndCoursesSaturate) {
    // 900 NM from London: out of range, and too far for the 16-bit fields.
    Place(45.0, 20.0, 10000.0);
    for (int side = 0; side < 2; ++side) {
        Tuning(side).vorStation = lon_;
        Tuning(side).ilsSelection = rwy_;
    }
    EfisControlPanelArea* efis = GenericBlock::AreaAt<EfisControlPanelArea>(block_);
    efis->side[0].pointer[0][1] = 1;
    // This is above INT_MAX (2147483647), so it fits the unsigned field but not a signed course.
    GenericBlock::AreaAt<FmsNavigationArea>(block_)->selectedIlsCourse = 4000000000u;
    Rig().Run(0.5);
    // 900 NM is 90,000 hundredths, more than 16 bits hold. Cutting off the upper bits would show
    // 24,464, a believable 245 NM, so the field has to stop at 65,535.
    EXPECT_EQ(Area().pointer[0][0].distanceNm, 65535);
    EXPECT_EQ(Area().ils.distanceNm, 65535);
    EXPECT_EQ(Area().ils.selectedCourse, 65535);
    EXPECT_EQ(Area().tuning[0].ilsCourse, static_cast<std::uint32_t>(INT_MAX));
    EXPECT_FALSE(Rig().radios.GetReceiver(0).IsInRange());

    Backup(true);
    // The same course goes to a 16-bit display field and a 32-bit tuning field, each with its own
    // limit. 70000 is shown as 65535, where wrapping would give 4464, but is tuned unchanged.
    // Negative courses become 0 in both.
    struct Case {
        std::int32_t course;
        std::uint16_t shown;
        std::uint32_t tuned;
    } cases[] = {{-5, 0, 0}, {70000, 65535, 70000}, {INT_MIN, 0, 0}, {INT_MAX, 65535, static_cast<std::uint32_t>(INT_MAX)}};
    for (const Case& c : cases) {
        // VOR and ILS get the same course, because each has its own path to the fields checked
        // below.
        Panel(0).vorCourse = c.course;
        Panel(0).ilsCourse = c.course;
        Rig().Run(0.3);
        EXPECT_EQ(Area().vor[0].selectedCourse, c.shown) << c.course;
        EXPECT_EQ(Area().tuning[0].vorCourse[0], c.tuned) << c.course;
        EXPECT_EQ(Area().ils.selectedCourse, c.shown) << c.course;
        EXPECT_TRUE(std::isfinite(Rig().radios.GetLocaliserCourse(0)));
    }
}

}  // namespace
