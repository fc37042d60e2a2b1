// The ring index and the position track: sampling intervals by height and in
// turns, the speed gate and the touchdown capture.
#include "FlightModelOutputArea.h"
#include "TerrainOut.h"
#include "TrackRecorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "../Classes/GenericBlockFixture.h"
#include "BlockField.h"
#include "UndercarriageOut.h"

namespace {

// The count is the highest slot index handed out so far, not the number of slots used: it is 0
// after the first call and stays at 2 once the ring of three is full. The wraps are no running
// total of laps: they are still 0 when slot 0 comes round at i = 3, then read 1, 2 and 1 again.
TEST(RingIndex, HandsOutSlotsRoundTheRingAndCountsThem) {
    RingIndex ring;
    ring.SetSize(3);
    const int slots[] = {0, 1, 2, 0, 1, 2, 0};
    const int counts[] = {0, 1, 2, 2, 2, 2, 2};
    const int wraps[] = {0, 0, 0, 0, 1, 2, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ring.Next(), slots[i]) << i;
        EXPECT_EQ(ring.GetCount(), counts[i]) << i;
        EXPECT_EQ(ring.GetWraps(), wraps[i]) << i;
    }
    // Reset starts again at slot 0 and keeps the size, so SetSize need not be called again.
    ring.Reset();
    EXPECT_EQ(ring.Next(), 0);
    EXPECT_EQ(ring.Next(), 1);
    EXPECT_EQ(ring.GetCount(), 1);
    EXPECT_EQ(ring.GetSize(), 3);
}

class TrackRecorderTest : public GenericBlockTest {
protected:
    void SetUp() override {
        GenericBlockTest::SetUp();
        track_ = std::make_unique<TrackRecorder>(block_);
        track_->InitTrackRecorder();
        track_->ClearTouchdown();
        // With 0.0 as the due time, the first RecordTrack at a positive time takes a sample,
        // provided the speed gate lets it.
        track_->SetNextSampleTime(0.0);
    }
    // Sets the inputs for the next RecordTrack but records nothing itself. The position is left
    // alone, so a test that checks it writes latitude or longitude separately.
    void Fly(double tas, double hat, double altitude, double turnRate = 0.0, bool onGround = false) {
        SetField<double>(block_, flight_model_out::kPubTrueAirspeed, tas);
        SetField<double>(block_, terrain_out::kHeightAboveTerrain, hat);
        SetField<double>(block_, 42608, altitude);
        SetField<double>(block_, 42672, turnRate);
        Bytes()[undercarriage_fields::kOnGround] = onGround;
        Bytes()[49110] = onGround;
    }
    std::unique_ptr<TrackRecorder> track_;
};

// Gives one gap fewer than there are times: 1000, 1005, 1010 yield 5, 5. None or one time yields
// an empty list.
std::vector<double> Intervals(const std::vector<double>& times) {
    std::vector<double> out;
    for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
    return out;
}

