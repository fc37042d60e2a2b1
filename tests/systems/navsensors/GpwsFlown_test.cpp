// The GPWS flown: the flight rig descends, flies level towards rising
// terrain and down the glideslope of London Heathrow 27L, with the ADIRS,
// the radio altimeters and the navigation radios at their rates. Each alert
// starts in the GPWS step where its condition, on the computer's own radio
// height, height rate and air data, first holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "FlightModelOutputArea.h"
#include "FmsNavigationArea.h"
#include "SensorFlightRig.h"
#include "RadioTuningArea.h"
#include "SampleNavData.h"

namespace {
using namespace gpws_rig;

// The first GPWS step of a condition and of its alert.
struct Onset {
    long condition = -1;
    long alert = -1;
    double feet = 0.0;  // the computer's radio height at the condition's first step
    double rate = 0.0;  // and its descent rate or closure rate, ft/min
    void Take(long step, bool holds, bool alerts, double h, double r) {
        if (holds && condition < 0) {
            condition = step;
            feet = h;
            rate = r;
        }
        if (alerts && alert < 0) alert = step;
    }
};

class GpwsFlownTest : public GpwsFlightTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(sample_nav::Load()); }

    // Mode 1's window on the computer's own values this step.
    bool ModeOneRuns() {
        const double h = Gpws().GetRadioHeightFeet();
        return Gpws().IsInWindow() && !Gpws().IsSmallAngle() && Gpws().GetInputs().verticalSpeedValid &&
               h >= 10.0 && h <= 2450.0;
    }
    double Descent() { return -Gpws().GetInputs().verticalSpeed * kFeetPerMinute(); }
    static double kFeetPerMinute() { return CGpwc::kFeetPerMinute; }
    double Line(CGpwc::Line l, double x) { return Gpws().GetLine(l).GetY(x); }
    // The autopilot's command trimmed until the computer reads the vertical speed.
    void HoldAsRead(double fpm) {
        command_ = fpm;
        onStep_ = [this, fpm] {
            command_ += 0.5 * (fpm - Gpws().GetInputs().verticalSpeed * CGpwc::kFeetPerMinute) * FlightRig::kDt;
            Hold(command_);
        };
    }
    double command_ = 0.0;
    long steps_ = 0;
};
}  // namespace

// Mode 1 at 4,000 ft/min: SINK RATE below L1s (1,840 ft), PULL UP below L1p
// (1,277 ft); the GPWS button silences the warning until it has cleared.
TEST_F(GpwsFlownTest, ModeOneAtFourThousandFeetPerMinuteAndTheButton) {
    // From 200 kt: at idle the dive gains about 90 kt, which stays short of the
    // flight controls' high-speed protection (it would pull the nose up).
    Start(45.7, 0.0, 0.0, 6000.0, 100.0, 200.0, false, 0);
    Onset sink, pull;
    onGpwsStep_ = [&] {
        ++steps_;
        const double h = Gpws().GetRadioHeightFeet(), d = Descent();
        sink.Take(steps_, ModeOneRuns() && h < Line(CGpwc::kL1s, d), Sound() == CGpwc::kSinkRate || sink.alert >= 0, h, d);
        pull.Take(steps_, ModeOneRuns() && h < Line(CGpwc::kL1p, d), Sound() == CGpwc::kPullUp, h, d);
    };
    HoldAsRead(-4000.0);
    ASSERT_TRUE(FlyUntil([&] { return pull.alert >= 0; }, 120.0));
    std::printf("SINK RATE from %.0f ft at %.0f ft/min, PULL UP from %.0f ft at %.0f ft/min\n", sink.feet, sink.rate,
                pull.feet, pull.rate);
    EXPECT_EQ(sink.alert, sink.condition);
    EXPECT_EQ(pull.alert, pull.condition);
    EXPECT_NEAR(sink.rate, 4000.0, 60.0);
    EXPECT_NEAR(sink.feet, Line(CGpwc::kL1s, sink.rate), 10.0);
    EXPECT_NEAR(pull.feet, Line(CGpwc::kL1p, pull.rate), 10.0);
    EXPECT_NEAR(sink.feet, 1840.0, 25.0);
    EXPECT_NEAR(pull.feet, 1277.0, 20.0);

    // The button during the warning: silent while it lasts, though still descending.
    onGpwsStep_ = nullptr;
    onStep_ = nullptr;
    Set<std::uint8_t>(survinputs::kGpwsButtonCaptain, 1);
    Fly(0.2);
    Set<std::uint8_t>(survinputs::kGpwsButtonCaptain, 0);
    for (int n = 0; n < 60; ++n) {
        Fly(4.0 * FlightRig::kDt);
        ASSERT_TRUE(Gpws().IsWarningActive());
        ASSERT_EQ(Sound(), 0) << n;
    }
    EXPECT_FALSE(Gpws().IsSelfTestActive());
    Hold(0.0);
    ASSERT_TRUE(FlyUntil([&] { return !Gpws().IsWarningActive(); }, 30.0)) << "levelled off";
    onStep_ = nullptr;
    EXPECT_FALSE(Gpws().IsSilenced());
}

