// The two GPS receivers stepped on odd steps with 2 dt over a real block.
#include <gtest/gtest.h>

#include "FlightModelOutputArea.h"
#include "GpsArea.h"
#include "NavSensorRig.h"

namespace {

class GpsTest : public NavSensorTest {
protected:
    GpsArea Outputs() { return GetField<GpsArea>(block_, GpsArea::kOffset); }
    // The time of the first step at which the receiver is valid, from now.
    double TimeToValid(int receiver, double limit) {
        const double start = Rig().Time();
        while (Rig().Time() - start < limit) {
            Rig().Step();
            if (Outputs().valid[receiver]) return Rig().Time() - start;
        }
        return -1.0;
    }
};

TEST_F(GpsTest, ValidOneStepAfterItsDelayAndAgainAfterAPowerBreak) {
    Power(navinputs::kAcStatInvBus, false);
    Rig().Run(1.0);
    Power(navinputs::kAcStatInvBus, true);
    // GPS steps come every 2/60 s: the first after 5 s (7 s) of powered time.
    EXPECT_NEAR(TimeToValid(0, 10.0), 5.0 + 1.0 / 30.0, 1.0 / 30.0 + 1e-9);
    EXPECT_FALSE(Outputs().valid[1]);
    EXPECT_NEAR(TimeToValid(1, 10.0), 2.0, 1.0 / 30.0 + 1e-9);

    // A break of one GPS step restarts both delays.
    Power(navinputs::kAcStatInvBus, false);
    Rig().Run(2.0 / 60.0);
    EXPECT_FALSE(Outputs().valid[0] || Outputs().valid[1]);
    EXPECT_TRUE(Outputs().records[0].fail);
    Power(navinputs::kAcStatInvBus, true);
    EXPECT_NEAR(TimeToValid(0, 10.0), 5.0, 2.0 / 30.0 + 1e-9);
}

TEST_F(GpsTest, QualityFallsWithLatitudeAndTheRecordsComeInTheirPairs) {
    struct Case {
        double latitude, quality;
    } cases[] = {{0.0, 100.0}, {30.0, 100.0}, {60.0, 70.0}, {-60.0, 70.0}, {90.0, 40.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Gps::Quality(c.latitude), c.quality) << c.latitude;

    Park(60.0, 10.0, 120.0, 0.0);
    Rig().Run(6.0);  // GPS 1 ready, GPS 2 not yet
    const GpsArea area = Outputs();
    EXPECT_EQ(area.valid[0], 1);
    EXPECT_EQ(area.valid[1], 0);
    const bool firstReceiver[GpsArea::kRecordCount] = {true, false, false, true, true, false};
    for (int i = 0; i < GpsArea::kRecordCount; ++i) {
        const GpsRecord& r = area.records[i];
        EXPECT_EQ(r.valid, firstReceiver[i] ? 1 : 0) << "record " << i;
        EXPECT_EQ(r.fail, firstReceiver[i] ? 0 : 1) << "record " << i;
        EXPECT_DOUBLE_EQ(r.quality, firstReceiver[i] ? 70.0 : 0.0) << "record " << i;
    }
    EXPECT_DOUBLE_EQ(area.records[0].latitude, 60.0);
    EXPECT_DOUBLE_EQ(area.records[0].longitude, 10.0);
    EXPECT_DOUBLE_EQ(area.records[0].altitude, 120.0);
    // The receiver's own byte after the two valid bytes stays untouched.
    EXPECT_EQ(Byte(GpsArea::kOffset + 2), 0);
}

TEST_F(GpsTest, ReceiversNotReadyArePostedAsOneDualFault) {
    constexpr std::int32_t kBase = Z26_Gps::kFaultBase;
    Rig().Run(1.0);
    int level = -1;
    EXPECT_EQ(Fault(kBase + 2, &level), "GPS 1+2");
    EXPECT_EQ(level, 1);
    Rig().Run(5.0);
    EXPECT_EQ(Fault(kBase + 2), "");
    EXPECT_EQ(Fault(kBase, &level), "GPS 2");
    EXPECT_EQ(level, 2);
    Rig().Run(2.0);
    EXPECT_EQ(Fault(kBase), "");
}

TEST_F(GpsTest, PositionThatIsNotANumberNeverReachesTheRecords) {
    Rig().Run(8.0);
    Set<double>(flight_model_out::kLatitude, std::nan(""));
    Set<double>(flight_model_out::kLongitude, -INFINITY);
    Rig().Run(0.1);
    const GpsRecord r = Outputs().records[0];
    EXPECT_TRUE(std::isfinite(r.latitude) && std::isfinite(r.longitude) && std::isfinite(r.quality));
}

}  // namespace
