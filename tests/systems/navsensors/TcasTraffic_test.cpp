// The TCAS in flight: the flight rig trimmed at 12,000 ft with the ADIRS and
// the radio altimeters at their rates and the TCAS on even steps with 2 dt,
// the traffic written into a real "VisualInterface" by a second process as
// the traffic program writes it, one frame a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "AirDataArea.h"
#include "CTcasCmptr.h"
#include "FlightModelOutputArea.h"
#include "SensorFlightRig.h"
#include "TcasPanelArea.h"
#include "TrafficProgram.h"

namespace {
constexpr double kFeet = 0.3048;
constexpr double kKnot = 0.5144456333854638;
constexpr double kNm = 1851.60413505;
constexpr double kMetresPerDegree = 6378137.0 * 0.017453292519943295;

class TcasFlightTest : public SensorFlightTest {
protected:
    void SetUp() override {
        SensorFlightTest::SetUp();
        program_ = std::make_unique<traffic_program::Program>();
        ASSERT_TRUE(program_->IsRunning());
        GenericBlock::AreaAt<OptionFieldArea>(block_)->tcasFitted = 1;
        Mode(4);
        // One computer from the ground on: standing, below 500 ft, it asks for silence.
        tcas_ = std::make_unique<CTcasCmptr>(block_);
        tcas_->SetPanelPointers();
        // Trimmed at 12,000 ft and 250 kt over terrain at 100 m, heading north.
        Start(45.7, 0.0, 0.0, 12000.0 - 100.0 / kFeet, 100.0, 250.0, false, 0);
        onStep_ = [this] { Traffic(); };
    }
    void TearDown() override {
        tcas_.reset();
        program_.reset();
        SharedBlock::Remove(CVisShm::kName);
        SensorFlightTest::TearDown();
    }
    void Surveillance(int cycle) override {
        if (cycle % 2 != 0 || !tcas_) return;
        tcas_->Iterate(2.0 * FlightRig::kDt);
        if (onTcasStep_) onTcasStep_();
    }
    void Mode(std::int32_t word) {
        auto* panel = PanelAreaAt<TcasPanelOutputs>(block_, TcasPanelOutputs::kOffset);
        panel->knob[0] = panel->knob[1] = 7;
        panel->knob[2] = 2;
        panel->knob[3] = word;
    }
    // A traffic frame each second, written by the second process.
    void Traffic() {
        if (!trafficOn_ || time_ < nextFrame_) return;
        nextFrame_ = time_ + 1.0;
        std::vector<TrafficRecord> records;
        for (std::size_t k = 0; k < intruders_.size(); ++k) {
            Intruder& i = intruders_[k];
            i.north += i.northSpeed;
            i.altitude += i.verticalSpeed;
            TrafficRecord r{};
            std::memcpy(r.callSign, "TRF", 3);
            r.id = static_cast<std::uint32_t>(500 + k);
            r.latitude = i.north / kMetresPerDegree;
            r.longitude = i.east / (kMetresPerDegree * std::cos(45.7 * 0.017453292519943295));
            r.altitude = r.altitudeCopy = i.altitude;
            r.verticalSpeed = i.verticalSpeed;
            r.speed = std::fabs(i.northSpeed);
            records.push_back(r);
        }
        ASSERT_TRUE(program_->Frame(records));
    }
    // An intruder ahead on the own track, at the range (m), the height above
    // the own aircraft (ft), closing at the speed (kt), with a vertical speed (m/s).
    void AddHeadOn(double range, double aboveFeet, double closingKnots, double verticalSpeed = 0.0) {
        const double ownNorth = D(flight_model_out::kLatitude) * kMetresPerDegree;
        const double ownSpeed = flight_->Out().record.groundSpeed;
        Intruder i;
        i.north = ownNorth + range;
        i.altitude = D(AirDataArea::kOffset + 13 * sizeof(double)) + aboveFeet * kFeet;
        i.northSpeed = -(closingKnots * kKnot - ownSpeed);
        i.verticalSpeed = verticalSpeed;
        intruders_.push_back(i);
    }
    TcasArea& Area() { return *GenericBlock::AreaAt<TcasArea>(block_); }
    std::int32_t Aural() { return tcas_->GetSoundRequest(); }

    struct Intruder {
        double north = 0.0, east = 0.0, altitude = 0.0;
        double northSpeed = 0.0, verticalSpeed = 0.0;  // per second
    };
    std::unique_ptr<traffic_program::Program> program_;
    std::unique_ptr<CTcasCmptr> tcas_;
    std::vector<Intruder> intruders_;
    std::function<void()> onTcasStep_;
    bool trafficOn_ = true;
    double nextFrame_ = 0.0;
};
}  // namespace