TEST_F(GpwsFlownTest, ModeOneAtThreeThousandFeetPerMinuteGivesSinkRateAtOneThousandFeet) {
    Start(45.7, 0.0, 0.0, 4000.0, 100.0, 250.0, false, 0);
    Onset sink;
    bool pullUp = false;
    onGpwsStep_ = [&] {
        ++steps_;
        const double h = Gpws().GetRadioHeightFeet(), d = Descent();
        sink.Take(steps_, ModeOneRuns() && h < Line(CGpwc::kL1s, d), Sound() == CGpwc::kSinkRate, h, d);
        pullUp = pullUp || Sound() == CGpwc::kPullUp;
    };
    HoldAsRead(-3000.0);
    ASSERT_TRUE(FlyUntil([&] { return Gpws().GetRadioHeightFeet() <= 1000.0; }, 120.0));
    std::printf("SINK RATE from %.0f ft at %.0f ft/min; at %.0f ft, %.0f ft/min: %d\n", sink.feet, sink.rate,
                Gpws().GetRadioHeightFeet(), Descent(), Sound());
    EXPECT_EQ(sink.alert, sink.condition);
    EXPECT_NEAR(Descent(), 3000.0, 60.0);
    EXPECT_EQ(Sound(), CGpwc::kSinkRate);
    EXPECT_FALSE(pullUp) << "L1p is 886 ft at 3,000 ft/min";
}

// Mode 2 level at 250 kt towards rising terrain: TERRAIN after more than 1 s
// of the condition, PULL UP after more than 6 s; a 300 ft climb clears both;
// descending, nothing.
TEST_F(GpwsFlownTest, ModeTwoTowardsRisingTerrain) {
    for (bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "level");
        Start(45.7, 0.0, 0.0, 1200.0, 300.0, 250.0, false, 0);
        Onset terrain, pull;
        double held = 0.0;
        bool anyMode2 = false;
        onGpwsStep_ = [&] {
            ++steps_;
            const double h = Gpws().GetRadioHeightFeet(), H = Gpws().GetInputs().radioHeight;
            const double c = -Gpws().GetHeightRateFeetPerMinute();
            bool holds = Gpws().IsInWindow() && c >= 609.6 && Gpws().IsSmallAngle();
            if (H >= 381.0) holds = holds && h < Line(CGpwc::kL2a, c) && H < 0.3048 * Line(CGpwc::kL2u, Gpws().GetAirspeedKnots());
            else holds = holds && h < Line(CGpwc::kL2b, c);
            held = holds ? held + 4.0 * FlightRig::kDt : 0.0;
            terrain.Take(steps_, held > 1.0, Sound() == CGpwc::kTerrain, h, c);
            pull.Take(steps_, held > 6.0, Sound() == CGpwc::kPullUp, h, c);
            // (A PULL UP near the ground may be mode 1's.)
            anyMode2 = anyMode2 || Sound() == CGpwc::kTerrain || Gpws().GetMode2Timer() > 0.0;
        };
        if (descending) {
            Hold(-1000.0);
            Fly(10.0);
        }
        TerrainTo(600.0, 1000.0);  // the ground ahead rises 300 m, as fast as the terrain model follows
        Fly(25.0);
        if (descending) {
            EXPECT_FALSE(anyMode2);
            EXPECT_EQ(terrain.condition, -1);
            continue;
        }
        ASSERT_GE(terrain.alert, 0);
        ASSERT_GE(pull.alert, 0);
        std::printf("TERRAIN at %.0f ft closing at %.0f ft/min, PULL UP at %.0f ft closing at %.0f ft/min\n",
                    terrain.feet, terrain.rate, pull.feet, pull.rate);
        EXPECT_EQ(terrain.alert, terrain.condition);
        EXPECT_EQ(pull.alert, pull.condition);
        // The ground levels out: TERRAIN stays until 300 ft are gained over the start of the condition.
        EXPECT_EQ(Sound(), CGpwc::kTerrain);
        onGpwsStep_ = nullptr;
        const double reference = Gpws().GetMode2Reference();
        Hold(1500.0);
        ASSERT_TRUE(FlyUntil([&] { return Gpws().GetInputs().baroAltitude > reference; }, 60.0));
        EXPECT_NEAR(reference - Gpws().GetInputs().baroAltitude, 0.0, 5.0);
        Fly(0.1);
        EXPECT_NE(Sound(), CGpwc::kTerrain);
        EXPECT_NE(Sound(), CGpwc::kPullUp);
        Hold(0.0);
        TerrainTo(300.0, 1000.0);
        Fly(30.0);
    }
}