TEST_F(TrackRecorderTest, SamplesComeFasterNearTheGroundAndInTurns) {
    struct Case {
        const char* what;
        double hat, altitude, turnRate, interval;
    } cases[] = {
        {"climbing at 150 m above the terrain", 150.0, 150.0, 0.0, 5.0},
        {"below 1000 m", 400.0, 800.0, 0.0, 60.0},
        {"below 5000 m", 3000.0, 3000.0, 0.0, 100.0},
        {"cruise above 5000 m", 10000.0, 10000.0, 0.0, 300.0},
        {"turning at 6 degrees per second in cruise", 10000.0, 10000.0, 6.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackRecorder track(block_);
        track.InitTrackRecorder();
        Fly(100.0, c.hat, c.altitude, c.turnRate);
        // Start just past a sample so the intervals are counted from it.
        track.SetNextSampleTime(1000.0);
        std::vector<double> times;
        double lastLongitude = -1.0;
        // Time advances in frames of 0.35 s, for a little over four intervals. The longitude is
        // set to the time, so the longitude of a stored sample tells when it was taken.
        for (double t = 1000.0; t < 1000.0 + 4 * c.interval + 1.0; t += 21.0 / 60.0) {
            SetField<double>(block_, flight_model_out::kLongitude, t);
            track.RecordTrack(t);
            const double stored = track.GetSample(track.GetRing().GetCurrent()).longitude;
            // A slot not yet written reads 0.0, which no real sample can hold here as the times
            // start at 1000. A repeated value is the same sample seen on a later frame.
            if (stored != lastLongitude && stored != 0.0) {
                times.push_back(stored);
                lastLongitude = stored;
            }
        }
        ASSERT_GE(times.size(), 3u);
        // A sample waits for the first frame past its due time, so a gap may be off by up to one
        // frame.
        for (double gap : Intervals(times)) EXPECT_NEAR(gap, c.interval, 21.0 / 60.0 + 1e-9);
    }
}

TEST_F(TrackRecorderTest, TurnSampleComesFiveSecondsAfterTheTurnBegan) {
    Fly(100.0, 10000.0, 10000.0, 0.0);
    track_->RecordTrack(1.0);  // the first sample, then 300 s to the next
    EXPECT_EQ(track_->GetRing().GetCurrent(), 0);
    Fly(100.0, 10000.0, 10000.0, -6.0);
    // This call only notices the turn and brings the due time forward to 10 + 5 = 15; no sample is
    // taken. The negative rate shows that turns to either side count.
    track_->RecordTrack(10.0);
    EXPECT_TRUE(track_->IsTurnMode());
    EXPECT_DOUBLE_EQ(track_->GetNextSampleTime(), 15.0);
    track_->RecordTrack(15.0);  // not yet: the time must be passed
    EXPECT_EQ(track_->GetRing().GetCount(), 0);
    track_->RecordTrack(15.1);
    EXPECT_EQ(track_->GetRing().GetCurrent(), 1);
    // The next due time is counted from the previous one, 15.0, and not from the call at 15.1, so
    // late frames add no drift.
    EXPECT_DOUBLE_EQ(track_->GetNextSampleTime(), 20.0);
}

TEST_F(TrackRecorderTest, SlowAircraftRecordNothingButTenMetresPerSecondDoes) {
    Fly(9.99, 0.0, 0.0, 0.0, true);
    SetField<double>(block_, flight_model_out::kLatitude, 51.5);
    track_->RecordTrack(10.0);
    EXPECT_EQ(track_->GetSample(0).latitude, 0.0);
    Fly(10.0, 0.0, 0.0, 0.0, true);
    // The same time as the refused call: being too slow must not use up the due sample. The limit
    // itself, 10.0, is fast enough.
    track_->RecordTrack(10.0);
    EXPECT_EQ(track_->GetSample(0).latitude, 51.5);
}

TEST_F(TrackRecorderTest, TouchdownIsCapturedOncePerFlightAboveOneHundredMetres) {
    SetField<double>(block_, flight_model_out::kLatitude, 48.0);
    SetField<double>(block_, flight_model_out::kLongitude, 2.0);
    Fly(70.0, 50.0, 50.0, 0.0, true);  // low, never above 100 m
    track_->RecordTrack(1.0);
    EXPECT_FALSE(track_->IsTouchdownCaptured());

    Fly(80.0, 150.0, 150.0);
    // Being above 100 m during a RecordTrack call arms the capture; the next call on the ground
    // takes the position.
    track_->RecordTrack(2.0);
    Fly(70.0, 0.0, 0.0, 0.0, true);
    track_->RecordTrack(3.0);
    ASSERT_TRUE(track_->IsTouchdownCaptured());
    EXPECT_EQ(track_->GetTouchdownLatitude(), 48.0);
    EXPECT_EQ(track_->GetTouchdownLongitude(), 2.0);

    // A touch-and-go below 100 m does not capture again.
    SetField<double>(block_, flight_model_out::kLatitude, 49.0);
    Fly(70.0, 60.0, 60.0);
    track_->RecordTrack(4.0);
    Fly(70.0, 0.0, 0.0, 0.0, true);
    track_->RecordTrack(5.0);
    EXPECT_EQ(track_->GetTouchdownLatitude(), 48.0);

    // Above 100 m once more: the next landing is captured.
    Fly(80.0, 150.0, 150.0);
    track_->RecordTrack(6.0);
    // Climbing above 100 m already clears the captured flag, before the next landing.
    EXPECT_FALSE(track_->IsTouchdownCaptured());
    Fly(70.0, 0.0, 0.0, 0.0, true);
    track_->RecordTrack(7.0);
    EXPECT_EQ(track_->GetTouchdownLatitude(), 49.0);
}

TEST_F(TrackRecorderTest, ResetRestartsTheRing) {
    Fly(100.0, 150.0, 150.0);
    for (double t = 1.0; t < 30.0; t += 1.0) track_->RecordTrack(t);
    EXPECT_GT(track_->GetRing().GetCount(), 0);
    track_->ResetTrackRecorder();
    // At this height samples are 5 s apart, so 40.0 is past any due time the loop could have left.
    track_->RecordTrack(40.0);
    EXPECT_EQ(track_->GetRing().GetCurrent(), 0);
    EXPECT_EQ(track_->GetRing().GetCount(), 0);
}

}  // namespace