// Head-on at the same altitude, 500 kt closing: a TA as the computer's
// predicted closest approach falls under 45 s inside 10 NM, an RA under
// 30 s (co-altitude: descend at 2 m/s), CLEAR OF TRAFFIC 100 steps after the
// last RA.
TEST_F(TcasFlightTest, HeadOnEncounterGivesTrafficThenDescendThenClear) {
    AddHeadOn(16.0 * kNm, 0.0, 500.0);
    long step = 0, taAt = -1, taExpected = -1, traffic = -1, raAt = -1, lastRa = -1, clear = -1;
    double taRange = 0.0, taTime = 0.0;
    ClosestApproach last{};
    onTcasStep_ = [&] {
        ++step;
        const TcasIntruder& s = *tcas_->GetList().GetIntruder(0);
        const ClosestApproach ca = s.GetClosestApproach();
        const bool classified = ca.time != last.time || ca.distance != last.distance;
        last = ca;
        if (classified && taExpected < 0 && ca.time >= 0.0 && ca.time < 45.0 && s.GetRange() <= IntruderList::kTenNm &&
            s.GetRangeRate() < 0.0 && s.GetUpdates() > 2 && ca.altitudeDifference < 850.0 * kFeet) {
            taExpected = step;
            taRange = s.GetRange();
            taTime = ca.time;
        }
        if (taAt < 0 && s.GetThreatClass() != TcasIntruder::kOther && s.GetThreatClass() != TcasIntruder::kProximate)
            taAt = step;
        if (traffic < 0 && Aural() == CTcasCmptr::kTraffic) traffic = step;
        if (raAt < 0 && Area().advisory.active) raAt = step;
        if (tcas_->GetList().HasRa()) lastRa = step;
        if (clear < 0 && Aural() == CTcasCmptr::kClearOfTraffic) clear = step;
    };
    ASSERT_TRUE(FlyUntil([&] { return raAt >= 0; }, 120.0));
    std::printf("TA at %.0f m (%.2f NM), predicted closest approach in %.0f s\n", taRange, taRange / kNm, taTime);
    EXPECT_EQ(taAt, taExpected) << "the TA at the first classification of a closest approach under 45 s";
    EXPECT_EQ(tcas_->GetList().GetIntruder(0)->GetThreatClass() == TcasIntruder::kResolution, true);
    EXPECT_LE(traffic - taAt, 1) << "TRAFFIC with the TA latch";
    EXPECT_EQ(Area().advisory.active, 1);
    EXPECT_EQ(tcas_->GetGeometryCase(), 3);
    EXPECT_FLOAT_EQ(Area().advisory.targetVerticalSpeed, -2.0f);
    Fly(0.1);
    EXPECT_EQ(Aural(), CTcasCmptr::kDescend);
    EXPECT_EQ(GetField<std::int32_t>(block_, 52808 + 4) != 0, true) << "the advisory record";
    ASSERT_TRUE(FlyUntil([&] { return clear >= 0; }, 120.0));
    EXPECT_EQ(clear - lastRa, CTcasCmptr::kClearOfTrafficSteps);
}

TEST_F(TcasFlightTest, AnIntruderBelowLevelGivesClimb) {
    AddHeadOn(14.0 * kNm, -500.0, 500.0);
    ASSERT_TRUE(FlyUntil([&] { return Area().advisory.active != 0; }, 120.0));
    EXPECT_EQ(tcas_->GetGeometryCase(), 4);
    EXPECT_FLOAT_EQ(Area().advisory.targetVerticalSpeed, 5.0f);
    EXPECT_EQ(Area().advisory.climb, 1);
    Fly(0.1);
    EXPECT_EQ(Aural(), CTcasCmptr::kClimb);
}

// TA only (word 3): the TA's tau is 20 s and no RA is given.
TEST_F(TcasFlightTest, TaOnlyUsesTwentySecondsAndGivesNoAdvisory) {
    Mode(3);
    AddHeadOn(12.0 * kNm, 0.0, 500.0);
    bool advisory = false;
    double taTime = -1.0;
    onTcasStep_ = [&] {
        advisory = advisory || Area().advisory.active;
        const TcasIntruder& s = *tcas_->GetList().GetIntruder(0);
        if (taTime < 0.0 && s.GetThreatClass() == TcasIntruder::kTraffic) taTime = s.GetClosestApproach().time;
    };
    ASSERT_TRUE(FlyUntil([&] { return Aural() == CTcasCmptr::kTraffic; }, 120.0));
    EXPECT_LT(taTime, 20.0);
    EXPECT_GE(taTime, 0.0);
    Fly(30.0);
    EXPECT_FALSE(advisory);
    EXPECT_EQ(Area().mode, 1);
    EXPECT_EQ(Area().taOnly, 1);
}

// The traffic program stops writing: the traffic is lost about 13.3 s later.
TEST_F(TcasFlightTest, StoppedFramesLoseTheTrafficAboutThirteenSecondsLater) {
    AddHeadOn(40.0 * kNm, 0.0, 250.0);
    Fly(5.0);
    ASSERT_EQ(Area().trafficPresent, 1);
    ASSERT_EQ(Area().faultShown, 0);
    trafficOn_ = false;
    const double stopped = nextFrame_ - 1.0;  // the last frame
    ASSERT_TRUE(FlyUntil([&] { return Area().faultShown != 0; }, 30.0));
    const double lost = time_ - stopped;
    std::printf("lost %.2f s after the last frame\n", lost);
    EXPECT_NEAR(lost, 400.0 * 2.0 / 60.0, 0.5);
    EXPECT_EQ(Area().advisory.unavailable, 1);
}