// Mode 4 level over terrain rising at 4 m/s after more than 1,000 ft.
TEST_F(GpwsFlownTest, TooLowAlertsOverRisingTerrain) {
    struct Case {
        const char* what;
        double knots;
        bool gearDown;
        int lever;
        std::int32_t code;
        double endFeet;
    } cases[] = {
        {"gear up at 180 kt: TOO LOW GEAR below 500 ft", 180.0, false, 0, CGpwc::kTooLowGear, 420.0},
        {"gear down, flaps 2 at 150 kt: TOO LOW FLAPS below 245 ft", 150.0, true, 2, CGpwc::kTooLowFlaps, 180.0},
        {"gear down, flaps 3 at 150 kt: silent", 150.0, true, 3, 0, 180.0},
        {"gear up at 230 kt: TOO LOW TERRAIN below 833 ft", 230.0, false, 0, CGpwc::kTooLowTerrain, 700.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(45.7, 0.0, 0.0, 1100.0, 100.0, c.knots, c.gearDown, c.lever);
        Onset onset;
        bool other = false;
        onGpwsStep_ = [&] {
            ++steps_;
            const double H = Gpws().GetInputs().radioHeight, h = Gpws().GetRadioHeightFeet();
            const double kt = Gpws().GetAirspeedKnots();
            bool holds = Gpws().IsInWindow() && Gpws().IsAirborneArmed() && Gpws().GetInputs().radioHeightValid;
            switch (c.code) {
                case CGpwc::kTooLowGear: holds = holds && kt <= 190.0 && H <= 152.4 && Gpws().IsGearNotDownFlag(); break;
                case CGpwc::kTooLowFlaps: holds = holds && kt <= 159.0 && H <= 74.676 && !Gpws().IsLandingFlaps(); break;
                case CGpwc::kTooLowTerrain:
                    holds = holds && H >= 152.4 && H <= 304.8 && kt >= 190.0 && (h < Line(CGpwc::kL4a, kt) || kt > 250.0);
                    break;
                default: holds = false; break;
            }
            onset.Take(steps_, holds, c.code != 0 && Sound() == c.code, h, kt);
            other = other || (Sound() != 0 && Sound() != c.code);
        };
        const double rise = (1100.0 - c.endFeet) * kFeet;
        TerrainTo(100.0 + rise, 4.0);
        ASSERT_TRUE(FlyUntil([&] { return Gpws().GetRadioHeightFeet() < c.endFeet; }, 200.0));
        Fly(2.0);
        EXPECT_FALSE(other) << Sound();
        if (c.code == 0) {
            EXPECT_EQ(onset.alert, -1);
        } else {
            ASSERT_GE(onset.alert, 0);
            std::printf("%s: from %.0f ft at %.0f kt\n", c.what, onset.feet, onset.rate);
            EXPECT_EQ(onset.alert, onset.condition);
            EXPECT_EQ(Sound(), c.code);
        }
        onGpwsStep_ = nullptr;
        TerrainTo(100.0, 1000.0);
        Fly(10.0);
    }
}

// Mode 5 down the London Heathrow 27L glideslope (ILL 109.50) of the sample
// data, gear down: 2.5 x a deviation of -0.8 degrees (d = -2.0) alerts above
// 104.3 ft, of -0.4 degrees (d = -1.0) never; the button cancels it.
TEST_F(GpwsFlownTest, GlideSlopeOnTheHeathrowApproach) {
    RunwayManager runways;
    const int rwy27L = runways.FindRunway("EGLL27L"), rwy09R = runways.FindRunway("EGLL09R");
    RunwayRecord r27L{}, r09R{};
    ASSERT_TRUE(runways.GetRunwayRecord(rwy27L, &r27L) && runways.GetRunwayRecord(rwy09R, &r09R));
    const LonLat threshold{r27L.longitude, r27L.latitude}, far{r09R.longitude, r09R.latitude};
    const double outbound = sample_nav::CourseDeg(far, threshold), heading = sample_nav::CourseDeg(threshold, far);
    const LonLat antenna = sample_nav::From(sample_nav::From(threshold, heading, 220.0), Normalise360(heading + 90.0), 150.0);
    struct Case {
        double path;  // degrees of the descent towards the antenna
        bool button;
    } cases[] = {{2.2, false}, {2.6, false}, {2.2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        for (int side = 0; side < 2; ++side) {
            Tuning(side).manualIlsEntry = 0;
            Tuning(side).ilsSelection = rwy27L;
        }
        GenericBlock::AreaAt<FmsNavigationArea>(block_)->selectedIlsCourse = 273;
        // Level at 1,100 ft, then down the path from where it passes 1,100 ft: the
        // vertical speed of the path at the ground speed, and what brings the aircraft back onto it.
        const double base = r27L.elevation + 4.572;
        const double tanPath = std::tan(c.path * 0.017453292519943295);
        const double descentFrom = 1100.0 * kFeet / tanPath;
        const LonLat start = sample_nav::From(antenna, outbound, descentFrom + 140.0 * 150.0 * kKnot);
        Start(start.latitude, start.longitude, heading, 1100.0, r27L.elevation, 150.0, true, 3);
        bool descending = false;
        onStep_ = [&] {
            const LonLat here{D(flight_model_out::kLongitude), D(flight_model_out::kLatitude)};
            const double x = GetGreatCircleDistance(&here, &antenna);
            const double onPath = base + x * tanPath;
            const double altitude = flight_->Out().altitude;
            if (!descending && altitude < onPath) return;
            descending = true;
            const double gs = flight_->Out().record.groundSpeed;
            Hold((-gs * tanPath + 0.2 * (onPath - altitude)) * kFpm);
        };
        ASSERT_TRUE(FlyUntil([&] { return descending; }, 200.0));
        long first57 = -1, firstCondition = -1, mismatches = 0;
        double lowest57 = 1e9;
        bool cancelled = false;
        onGpwsStep_ = [&] {
            ++steps_;
            const double H = Gpws().GetInputs().radioHeight, h = Gpws().GetRadioHeightFeet();
            const double d = 2.5 * Gpws().GetInputs().glideSlope;
            const bool holds = Gpws().GetInputs().radioHeightValid && Gpws().GetInputs().glideSlopeValid &&
                               !Gpws().IsGearNotDownFlag() && H <= 304.8 && H >= 30.48 && d <= -1.25 &&
                               h > Line(CGpwc::kL5, d) && !Gpws().IsGlideSlopeCancelled();
            const bool alert = Sound() == CGpwc::kGlideSlope;
            if (holds && firstCondition < 0) firstCondition = steps_;
            if (alert && first57 < 0) first57 = steps_;
            if (alert) lowest57 = std::min(lowest57, h);
            if (alert != holds && Gpws().IsInWindow()) ++mismatches;
            const bool press = c.button && alert && h < 600.0 && !cancelled;
            if (press) cancelled = true;
            Set<std::uint8_t>(survinputs::kGpwsButtonCaptain, press);
        };
        ASSERT_TRUE(FlyUntil([&] { return Gpws().GetRadioHeightFeet() < 90.0; }, 200.0));
        std::printf("path %.1f: deviation %.2f near the end, GLIDE SLOPE down to %.0f ft\n", c.path,
                    Gpws().GetInputs().glideSlope, lowest57);
        EXPECT_EQ(mismatches, 0);
        if (c.path == 2.6) {
            EXPECT_EQ(first57, -1) << "d = -1.0 never alerts";
        } else if (c.button) {
            EXPECT_TRUE(cancelled);
            EXPECT_GT(lowest57, 590.0) << "cancelled until the aircraft leaves 100..1000 ft";
        } else {
            ASSERT_GE(first57, 0);
            EXPECT_EQ(first57, firstCondition);
            EXPECT_NEAR(lowest57, 104.3, 12.0);
        }
        onGpwsStep_ = nullptr;
        onStep_ = nullptr;
    }
}
